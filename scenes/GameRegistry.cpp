#include "GameRegistry.h"

#include <array>

#include "../shell/SceneNames.h"
#include "../texts/GameTextsFile.h"

// The games, one line each, in number order: the function in the game's folder that describes
// it (games/<name>/<Name>Game.cpp).
#define TDT_GAMES(GAME)     \
    GAME(syllablesGame)     \
    GAME(themeLetterGame)   \
    GAME(daresGame)         \
    GAME(wordGeneratorGame) \
    GAME(adjectivesGame)    \
    GAME(charactersGame)    \
    GAME(secretsGame)       \
    GAME(jokesGame)         \
    GAME(shrinkGame)        \
    GAME(seriesGame)        \
    GAME(questionsGame)     \
    GAME(voteGame)          \
    GAME(riddlesGame)       \
    GAME(twoWordsGame)

#define TDT_DECLARE(descriptor) const GameDescriptor& descriptor();
TDT_GAMES(TDT_DECLARE)

namespace {
using SceneNames::gameCount;

// The line each game stands on, 1 for the first.
#define TDT_NAME(descriptor) #descriptor,
constexpr std::string_view lines[] = {TDT_GAMES(TDT_NAME)};
constexpr int lineOf(std::string_view descriptor) {
    for (int line = 0; line < static_cast<int>(std::size(lines)); ++line)
        if (lines[line] == descriptor) return line + 1;
    return 0;
}

// A build may leave games out by their numbers (TDT_LEAVE_OUT_GAMES=5,9), so that their code
// drops out of the module: the size tool measures what each game adds this way.
constexpr int leftOut[] = {0,
#ifdef TDT_LEAVE_OUT_GAMES
                           TDT_LEAVE_OUT_GAMES
#endif
};
constexpr bool kept(int line) {
    for (int number : leftOut)
        if (number == line) return false;
    return true;
}
// The games kept before the given line.
constexpr std::size_t keptBefore(int line) {
    std::size_t games = 0;
    for (int before = 1; before < line; ++before) games += kept(before);
    return games;
}
constexpr std::size_t keptCount = keptBefore(static_cast<int>(std::size(lines)) + 1);
}  // namespace

std::span<const GameDescriptor* const> registeredGames() {
    static const std::array<const GameDescriptor*, keptCount> games = [] {
        std::array<const GameDescriptor*, keptCount> kept{};
#define TDT_REGISTER(descriptor)                                          \
    if constexpr (constexpr int line = lineOf(#descriptor); ::kept(line)) \
        kept[keptBefore(line)] = &descriptor();
        TDT_GAMES(TDT_REGISTER)
        return kept;
    }();
    return games;
}

std::vector<std::string> registryFaults(std::span<const GameDescriptor* const> games) {
    std::vector<std::string> faults;
    for (std::size_t line = 1; line <= games.size(); ++line) {
        const int number = games[line - 1] ? games[line - 1]->number : 0;
        if (number != static_cast<int>(line))
            faults.push_back("the registry's line " + std::to_string(line) + " holds game " + std::to_string(number) +
                             ": each game stands on the line of its number");
    }
    if (games.size() != gameCount)
        faults.push_back("the registry holds " + std::to_string(games.size()) + " games, not " +
                         std::to_string(gameCount));
    return faults;
}

std::vector<std::string> GameEntry::files() const {
    std::vector<std::string> files{picture()};
    for (const GameList& list : game->lists) {
        files.push_back(list.french.file());
        // A list the two languages share (the dares) is fetched once.
        if (list.english.name != list.french.name) files.push_back(list.english.file());
    }
    files.push_back(GameTextsFile::path(number()));
    files.insert(files.end(), game->files.begin(), game->files.end());
    return files;
}

std::span<const GameEntry> gameRegistry() {
    static const std::array<GameEntry, keptCount> games = [] {
        std::array<GameEntry, keptCount> entries{};
        for (std::size_t i = 0; i < keptCount; ++i) {
            const GameDescriptor* game = registeredGames()[i];
            // A number outside 1 to 14 (a fault the registry's check reports) gets no scene.
            const bool numbered = game->number >= 1 && game->number <= gameCount;
            const std::string_view scene = numbered ? SceneNames::games[static_cast<std::size_t>(game->number - 1)] : "";
            entries[i] = {scene, game};
        }
        return entries;
    }();
    return games;
}

const GameEntry& gameEntry(int number) {
    const auto games = gameRegistry();
    for (const GameEntry& game : games)
        if (game.number() == number) return game;
    return games[number < 1 ? 0 : games.size() - 1];
}
