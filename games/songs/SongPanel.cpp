/*
 * Builds the song list's widgets and wires them to a MusicManager placed on the same holder box.
 * songLists() supplies each era's French and English lists, which songPanel() copies into the
 * manager. The two buttons then drive it: one shows or hides the panel, the other asks for eight
 * new songs.
 */
#include "SongPanel.h"

#include <string>

#include "../../engine/SceneObject.h"
#include "../syllables/SyllablesLists.h"
#include "../../engine/widgets/Animation.h"
#include "../../engine/widgets/Button.h"
#include "../../engine/widgets/Label.h"
#include "../../scenes/SceneKit.h"
#include "../../shell/MusicController.h"
#include "MusicManager.h"

using namespace SceneKit;

// The order must follow MusicManager::Era, since an entry's position is the era it fills: index 2
// is noughties, so the 2000s lists stand third. French comes first in each pair.
std::vector<GameList> songLists() {
    return {{Lists::musics80sFR, Lists::musics80sEN},
            {Lists::musics90sFR, Lists::musics90sEN},
            {Lists::musics2000sFR, Lists::musics2000sEN},
            {Lists::musics2010sFR, Lists::musics2010sEN},
            {Lists::musicsComptinesFR, Lists::musicsComptinesEN}};
}

MusicManager& songPanel(SceneObject& parent, LanguageManager& language, MusicController* sound) {
    SceneObject& holder = box(parent, "songList", "songs");
    auto& songs = holder.addComponent<MusicManager>();
    const auto lists = songLists();
    for (std::size_t era = 0; era < songs.songLists.size() && era < lists.size(); ++era) songs.songLists[era] = lists[era];

    // Made without a handler, because its handler captures the panel, which is created further
    // down.
    Button& toggle = button(holder, "buttonMusics", "secondary songs-toggle", {});
    bilingual(toggle.object(), language, "buttonMusicsCaption", Text::game1_songs_toggle);
    toggle.object().addComponent<Animation>("pulse");
    SceneObject& panel = box(holder, "panelMusics", "songs-panel");
    panel.setActive(false);
    toggle.onClick([&songs, &panel, &toggle, sound] {
        songs.ShowHideMusics(panel);
        // Opened at the foot of the game's page, the list scrolls into sight.
        if (panel.activeSelf()) panel.reveal();
        songs.StopAnimationButton(toggle.object());
        // A host that passes no MusicController leaves this null, and the buttons then work
        // silently.
        if (sound) sound->PlaySoundEffect();
    });

    bilingualText(panel, language, "textMusicsTitle", Text::game1_songs_title, "songs-title");
    SceneObject& list = box(panel, "musics", "songs-list");
    // Slots count from 0 and names from 1: slot 0 holds "textMusics1".
    for (int line = 0; line < MusicManager::lines; ++line)
        songs.textMusics[static_cast<std::size_t>(line)] = &label(list, "textMusics" + std::to_string(line + 1), "", "songs-line");
    Button& renew = button(panel, "NewMusics", "secondary", [&songs, sound] {
        songs.SetTextMusics();
        if (sound) sound->PlaySoundEffect();
    });
    bilingual(renew.object(), language, "newMusicsCaption", Text::game1_songs_new);
    return songs;
}
