#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../engine/AudioSource.h"
#include "../engine/FrameClock.h"
#include "../engine/World.h"
#include "../engine/widgets/NotificationPopup.h"
#include "../platform/headless/HeadlessApp.h"
#include "../scenes/GameRegistry.h"
#include "../shell/AdServiceManager.h"
#include "../shell/ConseilsManager.h"
#include "../shell/GDPRManager.h"
#include "../shell/LanguageManager.h"
#include "../shell/MusicClass.h"
#include "../shell/MysteryGameControllerHomePage.h"
#include "../shell/OpenURL.h"
#include "../shell/Setvolume.h"
#include "../shell/SoundClips.h"
#include "texts/Texts.h"

namespace {

// A single-instance component with a value to follow across scene loads.
struct Keeper : Singleton<Keeper> {
    static constexpr const char* typeName = "Keeper";
    int value = 0;
};

ClipSource silence() { return {}; }

// Two scenes that each hold a keeper and a music object of their own.
SceneRegistry twoScenes(bool keeperSurvives) {
    SceneRegistry scenes;
    for (const char* name : {"A", "B"}) {
        // Captured by value because the builder runs when the scene is opened, after twoScenes has
        // returned. Both scenes get the same content, so loading B brings a second keeper and a
        // second music object into a world that may still hold those of A.
        scenes.add(name, {{}, [keeperSurvives](SceneObject& root) {
                              SceneObject& music = root.createChild("Music");
                              music.addComponent<AudioSource>(silence(), "MusicVol", true, true);
                              music.addComponent<MusicClass>();
                              SceneObject& holder = root.createChild("holder");
                              // The flag is set during the build, before the creation hooks run,
                              // so it is in place by the time the keeper wakes. The keeper sits
                              // below a holder, so survival is tested for a nested object.
                              holder.createChild("Keeper").addComponent<Keeper>().dontDestroy = keeperSurvives;
                          }});
    }
    return scenes;
}

}  // namespace

TEST(Volume, TheDialFollowsTheDecibelCurveAndDamagedValuesStayWithinIt) {
    struct Case {
        float value, decibels, tolerance;
    };
    // The expected points fit 20 * log10(v / 100 + 0.001): 50 gives 20 * log10(0.501), about
    // -6.00, and 0 gives 20 * log10(0.001), which is -60. The small addend keeps the logarithm
    // finite at 0 and puts 100 just above 0 dB.
    for (const Case& c : {Case{0, -60.0f, 0.001f}, {1, -39.17f, 0.01f}, {10, -19.91f, 0.01f}, {25, -12.01f, 0.01f},
                          {50, -6.00f, 0.01f}, {75, -2.49f, 0.01f}, {100, 0.0087f, 0.0001f}})
        EXPECT_NEAR(Setvolume::decibelsFor(c.value), c.decibels, c.tolerance) << c.value;
    EXPECT_EQ(Setvolume::decibelsFor(0), -60.0f);
    for (float damaged : {-5.0f, 250.0f, NAN, INFINITY}) {
        HeadlessApp app;
        app.returningUser();
        app.store.setFloat("SliderVolume", damaged);
        app.open();
        // stof also reads "nan", and NaN fails both comparisons below, so the range checks catch
        // that case too.
        const float shown = std::stof(app.value("sliderVolume"));
        EXPECT_GE(shown, 0.0f) << damaged;
        EXPECT_LE(shown, 100.0f) << damaged;
        EXPECT_TRUE(std::isfinite(app.audio.mixerDecibels("MusicVol"))) << damaged;
    }
}

