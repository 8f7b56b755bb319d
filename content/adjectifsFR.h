#pragma once
#include "ContentList.h"

// Adjectives of mood or manner for the adjective game, in French.
inline constexpr auto adjectifsFR = contentList<Lists::adjectifsFR.count>(
    "Joyeux", "Triste", "Lent", "Sûr", "Naturel", "Calme", "Rapide", "Heureux", "Stressé", "Saoul", "Fatigué",
    "Furieux", "Impatient", "Fier", "Amoureux", "Bavard", "Frustré", "Nonchalant", "Affamé", "Malentendant", "Muet",
    "Discret", "Timide", "Aveugle", "Racaille", "Peureux", "Exaspéré", "Nostalgique", "Comblé", "Affectueux",
    "Paranoïaque", "Confiant", "Curieux", "Décontracté", "Ebloui", "Emu", "Epuisé", "Froid", "Grincheux",
    "Mal à l'aise", "Optimiste", "Pessimiste", "Somnolent", "Violent");
