#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "../platform/web/DomView.h"
#include "../platform/web/PageRules.h"

// The page side of the boundary, library.js and boot.js, reads what it shares with the module
// through the constants the web build makes of the module's own lists and code: the codes that
// DomView and EventType are compiled from (platform/web/DomOps.def, engine/ViewEvents.def), the
// functions the module exports (platform/web/Exports.def), and the rules and names of
// platform/web/PageRules.h. These tests read the two scripts as they are written.

namespace {

std::string source(const std::string& path) {
    std::ifstream in(TDT_SOURCE_DIR "/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string libraryJs() { return source("platform/web/library.js"); }
std::string bootJs() { return source("web/boot.js"); }

std::vector<std::string> matches(const std::string& text, const std::string& pattern) {
    std::vector<std::string> found;
    const std::regex expression(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), expression); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1]);
    std::sort(found.begin(), found.end());
    return found;
}

const std::vector<std::string> operations{
#define DOM_OP(name, code) #name,
#include "../platform/web/DomOps.def"
#undef DOM_OP
};

const std::vector<std::string> events{
#define VIEW_EVENT(name, code, domEvent) #name,
#include "../engine/ViewEvents.def"
#undef VIEW_EVENT
};

const std::vector<std::string> exports{
#define PAGE_EXPORT(name) #name,
#include "../platform/web/Exports.def"
#undef PAGE_EXPORT
};

bool holds(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// The script without its comments, where a rule's figure may stand in words.
std::string code(const std::string& script) {
    return std::regex_replace(std::regex_replace(script, std::regex(R"(/\*[^*]*\*+(?:[^/*][^*]*\*+)*/)"), " "),
                              std::regex(R"((^|[^:\\])//[^\n]*)"), "$1");
}

std::vector<std::string> names(const PageRules::Value& value) {
    if (auto* name = std::get_if<std::string_view>(&value)) return {std::string(*name)};
    if (auto* pair = std::get_if<std::array<std::string_view, 2>>(&value))
        return {std::string((*pair)[0]), std::string((*pair)[1])};
    return {};
}

}  // namespace

TEST(PageBoundary, LibraryJsAppliesEachOperationOnceAndByItsName) {
    const std::string library = libraryJs();
    ASSERT_FALSE(library.empty());
    std::vector<std::string> expected;
    for (const std::string& name : operations) expected.push_back("{{{ TDT_CODES.op." + name + " }}}");
    std::sort(expected.begin(), expected.end());
    // A number written by hand, or an operation missing from the applier, fails here.
    EXPECT_EQ(matches(library, R"(case ([^:]+):)"), expected);
}

TEST(PageBoundary, LibraryJsNamesOnlyCodesOfTheLists) {
    const std::string library = libraryJs();
    for (const std::string& name : matches(library, R"(TDT_CODES\.op\.(\w+))"))
        EXPECT_NE(std::find(operations.begin(), operations.end(), name), operations.end()) << name;
    for (const std::string& name : matches(library, R"(TDT_CODES\.event\.(\w+))"))
        EXPECT_NE(std::find(events.begin(), events.end(), name), events.end()) << name;
    // The events the page listens to are the list's table, not a copy of it.
    EXPECT_EQ(matches(library, R"(eventNames: ([^,\n]+),)"),
              std::vector<std::string>{"{{{ JSON.stringify(TDT_CODES.eventName) }}}"});
}

TEST(PageBoundary, LibraryJsCallsTheModuleOnlyByTheExportList) {
    const std::string library = libraryJs();
    // A module function called by its compiled name, written by hand, fails here.
    EXPECT_EQ(matches(library, R"((?:^|[^\w.$])(_(?:tdt_\w+|malloc|free))\()"), std::vector<std::string>{});
    std::vector<std::string> called = matches(library, R"(TDT_EXPORTS\.(\w+))");
    for (const std::string& name : called) EXPECT_TRUE(holds(exports, name)) << name << " is not in Exports.def";
    // An export nobody calls is a name left over.
    for (const std::string& name : exports)
        EXPECT_TRUE(std::binary_search(called.begin(), called.end(), name)) << name << " is exported but never called";
}

// Every name and figure the page's scripts share with the module comes from the rules the build
// writes in; one written by hand, which a change in the module would leave behind, fails here.
TEST(PageBoundary, PageScriptsWriteNoSharedNameOrFigureByHand) {
    const std::vector<PageRules::Rule> rules = PageRules::all();
    std::vector<std::string> paths;
    for (const PageRules::Rule& rule : rules) paths.push_back(std::string(rule.group) + "." + std::string(rule.name));
    for (const char* file : {"web/boot.js", "platform/web/library.js"}) {
        SCOPED_TRACE(file);
        const std::string script = code(source(file));
        ASSERT_FALSE(script.empty());
        for (const std::string& path : matches(script, R"(TDT_RULES\.(\w+\.\w+))"))
            EXPECT_TRUE(holds(paths, path)) << path << " is not a rule";
        for (const PageRules::Rule& rule : rules)
            for (const std::string& name : names(rule.value))
                for (const char quote : {'\'', '"'})
                    EXPECT_EQ(script.find(quote + name + quote), std::string::npos) << rule.group << "." << rule.name;
    }
    // boot.js holds no figure of the rules as a number of its own (0 and 1 stand for too much
    // else to be told apart).
    const std::vector<std::string> numbers = matches(code(bootJs()), R"((?:^|[^\w.$])(\d+)(?![\w.]))");
    for (const PageRules::Rule& rule : rules) {
        const int* figure = std::get_if<int>(&rule.value);
        if (!figure || (*figure >= -1 && *figure <= 1)) continue;
        const std::string digits = std::to_string(std::abs(static_cast<long long>(*figure)));
        EXPECT_FALSE(std::binary_search(numbers.begin(), numbers.end(), digits)) << rule.group << "." << rule.name;
    }
}