TEST(Volume, TheSwitchAndTheDialAreStoredAndAppliedInTheNextScene) {
    HeadlessApp app;
    app.returningUser();
    app.fetcher.files["img/game5.webp"] = "<svg/>";
    app.open();
    // The switch counts as on when nothing is stored, and opening the app does not write that
    // default.
    EXPECT_FALSE(app.store.hasKey("Music"));
    EXPECT_EQ(app.audio.mixerDecibels("EffectVol"), -10.0f);
    ASSERT_EQ(app.audio.sources.size(), 1u);  // the music, asked to play; the tap sound waits for a tap
    EXPECT_TRUE(app.audio.sources[0].playing);

    app.tap("SoundMenu");
    app.slide("sliderVolume", 50);
    EXPECT_NEAR(app.audio.mixerDecibels("MusicVol"), -6.0f, 0.01f);
    EXPECT_EQ(app.store.getFloat("SliderVolume"), 50.0f);
    // buttonOn is shown while the sound is on, so tapping it switches the sound off. The music is
    // paused, whereas the effects are turned down to -60, the bottom of the dial's curve.
    app.tap("buttonOn");
    EXPECT_EQ(app.store.getInt("Music"), 0);
    EXPECT_FALSE(app.audio.sources[0].playing);
    EXPECT_EQ(app.audio.mixerDecibels("EffectVol"), -60.0f);
    EXPECT_TRUE(app.shown("buttonOff"));
    EXPECT_TRUE(app.hidden("buttonOn"));

    // In the game the panel shows the off state, the dial 50, and the music stays paused.
    app.tap("ChooseGame5");
    app.tap("Launch");
    app.step(2);
    ASSERT_EQ(app.scene(), "Game5");
    app.tap("SoundMenu");
    EXPECT_TRUE(app.shown("buttonOff"));
    EXPECT_EQ(app.value("sliderVolume"), "50");
    EXPECT_FALSE(app.audio.sources[0].playing);
    app.tap("buttonOff");
    // This is the second play of the source: the first was at the opening, and the scene load in
    // between added none.
    EXPECT_TRUE(app.audio.sources[0].playing);
    EXPECT_EQ(app.store.getInt("Music"), 1);
    // The music object survived the load: still one music source, never restarted.
    EXPECT_EQ(app.audio.sources[0].plays, 2);
}

TEST(Volume, AStoredSwitchOtherThanZeroOrOneChangesNothingOnScreen) {
    HeadlessApp app;
    app.returningUser();
    // 7 is neither of the two states, so the panel still shows the on state and the music plays.
    app.store.setInt("Music", 7);
    app.open();
    app.tap("SoundMenu");
    EXPECT_TRUE(app.shown("buttonOn"));
    EXPECT_TRUE(app.hidden("buttonOff"));
    EXPECT_TRUE(app.audio.sources[0].playing);
}

// A tap outside the open sound panel lands on the layer behind it and closes it, on the home
// screen and in a game; the control says the panel is closed again.
TEST(SoundPanel, ATapOutsideItClosesIt) {
    for (const bool inGame : {false, true}) {
        SCOPED_TRACE(inGame ? "game" : "home");
        HeadlessApp app;
        app.returningUser();
        app.open();
        if (inGame) {
            app.tap("ChooseGame5");
            app.tap("Launch");
            app.step(2);
            ASSERT_EQ(app.scene(), "Game5");
        }
        app.tap("SoundMenu");
        ASSERT_TRUE(app.shown("soundPanel"));
        ASSERT_TRUE(app.shown("soundOutside"));
        app.tap("soundOutside");
        EXPECT_TRUE(app.hidden("soundPanel"));
        EXPECT_EQ(app.view.element(app.view.findByName("SoundMenu"))->attributes.at("aria-expanded"), "false");
        EXPECT_EQ(app.scene(), inGame ? "Game5" : "Home");
    }
}

