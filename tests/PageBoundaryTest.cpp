#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../platform/web/DomView.h"

// The page side of the boundary, library.js, reads the codes that DomView and EventType are
// compiled from (platform/web/DomOps.def, engine/ViewEvents.def) through the constants the
// web build makes of those lists. These tests read library.js as it is written.

namespace {

std::string libraryJs() {
    std::ifstream in(TDT_SOURCE_DIR "/platform/web/library.js");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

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
