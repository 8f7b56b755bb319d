/*
 * Keeps a draw pile for each era and turns the piles into the eight numbered lines of a song list.
 * start fills the piles and shows the first list; later ones come through SetTextMusics, which
 * asks GenerateMusic for the texts and writes them to the labels. A single era that fails to load
 * sets listsMissing_, and the list is then only a message.
 */
#include "MusicManager.h"

#include "../../engine/SceneObject.h"
#include "../../engine/widgets/Animation.h"
#include "../../engine/widgets/Label.h"
#include "../../shell/ButtonAnimation.h"
#include "../GameContent.h"

MusicManager::MusicManager()
    : piles_{DrawPile<std::string>(fewestSongs), DrawPile<std::string>(fewestSongs), DrawPile<std::string>(fewestSongs),
             DrawPile<std::string>(fewestSongs), DrawPile<std::string>(fewestSongs)} {}

void MusicManager::start() {
    listsMissing_ = false;
    for (int era = 0; era < eras; ++era) {
        if (auto songs = GameContent::load(*this, songLists[static_cast<std::size_t>(era)]))
            piles_[static_cast<std::size_t>(era)].Fill(*songs);
        else
            listsMissing_ = true;
    }
    SetTextMusics();
}

void MusicManager::SetTextMusics() {
    const auto list = GenerateMusic();
    for (std::size_t i = 0; i < textMusics.size(); ++i)
        if (textMusics[i]) textMusics[i]->setText(list[i]);
}

// For example, index 5 gives "6. " and draws from eighties, the same pile as index 0, so the two
// songs of that era come from successive draws.
std::array<std::string, MusicManager::lines> MusicManager::GenerateMusic() {
    std::array<std::string, lines> list;
    if (listsMissing_) {
        list[0] = std::string(GameContent::missingMessage(services().store));
        // The other seven entries stay empty, so SetTextMusics blanks their labels.
        return list;
    }
    // One era refilled a list: the first in order that runs low.
    for (DrawPile<std::string>& pile : piles_)
        if (pile.RefillIfLow()) break;
    // A pile spent all the same (lists shorter than the cycle allows) refills as it is drawn.
    for (std::size_t line = 0; line < list.size(); ++line)
        list[line] = std::to_string(line + 1) + ". " + piles_[lineEras[line]].Take(services().random);
    return list;
}

void MusicManager::ShowHideMusics(SceneObject& panelMusics) { panelMusics.setActive(!panelMusics.activeSelf()); }

void MusicManager::StartAnimationButton(SceneObject& button) {
    if (auto* animation = button.getComponent<Animation>()) animation->play();
}

void MusicManager::StopAnimationButton(SceneObject& button) { stopButtonAnimation(button); }
