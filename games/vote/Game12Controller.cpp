/*
 * Runs the definition vote as a cycle of rounds over one pile of word and definition pairs.
 * start() fills the pile and deals the first round; dealing clears the votes, takes a pair and
 * opens the options. Each accepted call of Voter() records one choice and moves to the next
 * player, and the last vote leads to the result, where points are added and the options close
 * until another round is dealt. A mode change alone leaves the dealt round as it is, and update()
 * refills the pile when it runs low.
 */
#include "Game12Controller.h"

#include <algorithm>

#include "../../engine/SceneObject.h"
#include "../../engine/services/Log.h"
#include "../../engine/services/RandomSource.h"
#include "../../engine/widgets/Button.h"
#include "../../engine/widgets/Dialog.h"
#include "../../engine/widgets/Label.h"
#include "../../engine/widgets/ModalWindow.h"
#include "../../players/DisplayForPlayerCount.h"
#include "../../players/PlayerRoster.h"
#include "../GameContent.h"
#include "texts/Texts.h"

namespace {
constexpr Colour white{1, 1, 1, 1};
// The float divisor matters: 235 / 255.0f gives about 0.92, where whole-number division would give
// 0.
constexpr Colour correctYellow{255 / 255.0f, 235 / 255.0f, 4 / 255.0f, 1};

// A uniform draw from 0 to count - 1, kept inside the list whatever the source returns.
std::size_t drawIndex(RandomSource& random, std::size_t count) {
    // count must be at least 1: with 0 the upper bound would be -1, below the lower one, which
    // std::clamp does not allow.
    const int last = static_cast<int>(count) - 1;
    return static_cast<std::size_t>(std::clamp(random.range(0, last), 0, last));
}
}  // namespace

void Game12Controller::start() {
    PreferenceStore& store = services().store;
    auto words = GameContent::load(*this, wordLists);
    auto definitions = GameContent::load(*this, definitionLists);
    // Words and definitions are matched by index, so lists of different lengths are refused. The
    // pile then stays unfilled and a message takes the clue's place.
    if (words && definitions && words->size() == definitions->size()) {
        std::vector<std::pair<std::string, std::string>> pairs;
        for (std::size_t i = 0; i < words->size(); ++i) pairs.emplace_back((*words)[i], (*definitions)[i]);
        pairs_.Fill(pairs);
    } else if (definitionText) {
        definitionText->setText(GameContent::missingMessage(store));
    }
    findCorrectDefinition = false;
    // The count must be read before UpdateScores(), which writes only that many labels, and the
    // pile filled before the round is dealt.
    numberOfPlayers = PlayerRoster::count(store);
    actualPlayer = 1;
    showVoterName();
    DisplayForPlayerCount(textScores, numberOfPlayers);
    UpdateScores();
    GenerateCorrectWordAndDefIndex();
}

void Game12Controller::update() {
    if (pairs_.empty()) return;
    if (pairs_.RefillIfAtMost(fewestPairs - 1)) services().log.write("Reset");
}

void Game12Controller::GenerateCorrectWordAndDefIndex() {
    // actualPlayer is not reset here. Voter() has already wrapped it to 1 by the time a result is
    // shown, and a mode switch deals only while it is 1.
    votes = {};
    for (Button* option : optionButtons)
        if (option) option->setInteractable(false);
    for (Button* option : optionButtons)
        if (option) option->object().setClass("correct", false);
    for (Label* option : motsText)
        if (option) option->setColour(white, ColourRole::answer);
    for (SceneObject* mark : correctMarks)
        if (mark) mark->setActive(false);
    showingResult_ = false;
    if (buttonNext) buttonNext->setActive(false);
    if (namePlayer[0]) namePlayer[0]->object().setActive(true);
    // Fixes the mode of this round before the notes are refreshed, so a note left from an earlier
    // switch disappears now.
    roundFindsDefinition_ = findCorrectDefinition;
    showModeWaiting();
    if (clueCaption)
        clueCaption->setText(Texts::of(services().store, findCorrectDefinition ? Text::game12_find_definition
                                                                               : Text::game12_find_word));
    // With no pairs the options stay closed, so nobody can vote on a round that was not dealt.
    if (pairs_.empty()) return;

    RandomSource& random = services().random;
    std::size_t drawnAt = 0;
    const auto [word, definition] = pairs_.Take(random, &drawnAt);
    indexCorrectWordAndDef = static_cast<int>(drawnAt);
    randomPosCorrectWord = static_cast<int>(drawIndex(random, slots));
    if (Label* correct = motsText[static_cast<std::size_t>(randomPosCorrectWord)])
        correct->setText(findCorrectDefinition ? definition : word);
    if (definitionText) definitionText->setText(findCorrectDefinition ? word : definition);
    // Decoys are drawn with repeats from what is left, so none is the round's own pair.
    const auto& left = pairs_.working();
    for (int slot = 0; slot < slots; ++slot) {
        if (slot == randomPosCorrectWord) continue;
        // Guards drawIndex against a count of 0; the slot then keeps the text it had.
        const std::size_t decoy = left.empty() ? 0 : drawIndex(random, left.size());
        if (Label* option = motsText[static_cast<std::size_t>(slot)]; option && !left.empty())
            option->setText(findCorrectDefinition ? left[decoy].second : left[decoy].first);
    }
    for (Button* option : optionButtons)
        if (option) option->setInteractable(true);
}

