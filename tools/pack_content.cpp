// Packs every content list into a file of its own, checking each list's count and shape on the
// way; a list that breaks a rule fails the build, with one line per fault.
//   pack_content OUTPUT_DIR   writes OUTPUT_DIR/<list>.txt
#include <cstdio>
#include <fstream>
#include <string>

#include "../content/ContentFiles.h"
#include "../engine/PackedList.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pack_content OUTPUT_DIR\n");
        return 2;
    }
    int faults = 0;
    for (const ContentFile& list : contentFiles()) {
        for (const std::string& problem : problems(list)) {
            std::fprintf(stderr, "content: %s\n", problem.c_str());
            ++faults;
        }
        const std::string path = std::string(argv[1]) + "/" + std::string(list.info.name) + ".txt";
        std::ofstream out(path, std::ios::binary);
        out << PackedList::pack(list.entries);
        if (!out) {
            std::fprintf(stderr, "content: cannot write %s\n", path.c_str());
            ++faults;
        }
    }
    return faults == 0 ? 0 : 1;
}
