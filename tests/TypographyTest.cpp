/*
 * Checks the French spacing rule and the check that reports what breaks it. One table of typed and
 * expected texts drives the first two tests: the rule must give the expected text, leave it alone
 * when applied again, and write nothing that the check faults. Further texts then pin the exact
 * fault messages, and the last test follows both through checkList, where French entries are
 * changed and English ones are kept.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../content/ContentFiles.h"
#include "../content/Typography.h"

namespace {

// One text as typed and as the rule should leave it; the two are equal where the rule must not
// touch it.
struct Case {
    const char* name;
    std::string text, typographed;
};

// What the rule makes of French texts: a narrow no-break space (U+202F) before ? ! ; and
// inside « », a no-break space (U+00A0) before :, "…" for "...".
const std::vector<Case> frenchCases{
    {"a space before a question mark", "Qui joue ?", "Qui joue\u202f?"},
    {"a space before an exclamation mark", "C'est parti !", "C'est parti\u202f!"},
    {"a space before a semicolon", "Il pleut ; je reste.", "Il pleut\u202f; je reste."},
    {"a space before a colon", "Astuce : posez des questions.", "Astuce\u00a0: posez des questions."},
    {"guillemets with their spaces", "Appuyez sur « Joueur suivant ».", "Appuyez sur «\u202fJoueur suivant\u202f»."},
    {"guillemets glued to their words", "Il dit «Oui».", "Il dit «\u202fOui\u202f»."},
    {"a question mark glued to its word", "Hein?", "Hein\u202f?"},
    {"a colon glued to its word at a line's end", "Au commissariat:\n- Bonjour.", "Au commissariat\u00a0:\n- Bonjour."},
    {"marks that follow one another stay together", "Quoi ?! Encore !!", "Quoi\u202f?! Encore\u202f!!"},
    {"glued marks that follow one another", "Hein?!", "Hein\u202f?!"},
    {"a mark after a closing guillemet", "« Moi » ?", "«\u202fMoi\u202f»\u202f?"},
    {"a placeholder before a mark", "Au tour de {name} !", "Au tour de {name}\u202f!"},
    {"a time keeps its colon", "Rendez-vous à 12:30.", "Rendez-vous à 12:30."},
    {"an address keeps its colon", "Voir https://exemple.fr/a;b", "Voir https://exemple.fr/a;b"},
    {"a no-break space already there stays", "Qui\u00a0? Moi\u202f!", "Qui\u00a0? Moi\u202f!"},
    {"three dots become an ellipsis", "Passe le téléphone à...", "Passe le téléphone à…"},
    {"an ellipsis keeps a mark glued", "Quoi...?", "Quoi…?"},
    {"dialogue lines keep their \"- \"", "- Qui est là ?\n- Moi !", "- Qui est là\u202f?\n- Moi\u202f!"},
    {"a dialogue line that is only a mark is untouched", "- Tu viens ?\n- ?", "- Tu viens\u202f?\n- ?"},
    {"a riddle's empty line stays", "Pourquoi ?\n\nParce que.", "Pourquoi\u202f?\n\nParce que."},
    {"a text without a mark is untouched", "Joueur suivant", "Joueur suivant"},
};

}  // namespace

TEST(Typography, TheRulePutsTheFrenchSpaceBeforeEachMark) {
    for (const Case& c : frenchCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Typography::french(c.text), c.typographed);
        // The rule must leave its own output alone, so that a mark which already has its no-break
        // space does not gain a second.
        EXPECT_EQ(Typography::french(c.typographed), c.typographed) << "applied twice";
    }
}

TEST(Typography, TheCheckPassesWhatTheRuleWritesAndNamesWhatItLeaves) {
    for (const Case& c : frenchCases) {
        SCOPED_TRACE(c.name);
        // Ties the two functions together: a change to the rule that the check does not know of,
        // or the reverse, fails here.
        EXPECT_EQ(Typography::frenchFaults(Typography::french(c.text)), std::vector<std::string>{});
    }
    struct Fault {
        const char* name;
        std::string text;  // as it stands after the rule, or without it
        std::vector<std::string> faults;
    };
    // Most texts go to the check without passing through the rule, so their ordinary spaces are
    // still there to be named. The quoted part ends at the mark, so "Tour : 1" is quoted as "Tour
    // :", and a text with two faults lists them in reading order. In "Hein  ?" the rule turns the
    // space next to the mark into a narrow one and the space before it remains, which is the fault
    // reported.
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
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Typography::frenchFaults(f.text), f.faults);
    }
}

TEST(Typography, AFrenchListIsReadWithItAndItsRepeatsAsTheTableWritesThem) {
    // The last braces name the entries that may stand more than once, written with an ordinary
    // space as in the source text.
    const ContentFile french{{"testFR"}, "fr/test.txt", {3, Shape::Text, 3, 20, {"Qui ?"}}};
    const ContentFile english{{"testEN"}, "en/test.txt", {3, Shape::Text, 3, 20, {"Who ?"}}};
    const ListContents read = checkList(french, "Qui ?\nQui ?\nAh...\n", "fr/test.txt");
    EXPECT_EQ(read.faults, std::vector<std::string>{});
    EXPECT_EQ(read.entries, (std::vector<std::string>{"Qui\u202f?", "Qui\u202f?", "Ah…"}));
    // English keeps its text as written.
    const ListContents kept = checkList(english, "Who ?\nWho ?\nAh...\n", "en/test.txt");
    // The English repeat is allowed as well, but both it and the three dots stay exactly as typed.
    EXPECT_EQ(kept.faults, std::vector<std::string>{});
    EXPECT_EQ(kept.entries, (std::vector<std::string>{"Who ?", "Who ?", "Ah..."}));
}
