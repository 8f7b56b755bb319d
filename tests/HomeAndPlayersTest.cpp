#include <gtest/gtest.h>

#include "../platform/headless/HeadlessApp.h"

TEST(PlayersMenu, EmptyStoreWritesTwoPlayersAndShowsTwoFields) {
    HeadlessApp app;
    app.open();
    EXPECT_FALSE(app.shown("PlayersMenu"));
    app.tap("ChooseGame5");
    EXPECT_EQ(app.store.getString("GameChoosen"), "Game5");
    ASSERT_TRUE(app.shown("PlayersMenu"));
    EXPECT_EQ(app.store.getInt("NumberOfPlayers"), 2);
    EXPECT_EQ(app.text("textJoueurs"), "2 joueurs");
    EXPECT_EQ(app.value("slider"), "2");
    for (int field = 1; field <= 8; ++field)
        EXPECT_EQ(app.shown(std::to_string(field)), field <= 2) << "field " << field;
}
