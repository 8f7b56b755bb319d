#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "../engine/services/RandomSource.h"

// A content list drawn at random without repeats. The working list holds what can still be
// drawn, in source order; the backup is the full list, copied back as soon as a draw leaves
// threshold entries or fewer. Entry is a text, or a pair of texts for lists drawn in step
// (a riddle and its answer, a word and its definition).
template <class Entry = std::string>
class DrawPile {
public:
    explicit DrawPile(std::size_t threshold) : threshold_(threshold) {}

    // Makes the working list a copy of the source, and the backup a copy of the working list.
    template <class Source>
    void Fill(const Source& source) {
        working_.assign(source.begin(), source.end());
        backup_ = working_;
    }
    // Draws one entry and refills if that left threshold entries or fewer.
    Entry Draw(RandomSource& random) {
        Entry entry = Take(random);
        RefillIfLow();
        return entry;
    }
    // Draws one entry without the refill test (for games that test on their own terms). A
    // spent pile is refilled first; a pile that was never filled gives an empty entry. The
    // entry's place in the working list, before it left, goes to drawnAt if asked.
    Entry Take(RandomSource& random, std::size_t* drawnAt = nullptr) {
        if (working_.empty()) working_ = backup_;
        if (working_.empty()) return Entry{};
        const int last = static_cast<int>(working_.size()) - 1;
        const int drawn = random.range(0, last);
        const auto index = static_cast<std::size_t>(drawn < 0 ? 0 : drawn > last ? last : drawn);
        Entry entry = working_[index];
        if (drawnAt) *drawnAt = index;
        working_.erase(working_.begin() + static_cast<std::ptrdiff_t>(index));
        return entry;
    }
    // Refills when threshold entries or fewer are left; returns whether it did.
    bool RefillIfLow() { return RefillIfAtMost(threshold_); }
    // Refills when limit entries or fewer are left; returns whether it did.
    bool RefillIfAtMost(std::size_t limit) {
        if (working_.size() > limit) return false;
        working_ = backup_;
        return true;
    }

    // Whether the pile was never filled with any entry.
    bool empty() const { return backup_.empty() && working_.empty(); }
    // The entries that can still be drawn.
    const std::vector<Entry>& working() const { return working_; }
    // The full list every refill copies.
    const std::vector<Entry>& backup() const { return backup_; }
    std::size_t threshold() const { return threshold_; }

private:
    std::size_t threshold_;
    std::vector<Entry> working_;
    std::vector<Entry> backup_;
};
