#pragma once
#include <array>
#include <string>

#include "../../engine/Component.h"
#include "../../scenes/GameDescriptor.h"
#include "../DrawPile.h"

class Label;

// The song list: eight numbered songs to make the others guess, two each from the 1980s, the
// 2000s and the 2010s, one from the 1990s and one children's song, in the stored language. Each
// era is drawn without repeats; before each list the first era in order with five songs or
// fewer left is refilled, one era a list.
class MusicManager : public Component {
public:
    enum Era { eighties, nineties, noughties, tens, comptines, eras };
    static constexpr int lines = 8;
    // A pile is refilled once it holds this many songs or fewer.
    static constexpr std::size_t fewestSongs = 5;
    // The era each line of the list draws from.
    static constexpr std::array<Era, lines> lineEras{eighties, nineties, noughties, tens,
                                                     comptines, eighties, noughties, tens};

    std::array<GameList, eras> songLists;  // set in the scene: each era's list in both languages
    std::array<Label*, lines> textMusics{};  // set in the scene: the panel's eight lines

    MusicManager();
    // Takes each era's list in the stored language and shows the first list.
    void start() override;
    // Shows a fresh list of eight songs.
    void SetTextMusics();
    // Eight lines, "1. " to "8. " each followed by a song of its era.
    std::array<std::string, lines> GenerateMusic();
    // Shows the panel if it is hidden, hides it if it is shown.
    void ShowHideMusics(SceneObject& panelMusics);
    // Plays the animation on the button.
    void StartAnimationButton(SceneObject& button);
    // Stops the button's animation and makes its picture fully opaque.
    void StopAnimationButton(SceneObject& button);

    // The songs of an era still to be drawn, and the full list its refills copy.
    const DrawPile<std::string>& pile(Era era) const { return piles_[era]; }

private:
    std::array<DrawPile<std::string>, eras> piles_;
    bool listsMissing_ = false;
};
