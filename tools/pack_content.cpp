// Checks every content list's text file against its rules and its language's spelling, and
// packs it, French lists with French typography, into the file the app fetches; a list that
// breaks a rule or holds an unknown word fails the build, with one line per fault.
//   pack_content CONTENT_DIR OUTPUT_DIR   reads CONTENT_DIR/fr/*.txt, en/*.txt as listed in
//                                         content/ContentFiles.cpp and the project's word lists
//                                         CONTENT_DIR/spelling/fr.txt, en.txt; writes
//                                         OUTPUT_DIR/<list>.txt
#include <cstdio>
#include <fstream>
#include <string>

#include "../content/ContentFiles.h"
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
    for (const Spelling* spelling : {&french, &english})
        for (const std::string& problem : spelling->problems()) {
            std::fprintf(stderr, "%s\n", problem.c_str());
            ++faults;
        }
    for (const ContentFile& list : contentFiles()) {
        const std::string_view language = languageOf(list);
        const ListContents contents =
            readList(list, folder, language == "fr" ? &french : language == "en" ? &english : nullptr);
        for (const std::string& fault : contents.faults) {
            std::fprintf(stderr, "%s\n", fault.c_str());
            ++faults;
        }
        const std::string path = std::string(argv[2]) + "/" + std::string(list.info.name) + ".txt";
        std::ofstream out(path, std::ios::binary);
        out << PackedList::pack(contents.entries);
        if (!out) {
            std::fprintf(stderr, "%s: cannot write the packed list\n", path.c_str());
            ++faults;
        }
    }
    std::printf("Spelling: %zu French and %zu English words checked; %zu and %zu in the project's lists\n",
                french.wordsChecked(), english.wordsChecked(), french.projectWords(), english.projectWords());
    return faults == 0 ? 0 : 1;
}
