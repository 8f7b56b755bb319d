/*
 * Checks the home page written ahead as HTML and the lists of content the games draw from. The
 * page tests replay the browser encoder's bytes into a recording view, then compare its HTML with
 * a headless run and with the prerendered page. The list tests feed short texts with known faults
 * to the checker, then put the app's own files through the same checks. The last two cover the
 * packed form of a list and what a player sees when a game's list cannot be used.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../content/ContentFiles.h"
#include "../content/GamesApart.h"
#include "../engine/PackedList.h"
#include "../platform/headless/HeadlessApp.h"
#include "../platform/headless/PrerenderedHome.h"
#include "../platform/web/DomView.h"
#include "../scenes/AppScenes.h"
#include "../scenes/GameRegistry.h"
#include "texts/Texts.h"

namespace {

// Applies a frame of the browser's encoded changes to a recording page, as library.js does.
void replay(const std::vector<std::uint8_t>& buffer, RecordingView& page) {
    // The position shared by the three readers below. Each moves it past what it has read, so the
    // order of the reads is the format itself. The buffer has to hold whole records, since the
    // readers do not look for its end.
    std::size_t at = 0;
    auto u8 = [&] { return buffer[at++]; };
    // Four bytes, the lowest first: 2C 01 00 00 reads as 44 + 1 * 256 = 300.
    auto u32 = [&] {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8) value |= static_cast<std::uint32_t>(buffer[at++]) << shift;
        return value;
    };
    // A text is its length in bytes, then that many bytes with no terminator, so it may hold any
    // character.
    auto text = [&] {
        const std::uint32_t length = u32();
        std::string value(reinterpret_cast<const char*>(buffer.data() + at), length);
        at += length;
        return value;
    };
    using Op = DomView::Op;
    // Each record is one byte for the operation, the id of the element it concerns, then the
    // operands of that operation. A case that read too few or too many operands would make the
    // next record start at the wrong byte.
    while (at < buffer.size()) {
        const auto op = static_cast<Op>(u8());
        const ElementId id = u32();
        switch (op) {
            case Op::Create: page.create(id, text()); break;
            // The record's own id is the child here; the parent follows as the operand.
            case Op::Append: page.append(u32(), id); break;
            case Op::Remove: page.remove(id); break;
            case Op::Text: page.setText(id, text()); break;
            case Op::Attribute: {
                // The name is read in a statement of its own because C++ does not fix the order in
                // which a call's arguments are evaluated: with two reads inside one call, the name
                // and the value could change places. The class and style cases do the same.
                const std::string name = text();
                page.setAttribute(id, name, text());
                break;
            }
            case Op::Class: {
                const std::string name = text();
                page.setClass(id, name, u8() == 1);
                break;
            }
            case Op::Style: {
                const std::string property = text();
                page.setStyle(id, property, text());
                break;
            }
            case Op::Hidden: page.setHidden(id, u8() == 1); break;
            case Op::Value: page.setValue(id, text()); break;
            case Op::Listen: page.listen(id, static_cast<EventType>(u8())); break;
            case Op::Focus: page.focus(id); break;
            case Op::Reveal: page.reveal(id); break;
        }
    }
}

// The search goes on one character after each match, so overlapping matches count too: "aa" stands
// twice in "aaa".
std::size_t occurrences(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Both tags are matched as exact text, so a template tag written with attributes would not be
// recognised by the two functions below.
constexpr std::string_view templateOpen = "<template>", templateClose = "</template>";

// The page as the module finds it once every template is in place.
std::string withTemplatesInPlace(std::string page) {
    // Only the tags go; what they enclose stays. After an erase the search resumes at the same
    // position, because the text behind the tag has moved up to it.
    for (std::string_view tag : {templateOpen, templateClose})
        for (std::size_t at = page.find(tag); at != std::string::npos; at = page.find(tag, at)) page.erase(at, tag.size());
    return page;
}

// The page as it first paints: what waits in templates left out (templates do not nest).
std::string withoutTemplates(std::string page) {
    for (std::size_t at = page.find(templateOpen); at != std::string::npos; at = page.find(templateOpen, at)) {
        const std::size_t end = page.find(templateClose, at);
        // A template that is never closed stays on the page. Going on would compute the length to
        // erase from npos.
        if (end == std::string::npos) break;
        page.erase(at, end + templateClose.size() - at);
    }
    return page;
}

}  // namespace

TEST(Prerender, ThePageHoldsWhatTheModuleDrawsInItsFirstFrameInEitherLanguage) {
    // Indexed by the stored Language: 0 is the French frame, 1 the English one. They are kept past
    // the loop because the last check merges them.
    RecordingView frames[2];
    for (int language : {0, 1}) {
        HeadlessApp prerendered;
        prerendered.returningUser();
        prerendered.store.setInt("Language", language);
        prerendered.open();

        // The module as the browser runs it: the same scenes, drawn through the browser's encoder.
        DomView dom;
        // The app draws into dom, which is declared before it and so outlives it.
        HeadlessApp module(appScenes(), dom);
        module.returningUser();
        module.store.setInt("Language", language);
        module.open();
        RecordingView& page = frames[language];
        // The replay starts from an empty view, so the buffer must still hold every change made
        // since the app was created.
        replay(dom.buffer(), page);
        EXPECT_EQ(page.html(), prerendered.view.html()) << language;
        // The comparison above would also pass if both runs ignored the stored language, so a
        // sentence known to differ between the two is looked for.
        EXPECT_NE(page.html().find(language == 1 ? "Pick a game" : "Choisissez un jeu"), std::string::npos);
    }
    // The page, its templates put in place, is the module's French frame with where its English
    // frame differs.
    std::string moduleProblem, pageProblem;
    const std::string drawn = frames[0].html(frames[1], moduleProblem);
    // Checked before the page itself, because a merge that meets a problem gives an empty page,
    // and the comparison below would then hide the reason.
    EXPECT_EQ(moduleProblem, "");
    EXPECT_EQ(drawn, withTemplatesInPlace(prerenderedHome(pageProblem)));
    EXPECT_EQ(pageProblem, "");
}

TEST(Prerender, TheFirstPaintHoldsTheFirstTilesAndNoWindowTheRestWaitsInTemplates) {
    std::string problem;
    const std::string page = prerenderedHome(problem);
    ASSERT_EQ(problem, "");
    const std::string painted = withoutTemplates(page);
    const std::size_t tiles = gameRegistry().size();
    // With no more tiles than the first paint holds, none would wait in a template and the count
    // of 0 below would go untested.
    ASSERT_GT(tiles, static_cast<std::size_t>(tilesInFirstPaint));
    for (std::size_t n = 1; n <= tiles; ++n) {
        // The closing quote belongs to the search: without it, ChooseGame1 would also be found in
        // ChooseGame10.
        const std::string tile = "data-name=\"ChooseGame" + std::to_string(n) + "\"";
        EXPECT_EQ(occurrences(painted, tile), n <= tilesInFirstPaint ? 1u : 0u) << n;
        // Counted on the whole page as well, so that a tile lost or written twice when the page is
        // split is noticed.
        EXPECT_EQ(occurrences(page, tile), 1u) << n;
    }
    // Every window, the sound panel and the footer wait; the English words stay painted.
    for (std::string_view name : {"PlayersMenuWindow", "soundPanel", "panelGDPR", "panelToShowWindow",
                                  "panelWarningWindow", "loadingWindows", "updateBanner", "footer"}) {
        const std::string named = "data-name=\"" + std::string(name) + "\"";
        EXPECT_EQ(occurrences(painted, named), 0u) << name;
        EXPECT_EQ(occurrences(page, named), 1u) << name;
    }
    // Catches a dialog that the list of names above does not mention.
    EXPECT_EQ(occurrences(painted, "role=\"dialog\""), 0u);
    EXPECT_EQ(occurrences(painted, "data-name=\"introEN\""), 1u);
    EXPECT_EQ(occurrences(painted, "data-name=\"SoundMenu\""), 1u);
}

TEST(Prerender, ThePageCarriesEachTileTextOncePerLanguage) {
    std::string problem;
    const std::string page = prerenderedHome(problem);
    ASSERT_EQ(problem, "");
    // A text stands on the page as an element's text, or as its English difference.
    auto onPage = [&](std::string_view text) {
        // The characters around the text make this a match of the whole text, so a title that also
        // stands inside a longer sentence is not counted there.
        return occurrences(page, ">" + std::string(text) + "<") + occurrences(page, "data-en=\"" + std::string(text) + "\"");
    };
    // Duplicates are kept, because the expected counts are taken from this same list.
    std::vector<std::string_view> texts;
    for (const GameEntry& game : gameRegistry())
        texts.insert(texts.end(), {Texts::french(game.title()), Texts::english(game.title()), Texts::french(game.line()),
                                   Texts::english(game.line())});
    // A text that two games share is expected twice, which a fixed count of 1 would refuse.
    for (std::string_view text : texts)
        EXPECT_EQ(onPage(text), static_cast<std::size_t>(std::count(texts.begin(), texts.end(), text))) << text;
}

TEST(Prerender, ThePageIsWrittenOnlyWhenEachEnglishDifferenceHasItsForm) {
    struct Case {
        const char* name;
        // Changes one of two views that were built alike, so that the change is the only
        // difference between them. The problem below it is the exact report expected, empty when
        // the page can be written.
        void (*differ)(RecordingView& french, RecordingView& english);
        std::string problem;
    };
    const Case cases[] = {
        {"an element only in English", [](RecordingView&, RecordingView& english) {
             english.create(3, "span");
             english.append(1, 3);
         }, "box is not the same element with the same children in English"},
        {"a text that changes around children", [](RecordingView&, RecordingView& english) {
             english.setText(1, "Hello");
         }, "box changes its text in English and has children"},
        {"an attribute only in French", [](RecordingView& french, RecordingView&) {
             // Element 2 has no data-name, so the report calls it by its id, where the cases above
             // say "box".
             french.setAttribute(2, "lang", "fr");
         }, "element 2 has lang in French only"},
        {"classes and hidden flag only in French", [](RecordingView& french, RecordingView&) {
             // Unlike an attribute, a class or a hidden flag that only the French view has is no
             // problem: the page is still written.
             french.setClass(2, "selected", true);
             french.setHidden(2, true);
         }, ""},
    };
    for (const Case& test : cases) {
        RecordingView french, english;
        // Both views get the same small tree: the div 1, named "box", under the root 0, and the
        // span 2 inside the div. The box has a text and a child at once, which the second case
        // relies on.
        for (RecordingView* view : {&french, &english}) {
            view->create(1, "div");
            view->setAttribute(1, "data-name", "box");
            view->setText(1, "Bonjour");
            view->create(2, "span");
            view->append(1, 2);
            view->append(0, 1);
        }
        test.differ(french, english);
        std::string problem;
        const std::string page = french.html(english, problem);
        EXPECT_EQ(problem, test.problem) << test.name;
        // A page comes out exactly when no problem does, so nobody can take a partly translated
        // page for a good one.
        EXPECT_EQ(page.empty(), !test.problem.empty()) << test.name;
    }
}

TEST(Content, EveryListKeepsItsCountAndShape) {
    for (const ContentFile& list : contentFiles()) {
        const ListContents contents = readList(list);
        // Compared with an empty vector and not tested with empty(), so that a failure prints the
        // faults themselves.
        EXPECT_EQ(contents.faults, std::vector<std::string>{}) << list.info.name;
        EXPECT_EQ(contents.entries.size(), list.rules.count) << list.info.name;
    }
}

namespace {
// Small lists to show each check: two jokes, and three words of which "Robot" stands twice.
const ContentFile testJokes{{"jokesTest"}, "test/jokes.txt", {.count = 2, .shape = Shape::Joke, .length = {5, 40}}};
// The count includes repeats: "Volcan", "Robot" and "Robot" make three. A word listed as a repeat
// must stand exactly twice, since standing once is reported and so is a third time.
const ContentFile testWords{{"wordsTest"}, "test/words.txt",
    {.count = 3, .shape = Shape::Word, .length = {3, 17}, .repeats = {"Robot"}}};
// Two endings of a sentence begun by another list, each kept with its leading blank.
const ContentFile testEndings{{"endingsTest"}, "test/endings.txt",
    {.count = 2, .shape = Shape::Ending, .length = {3, 40}}};
}  // namespace

TEST(Content, TheCheckNamesTheFileLineListAndEntryOfEveryFault) {
    struct Case {
        const char* name;
        // Refers to one of the lists at namespace scope, which outlive the table.
        const ContentFile& list;
        std::string text;
        std::vector<std::string> faults;
    };
    const std::vector<Case> cases{
        {"comments and a repeat the table allows", testWords, "# Des mots\nVolcan\n# note\nRobot\nRobot\n", {}},
        {"two jokes, the last without a final line feed", testJokes, "Pourquoi ?\n\nParce que.\n%\n- Qui ?\n- Moi.", {}},
        {"one entry too many", testWords, "Volcan\nRobot\nRobot\nPirate\n",
         {"test/words.txt: wordsTest holds 4 entries, expected 3 (the count is with its rules, in its game's folder)"}},
        {"one entry short", testJokes, "Pourquoi ?\n\nParce que.\n",
         {"test/jokes.txt: jokesTest holds 1 entries, expected 2 (the count is with its rules, in its game's folder)"}},
        {"a word without its capital", testWords, "Robot\nRobot\npirate\n",
         {"test/words.txt:3: wordsTest entry 3: no capital first letter"}},
        {"a word too long", testWords, "Robot\nRobot\nAnticonstitutionnel\n",
         {"test/words.txt:3: wordsTest entry 3: 19 characters, outside 3 to 17"}},
        {"a joke neither riddle nor dialogue", testJokes, "Pourquoi ?\n\nParce que.\n%\nUne blague\nsans forme\n",
         {"test/jokes.txt:5: jokesTest entry 2: neither a riddle nor a dialogue"}},
        {"a repeat the table does not allow", testWords, "Pirate\nRobot\nPirate\n",
         {"test/words.txt:3: wordsTest entry 3: \"Pirate\" already stands at line 1 and is not an allowed repeat",
          "test/words.txt: wordsTest: the allowed repeat \"Robot\" stands once"}},
        {"an allowed repeat a third time", testWords, "Robot\nRobot\nRobot\n",
         {"test/words.txt:3: wordsTest entry 3: \"Robot\" stands a third time, after lines 1 and 2"}},
        {"a repeated joke, quoted as the table writes it", testJokes, "- \"Qui\" ?\n- Moi.\n%\n- \"Qui\" ?\n- Moi.\n",
         {"test/jokes.txt:4: jokesTest entry 2: \"- \\\"Qui\\\" ?\\n- Moi.\" already stands at line 1 and is not an allowed repeat"}},
        {"an empty line in a list of one-line entries", testWords, "Robot\n\nRobot\nVolcan\n",
         {"test/words.txt:2: wordsTest: empty line"}},
        {"two markers with no joke between", testJokes, "Pourquoi ?\n\nParce que.\n%\n%\n- Qui ?\n- Moi.\n",
         {"test/jokes.txt:5: jokesTest: empty entry before this % line"}},
        {"a marker before the first joke", testJokes, "# Blagues\n%\nPourquoi ?\n\nParce que.\n%\n- Qui ?\n- Moi.\n",
         {"test/jokes.txt:2: jokesTest: empty entry before this % line"}},
        {"a marker after the last joke", testJokes, "Pourquoi ?\n\nParce que.\n%\n- Qui ?\n- Moi.\n%\n\n",
         {"test/jokes.txt:7: jokesTest: empty entry after this last % line"}},
        {"an empty line left before a marker", testJokes, "Pourquoi ?\n\nParce que.\n\n%\n- Qui ?\n- Moi.\n",
         {"test/jokes.txt:1: jokesTest entry 1: blank at an end"}},
        {"a file saved with carriage returns", testWords, "Robot\r\nRobot\r\nVolcan\r\n",
         {"test/words.txt:1: wordsTest: carriage return: save the file with plain line feeds",
          "test/words.txt:2: wordsTest: carriage return: save the file with plain line feeds",
          "test/words.txt:3: wordsTest: carriage return: save the file with plain line feeds"}},
        {"endings keep their leading blank", testEndings, "# Fins\n vous sautez.\n qui se lève ?\n", {}},
        {"an ending without its leading blank", testEndings, "vous sautez.\n qui se lève ?\n",
         {"test/endings.txt:1: endingsTest entry 1: an ending starts with one blank and has no other at either end"}},
        {"an ending with two leading blanks or a trailing one", testEndings, "  vous sautez.\n qui se lève ? \n",
         {"test/endings.txt:1: endingsTest entry 1: an ending starts with one blank and has no other at either end",
          "test/endings.txt:2: endingsTest entry 2: an ending starts with one blank and has no other at either end",
          "test/endings.txt:2: endingsTest entry 2: an ending ends with \".\" or \"?\""}},
        {"an ending without its final sign", testEndings, " vous sautez\n qui se lève ?\n",
         {"test/endings.txt:1: endingsTest entry 1: an ending ends with \".\" or \"?\""}},
        {"a byte that is not UTF-8", testWords, "Robot\nRobot\nVolc\xE9n\n",
         {"test/words.txt:3: wordsTest entry 3: not valid UTF-8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The text comes from the case and no file is read; the last argument is the name that the
        // faults begin with.
        EXPECT_EQ(checkList(c.list, c.text, c.list.source).faults, c.faults);
    }
    // The first two cases are used again here by their place in the table, so a new case must not
    // be put before them. The comment lines are gone from the entries and the repeat is kept.
    EXPECT_EQ(checkList(testWords, cases[0].text, "test/words.txt").entries,
              (std::vector<std::string>{"Volcan", "Robot", "Robot"}));
    // The marker is dropped while the empty line inside the riddle stays, and the last joke is
    // whole although no line feed ends the text.
    EXPECT_EQ(checkList(testJokes, cases[1].text, "test/jokes.txt").entries,
              (std::vector<std::string>{"Pourquoi ?\n\nParce que.", "- Qui ?\n- Moi."}));
    EXPECT_EQ(checkList(testEndings, " vous sautez.\n qui se lève ?\n", "test/endings.txt").entries,
              (std::vector<std::string>{" vous sautez.", " qui se lève ?"}));
}

TEST(Content, TwoGamesKeptApartNeverTellTheSameItem) {
    // A riddle game (riddles and their answers) and a joke duel, as small lists.
    const ContentFile riddles{{"riddlesTest"}, "test/riddles.txt",
        {.count = 2, .shape = Shape::Text, .length = {5, 200}}};
    const ContentFile answers{{"answersTest"}, "test/answers.txt",
        {.count = 2, .shape = Shape::Text, .length = {1, 200}}};
    const ContentFile jokes{{"jokesTest"}, "test/jokes.txt", {.count = 2, .shape = Shape::Joke, .length = {5, 200}}};
    // A riddle needs its answers as a second list. A joke holds both halves in one entry, so its
    // side has none.
    const GamesApart apart{{riddles.info, answers.info}, {jokes.info, std::nullopt}};
    struct Case {
        const char* name;
        std::string language;  // a French list is read with French typography
        std::string riddles, answers, jokes;
        std::vector<std::string> faults;
    };
    // The shared items are worded differently, "peut sauter" against "saute" for one, so comparing
    // texts for equality would find neither. The second riddle of each case must stay unreported,
    // even where it has "Qu'est-ce qui est" and "l'eau" in common with a joke. The French fault
    // quotes the riddle with a curved apostrophe and a narrow space before the question mark,
    // although the input has plain ones.
    const std::vector<Case> cases{
        {"a riddle that is a joke's question reworded", "fr",
         "Quel animal peut sauter plus haut qu'une maison ?\nQu'est-ce qui est plein de trous et retient l'eau ?\n",
         "Tous : une maison ne saute pas.\nUne éponge.\n",
         "Qu'est-ce qui est vert et qui se déplace sous l'eau ?\n\nUn chou marin.\n%\n"
         "Quel animal saute plus haut qu'une maison ?\n\nTous : une maison, ça ne saute pas.\n",
         {"test/riddles.txt:1: riddlesTest entry 1 tells what test/jokes.txt:5: jokesTest entry 2 tells too, and two "
          "games must not share an item: \"Quel animal peut sauter plus haut qu\u2019une maison\u202f?\""}},
        {"a riddle that, with its answer, is a dialogue of the duel", "en",
         "I am an odd number. Take away one letter and I become even. What number am I?\nWhat has a neck but no head?\n",
         "Seven.\nA bottle.\n",
         "- How can you make seven even?\n- Take away the S.\n%\nWhat's brown and sounds like a bell?\n\nDung.\n",
         {"test/riddles.txt:1: riddlesTest entry 1 tells what test/jokes.txt:1: jokesTest entry 1 tells too, and two "
          "games must not share an item: \"I am an odd number. Take away one letter and I become even. What number am I?\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadLists read;
        for (const auto& [list, text] : {std::pair{riddles, c.riddles}, {answers, c.answers}, {jokes, c.jokes}}) {
            // Puts the case's language in place of the folder: "test/riddles.txt" becomes
            // "fr/riddles.txt". This path is the only thing that tells the checker the language.
            // The unchanged source is still passed as the name to show, so the faults say "test/".
            const std::string source = c.language + std::string(list.source.substr(list.source.find('/')));
            // Stored under the list's name because the pair above holds only the infos of its
            // lists, and their contents have to be found in this map.
            const ListContents& contents = read[std::string(list.info.name)] =
                checkList({list.info, source, list.rules}, text, list.source);
            // A fault here would mean that the sample itself is wrong, and the result of the
            // comparison below would prove nothing.
            EXPECT_EQ(contents.faults, std::vector<std::string>{}) << list.info.name;
        }
        EXPECT_EQ(sharedItemFaults(apart, read), c.faults);
    }
    // The app's own lists.
    ReadLists read;
    // Every list is read before the first comparison, since both sides of a pair must be there.
    for (const ContentFile& list : contentFiles()) read[std::string(list.info.name)] = readList(list);
    for (const GamesApart& games : gamesApart()) EXPECT_EQ(sharedItemFaults(games, read), std::vector<std::string>{});
}

TEST(Content, AListFileShortOfOneEntryFailsOnItsCount) {
    for (const ContentFile& list : contentFiles()) {
        SCOPED_TRACE(std::string(list.info.name));
        // Opened as binary so that the text has the file's own bytes, with no line endings
        // translated.
        std::ifstream in(contentFolder() + "/" + std::string(list.source), std::ios::binary);
        std::ostringstream read;
        read << in.rdbuf();
        const std::string text = read.str();
        // The file without its last entry.
        const std::size_t cut = list.rules.shape == Shape::Joke ? text.rfind("\n%\n") + 1 : text.rfind('\n', text.size() - 2) + 1;
        // The cut is where the last entry starts, or its marker for jokes. "a\nb\n" has 4
        // characters, so the search back from 2 passes over the final line feed, finds the one at
        // 1 and keeps "a\n". For jokes, "a\n%\nb\n" also keeps "a\n": leaving the marker would add
        // a fault for an empty entry.
        const std::vector<std::string> faults = checkList(list, text.substr(0, cut), "list.txt").faults;
        const std::string expected = "list.txt: " + std::string(list.info.name) + " holds " +
                                     std::to_string(list.rules.count - 1) + " entries, expected " +
                                     std::to_string(list.rules.count) + " (the count is with its rules, in its game's folder)";
        // Looked for among the faults, not compared with all of them, because losing the last
        // entry can cause others, such as an allowed repeat that now stands once.
        EXPECT_NE(std::find(faults.begin(), faults.end(), expected), faults.end());
    }
    // The second argument takes the place of the content folder. A file that cannot be read gives
    // this one fault and no complaint about the count.
    const ListContents missing = readList(testWords, "/nonexistent");
    EXPECT_EQ(missing.faults, std::vector<std::string>{"/nonexistent/test/words.txt: wordsTest: cannot read the file"});
    EXPECT_TRUE(missing.entries.empty());
}

TEST(Content, APackedFileReadsBackWholeAndADamagedOneReadsAsNothing) {
    // An empty line inside an entry and an empty entry at the end are what a format of one entry a
    // line would lose.
    const std::array<std::string, 3> entries{"Une ligne", "Deux\n\nlignes", ""};
    const std::string file = PackedList::pack(entries);
    // After the count, each entry is its length in bytes on a line, its text and a line feed.
    // "Deux\n\nlignes" has length 4 + 2 + 6 = 12, so its own line feeds are not taken for
    // separators.
    EXPECT_EQ(PackedList::parse(file), (std::vector<std::string>{"Une ligne", "Deux\n\nlignes", ""}));
    // The first line gives the count: a shorter list is a whole file too.
    EXPECT_EQ(PackedList::parse("2\n1\na\n1\nb\n"), (std::vector<std::string>{"a", "b"}));
    // A list of no entries is a valid result, distinct from a damaged file, which gives no list at
    // all.
    EXPECT_EQ(PackedList::parse("0\n"), std::vector<std::string>{});
    // The count has to match what follows in both directions: 3 with two entries is refused, and
    // so is 1 with two. A length past the end, such as 999 before three letters, and a stray
    // character after the last entry are refused as well.
    for (const std::string& damaged : {file.substr(0, file.size() - 3), file + "x", std::string("3\n999\nabc\n"),
                                       std::string(""), std::string("<!doctype html>"), std::string("3\n1\na\n1\nb\n"),
                                       std::string("999999999\n"), std::string("1\n1\na\n1\nb\n")})
        EXPECT_FALSE(PackedList::parse(damaged).has_value()) << damaged;
    // ED A0 80 would be the surrogate U+D800, which UTF-8 does not allow. The length 4 counts the
    // bytes as they stand in the file; the three bad ones then become a single U+FFFD.
    EXPECT_EQ(PackedList::parse("1\n4\na\xED\xA0\x80\n"), std::vector<std::string>{"a\xEF\xBF\xBD"});
}

TEST(Content, AGameWhoseListIsMissingOrDamagedSaysSoAndGoesHome) {
    // The empty string means that the file is absent. "0\n" is a whole list with no entries, which
    // the parser accepts, so the game has to treat an empty list like a missing one.
    for (const char* file : {"", "12\nnot a list", "0\n"}) {
        HeadlessApp app;
        app.returningUser();
        if (*file)
            app.fetcher.files["content/adjectifsFR.txt"] = file;
        else
            app.fetcher.files.erase("content/adjectifsFR.txt");
        // Marks the tutorial as seen, so that its window does not open over the game.
        app.store.setInt("Tutorial5", 1);
        app.open();
        app.tap("ChooseGame5");
        app.tap("Launch");
        app.step(2);
        ASSERT_EQ(app.scene(), "Game5");
        const std::string message = app.text("textAdverbe");
        EXPECT_EQ(message, Texts::french(Text::cards_missing)) << file;
        app.tap("NextPlayer");
        // Moving to the next player must neither clear the message nor try to draw from a list
        // that has nothing in it.
        EXPECT_EQ(app.text("textAdverbe"), message);
        app.tap("GoHome");
        EXPECT_EQ(app.scene(), "Home");
    }
}