TEST(SoundClips, TheMusicLoopsWithoutAClickAndMadeInStretchesIsTheSameAsAtOnce) {
    const ClipSource music = SoundClips::backgroundMusic();
    const std::vector<float> whole = music.samples();
    EXPECT_EQ(whole.size(), 16u * SoundClips::sampleRate);
    // A loop joins the last sample to the first, and a jump between them would be heard as a
    // click; both ends near zero keep the joint smooth.
    EXPECT_LT(std::abs(whole.front()), 0.01f);
    EXPECT_LT(std::abs(whole.back()), 0.01f);
    float peak = 0;
    for (float sample : whole) peak = std::max(peak, std::abs(sample));
    EXPECT_GT(peak, 0.5f);
    EXPECT_LT(peak, 0.7f);
    // Made half a second a frame, as in the browser, the music is the same sample for sample.
    std::vector<float> stretched(music.length);
    const std::size_t stretch = SoundClips::sampleRate / 2;
    // The pieces are rendered by absolute offset, 32 of half a second for 16 s, and min shortens
    // the last one if the length is no multiple. The comparison below is exact, so a sample must
    // depend on its position alone and not on how the clip was cut.
    for (std::size_t offset = 0; offset < music.length; offset += stretch)
        music.render(offset, std::span<float>(stretched).subspan(offset, std::min(stretch, music.length - offset)));
    EXPECT_EQ(stretched, whole);
    const ClipSource tap = SoundClips::tapSound();
    EXPECT_LT(tap.length, static_cast<std::size_t>(SoundClips::sampleRate / 4));
    EXPECT_LT(std::abs(tap.samples().back()), 0.01f);
}

TEST(Singletons, ADuplicateRemovesItselfAndASurvivorKeepsItsValues) {
    HeadlessApp app(twoScenes(true));
    app.open("A");
    World& world = app.engine().world();
    // The reference is kept over the load, which works only because this keeper survives; in the
    // next test the keeper is looked up again.
    Keeper& first = Keeper::instance(world);
    first.value = 42;
    MusicClass* music = MusicClass::Instance(world);
    ASSERT_NE(music, nullptr);
    app.engine().scenes().load("B");
    app.step();
    EXPECT_EQ(&Keeper::instance(world), &first);
    EXPECT_EQ(Keeper::instance(world).value, 42);
    EXPECT_EQ(MusicClass::Instance(world), music);
    // The copies are gone: one object of each name is left.
    app.step();
    // Only the scene's own tree is searched here. The survivors live outside it, so null means
    // that scene B's copies are gone.
    EXPECT_EQ(world.sceneRoot().findDescendant("Keeper"), nullptr);
    EXPECT_EQ(world.sceneRoot().findDescendant("Music"), nullptr);
    // One source with one play: the copy's source went with it, and the survivor was not started
    // again.
    EXPECT_EQ(app.audio.sources.size(), 1u);
    EXPECT_EQ(app.audio.sources[0].plays, 1);
}

TEST(Singletons, WithoutSurvivalTheInstanceDiesWithItsSceneAndALookupMakesExactlyOne) {
    HeadlessApp app(twoScenes(false));
    app.open("A");
    World& world = app.engine().world();
    Keeper::instance(world).value = 7;
    app.engine().scenes().load("B");
    app.step();
    EXPECT_EQ(Keeper::instance(world).value, 0);  // the new scene's own keeper

    SceneRegistry empty;
    empty.add("Empty", {{}, [](SceneObject&) {}});
    HeadlessApp bare(std::move(empty));
    bare.open("Empty");
    World& bareWorld = bare.engine().world();
    Keeper& made = Keeper::instance(bareWorld);
    EXPECT_EQ(made.object().name(), "Keeper");
    EXPECT_EQ(&Keeper::instance(bareWorld), &made);
    // The first lookup made the keeper and the second found it, so the scene's tree holds a single
    // child.
    EXPECT_EQ(bareWorld.sceneRoot().children().size(), 1u);
}

