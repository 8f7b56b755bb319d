#include <array>
#include <string>

#include "../engine/SceneObject.h"
#include "../engine/StackedWindow.h"
#include "../engine/widgets/Alert.h"
#include "../engine/widgets/Animation.h"
#include "../engine/widgets/Button.h"
#include "../engine/widgets/Dialog.h"
#include "../engine/widgets/Image.h"
#include "../engine/widgets/InputField.h"
#include "../engine/widgets/Label.h"
#include "../engine/widgets/LoadingBar.h"
#include "../engine/widgets/ModalWindow.h"
#include "../engine/widgets/NotificationPopup.h"
#include "../engine/widgets/Slider.h"
#include "../players/PlayerRoster.h"
#include "../players/Players.h"
#include "../players/PlayersMenuNames.h"
#include "../shell/ActiveConstraint.h"
#include "../shell/AdServiceManager.h"
#include "../shell/EventClickScript.h"
#include "../shell/GDPRManager.h"
#include "../shell/HomeController.h"
#include "../shell/InstallOffer.h"
#include "../shell/Language.h"
#include "../shell/LanguageManager.h"
#include "../shell/MusicController.h"
#include "../shell/SandClockAnimation.h"
#include "../shell/SceneController.h"
#include "../shell/StopAnimation.h"
#include "../shell/UpdateOffer.h"
#include "AppScenes.h"
#include "ChosenGame.h"
#include "GameRegistry.h"
#include "GameTile.h"
#include "SceneKit.h"
#include "SoundControls.h"

using namespace SceneKit;

