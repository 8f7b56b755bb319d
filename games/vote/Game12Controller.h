#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "../../engine/Component.h"
#include "../../scenes/GameDescriptor.h"
#include "../DrawPile.h"

class Button;
class Label;
class ModalWindow;

// The definition vote. Each round shows a clue and six options, one of them right: a definition
// and six words (find the word), or a word and six definitions (find the definition). Every
// player in turn taps an option, the phone changing hands in between; after the last vote the
// right option is marked and each player who chose it scores a point.
class Game12Controller : public Component {
public:
    static constexpr int slots = 6;
    // A pair is refilled once fewer than this many pairs are left.
    static constexpr std::size_t fewestPairs = 10;

    GameList wordLists;        // set in the scene: the words, from the game's descriptor
    GameList definitionLists;  // set in the scene: their definitions, in the same order

    int actualPlayer = 1;      // the current voter, from 1
    int numberOfPlayers = 0;
    std::array<std::array<int, slots>, 8> votes{};  // votes[p][s]: player p + 1 chose slot s
    int randomPosCorrectWord = 0;     // the slot holding the right answer this round
    int indexCorrectWordAndDef = 0;   // where the round's pair stood in the working list
    bool findCorrectDefinition = false;  // false: find the word; true: find the definition
    std::array<int, 8> scores{};

    std::array<Label*, 8> textScores{};        // set in the scene
    std::array<Label*, 2> namePlayer{};        // set in the scene: the voter on screen, then on the hand-over panel
    std::array<Label*, slots> motsText{};      // set in the scene: the options' texts
    std::array<Button*, slots> optionButtons{};  // set in the scene: the buttons the options sit on
    std::array<SceneObject*, slots> correctMarks{};  // set in the scene: shown on the right option with the result
    Label* definitionText = nullptr;           // set in the scene: the clue
    Label* clueCaption = nullptr;              // set in the scene: what the clue asks for, by mode
    ModalWindow* panelPlayer = nullptr;        // set in the scene: the hand-over panel
    SceneObject* buttonNext = nullptr;         // set in the scene: shown with the result
    SceneObject* buttonPutVrai = nullptr;      // set in the scene: switches to find the definition
    SceneObject* buttonPutFalse = nullptr;     // set in the scene: switches to find the word
    // set in the scene: in each mode control, says the mode chosen waits for the next round
    std::array<SceneObject*, 2> modeFromNextRound{};

    Game12Controller() : pairs_(fewestPairs - 1) {}

    // Takes the lists of the stored language, reads the players and starts the first round.
    void start() override;
    // Refills both lists together once fewer than ten pairs are left, and logs "Reset".
    void update() override;
    // Starts a round: clears the votes, draws the pair and the decoys, and lays them out.
    void GenerateCorrectWordAndDefIndex();
    // Records the current voter's choice of slot (0 to 5) and passes the phone on; after the
    // last voter, shows the result.
    void Voter(int words);
    // Sets the mode the next round is played in.
    void SetModeGame(bool mode) { findCorrectDefinition = mode; }
    // Shows the button that switches to the other mode, and says whether the mode chosen waits
    // for the next round.
    void ShowButtonChangeMode();
    // Whether the result of the round is on screen.
    bool showingResult() const { return showingResult_; }

    // The pairs of word and definition still to be drawn, and the full list refills copy.
    const DrawPile<std::pair<std::string, std::string>>& pairs() const { return pairs_; }

private:
    void UpdateScores();
    void DisplayResult();
    void showVoterName();
    void showModeWaiting();

    DrawPile<std::pair<std::string, std::string>> pairs_;
    bool showingResult_ = false;
    bool roundFindsDefinition_ = false;  // the mode of the round on screen
};