TEST(Consent, TheStoredAnswerHidesTheDialogAndIsPassedOnWhenItIsZeroOrOne) {
    struct Case {
        // The raw text in the store, or null for no entry; "i:" introduces an integer. passed
        // lists the answers handed to the ads, in order. A readable 7 hides the dialog but is not
        // passed on, whereas "i:1junk" is not a whole number and is passed on as false.
        const char* stored;
        bool dialogShown;
        std::vector<bool> passed;
    };
    // A damaged answer reads as 0, a refusal: it is never taken for consent.
    for (const Case& c : {Case{nullptr, true, {}}, {"i:0", false, {false}}, {"i:1", false, {true}}, {"i:7", false, {}},
                          {"i:1junk", false, {false}}, {"i:0x1", false, {false}}}) {
        HeadlessApp app;
        if (c.stored) app.store.setRaw("GDPR", c.stored);
        app.open();
        EXPECT_EQ(app.shown("panelGDPR"), c.dialogShown) << (c.stored ? c.stored : "absent");
        EXPECT_EQ(app.ads.consent, c.passed) << (c.stored ? c.stored : "absent");
        EXPECT_EQ(app.ads.initialised, 1);
    }
    HeadlessApp app;
    app.open();
    app.tap("AcceptConsent");
    EXPECT_EQ(app.store.getInt("GDPR"), 1);
    EXPECT_EQ(app.ads.consent, std::vector<bool>{true});
    EXPECT_TRUE(app.hidden("panelGDPR"));
}

TEST(FirstLaunch, TheWindowComesBackUntilItsOwnControlDismissesIt) {
    HeadlessApp app;
    app.open();
    // One window at a time: the consent dialog first, the first-launch window once it is gone.
    EXPECT_TRUE(app.shown("panelGDPR"));
    EXPECT_TRUE(app.hidden("panelToShowWindow"));
    // Back is caught while a window is up, so that it closes the window; once neither is left the
    // trap is let go, as checked further down.
    EXPECT_TRUE(app.backKeyTrap.catching);
    // One press of back puts the consent dialog away unanswered; the first-launch window then
    // opens, and the next press closes it another way than its control: both come back next time.
    app.pressBack();
    EXPECT_TRUE(app.hidden("panelGDPR"));
    app.step();
    EXPECT_TRUE(app.shown("panelToShowWindow"));
    app.pressBack();
    EXPECT_TRUE(app.hidden("panelToShowWindow"));
    EXPECT_FALSE(app.store.hasKey("FirstLaunch"));
    EXPECT_FALSE(app.store.hasKey("GDPR"));
    EXPECT_TRUE(app.ads.consent.empty());
    EXPECT_FALSE(app.backKeyTrap.catching);

    HeadlessApp again;
    again.open();
    again.tap("AcceptConsent");
    again.step();
    again.tap("FirstOpeningDone");
    EXPECT_EQ(again.store.getInt("FirstLaunch"), 1);
    EXPECT_TRUE(again.hidden("panelToShowWindow"));
    // Loading Home again builds the screen anew against the same store, so the stored key is what
    // keeps the window away.
    again.engine().scenes().load("Home");
    again.step();
    EXPECT_TRUE(again.hidden("panelToShowWindow"));
}

TEST(HomeTiles, TouchingATileShowsItsDescriptionAndTheShrinkTileFollowsTheLanguage) {
    HeadlessApp app;
    app.returningUser();
    app.open();
    app.engine().post({app.view.findByName("ChooseGame8"), EventType::PointerEnter, ""});
    app.step();
    EXPECT_TRUE(app.shown("popupDescription"));
    EXPECT_EQ(app.text("textPopup"), Texts::french(Text::game8_description));
    // A game still coming soon: its description, no players menu.
    for (const GameEntry& soon : gameRegistry()) {
        if (soon.built()) continue;
        const std::string n = std::to_string(soon.number());
        app.tap("ChooseGame" + n);
        EXPECT_EQ(app.text("textPopup"), Texts::french(soon.description()));
        EXPECT_TRUE(app.hidden("PlayersMenuWindow"));
        EXPECT_TRUE(app.shown("soon" + n + "FR"));
        break;
    }
    EXPECT_FALSE(app.view.findByName("soon8FR"));

    EXPECT_EQ(app.text("title9FR"), "Le Psy");
    app.tap("SetEnglish");
    app.step();
    EXPECT_EQ(app.text("title9EN"), "The Schrink");
    app.engine().post({app.view.findByName("ChooseGame9"), EventType::PointerEnter, ""});
    app.step();
    EXPECT_EQ(app.text("textPopup"), "A game where you have to find the disease of your patients.");

    // The Shrink's launch finds the players menu by name although its window is closed.
    app.engine().world().findComponent<MysteryGameControllerHomePage>()->ClickMysteryButton();
    app.step();
    EXPECT_EQ(app.store.getString("GameChoosen"), "Game9");
    EXPECT_TRUE(app.shown("PlayersMenuWindow"));
}