void Game12Controller::Voter(int words) {
    // Options are closed while the result is shown: a vote there would shift the next round.
    if (showingResult_ || words < 0 || words >= slots) return;
    // votes has eight rows, one per possible player, so a number outside 1 to 8 is never used as
    // an index.
    if (actualPlayer >= 1 && actualPlayer <= 8)
        votes[static_cast<std::size_t>(actualPlayer - 1)][static_cast<std::size_t>(words)] = 1;
    ++actualPlayer;
    // With three players, the third vote moves actualPlayer to 4, which wraps to 1 and shows the
    // result; after the first two, the hand-over panel opens instead.
    if (actualPlayer > numberOfPlayers) {
        actualPlayer = 1;
        DisplayResult();
    } else if (panelPlayer) {
        panelPlayer->open();
    }
    showVoterName();
}

void Game12Controller::ShowButtonChangeMode() {
    if (buttonPutFalse) buttonPutFalse->setActive(findCorrectDefinition);
    if (buttonPutVrai) buttonPutVrai->setActive(!findCorrectDefinition);
    showModeWaiting();
}

void Game12Controller::showModeWaiting() {
    // Choosing definitions during a word round makes the two flags differ and shows the notes;
    // switching back before the next round hides them again.
    for (SceneObject* note : modeFromNextRound)
        if (note) note->setActive(findCorrectDefinition != roundFindsDefinition_);
}

void Game12Controller::UpdateScores() {
    // The clamp keeps the index inside the eight scores and labels, whatever count was stored.
    for (int i = 0; i < std::clamp(numberOfPlayers, 0, 8); ++i)
        if (Label* score = textScores[static_cast<std::size_t>(i)]) score->setText(std::to_string(scores[static_cast<std::size_t>(i)]));
}

void Game12Controller::DisplayResult() {
    const auto correct = static_cast<std::size_t>(randomPosCorrectWord);
    if (motsText[correct]) motsText[correct]->setColour(correctYellow, ColourRole::rightAnswer);
    if (correctMarks[correct]) correctMarks[correct]->setActive(true);
    if (optionButtons[correct]) optionButtons[correct]->object().setClass("correct", true);
    // Going over all eight rows is harmless with fewer players: unused rows stay 0 since the votes
    // were cleared, so they earn nothing.
    for (std::size_t p = 0; p < votes.size(); ++p)
        if (votes[p][correct] == 1) ++scores[p];
    UpdateScores();
    if (namePlayer[0]) namePlayer[0]->object().setActive(false);
    if (buttonNext) buttonNext->setActive(true);
    for (Button* option : optionButtons)
        if (option) option->setInteractable(false);
    // From here Voter() ignores calls until the next deal clears the flag, which keeps the points
    // from being added twice.
    showingResult_ = true;
}

void Game12Controller::showVoterName() {
    PreferenceStore& store = services().store;
    const std::string name = PlayerRoster::name(store, actualPlayer);
    for (Label* label : namePlayer)
        if (label) label->setText(name);
    // The hand-over is read out with the voter it calls.
    if (panelPlayer)
        panelPlayer->dialog().setAccessibleName(Texts::fill(
            Texts::of(store, Text::game12_hand_over_name), {{"name", PlayerRoster::spokenName(store, actualPlayer)}}));
}
