#include <array>
#include <string>

#include "../engine/SceneObject.h"
#include "../engine/widgets/Button.h"
#include "../engine/widgets/Image.h"
#include "../engine/widgets/InputField.h"
#include "../engine/widgets/Label.h"
#include "../engine/widgets/LoadingBar.h"
#include "../engine/widgets/ModalWindow.h"
#include "../engine/widgets/Slider.h"
#include "../players/Players.h"
#include "../shell/Language.h"
#include "../shell/LanguageManager.h"
#include "../shell/SceneController.h"
#include "AppScenes.h"
#include "SceneKit.h"

using namespace SceneKit;

namespace {

// The players menu: a window over the home screen with the count, eight name fields and the
// launch control.
ModalWindow& buildPlayersMenu(SceneObject& root, SceneController& launcher, LanguageManager& language) {
    SceneObject& menu = box(root, "PlayersMenu", "players-menu");
    auto& window = menu.addComponent<ModalWindow>();
    auto& players = menu.addComponent<Players>();
    menu.setActive(false);

    SceneObject& sheet = box(menu, "sheet", "sheet");
    SceneObject& head = box(sheet, "sheetHead", "sheet-head");
    bilingual(head, language, "playersTitle", "Qui joue ?", "Who's playing?", "sheet-title");
    Button& close = button(head, "ClosePlayersMenu", "icon-button close", {});
    close.object().addComponent<Label>("×");
    window.setCloseControl(close);

    SceneObject& count = box(sheet, "count", "count-row");
    players.textJoueurs = &label(count, "textJoueurs", "", "count-label");
    players.textPlayers = &label(count, "textPlayers", "", "count-label");
    language.FR_Items.push_back(&players.textJoueurs->object());
    language.EN_Items.push_back(&players.textPlayers->object());
    auto& slider = box(count, "slider", "count-slider").addComponent<Slider>(2.0f, 8.0f, true);
    slider.onValueChanged([&players](Slider& changed) { players.GetNumber(changed); });
    players.slider = &slider;

    SceneObject& names = box(sheet, "names", "name-list");
    for (int i = 0; i < 8; ++i) {
        auto& field = box(names, std::to_string(i + 1), "name-field").addComponent<InputField>();
        field.onValueChanged([&players](InputField& edited) { players.SaveNamePlayer(edited); });
        players.inputFields[i] = &field;
    }
    // The placeholders and the close control's name follow the language switch.
    language.onApplied([&players, &close](int code) {
        const bool english = code == Language::english;
        for (int i = 0; i < 8; ++i)
            players.inputFields[i]->setPlaceholder((english ? "Player " : "Joueur ") + std::to_string(i + 1));
        close.setAccessibleName(english ? "Close" : "Fermer");
    });

    Button& launch = button(sheet, "Launch", "primary launch", [&launcher] { launcher.GoToGameChoosen(true); });
    bilingual(launch.object(), language, "launchCaption", "C'est parti !", "Let's play!");
    return window;
}

void buildLoadingWindow(SceneObject& root, SceneController& launcher, LanguageManager& language) {
    SceneObject& window = box(root, "loadingWindows", "loading-window");
    window.setActive(false);
    SceneObject& card = box(window, "loadingCard", "loading-card");
    bilingual(card, language, "loadingText", "Chargement…", "Loading…", "loading-text");
    launcher.loadingBar = &box(card, "loadingBar", "loading-bar").addComponent<LoadingBar>();
    launcher.loadingWindows = &window;
}

// A game tile: records the game and opens the players menu.
void buildTile(SceneObject& tiles, int game, std::string frenchTitle, std::string englishTitle,
               std::string frenchLine, std::string englishLine, SceneController& launcher,
               ModalWindow& playersMenu, LanguageManager& language) {
    const std::string scene = "Game" + std::to_string(game);
    Button& tile = button(tiles, "Choose" + scene, "tile", [&launcher, &playersMenu, scene] {
        launcher.SendGameChoosen(scene);
        playersMenu.open();
    });
    tile.object().addClass("tile-" + scene);
    box(tile.object(), "picture" + std::to_string(game), "tile-picture").addComponent<Image>("img/game" + std::to_string(game) + ".svg");
    bilingual(tile.object(), language, "title" + std::to_string(game), std::move(frenchTitle), std::move(englishTitle), "tile-title");
    bilingual(tile.object(), language, "line" + std::to_string(game), std::move(frenchLine), std::move(englishLine), "tile-line");
}

}  // namespace

void buildHome(SceneObject& root) {
    root.addClass("home");
    SceneObject& controller = box(root, "SceneController", "logic");
    auto& launcher = controller.addComponent<SceneController>();
    auto& language = controller.addComponent<LanguageManager>();

    SceneObject& bar = box(root, "topBar", "top-bar");
    label(bar, "appTitle", "Tour de table", "app-title");
    SceneObject& switcher = box(bar, "languageSwitch", "segmented");
    SceneObject& french = button(switcher, "SetFrench", "segment", [&language] { language.SetLanguage(Language::french); }).object();
    french.addComponent<Label>("FR");
    SceneObject& english = button(switcher, "SetEnglish", "segment", [&language] { language.SetLanguage(Language::english); }).object();
    english.addComponent<Label>("EN");
    // The switch shows which language is on.
    language.onApplied([&french, &english](int code) {
        french.setClass("selected", code == Language::french);
        english.setClass("selected", code == Language::english);
    });

    bilingual(root, language, "intro", "Choisissez un jeu, passez le téléphone.", "Pick a game, pass the phone.", "intro");

    SceneObject& tiles = box(root, "tiles", "tile-grid");
    ModalWindow& playersMenu = buildPlayersMenu(root, launcher, language);
    buildTile(tiles, 5, "Adjectifs", "Adjectives", "Devine l'humeur qu'on te joue", "Guess the mood they act out",
              launcher, playersMenu, language);
    buildLoadingWindow(root, launcher, language);
}