TEST(Language, SetLanguageStoresTheCodeAndShowsOneSet) {
    HeadlessApp app;
    app.returningUser();
    app.open();
    struct Case {
        const char* control;
        int stored;
        bool english;
    };
    for (const Case& c : {Case{"SetEnglish", 1, true}, {"SetFrench", 0, false}}) {
        app.tap(c.control);
        EXPECT_EQ(app.store.getInt("Language"), c.stored);
        EXPECT_EQ(app.shown("title5EN"), c.english);
        EXPECT_EQ(app.shown("title5FR"), !c.english);
        // rfind with position 0 can match only at the start, so a result of 0 means that the text
        // begins with the words given.
        EXPECT_EQ(app.text("welcomeText").rfind(c.english ? "Tour de table brings" : "Tour de table réunit", 0), 0u);
        EXPECT_EQ(app.view.element(app.view.findByName("SoundMenu"))->attributes.at("aria-label"),
                  c.english ? "Sound and music" : "Son et musique");
        EXPECT_EQ(app.device.pageLanguage, c.english ? "en" : "fr");
    }
    // A code of 2 is stored as it is and read as French.
    app.engine().world().findComponent<LanguageManager>()->SetLanguage(2);
    // SetLanguage is called directly here rather than through a tap, so a frame is run before the
    // view is read.
    app.step();
    EXPECT_EQ(app.store.getInt("Language"), 2);
    EXPECT_TRUE(app.shown("title5FR"));
    EXPECT_EQ(app.device.pageLanguage, "fr");
}

TEST(Screen, StaysAwakeWhileAGameIsOpenAndSleepsAgainAtHome) {
    HeadlessApp app;
    app.returningUser();
    // Marks the tutorials numbered 1 to 14 as seen, so that none opens over the game's controls.
    for (int n = 1; n <= 14; ++n) app.store.setInt("Tutorial" + std::to_string(n), 1);
    app.open();
    EXPECT_FALSE(app.device.screenKeptOn);
    app.tap("ChooseGame5");
    app.tap("Launch");
    app.step(2);
    ASSERT_EQ(app.scene(), "Game5");
    EXPECT_TRUE(app.device.screenKeptOn);
    app.tap("GoHome");
    app.step();
    ASSERT_EQ(app.scene(), "Home");
    EXPECT_FALSE(app.device.screenKeptOn);
}

