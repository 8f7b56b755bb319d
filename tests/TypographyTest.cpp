/*
 * Tests the French typography rule, Typography::french(), and the check that goes with it,
 * Typography::frenchFaults(), which names what a text still has wrong. One table of pairs drives
 * two tests: the rule must turn each text into its typographed form and leave that form alone, and
 * the check must find nothing in the result. A run over short combinations of pieces and over the
 * project's own French texts makes sure that a second pass changes nothing. The last test reads
 * whole lists through checkList(), where French goes through the rule and English does not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../content/ContentFiles.h"
#include "../content/Typography.h"
#include "texts/Texts.h"

namespace {

// A text as it is typed and as the rule must write it. Where the two are equal, the case pins
// something the rule has to leave alone, such as the colon of 12:30.
struct Case {
    const char* name;
    std::string text, typographed;
};

// What the rule makes of French texts: a narrow no-break space (U+202F) before ? ! ; and
// inside « », a no-break space (U+00A0) before :, "…" for "...", "’" for an apostrophe after a
// letter, a dialogue line's dash (U+2013 and U+00A0), a narrow no-break space inside a number.
const std::vector<Case> frenchCases{
    {"a space before a question mark", "Qui joue ?", "Qui joue\u202f?"},
    {"a space before an exclamation mark", "C'est parti !", "C\u2019est parti\u202f!"},
    {"a space before a semicolon", "Il pleut ; je reste.", "Il pleut\u202f; je reste."},
    {"a space before a colon", "Astuce : posez des questions.", "Astuce\u00a0: posez des questions."},
    {"guillemets with their spaces", "Appuyez sur « Joueur suivant ».", "Appuyez sur «\u202fJoueur suivant\u202f»."},
    {"guillemets glued to their words", "Il dit «Oui».", "Il dit «\u202fOui\u202f»."},
    {"a colon glued before a closing guillemet", "Il dit «Oui:»", "Il dit «\u202fOui\u00a0:\u202f»"},
    {"a question mark glued to its word", "Hein?", "Hein\u202f?"},
    {"a colon glued to its word at a line's end", "Au commissariat:\n- Bonjour.", "Au commissariat\u00a0:\n\u2013\u00a0Bonjour."},
    {"marks that follow one another stay together", "Quoi ?! Encore !!", "Quoi\u202f?! Encore\u202f!!"},
    {"glued marks that follow one another", "Hein?!", "Hein\u202f?!"},
    {"a mark after a closing guillemet", "« Moi » ?", "«\u202fMoi\u202f»\u202f?"},
    {"a placeholder before a mark", "Au tour de {name} !", "Au tour de {name}\u202f!"},
    {"a time keeps its colon", "Rendez-vous à 12:30.", "Rendez-vous à 12:30."},
    {"an address keeps its colon", "Voir https://exemple.fr/a;b", "Voir https://exemple.fr/a;b"},
    {"a no-break space already there stays", "Qui\u00a0? Moi\u202f!", "Qui\u00a0? Moi\u202f!"},
    {"three dots become an ellipsis", "Passe le téléphone à...", "Passe le téléphone à…"},
    {"an ellipsis keeps a mark glued", "Quoi...?", "Quoi…?"},
    {"elided words take the typographic apostrophe", "L'eau qu'il boit, aujourd'hui.", "L\u2019eau qu\u2019il boit, aujourd\u2019hui."},
    {"an apostrophe after an accented letter or ending a word", "Ç'a été, p'tit Lagaf'", "Ç\u2019a été, p\u2019tit Lagaf\u2019"},
    {"a typographic apostrophe stays", "L\u2019eau", "L\u2019eau"},
    {"dialogue lines open with a dash", "- Qui est là ?\n- Moi !", "\u2013\u00a0Qui est là\u202f?\n\u2013\u00a0Moi\u202f!"},
    {"a dialogue line that is only a mark", "- Tu viens ?\n- ?", "\u2013\u00a0Tu viens\u202f?\n\u2013\u00a0?"},
    {"a hyphen inside a line is not a dialogue's", "Stromae - Papaoutai, peut-être", "Stromae - Papaoutai, peut-être"},
    {"a riddle's empty line stays", "Pourquoi ?\n\nParce que.", "Pourquoi\u202f?\n\nParce que."},
    {"a number's groups of three digits stay together", "1 440 minutes, 10 000 000 d'euros", "1\u202f440 minutes, 10\u202f000\u202f000 d\u2019euros"},
    {"two numbers side by side stay apart", "A 1 et 19, 12 1234, 20 12", "A 1 et 19, 12 1234, 20 12"},
    {"a text without a mark is untouched", "Joueur suivant", "Joueur suivant"},
};

}  // namespace

TEST(Typography, TheRulePutsTheFrenchSpaceBeforeEachMark) {
    // Some pairs mark where the rule stops. In "Hein?!" only the first mark gets a space, as the
    // second follows a mark. "1 440" is joined because its second group has exactly three digits,
    // while "12 1234" and "20 12" keep their ordinary space.
    for (const Case& c : frenchCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Typography::french(c.text), c.typographed);
        // Starts from the expected form, not from the result above, so this check keeps its
        // meaning when the one above fails.
        EXPECT_EQ(Typography::french(c.typographed), c.typographed) << "applied twice";
    }
}

TEST(Typography, AppliedTwiceTheRuleChangesNothing) {
    // Every text of up to four pieces among words, digits, blanks, marks, guillemets, dots,
    // line feeds, hyphens, apostrophes, dashes and no-break spaces.
    const std::vector<std::string> pieces{"a", "é", "1", "440", " ", "?", ":", ";", "«", "»", "...", "\n",
                                          "-", "'", "\u00a0", "\u202f", "\u2013"};
    // Indexes into pieces, one for each position of the text, turned like a counter whose first
    // place moves fastest.
    std::vector<std::size_t> at;
    // With 17 pieces this makes 17 + 289 + 4913 + 83521 = 88740 texts. One more piece or a greater
    // length makes the run grow quickly.
    for (std::size_t length = 1; length <= 4; ++length)
        for (at.assign(length, 0); at.back() < pieces.size();) {
            std::string text;
            for (std::size_t piece : at) text += pieces[piece];
            const std::string once = Typography::french(text);
            // Stops at the first text that changes, since one slip in the rule could otherwise
            // print thousands of failures.
            ASSERT_EQ(Typography::french(once), once) << "from \"" << text << "\"";
            // Adds one with a carry. From {16, 0} the first place reaches 17, goes back to 0 and
            // the next one rises, giving {0, 1}. The last place is not reset, as i + 1 < length
            // fails there: it stays at 17, and that ends the loop above.
            for (std::size_t i = 0; i < length && ++at[i] == pieces.size() && i + 1 < length; ++i) at[i] = 0;
        }
    // And every French text the build writes, as it writes it.
    for (const ContentFile& list : contentFiles()) {
        if (languageOf(list) != "fr") continue;
        // The entries come back from readList() already typographed, so this call is the second
        // pass. The loop holds on to a member of the returned value, which keeps that value alive
        // until the loop ends.
        for (const std::string& entry : readList(list).entries) EXPECT_EQ(Typography::french(entry), entry);
    }
    for (std::size_t key = 0; key < textCount; ++key) {
        const std::string_view text = Texts::french(static_cast<Text>(key));
        EXPECT_EQ(Typography::french(text), text);
    }
}

TEST(Typography, TheCheckPassesWhatTheRuleWritesAndNamesWhatItLeaves) {
    for (const Case& c : frenchCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Typography::frenchFaults(Typography::french(c.text)), std::vector<std::string>{});
    }
    struct Fault {
        const char* name;
        std::string text;  // as it stands after the rule, or without it
        std::vector<std::string> faults;
    };
    // The quotation closing a message stops at the fault: "Tour : 1" is quoted as "Tour :". In
    // "Hein  ?" the rule turns only the space next to the mark into U+202F, so the ordinary one
    // before it is still reported. In "Il dit 'oui'." the second apostrophe follows a letter and
    // is mended, which leaves one fault, not two.
    const std::vector<Fault> faults{
        {"an ordinary space before ?", "Qui joue ?",
         {"an ordinary space before \"?\" (write one space; the build makes it a narrow no-break space): \"Qui joue ?\""}},
        {"an ordinary space before :", "Tour : 1",
         {"an ordinary space before \":\" (write one space; the build makes it a no-break space): \"Tour :\""}},
        {"ordinary spaces inside guillemets", "« Oui »",
         {"an ordinary space after \"«\" (write one space; the build makes it a narrow no-break space): \"« \"",
          "an ordinary space before \"»\" (write one space; the build makes it a narrow no-break space): \"« Oui »\""}},
        {"two spaces before a mark: the rule mends one of them", Typography::french("Hein  ?"),
         {"an ordinary space before \"?\" (write one space; the build makes it a narrow no-break space): \"Hein \u202f?\""}},
        {"three dots", "Attends...", {"\"...\" where French writes \"…\": \"Attends...\""}},
        {"the dialogue's \"- \" is not a fault", "- ?\n- !", {}},
        {"a straight apostrophe the rule could not place", Typography::french("Il dit 'oui'."),
         {"a straight apostrophe where French writes \"’\" (the build writes it after a letter; elsewhere write "
          "\"’\", or « » for a quotation): \"Il dit '\""}},
        {"a straight apostrophe left by a text the rule never saw", "L'eau",
         {"a straight apostrophe where French writes \"’\" (the build writes it after a letter; elsewhere write "
          "\"’\", or « » for a quotation): \"L'\""}},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Typography::frenchFaults(f.text), f.faults);
    }
}

TEST(Typography, AFrenchListIsReadWithItAndItsRepeatsAsTheTableWritesThem) {
    // The repeat is typed with an ordinary space while the entry read back holds U+202F. The
    // allowance has to match across that change, or the second "Qui ?" would count as a fault.
    const ContentFile french{{"testFR"}, "fr/test.txt",
        {.count = 3, .shape = Shape::Text, .length = {3, 20}, .repeats = {"Qui ?"}}};
    const ContentFile english{{"testEN"}, "en/test.txt",
        {.count = 3, .shape = Shape::Text, .length = {3, 20}, .repeats = {"Who ?"}}};
    // The list's text is handed over directly, so no file has to exist at the path given. "Ah..."
    // becomes "Ah…", three characters long and just within the lower bound of 3.
    const ListContents read = checkList(french, "Qui ?\nQui ?\nAh...\n", "fr/test.txt");
    EXPECT_EQ(read.faults, std::vector<std::string>{});
    EXPECT_EQ(read.entries, (std::vector<std::string>{"Qui\u202f?", "Qui\u202f?", "Ah…"}));
    // English keeps its text as written.
    const ListContents kept = checkList(english, "Who ?\nWho ?\nAh...\n", "en/test.txt");
    EXPECT_EQ(kept.faults, std::vector<std::string>{});
    EXPECT_EQ(kept.entries, (std::vector<std::string>{"Who ?", "Who ?", "Ah..."}));
}
