#pragma once
#include <string>

// How many tiles the first screen shows: the first four rows of two, all of the tiles a
// 360x800 phone shows at once (a 412x915 one shows the top of the fifth row a frame later).
inline constexpr int tilesInFirstPaint = 8;

// The home screen as the page comes with it: what the home scene's first frame draws for a
// returning player in French, each element carrying where it differs in English (see
// RecordingView::html), so that the page holds the screen once and boot.js turns it English.
// Only what the first screen shows is painted at once: the top bar, the intro and the first
// tiles. What is hidden in either language (the windows, the sound panel, the update banner),
// the later tiles and the footer each wait in a <template> standing in their place, which
// boot.js puts in place after the first paint.
// Empty, with the reason in problem, when the two languages do not draw the same elements.
std::string prerenderedHome(std::string& problem);

// The texts boot.js writes into the players menu it opens before the module is up, from the
// text tables and the game registry, as JSON: {"playersCount": [French, English]}, with its
// {n} placeholder, and each game's title and description by its number,
// {"games": {"1": {"title": [French, English], "description": [French, English]}, ...}}.
std::string prerenderedTexts();
