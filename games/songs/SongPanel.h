#pragma once
#include <vector>

#include "../../scenes/GameDescriptor.h"

class LanguageManager;
class MusicController;
class MusicManager;
class SceneObject;

// The song list, for any game screen: a button that shows and hides the panel (it pulses until
// it is first used), and the panel with its eight songs and a button for a new list. The lists
// must arrive with the scene: the host game names them among its descriptor's lists.
MusicManager& songPanel(SceneObject& parent, LanguageManager& language, MusicController* sound = nullptr);

// The five song lists, 1980s to children's songs, for the host game's descriptor.
std::vector<GameList> songLists();
