/*
 * Assembles the sound parts of a scene: the object with the two audio sources, and a bar button
 * with its panel. A tap on the panel's switch goes to a MusicController, which changes the sound
 * and the stored setting and then swaps the controls on show. A change of the dial goes to the
 * Setvolume on the dial's own object. The components reach one another through pointers filled in
 * here as the objects are made.
 */
#include "SoundControls.h"

#include "../engine/AudioSource.h"
#include "../engine/Callback.h"
#include "../engine/SceneObject.h"
#include "../engine/StackedWindow.h"
#include "../engine/View.h"
#include "../engine/Widget.h"
#include "../engine/widgets/Button.h"
#include "../engine/widgets/Dialog.h"
#include "../engine/widgets/Image.h"
#include "../engine/widgets/Label.h"
#include "../engine/widgets/VolumeDial.h"
#include "../shell/MixerLevels.h"
#include "../shell/MusicClass.h"
#include "../shell/MusicController.h"
#include "../shell/Setvolume.h"
#include "../shell/ExpandedState.h"
#include "../shell/ShowHideFunction.h"
#include "../shell/SoundClips.h"
#include "SceneKit.h"

using namespace SceneKit;

void buildMusicObject(SceneObject& root) {
    SceneObject& music = box(root, MusicClass::objectName, "logic");
    // The order matters: MusicController lists the sources in component order and uses index 0 as
    // the music and 1 as the effect.
    music.addComponent<AudioSource>(SoundClips::backgroundMusic(), MixerLevels::music, true, true);
    music.addComponent<AudioSource>(SoundClips::tapSound(), MixerLevels::effects, false);
    // Added after the sources, because its awake looks up an AudioSource on the same object.
    music.addComponent<MusicClass>();
}

namespace {

// The transparent layer behind the open sound panel: a tap outside the panel lands on it, closes
// the panel and reaches nothing else.
class OutsideTap : public Widget {
public:
    explicit OutsideTap(Callback<void()> tapped) : tapped_(std::move(tapped)) {}
    void mount(View& view, ElementId id, std::string_view) override { view.listen(id, EventType::Tap); }
    void handle(const ViewEvent& event) override {
        // An empty callback is skipped, so a tap then does nothing.
        if (event.type == EventType::Tap && tapped_) tapped_();
    }

private:
    Callback<void()> tapped_;
};

}  // namespace

MusicController& buildSoundControls(SceneObject& bar, LanguageManager& language) {
    auto& toggle = bar.addComponent<ShowHideFunction>();
    // The action is left empty because the panel it needs does not exist yet; onClick supplies it
    // below.
    Button& menu = iconButton(bar, "SoundMenu", "sound-menu", "img/sound-on.webp", language, Text::sound_menu, {});
    // The panel lives in the bar, after its control, so that the control stays above the layer
    // that catches the taps outside (and closes the panel as it opened it).
    SceneObject& panel = box(bar, "soundPanel", "sound-layer");
    panel.setActive(false);
    panel.addComponent<StackedWindow>();
    // The captured references name scene objects, not locals of this function, so the callback can
    // run after it returns.
    menu.onClick([&toggle, &panel] { toggle.ShowHide(panel); });
    box(panel, "soundOutside", "sound-outside").addComponent<OutsideTap>([&panel] { panel.setActive(false); });
    SceneObject& card = box(panel, "soundCard", "sound-panel");
    // applyStoredSettings checks the dial and both buttons for null, so it can run before the
    // pointers below are set.
    auto& music = panel.addComponent<MusicController>();
    auto& expanded = bar.addComponent<ExpandedState>();
    expanded.control = &menu;
    expanded.panel = &panel;
    music.menuIcon = menu.object().findDescendant("SoundMenuIcon")->getComponent<Image>();
    // The panel is read out as the sound settings.
    accessibleName(panel.addComponent<Dialog>(false), language, Text::sound_menu);

    SceneObject& row = box(card, "soundSwitch", "sound-row");
    // buttonOn is on show while the sound is on, so its spoken name is the action a tap performs:
    // turning it off.
    Button& on = iconButton(row, "buttonOn", "", "img/sound-on.webp", language, Text::sound_turn_off,
                            [&music] {
                                music.StopMusic();
                                music.showOffState();
                            });
    Button& off = iconButton(row, "buttonOff", "", "img/sound-off.webp", language, Text::sound_turn_on, [&music] {
                                 music.PlayMusic();
                                 music.showOnState();
                             });
    off.object().setActive(false);
    music.buttonOn = &on.object();
    music.buttonOff = &off.object();
    music.textOn = &bilingualText(row, language, "textOn", Text::sound_on, "sound-state").object();
    music.textOff = &bilingualText(row, language, "textOff", Text::sound_off, "sound-state").object();
    music.textOff->setActive(false);

    SceneObject& dialRow = box(card, "volumeRow", "sound-row");
    bilingualText(dialRow, language, "volumeCaption", Text::sound_volume, "sound-state");
    SceneObject& dialObject = box(dialRow, "sliderVolume", "volume");
    auto& dial = dialObject.addComponent<VolumeDial>();
    // The dial reads 100 until applyStoredSettings finds a stored volume to put in its place.
    dial.setValueWithoutNotify(100);
    // Must share the dial's object: MusicController finds it as a sibling of sliderVolume.
    auto& setvolume = dialObject.addComponent<Setvolume>();
    dial.onValueChanged([&setvolume](Slider& changed) { setvolume.SetLevel(changed.value()); });
    accessibleName(dial, language, Text::sound_volume_name);
    music.sliderVolume = &dial;
    return music;
}
