// Writes the page with the home screen already in it: the real home scene builder runs on the
// native backend, for a returning player, in French and in English, and the page gets the
// French screen as plain elements, each carrying where it differs in English. boot.js turns it
// English before the first paint when English is stored; the module takes it over when it
// starts. The page and the module carry the same build identifier, so a page and a module of
// two builds never mix. The texts boot.js needs before the module is up go in the page as JSON.
// A game registry whose games do not stand on the lines of their numbers stops it.
//   prerender_home TEMPLATE OUTPUT BUILD_ID
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "../platform/headless/PrerenderedHome.h"
#include "../scenes/GameRegistry.h"

namespace {
bool replace(std::string& text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos) return false;
    text.replace(at, from.size(), to);
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: prerender_home TEMPLATE OUTPUT BUILD_ID\n");
        return 2;
    }
    // A game on another line than its number's would take another game's tile, scene and
    // tutorial flag: the site is not written.
    const std::vector<std::string> misplaced = registryFaults(registeredGames());
    for (const std::string& fault : misplaced) std::fprintf(stderr, "prerender_home: %s\n", fault.c_str());
    if (!misplaced.empty()) return 1;
    std::string problem;
    const std::string home = prerenderedHome(problem);
    if (home.empty()) {
        std::fprintf(stderr, "prerender_home: the home screen cannot be written once for both languages: %s\n",
                     problem.c_str());
        return 1;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string page = buffer.str();

    const bool filled = replace(page, "<main id=\"app\"></main>", "<main id=\"app\">" + home + "</main>") &&
                        replace(page, "<script type=\"application/json\" id=\"tdt-texts\"></script>",
                                "<script type=\"application/json\" id=\"tdt-texts\">" + prerenderedTexts() + "</script>") &&
                        replace(page, "<meta name=\"tdt-build\" content=\"\">",
                                "<meta name=\"tdt-build\" content=\"" + std::string(argv[3]) + "\">");
    if (!filled) {
        std::fprintf(stderr, "prerender_home: the template lacks the app element, the texts' script or the build meta\n");
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << page;
    return out ? 0 : 1;
}
