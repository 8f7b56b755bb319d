#include "GameRegistry.h"

#include <array>

#include "../shell/SceneNames.h"
#include "../texts/GameTextsFile.h"

// Each landed game describes itself in its folder.
const GameDescriptor& syllablesGame();
const GameDescriptor& themeLetterGame();
const GameDescriptor& daresGame();
const GameDescriptor& adjectivesGame();
const GameDescriptor& charactersGame();
const GameDescriptor& secretsGame();
const GameDescriptor& jokesGame();
const GameDescriptor& shrinkGame();
const GameDescriptor& twoWordsGame();
const GameDescriptor& wordGeneratorGame();
const GameDescriptor& seriesGame();
const GameDescriptor& questionsGame();
const GameDescriptor& riddlesGame();
const GameDescriptor& voteGame();

namespace {
using SceneNames::game;

constexpr GameEntry soon(int number, std::string_view scene, Text title, Text line, Text description) {
    return {number, scene, title, line, description, nullptr};
}
}  // namespace

std::vector<std::string> GameEntry::files() const {
    std::vector<std::string> files{picture()};
    if (game) {
        for (const GameList& list : game->lists) {
            files.push_back(list.french.file());
            // A list the two languages share (the dares) is fetched once.
            if (list.english.name != list.french.name) files.push_back(list.english.file());
        }
        files.push_back(GameTextsFile::path(number));
        files.insert(files.end(), game->files.begin(), game->files.end());
    }
    return files;
}

std::span<const GameEntry> gameRegistry() {
    static const std::array<GameEntry, 14> games{{
        {1, game(1), Text::game1_title, Text::game1_line, Text::game1_description, &syllablesGame()},
        {2, game(2), Text::game2_title, Text::game2_line, Text::game2_description, &themeLetterGame()},
        {3, game(3), Text::game3_title, Text::game3_line, Text::game3_description, &daresGame()},
        {4, game(4), Text::game4_title, Text::game4_line, Text::game4_description, &wordGeneratorGame()},
        {5, game(5), Text::game5_title, Text::game5_line, Text::game5_description, &adjectivesGame()},
        {6, game(6), Text::game6_title, Text::game6_line, Text::game6_description, &charactersGame()},
        {7, game(7), Text::game7_title, Text::game7_line, Text::game7_description, &secretsGame()},
        {8, game(8), Text::game8_title, Text::game8_line, Text::game8_description, &jokesGame()},
        // The Shrink's tile says its own description (MysteryGameControllerHomePage).
        {9, game(9), Text::game9_title, Text::game9_line, Text::game9_tile_description, &shrinkGame()},
        {10, game(10), Text::game10_title, Text::game10_line, Text::game10_description, &seriesGame()},
        {11, game(11), Text::game11_title, Text::game11_line, Text::game11_description, &questionsGame()},
        {12, game(12), Text::game12_title, Text::game12_line, Text::game12_description, &voteGame()},
        {13, game(13), Text::game13_title, Text::game13_line, Text::game13_description, &riddlesGame()},
        {14, game(14), Text::game14_title, Text::game14_line, Text::game14_description, &twoWordsGame()},
    }};
    return games;
}

const GameEntry& gameEntry(int number) {
    const auto games = gameRegistry();
    return games[static_cast<std::size_t>(number < 1 ? 0 : number > 14 ? 13 : number - 1)];
}
