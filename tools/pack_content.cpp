// Checks every content list's text file against its rules and packs it into the file the app
// fetches; a list that breaks a rule fails the build, with one line per fault.
//   pack_content CONTENT_DIR OUTPUT_DIR   reads CONTENT_DIR/fr/*.txt, en/*.txt as listed in
//                                         content/ContentFiles.cpp, writes OUTPUT_DIR/<list>.txt
#include <cstdio>
#include <fstream>
#include <string>

#include "../content/ContentFiles.h"
#include "../engine/PackedList.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: pack_content CONTENT_DIR OUTPUT_DIR\n");
        return 2;
    }
    int faults = 0;
    for (const ContentFile& list : contentFiles()) {
        const ListContents contents = readList(list, argv[1]);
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
    return faults == 0 ? 0 : 1;
}
