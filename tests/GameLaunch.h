#pragma once
#include <gtest/gtest.h>

#include <string>

#include "../engine/World.h"
#include "../platform/headless/HeadlessApp.h"

// A game launched from its home tile by a group of returning players named Alice, Blice,
// Clice..., every tutorial already seen, in the given language (0 French, 1 English).
inline void launch(HeadlessApp& app, int game, int players, int language = 0) {
    app.returningUser();
    app.store.setInt("Language", language);
    for (int n = 1; n <= 14; ++n) app.store.setInt("Tutorial" + std::to_string(n), 1);
    app.open();
    app.tap("ChooseGame" + std::to_string(game));
    app.slide("slider", static_cast<float>(players));
    for (int player = 1; player <= players; ++player)
        app.type(std::to_string(player), std::string(1, static_cast<char>('A' + player - 1)) + "lice");
    app.tap("Launch");
    app.step(2);
    ASSERT_EQ(app.scene(), "Game" + std::to_string(game));
}

// The scene's component of type T.
template <class T>
T& controller(HeadlessApp& app) {
    return *app.engine().world().findComponent<T>();
}