namespace {

// The players menu: the count, eight name fields and the launch control.
ModalWindow& buildPlayersMenu(SceneObject& root, SceneController& launcher, LanguageManager& language) {
    ModalWindow& menu = window(root, language, std::string(PlayersMenuNames::menu), Text::players_title);
    SceneObject& content = body(menu);
    // The menu's start step runs the first time the window is shown.
    auto& players = menu.window().addComponent<Players>();

    // The game chosen, by its title, and its description, in each language.
    SceneObject& chosen = box(content, "chosenGame", "chosen-game");
    auto& game = menu.window().addComponent<ChosenGame>();
    launcher.onChosen = [&game](std::string_view scene) { game.show(scene); };
    for (std::size_t i = 0; i < 2; ++i) {
        game.title[i] = &label(chosen, std::string(PlayersMenuNames::chosenTitle[i]), "", "chosen-title");
        game.description[i] =
            &label(chosen, std::string(PlayersMenuNames::chosenDescription[i]), "", "chosen-description");
        auto& items = i == 0 ? language.FR_Items : language.EN_Items;
        items.insert(items.end(), {&game.title[i]->object(), &game.description[i]->object()});
    }

    SceneObject& count = box(content, "count", "count-row");
    players.textJoueurs = &label(count, std::string(PlayersMenuNames::count[0]), "", "count-label");
    players.textPlayers = &label(count, std::string(PlayersMenuNames::count[1]), "", "count-label");
    language.FR_Items.push_back(&players.textJoueurs->object());
    language.EN_Items.push_back(&players.textPlayers->object());
    auto& slider = box(count, std::string(PlayersMenuNames::slider), "count-slider")
                        .addComponent<Slider>(PlayerRoster::minPlayers, PlayerRoster::maxPlayers, true);
    slider.onValueChanged([&players](Slider& changed) { players.GetNumber(changed); });
    accessibleName(slider, language, Text::players_count_name);
    players.slider = &slider;

    SceneObject& names = box(content, "names", "name-list");
    for (int i = 0; i < 8; ++i) {
        auto& field = box(names, std::to_string(i + 1), "name-field").addComponent<InputField>();
        field.onValueChanged([&players](InputField& edited) { players.SaveNamePlayer(edited); });
        players.inputFields[i] = &field;
    }
    // The placeholders, which also name the fields, follow the language switch.
    for (int i = 0; i < 8; ++i) {
        InputField* field = players.inputFields[i];
        followText(language, Text::players_field, [field](const std::string& name) {
            field->setPlaceholder(name);
            field->setAccessibleName(name);
        }, {{"n", std::to_string(i + 1)}});
    }

    Button& launch = button(content, "Launch", "primary launch", [&launcher] { launcher.GoToGameChoosen(true); });
    bilingual(launch.object(), language, "launchCaption", Text::players_launch);
    return menu;
}

void buildLoadingWindow(SceneObject& root, SceneController& launcher, LanguageManager& language) {
    SceneObject& window = box(root, "loadingWindows", "loading-window");
    window.setActive(false);
    // A window over the players menu: it holds the focus and Tab while the game comes.
    accessibleName(window.addComponent<Dialog>(), language, Text::loading);
    SceneObject& card = box(window, "loadingCard", "loading-card");
    SceneObject& progress = box(card, "loadingProgress", "loading-progress");
    SceneObject& hourglass = box(progress, "hourglass", "hourglass");
    hourglass.addComponent<Image>("img/hourglass.webp");
    hourglass.addComponent<Animation>("spin");
    hourglass.addComponent<SandClockAnimation>();
    bilingual(progress, language, "loadingText", Text::loading, "loading-text");
    launcher.loadingBar = &box(progress, "loadingBar", "loading-bar").addComponent<LoadingBar>();
    accessibleName(*launcher.loadingBar, language, Text::loading);
    // A download that failed says so, read out at once, and offers to try again.
    SceneObject& failed = box(card, "loadingFailed", "loading-failed");
    failed.setActive(false);
    failed.addComponent<Alert>();
    bilingual(failed, language, "textLoadingFailed", Text::download_failed, "loading-failed-text");
    Button& retry = button(failed, "RetryLaunch", "primary", [&launcher] { launcher.retryLaunch(); });
    bilingual(retry.object(), language, "retryCaption", Text::download_retry);
    launcher.loadingProgress = &progress;
    launcher.loadingFailed = &failed;
    launcher.retryControl = &retry.object();
    launcher.loadingWindows = &window;
    // The back key calls the launch off.
    window.addComponent<StackedWindow>().onBack([&launcher] { launcher.cancelLaunch(); });
}

// The tiles, one per game. A tile whose game is built records it and opens the players menu,
// which says its description, unless the game's tile hook gives it another way; the others
// say they are coming soon. A finger on any tile shows
// its description, which gives way to a window opened over it (the players menu).
void buildTiles(SceneObject& root, SceneObject& controller, SceneController& launcher, ModalWindow& playersMenu,
                LanguageManager& language, MusicController& music) {
    SceneObject& popup = box(root, "popupDescription", "popup description");
    popup.setActive(false);
    auto& description = popup.addComponent<NotificationPopup>(5.0);
    auto& stacked = popup.addComponent<StackedWindow>();
    stacked.onBack([&description] { description.close(); });
    stacked.giveWay();
    Label& textPopup = label(popup, "textPopup", "", "popup-text");

    SceneObject& tiles = box(root, "tiles", "tile-grid");
    for (const GameEntry& game : gameRegistry()) {
        const std::string number = std::to_string(game.number());
        Button& tile = button(tiles, std::string(PlayersMenuNames::tilePrefix) + number, "tile", {});
        tile.object().addClass("tile-game" + number);
        launcher.tiles.push_back({game.scene, &tile.object()});
        Image& picture = box(tile.object(), "picture" + number, "tile-picture").addComponent<Image>(game.picture());
        const std::array<Label*, 2> title = bilingual(tile.object(), language, "title" + number, game.title(), "tile-title");
        bilingual(tile.object(), language, "line" + number, game.line(), "tile-line");

        auto& pointer = tile.object().addComponent<EventClickScript>();
        pointer.descriptionRegleFR = std::string(Texts::french(game.description()));
        pointer.descriptionRegleEN = std::string(Texts::english(game.description()));
        pointer.textPopup = &textPopup;
        pointer.popup = &description;
        tile.onPointerEnter([&pointer] { pointer.OnPointerEnter(); });

        if (!game.built()) {
            tile.object().addClass("soon");
            bilingual(tile.object(), language, "soon" + number, Text::tile_soon, "tile-soon");
            tile.onClick([&pointer] { pointer.OnPointerEnter(); });
            continue;
        }
        tile.onClick([&launcher, &playersMenu, &music, scene = std::string(game.scene)] {
            music.PlaySoundEffect();
            launcher.SendGameChoosen(scene);
            playersMenu.open();
        });
        if (game.game->tile) game.game->tile({game, controller, tile, picture, title, pointer, music});
    }
}

// A French/English switch: prefix + "French" and prefix + "English", the one of the language on
// marked selected. The top bar has one; so do the first windows, which stand over it.
void languageSwitch(SceneObject& parent, LanguageManager& language, const std::string& prefix) {
    // The prefix keeps the object names of the three switches apart: "Set" gives SetLanguage,
    // SetFrench and SetEnglish, while "consentSet" gives consentSetFrench.
    SceneObject& switcher = box(parent, prefix + "Language", "segmented");
    Button& french = button(switcher, prefix + "French", "segment", [&language] { language.SetLanguage(Language::french); });
    french.object().addComponent<Label>("FR");
    Button& english = button(switcher, prefix + "English", "segment", [&language] { language.SetLanguage(Language::english); });
    english.object().addComponent<Label>("EN");
    // The spoken name holds the caption (FR, EN) and says the language in its own words.
    french.setAccessibleName(std::string(Texts::french(Text::language_french)));
    english.setAccessibleName(std::string(Texts::english(Text::language_english)));
    // The mark follows the language that was applied and not the button that was pressed, so the
    // switches on the page agree whichever one was used.
    language.onApplied([&french, &english](int code) {
        french.object().setClass("selected", code == Language::french);
        english.object().setClass("selected", code == Language::english);
    });
}

// Putting the app on the phone's home screen, where the browser allows it: its own prompt, or
// on an iPhone a line saying how, which the player can put away for good.
void buildInstallOffer(SceneObject& footer, SceneObject& controller, LanguageManager& language) {
    auto& offer = controller.addComponent<InstallOffer>();
    Button& install = button(footer, "InstallApp", "link-button", [&offer] { offer.Install(); });
    bilingual(install.object(), language, "installAppCaption", Text::install_app);
    install.object().setActive(false);
    SceneObject& hint = box(footer, "installHint", "install-hint");
    hint.setActive(false);
    bilingual(hint, language, "textInstallHint", Text::install_hint, "install-hint-text");
    Button& dismiss = button(hint, "DismissInstallHint", "icon-button close", [&offer] { offer.DismissHint(); });
    dismiss.object().addComponent<Label>("×");
    accessibleName(dismiss, language, Text::install_hint_dismiss);
    offer.installButton = &install.object();
    offer.installHint = &hint;
}

// The first-launch window: what the app is, how to pass the phone, and that it plays offline
// with no account, no ads and no tracking.
void buildWelcome(SceneObject& root, HomeController& home, LanguageManager& language) {
    ModalWindow& welcome = window(root, language, "panelToShow", Text::welcome_title);
    languageSwitch(body(welcome), language, "welcomeSet");
    bilingualText(body(welcome), language, "welcomeText", Text::welcome_text, "window-text");
    // The controller is told that the first opening is done before the window closes.
    Button& done = button(body(welcome), "FirstOpeningDone", "primary", [&welcome, &home] {
        home.FirstOpeningDone();
        welcome.close();
    });
    bilingual(done.object(), language, "firstOpeningDoneCaption", Text::welcome_done);
    // Gives the controller the window that the footer's ShowFirstMessage control asks for.
    home.panelToShow = &welcome;
}

// The warning panel: play safe, nobody has to drink.
SceneObject& buildWarning(SceneObject& root, LanguageManager& language) {
    ModalWindow& warning = window(root, language, "panelWarning", Text::warning_title);
    // This is the shade holding the sheet, not the outer holder that carries the ModalWindow. The
    // caller passes it to ShowPanelWarning, so returning the holder instead would change what that
    // method works on.
    SceneObject& panel = warning.window();
    SceneObject& sheet = body(warning);
    bilingualText(sheet, language, "warningText", Text::warning_text, "window-text");
    Button& close = button(sheet, "CloseWarning", "primary", [&warning] { warning.close(); });
    bilingual(close.object(), language, "closeWarningCaption", Text::warning_close);
    return panel;
}

// The consent dialog, asked once.
SceneObject& buildConsent(SceneObject& root, LanguageManager& language) {
    SceneObject& holder = box(root, "GDPRManager", "logic-holder");
    auto& consent = holder.addComponent<GDPRManager>();
    SceneObject& panel = box(holder, "panelGDPR", "consent");
    auto& dialog = panel.addComponent<Dialog>();
    // Above the first-launch window, on screen (its look) and for the back key, which puts it
    // away unanswered for the visit.
    panel.addComponent<StackedWindow>().keepAbove();
    accessibleName(dialog, language, Text::consent_title);
    panel.setActive(false);
    SceneObject& sheet = box(panel, "consentSheet", "sheet");
    // A first-time player reads this before anything else: the language can be chosen here.
    languageSwitch(sheet, language, "consentSet");
    bilingualText(sheet, language, "consentTitle", Text::consent_title, "sheet-title");
    bilingualText(sheet, language, "consentText", Text::consent_text, "window-text");
    // Refusing is as easy as accepting: two controls of one look and size, side by side.
    SceneObject& answers = box(sheet, "consentAnswers", "consent-answers");
    Button& refuse = button(answers, "RefuseConsent", "secondary", [&consent] { consent.SetConsentment(false); });
    bilingual(refuse.object(), language, "refuseCaption", Text::consent_refuse);
    Button& accept = button(answers, "AcceptConsent", "secondary", [&consent] { consent.SetConsentment(true); });
    bilingual(accept.object(), language, "acceptCaption", Text::consent_accept);
    consent.panelGDPR = &panel;
    return panel;
}

}  // namespace

