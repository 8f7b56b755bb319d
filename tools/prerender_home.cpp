// Writes the page with the home screen already in it: the real home scene builder runs on the
// native backend, for a returning player, once in French and once in English, and what each
// first frame draws goes into the page as plain elements. boot.js shows the stored language's
// copy before the first paint; the module takes that copy over when it starts. The page and the
// module carry the same build identifier, so a page and a module of two builds never mix.
//   prerender_home TEMPLATE OUTPUT BUILD_ID
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "../platform/headless/HeadlessApp.h"

namespace {
bool replace(std::string& text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos) return false;
    text.replace(at, from.size(), to);
    return true;
}
// What the home screen's first frame draws for a returning player in that language.
std::string homeScreen(int language) {
    HeadlessApp app;
    app.returningUser();
    app.store.setInt("Language", language);
    app.open();
    return app.view.html();
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: prerender_home TEMPLATE OUTPUT BUILD_ID\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string page = buffer.str();

    const bool filled = replace(page, "<main id=\"app\"></main>",
                                "<main id=\"app\">" + homeScreen(0) + "</main><div id=\"prerender-en\">" +
                                    homeScreen(1) + "</div>") &&
                        replace(page, "<meta name=\"tdt-build\" content=\"\">",
                                "<meta name=\"tdt-build\" content=\"" + std::string(argv[3]) + "\">");
    if (!filled) {
        std::fprintf(stderr, "prerender_home: the template lacks the app element or the build meta\n");
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << page;
    return out ? 0 : 1;
}
