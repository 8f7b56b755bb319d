#pragma once
#include <string>
#include <utility>
#include <vector>

#include "../engine/Component.h"

// Records every lifecycle call of the object it is on into a shared journal, as "tag.awake",
// "tag.start", "tag.update" and "tag.destroy".
struct Probe : Component {
    Probe(std::vector<std::string>& journal, std::string tag) : journal(journal), tag(std::move(tag)) {}
    void awake() override { journal.push_back(tag + ".awake"); }
    void start() override { journal.push_back(tag + ".start"); }
    void update() override { journal.push_back(tag + ".update"); }
    void onDestroy() override { journal.push_back(tag + ".destroy"); }
    std::vector<std::string>& journal;
    std::string tag;
};