void buildHome(SceneObject& root) {
    root.addClass("home");
    buildMusicObject(root);
    SceneObject& controller = box(root, "SceneController", "logic");
    auto& launcher = controller.addComponent<SceneController>();
    auto& language = controller.addComponent<LanguageManager>();
    auto& home = controller.addComponent<HomeController>();
    controller.addComponent<StopAnimation>();
    box(root, "AdServiceManager", "logic").addComponent<AdServiceManager>();

    SceneObject& bar = box(root, "topBar", "top-bar");
    label(bar, "appTitle", std::string(Texts::french(Text::app_title)), "app-title").asHeading(1);
    languageSwitch(bar, language, "Set");
    MusicController& music = buildSoundControls(bar, language);

    // A new version of the app, offered here and never in a game.
    SceneObject& update = box(root, "updateBanner", "update-banner");
    update.setActive(false);
    auto& offer = controller.addComponent<UpdateOffer>();
    offer.banner = &update;
    bilingual(update, language, "textUpdate", Text::update_ready, "update-text");
    Button& reload = button(update, "InstallUpdate", "secondary", [&offer] { offer.Install(); });
    bilingual(reload.object(), language, "installUpdateCaption", Text::update_install);

    bilingual(root, language, "intro", Text::home_intro, "intro");
    ModalWindow& playersMenu = buildPlayersMenu(root, launcher, language);
    // The players menu's holder stays shown, so that it is found by name (The Shrink's tile).
    controller.addComponent<ActiveConstraint>().gameObjectToActivate = &playersMenu.object();
    buildTiles(root, controller, launcher, playersMenu, language, music);

    SceneObject& footer = box(root, "footer", "home-footer");
    SceneObject& warning = buildWarning(root, language);
    Button& showWarning = button(footer, "ShowWarning", "link-button", [&home, &warning] { home.ShowPanelWarning(warning); });
    bilingual(showWarning.object(), language, "showWarningCaption", Text::footer_warning);
    Button& showWelcome = button(footer, "ShowFirstMessage", "link-button", [&home] { home.ShowFirstMessage(); });
    bilingual(showWelcome.object(), language, "showWelcomeCaption", Text::footer_welcome);
    buildInstallOffer(footer, controller, language);

    buildWelcome(root, home, language);
    home.waitFor = &buildConsent(root, language);
    buildLoadingWindow(root, launcher, language);
}
