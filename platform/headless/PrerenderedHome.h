#pragma once
#include <string>

// The home screen as the page comes with it: what the home scene's first frame draws for a
// returning player in French, each element carrying where it differs in English (see
// RecordingView::html), so that the page holds the screen once and boot.js turns it English.
// Empty, with the reason in problem, when the two languages do not draw the same elements.
std::string prerenderedHome(std::string& problem);
