/*
 * Runs the song panel alone in a headless app and checks the lines it draws, the order in which
 * its song piles refill, its toggle and what it shows when a list is missing. A test registers the
 * scene with songScene and starts it with open, then works through taps or the MusicManager that
 * open returns. What it expects comes from the lists themselves, read by eraSongs, and from
 * expectedRefill, a small model of the refill rule that is stepped alongside the real panel. The
 * last test needs no app: it hands text straight to checkList.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "../content/ContentFiles.h"
#include "../games/syllables/SyllablesLists.h"
#include "../engine/PackedList.h"
#include "../engine/SceneObject.h"
#include "../engine/World.h"
#include "../engine/widgets/Animation.h"
#include "../games/GameContent.h"
#include "../games/songs/MusicManager.h"
#include "../games/songs/SongPanel.h"
#include "../platform/headless/HeadlessApp.h"
#include "../shell/LanguageManager.h"

namespace {

using Era = MusicManager::Era;

// A screen holding nothing but the song panel, with the song lists among its files as a host
// game's descriptor would name them.
SceneRegistry songScene() {
    SceneRegistry scenes;
    std::vector<std::string> files;
    // Both languages are named, so one scene serves a test whichever language it stores.
    for (const GameList& list : songLists()) {
        files.push_back(list.french.file());
        files.push_back(list.english.file());
    }
    scenes.add("Songs", {files, [](SceneObject& root) {
                             auto& language = root.createChild("Game").addComponent<LanguageManager>();
                             songPanel(root, language);
                         }});
    return scenes;
}

// The language has to be stored before the load, because the panel draws its first list while the
// scene starts. The frames stepped afterwards let the load take place. The scene must hold a
// MusicManager, as the lookup is dereferenced unchecked.
MusicManager& open(HeadlessApp& app, int language = 0) {
    app.store.setInt("Language", language);
    app.engine().scenes().load("Songs");
    app.step(2);
    return *app.engine().world().findComponent<MusicManager>();
}

std::vector<std::string> eraSongs(Era era, int language) {
    // The era serves as the index, so songLists must keep the order of the Era values. A language
    // other than 1 reads the French list.
    const GameList list = songLists()[static_cast<std::size_t>(era)];
    return readList(language == 1 ? list.english : list.french).entries;
}

// Which era the next list refills, by the rule: the first in order with five songs or fewer.
std::optional<int> expectedRefill(std::array<std::size_t, MusicManager::eras>& left,
                                  const std::array<std::size_t, MusicManager::eras>& full) {
    // This changes left, so it must be called exactly once for each list drawn, in order. The loop
    // ends at the first era that is due: with two eras at 5 and 4, the earlier one is refilled and
    // the later one waits for another list.
    std::optional<int> refilled;
    for (int era = 0; era < MusicManager::eras && !refilled; ++era)
        if (left[static_cast<std::size_t>(era)] <= MusicManager::fewestSongs) {
            left[static_cast<std::size_t>(era)] = full[static_cast<std::size_t>(era)];
            refilled = era;
        }
    // The draw comes after the refill, so a pile refilled to 30 with one line to fill ends at 29.
    // An era that fills two lines loses two songs.
    for (Era era : MusicManager::lineEras) --left[static_cast<std::size_t>(era)];
    return refilled;
}

}  // namespace

TEST(SongPanel, EachLineIsNumberedAndDrawnFromItsEraInTheStoredLanguage) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        HeadlessApp app(songScene());
        open(app, language);
        for (int line = 0; line < MusicManager::lines; ++line) {
            const std::string shown = app.text("textMusics" + std::to_string(line + 1));
            const std::string prefix = std::to_string(line + 1) + ". ";
            // The prefix must be known to be there before substr cuts it off below, hence an
            // assertion that ends the test.
            ASSERT_TRUE(shown.starts_with(prefix)) << shown;
            const auto songs = eraSongs(MusicManager::lineEras[static_cast<std::size_t>(line)], language);
            EXPECT_NE(std::find(songs.begin(), songs.end(), shown.substr(prefix.size())), songs.end()) << shown;
        }
    }
}

TEST(SongPanel, OneEraAListIsRefilledInOrderAndNoneIsEverDrawnEmpty) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        HeadlessApp app(songScene());
        MusicManager& songs = open(app, language);
        std::array<std::size_t, MusicManager::eras> full{}, left{};
        for (int era = 0; era < MusicManager::eras; ++era)
            full[static_cast<std::size_t>(era)] = eraSongs(static_cast<Era>(era), language).size();
        left = full;
        std::map<int, std::optional<int>> refills;  // list number: the era it refilled
        for (int list = 1; list <= 300; ++list) {
            std::array<std::size_t, MusicManager::eras> before{};
            for (int era = 0; era < MusicManager::eras; ++era)
                before[static_cast<std::size_t>(era)] = songs.pile(static_cast<Era>(era)).working().size();
            // List 1 was already drawn when the scene opened. It is still counted in the model
            // below, but its refill can't be observed, since the sizes in before were taken after
            // that draw.
            if (list > 1) songs.SetTextMusics();
            std::optional<int> refilled;
            for (int era = 0; era < MusicManager::eras; ++era) {
                const std::size_t taken = static_cast<std::size_t>(
                    std::count(MusicManager::lineEras.begin(), MusicManager::lineEras.end(), era));
                // Without a refill, the size now plus the songs taken equals the size before. A
                // pile of 5 refilled to 30 and drawn once holds 29, and 29 + 1 is more than 5.
                if (list > 1 && songs.pile(static_cast<Era>(era)).working().size() + taken > before[static_cast<std::size_t>(era)])
                    refilled = era;
            }
            const std::optional<int> expected = expectedRefill(left, full);
            if (list > 1) EXPECT_EQ(refilled, expected) << "list " << list;
            refills[list] = expected;
            // Comparing every pile also catches a second era refilled in the same list, which the
            // single refilled value could not show.
            for (int era = 0; era < MusicManager::eras; ++era)
                EXPECT_EQ(songs.pile(static_cast<Era>(era)).working().size(), left[static_cast<std::size_t>(era)]) << list;
        }
        // The schedule below depends on the lengths of the French lists, so changing their number
        // of songs can move these list numbers.
        if (language != 0) continue;
        // The French schedule: the 1980s first at the 34th list; at the 67th the 1990s, down to
        // five, waits for the 1980s; the 2010s wait at the 133rd and 134th and refill at the 135th.
        const std::map<int, std::optional<int>> schedule{
            {33, std::nullopt}, {34, MusicManager::eighties}, {67, MusicManager::eighties},
            {68, MusicManager::nineties}, {133, MusicManager::eighties}, {134, MusicManager::nineties},
            {135, MusicManager::tens}};
        for (const auto& [list, era] : schedule) EXPECT_EQ(refills[list], era) << "list " << list;
    }
}

TEST(SongPanel, ListsShorterThanACycleNeverDrawAnEmptyLine) {
    HeadlessApp app(songScene());
    const std::vector<std::string> few{"A - One", "B - Two", "C - Three", "D - Four", "E - Five", "F - Six"};
    // The short lists must replace the files before open loads them. With six songs, one draw
    // brings a pile down to the refill threshold of five, so several eras compete for the single
    // refill each list allows.
    for (const GameList& list : songLists()) app.fetcher.files[list.french.file()] = PackedList::pack(few);
    MusicManager& songs = open(app);
    for (int list = 0; list < 40; ++list) {
        // A line with no song would be just its number and separator, three characters long.
        for (const std::string& line : songs.GenerateMusic())
            EXPECT_GT(line.size(), std::string("1. ").size()) << line;
    }
}

TEST(SongPanel, TheToggleShowsAndHidesThePanelAndStopsPulsingOnceUsed) {
    HeadlessApp app(songScene());
    open(app);
    auto& toggle = *app.engine().world().find("buttonMusics");
    EXPECT_TRUE(toggle.getComponent<Animation>()->isPlaying());
    EXPECT_TRUE(app.hidden("panelMusics"));
    app.tap("buttonMusics");
    EXPECT_TRUE(app.shown("panelMusics"));
    // Opening it brings it into sight, once; closing it scrolls nothing.
    EXPECT_EQ(app.view.revealed, std::vector<ElementId>{app.engine().world().find("panelMusics")->element()});
    EXPECT_FALSE(toggle.getComponent<Animation>()->isPlaying());
    // Two lines are joined so that the comparison fails only if both stay the same.
    const std::string first = app.text("textMusics1") + app.text("textMusics5");
    app.tap("NewMusics");
    EXPECT_TRUE(app.text("textMusics1").starts_with("1. "));
    EXPECT_NE(app.text("textMusics1") + app.text("textMusics5"), first);
    app.tap("buttonMusics");
    EXPECT_TRUE(app.hidden("panelMusics"));
    EXPECT_EQ(app.view.revealed.size(), 1u);
    auto& songs = *app.engine().world().findComponent<MusicManager>();
    // The pulse can be started again after use has stopped it.
    songs.StartAnimationButton(toggle);
    EXPECT_TRUE(toggle.getComponent<Animation>()->isPlaying());
}

TEST(SongPanel, WithoutItsListsThePanelSaysSo) {
    HeadlessApp app(songScene());
    // One missing list out of the set is enough. It has to be a French one, because open stores
    // language 0 by default, and it must go before the scene loads.
    app.fetcher.files.erase(Lists::musics90sFR.file());
    open(app);
    app.tap("buttonMusics");
    EXPECT_EQ(app.text("textMusics1"), GameContent::missingMessage(app.store));
    app.tap("NewMusics");
    EXPECT_EQ(app.text("textMusics2"), "");
}

TEST(SongContent, AYearOutsideItsDecadeOrMissingFailsTheCheck) {
    // The decade runs from 1980 to 1989 with both ends included, which the first case tests. Each
    // failing case keeps two rows, one of them good, so the count of 2 is met and the year alone
    // is at fault.
    const ContentFile decade{Lists::musics80sEN, "en/songs-1980s.txt",
        {.count = 2, .shape = Shape::Text, .length = {3, 70}, .decade = 1980}};
    const struct {
        const char* name;
        const char* text;
        bool passes;
    } cases[] = {
        {"both in the decade", "1980 | A - One\n1989 | B - Two\n", true},
        {"a year after it", "1980 | A - One\n1990 | B - Two\n", false},
        {"a year before it", "1979 | A - One\n1989 | B - Two\n", false},
        {"no year", "1980 | A - One\nB - Two\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ListContents read = checkList(decade, c.text, "fixture");
        EXPECT_EQ(read.faults.empty(), c.passes);
        // The year and its separator are checked and then dropped: only the song text reaches the
        // entries.
        if (c.passes) EXPECT_EQ(read.entries, (std::vector<std::string>{"A - One", "B - Two"}));
    }
}
