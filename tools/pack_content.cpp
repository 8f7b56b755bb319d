// Checks every content list's text file against its rules and its language's spelling, and
// packs it, French lists with French typography, into the file the app fetches; then checks
// that no two games tell the same item and that no two words of a definitions list share a
// meaning. A list that breaks a rule fails the build, with one line per fault.
//   pack_content CONTENT_DIR OUTPUT_DIR   reads CONTENT_DIR/fr/*.txt, en/*.txt as the games'
//                                         folders list them (games/<name>/<Name>Lists.h), the
//                                         project's word lists CONTENT_DIR/spelling/fr.txt,
//                                         en.txt, the tables of words of one meaning
//                                         CONTENT_DIR/same-meaning/fr.txt, en.txt and WordNet;
//                                         writes OUTPUT_DIR/<list>.txt
#include <cstdio>
#include <fstream>
#include <string>

#include "../content/ContentFiles.h"
#include "../content/GamesApart.h"
#include "../content/SameMeaning.h"
#include "../content/Spelling.h"
#include "../engine/PackedList.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: pack_content CONTENT_DIR OUTPUT_DIR\n");
        return 2;
    }
    int faults = 0;
    const std::string folder = argv[1];
    Spelling french("fr", folder + "/spelling/fr.txt");
    Spelling english("en", folder + "/spelling/en.txt");
    auto report = [&faults](const std::vector<std::string>& found) {
        for (const std::string& fault : found) {
            std::fprintf(stderr, "%s\n", fault.c_str());
            ++faults;
        }
    };
    report(french.problems());
    report(english.problems());
    ReadLists read;
    for (const ContentFile& list : contentFiles()) {
        const std::string_view language = languageOf(list);
        const ListContents& contents = read[std::string(list.info.name)] =
            readList(list, folder, language == "fr" ? &french : language == "en" ? &english : nullptr);
        report(contents.faults);
        const std::string path = std::string(argv[2]) + "/" + std::string(list.info.name) + ".txt";
        std::ofstream out(path, std::ios::binary);
        out << PackedList::pack(contents.entries);
        if (!out) {
            std::fprintf(stderr, "%s: cannot write the packed list\n", path.c_str());
            ++faults;
        }
    }
    for (const GamesApart& apart : gamesApart()) report(sharedItemFaults(apart, read));
    WordNet wordNet;
    report(wordNet.problems());
    for (const VoteLists& vote : voteLists()) {
        const SameMeaningTable table = readSameMeaningTable(sameMeaningTablePath(vote.language, folder));
        report(table.problems);
        report(sameMeaningFaults(vote, read, table, vote.language == "en" && wordNet.problems().empty() ? &wordNet : nullptr));
    }
    std::printf("Spelling: %zu French and %zu English words checked; %zu and %zu in the project's lists\n",
                french.wordsChecked(), english.wordsChecked(), french.projectWords(), english.projectWords());
    return faults == 0 ? 0 : 1;
}
