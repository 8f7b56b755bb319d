/*
 * Joins the texts of the followed labels into one announcement. Each update first compares every
 * part's revision and visibility with the pair kept from the update before, and rebuilds the text
 * only on a difference. Render then writes it whole.
 */
#include "LiveRegion.h"

#include <string_view>

#include "../SceneObject.h"
#include "Label.h"

namespace {
// Whether the text already ends as a sentence does, so that no full stop is added after it.
bool endsSentence(std::string_view text) {
    for (std::string_view mark : {".", "!", "?", ":", "…"})
        if (text.ends_with(mark)) return true;
    return false;
}
}  // namespace

bool LiveRegion::partsChanged() {
    bool changed = !read_ || seen_.size() != parts.size();
    seen_.resize(parts.size());
    // The loop runs on after a first difference, so that every pair is up to date for the next
    // update.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Label* part = parts[i];
        const std::pair<unsigned, bool> now{part ? part->revision() : 0, part && part->object().activeInHierarchy()};
        if (seen_[i] != now) {
            seen_[i] = now;
            changed = true;
        }
    }
    read_ = true;
    return changed;
}

void LiveRegion::update() {
    if (!partsChanged()) return;
    std::string said;
    for (const Label* part : parts) {
        if (!part || !part->object().activeInHierarchy() || part->text().empty()) continue;
        // "Your turn", "Sing!" and "Go" become "Your turn. Sing! Go".
        if (!said.empty()) said += endsSentence(said) ? " " : ". ";
        said += part->text();
    }
    // A part can change without altering the words, as when an empty label appears; nothing is
    // drawn again then.
    if (said == text_) return;
    text_ = std::move(said);
    changed();
}

void LiveRegion::mount(View& view, ElementId id, std::string_view) {
    view.setAttribute(id, "aria-live", "polite");
    view.setAttribute(id, "aria-atomic", "true");
}

void LiveRegion::render(View& view, ElementId id) { view.setText(id, text_); }
