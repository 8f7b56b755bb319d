#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../platform/headless/HeadlessApp.h"
#include "../platform/web/PageRules.h"
#include "../scenes/GameRegistry.h"

// The page opens the players menu before the module is up by the names the build writes into
// boot.js (platform/web/PageRules.h): each must name that element of the home screen the
// module draws, or the early menu would find nothing and the tap would wait for the module.

namespace {

// Whether the element id stands inside the element within.
bool inside(const RecordingView& view, ElementId id, ElementId within) {
    for (const RecordingView::Element* element = view.element(id); element; element = view.element(element->parent))
        if (element->parent == within) return true;
    return false;
}

}  // namespace

TEST(PageRules, TheEarlyMenusNamesAreTheHomeScreens) {
    for (int language : {Language::french, Language::english}) {
        SCOPED_TRACE(language);
        HeadlessApp app;
        app.returningUser();
        app.store.setInt(Keys::language, language);
        app.open();
        const ElementId window = app.view.findByName(PlayersMenuNames::window);
        ASSERT_NE(window, 0u);
        std::vector<std::string> within{std::string(PlayersMenuNames::close), std::string(PlayersMenuNames::slider)};
        for (const auto& pair :
             {PlayersMenuNames::count, PlayersMenuNames::chosenTitle, PlayersMenuNames::chosenDescription})
            within.insert(within.end(), pair.begin(), pair.end());
        for (int n = 1; n <= PlayerRoster::maxPlayers; ++n) within.push_back(std::to_string(n));
        for (const std::string& name : within) EXPECT_TRUE(inside(app.view, app.view.findByName(name), window)) << name;
        // The slider's own bounds are the count's.
        const ElementId slider = app.view.findByName(PlayersMenuNames::slider);
        EXPECT_EQ(app.view.element(slider)->attributes.at("min"), std::to_string(PlayerRoster::minPlayers));
        EXPECT_EQ(app.view.element(slider)->attributes.at("max"), std::to_string(PlayerRoster::maxPlayers));
        for (const GameEntry& game : gameRegistry())
            EXPECT_NE(app.view.findByName(std::string(PlayersMenuNames::tilePrefix) + std::to_string(game.number())), 0u)
                << game.number();
    }
}
