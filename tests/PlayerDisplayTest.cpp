#include <gtest/gtest.h>

#include <string>

#include "../engine/widgets/Animation.h"
#include "../engine/widgets/Image.h"
#include "../engine/widgets/Label.h"
#include "../platform/headless/HeadlessApp.h"
#include "../players/GetNamePlayer.h"
#include "../players/ManageTabWithPlayerNumber.h"
#include "../shell/GameController.h"
#include "../shell/SceneController.h"

namespace {

// Records that its object was shown: its start step runs the first frame the object is shown.
struct ShownProbe : Component {
    explicit ShownProbe(bool& shown) : shown(shown) {}
    void start() override { shown = true; }
    bool& shown;
};

// A game scene with a tab bar of eight tabs and one name label for player 2.
SceneRegistry tabScene() {
    SceneRegistry scenes;
    scenes.add("Tabs", {{}, [](SceneObject& root) {
                            auto& bar = root.createChild("bar").addComponent<ManageTabWithPlayerNumber>();
                            for (int i = 0; i < 8; ++i) {
                                SceneObject& tab = root.createChild("tabs" + std::to_string(i + 1));
                                tab.holdOwnNames();
                                bar.tabs[i] = &tab;
                                bar.textsNamePlayers.push_back(&tab.createChild("name").addComponent<Label>());
                                bar.textsNamePlayersHighlighted.push_back(
                                    &tab.createChild("highlighted").addComponent<Label>());
                            }
                            SceneObject& second = root.createChild("secondName");
                            second.addComponent<Label>("scene text");
                            second.addComponent<GetNamePlayer>().playerNumber = 2;
                        }});
    return scenes;
}

}  // namespace

TEST(PlayerDisplay, TabsShowTheFirstPlayersAndEveryCaptionIsWritten) {
    HeadlessApp app(tabScene());
    app.store.setInt("NumberOfPlayers", 3);
    app.store.setString("Player1", "Alice");
    app.store.setString("Player6", "Fred");
    app.open("Tabs");
    World& world = app.engine().world();
    for (int tab = 1; tab <= 8; ++tab)
        EXPECT_EQ(world.sceneRoot().findDescendant("tabs" + std::to_string(tab))->activeSelf(), tab <= 3) << tab;
    auto& bar = *world.findComponent<ManageTabWithPlayerNumber>();
    EXPECT_EQ(bar.textsNamePlayers[0]->text(), "Alice");
    EXPECT_EQ(bar.textsNamePlayersHighlighted[0]->text(), "Alice");
    EXPECT_EQ(bar.textsNamePlayers[5]->text(), "Fred");  // hidden tab, caption written all the same
    // Player 2 never typed a name: the label shows nothing.
    EXPECT_EQ(world.find("secondName")->getComponent<Label>()->text(), "");
}

TEST(Navigation, LaunchAtOnceNeedsNoLoadingWindow) {
    HeadlessApp app;
    app.open();
    app.tap("ChooseGame5");
    // The loading window goes with the home screen in the frame the game opens, so the page
    // never shows it however it was set: a probe records whether it was shown in any frame.
    World& world = app.engine().world();
    bool loadingShown = false;
    world.sceneRoot().findDescendant("loadingWindows")->addComponent<ShownProbe>(loadingShown);
    ASSERT_TRUE(app.hidden("loadingWindows"));
    world.findComponent<SceneController>()->GoToGameChoosen(false);
    EXPECT_EQ(app.scene(), "Home");  // the load applies at the end of the frame
    app.step(2);                      // once the game's files, asked for then, have arrived
    EXPECT_EQ(app.scene(), "Game5");
    EXPECT_FALSE(loadingShown);
}

TEST(Navigation, StoppingAButtonAnimationMakesItFullyOpaque) {
    HeadlessApp app;
    app.open("Game5");
    SceneObject& button = *app.engine().world().find("NextPlayer");
    auto& animation = button.addComponent<Animation>("pulse");
    auto& image = button.addComponent<Image>();
    image.setColour({0.2f, 0.4f, 0.6f, 0.3f});
    app.engine().world().findComponent<GameController>()->StopAnimationButton(button);
    EXPECT_FALSE(animation.isPlaying());
    EXPECT_EQ(image.colour(), (Colour{0.2f, 0.4f, 0.6f, 1.0f}));
    app.step();
    EXPECT_EQ(app.view.element(button.element())->styles.at("opacity"), "1");
}
