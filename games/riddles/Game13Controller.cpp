/*
 * Joins two separately loaded lists into pairs by index, then draws whole pairs, so a riddle and
 * its answer cannot drift apart.
 */
#include "Game13Controller.h"

#include <vector>

#include "../../engine/SceneObject.h"
#include "../../engine/widgets/Label.h"
#include "../GameContent.h"

void Game13Controller::start() {
    const auto questions = GameContent::load(*this, riddles);
    const auto reponses = GameContent::load(*this, answers);
    // Lists of unequal length are treated like missing ones: with 40 riddles and 39 answers the
    // pairing by index would be in doubt, so the pile stays empty.
    if (questions && reponses && questions->size() == reponses->size()) {
        std::vector<Riddle> pairs;
        for (std::size_t i = 0; i < questions->size(); ++i) pairs.emplace_back((*questions)[i], (*reponses)[i]);
        pile_.Fill(pairs);
    } else if (questionText) {
        questionText->setText(GameContent::missingMessage(services().store));
    }
    ShowRandomQuestion();
}

void Game13Controller::ShowRandomQuestion() {
    // Hidden before the new text goes in, so the next answer does not flash up early.
    if (reponseText) reponseText->object().setActive(false);
    if (pile_.empty()) return;
    const Riddle riddle = pile_.Draw(services().random);
    if (questionText) questionText->setText(riddle.first);
    if (reponseText) reponseText->setText(riddle.second);
}