TEST(Help, TheTutorialOpensOnTheFirstVisitOnlyAndTheTipFollowsIt) {
    HeadlessApp app;
    app.returningUser();
    app.fetcher.files["img/game5.webp"] = "<svg/>";
    app.open();
    auto play = [&app] {
        app.tap("ChooseGame5");
        app.tap("Launch");
        app.step(2);
        ASSERT_EQ(app.scene(), "Game5");
    };
    play();
    EXPECT_TRUE(app.shown("panelTutorialWindow"));
    EXPECT_EQ(app.store.getInt("Tutorial5"), 1);
    EXPECT_FALSE(app.store.hasKey("Tutorial6"));
    EXPECT_TRUE(app.hidden("ShowTutorial"));
    app.step(200);
    EXPECT_TRUE(app.hidden("popupConseil"));  // the tip waits while the tutorial is up
    app.tap("CloseTutorial");
    EXPECT_TRUE(app.shown("ShowTutorial"));
    // 2 s of counted time is 120 frames; the tip opens in the frame after.
    app.step(119);
    EXPECT_TRUE(app.hidden("popupConseil"));
    app.step(2);
    EXPECT_TRUE(app.shown("popupConseil"));
    EXPECT_EQ(app.text("textConseil").substr(0, 6), "Astuce");
    // Tapped, the tip closes and gives up its place; the control that moves up into it ignores
    // the second touch of a double touch.
    const SceneObject& tip = *app.engine().world().find("popupConseil");
    EXPECT_FALSE(tip.hasClass("closed"));
    app.tap("popupConseil");
    EXPECT_TRUE(app.hidden("popupConseil"));
    EXPECT_TRUE(tip.hasClass("closed"));
    EXPECT_TRUE(app.engine().world().tapGuarded(*app.engine().world().find("NextPlayer")));

    app.tap("GoHome");
    play();
    EXPECT_TRUE(app.hidden("panelTutorialWindow"));
    EXPECT_TRUE(app.shown("ShowTutorial"));
    app.step(122);
    EXPECT_TRUE(app.shown("popupConseil"));
}

TEST(Help, ATipWithATimerOfZeroOpensInTheFirstFrameTheTutorialIsOutOfTheWay) {
    SceneRegistry scenes;
    ConseilsManager* tips = nullptr;
    scenes.add("A", {{}, [&tips](SceneObject& root) {
                         SceneObject& popup = root.createChild("tip");
                         auto& notification = popup.addComponent<NotificationPopup>();
                         popup.setActive(false);
                         tips = &root.createChild("logic").addComponent<ConseilsManager>();
                         tips->popup = &notification;
                         tips->timer = 0;
                     }});
    HeadlessApp app(std::move(scenes));
    app.open("A");
    // With a timer of 0 the tip is due at once; that it stays closed for three frames shows that
    // the tutorial is taken to be up until SetPanelTutorialState(false) says otherwise.
    app.step(3);
    EXPECT_FALSE(tips->opened);
    tips->SetPanelTutorialState(false);
    app.step();
    EXPECT_TRUE(tips->opened);
    EXPECT_TRUE(app.shown("tip"));
}

TEST(Links, OnlyWebLinksOpen) {
    // The scheme is matched without regard to case. In the list below even "http:" is refused, as
    // a scheme alone is not a link.
    for (const char* link : {"https://example.org", "HTTP://example.org/a"}) EXPECT_TRUE(OpenURL::isWebLink(link));
    for (const char* link : {"javascript:alert(1)", "file:///etc/passwd", "market://details", "http:", ""})
        EXPECT_FALSE(OpenURL::isWebLink(link));
}

// The first window a new player meets offers the language switch, so an English speaker does
// not read a whole window in French first; the first-launch window after it offers it too.
TEST(FirstLaunch, TheFirstWindowsOfferTheLanguage) {
    HeadlessApp app;
    app.open();
    ASSERT_TRUE(app.shown("panelGDPR"));
    // The switch works before the consent question is answered, and the dialog's own text changes
    // with it.
    app.tap("consentSetEnglish");
    EXPECT_EQ(app.store.getInt("Language"), 1);
    EXPECT_EQ(app.text("consentText"), Texts::english(Text::consent_text));
    EXPECT_EQ(app.device.pageLanguage, "en");
    app.tap("AcceptConsent");
    app.step();
    ASSERT_TRUE(app.shown("panelToShowWindow"));
    EXPECT_EQ(app.text("welcomeText"), Texts::english(Text::welcome_text));
    app.tap("welcomeSetFrench");
    EXPECT_EQ(app.text("welcomeText"), Texts::french(Text::welcome_text));
    EXPECT_TRUE(app.shown("title5FR"));
}

