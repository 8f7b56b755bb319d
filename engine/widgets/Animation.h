#pragma once
#include <string>

#include "../Widget.h"

// A looping animation of the look (a CSS animation named by a class "anim-" + name).
class Animation : public Widget {
public:
    explicit Animation(std::string name, bool playing = true) : name_(std::move(name)), playing_(playing) {}

    bool isPlaying() const { return playing_; }
    void play();
    void stop();

    void render(View& view, ElementId id) override { view.setClass(id, "anim-" + name_, playing_); }

private:
    std::string name_;
    bool playing_;
};
