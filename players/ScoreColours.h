#pragma once
#include <array>

#include "../engine/Colour.h"

class Label;

// Colours the first count of eight score labels: the current player's (from 1) in
// currentColour, by the current player's role, every other one in othersColour, by the other
// players' role. Each label takes its colour once, so the current player's never changes twice.
void colourScores(const std::array<Label*, 8>& scores, int count, int current, Colour currentColour,
                  Colour othersColour);