// A new version that has arrived is offered on the home screen, never in a game, and its
// control replaces the running app.
TEST(Update, ANewVersionIsOfferedOnTheHomeScreenOnly) {
    HeadlessApp app;
    app.returningUser();
    for (int n = 1; n <= 14; ++n) app.store.setInt("Tutorial" + std::to_string(n), 1);
    app.open();
    app.step(2 * FrameClock::framesPerSecond);
    EXPECT_TRUE(app.hidden("updateBanner"));
    app.tap("ChooseGame5");
    app.tap("Launch");
    app.step(2);
    ASSERT_EQ(app.scene(), "Game5");
    app.device.versionWaiting = true;
    app.step(2 * FrameClock::framesPerSecond);
    // 0 means that the game scene has no such element, not merely a hidden one.
    EXPECT_EQ(app.view.findByName("updateBanner"), 0u);
    app.tap("GoHome");
    // A second and a frame is the time allowed for the home screen to notice the version that
    // arrived during the game.
    app.step(FrameClock::framesPerSecond + 1);
    ASSERT_TRUE(app.shown("updateBanner"));
    EXPECT_EQ(app.text("textUpdateFR"), Texts::french(Text::update_ready));
    app.tap("InstallUpdate");
    EXPECT_EQ(app.device.versionsInstalled, 1);
}

TEST(Install, TheFooterOffersThePromptOrTheHintAsTheBrowserAllowsAndTheHintGoesForGood) {
    struct Case {
        Device::Install way;
        bool button, hint;
    };
    for (const Case& c : {Case{Device::Install::none, false, false}, {Device::Install::prompt, true, false},
                          {Device::Install::byHand, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.way));
        HeadlessApp app;
        app.returningUser();
        app.device.install = c.way;
        app.open();
        // The first frame leaves the footer as the page shows it; the offer comes a second later.
        EXPECT_TRUE(app.hidden("InstallApp"));
        EXPECT_TRUE(app.hidden("installHint"));
        app.step(FrameClock::framesPerSecond);
        EXPECT_EQ(app.shown("InstallApp"), c.button);
        EXPECT_EQ(app.shown("installHint"), c.hint);
        if (c.button) {
            app.tap("InstallApp");
            EXPECT_EQ(app.device.installPrompts, 1);
            EXPECT_TRUE(app.hidden("InstallApp"));
        }
        if (c.hint) {
            EXPECT_EQ(app.text("textInstallHintFR"), Texts::french(Text::install_hint));
            app.tap("DismissInstallHint");
            EXPECT_EQ(app.store.getInt("InstallHintDismissed"), 1);
            app.step(2 * FrameClock::framesPerSecond);
            EXPECT_TRUE(app.hidden("installHint"));
        }
        // Once installed, neither shows.
        app.device.install = Device::Install::none;
        app.step(FrameClock::framesPerSecond);
        EXPECT_TRUE(app.hidden("InstallApp"));
        EXPECT_TRUE(app.hidden("installHint"));
    }
}

// Each tile opens its own game, whose first visit opens its own tutorial and marks that game's
// flag alone: a game that took another's number would read and write the other's.
TEST(HomeTiles, EachTileOpensItsGameWhoseTutorialFlagIsItsOwn) {
    int played = 0;
    for (const GameEntry& game : gameRegistry()) {
        SCOPED_TRACE(game.number());
        if (!game.built()) continue;
        HeadlessApp app;
        app.returningUser();
        app.open();
        app.tap("ChooseGame" + std::to_string(game.number()));
        ASSERT_TRUE(app.shown("Launch"));
        app.tap("Launch");
        app.step(2);
        EXPECT_EQ(app.scene(), "Game" + std::to_string(game.number()));
        EXPECT_TRUE(app.shown("panelTutorialWindow"));
        for (int n = 1; n <= 14; ++n)
            EXPECT_EQ(app.store.hasKey("Tutorial" + std::to_string(n)), n == game.number()) << "Tutorial" << n;
        ++played;
    }
    EXPECT_EQ(played, static_cast<int>(gameRegistry().size()));
}
