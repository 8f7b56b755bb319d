/*
 * Reveals up to four rule slots, one for each call to NextSeries. start loads the three lists,
 * hands them to the piles and the special list, then calls NextSeries itself, so the first slot
 * fills without a press. The counter nbreRegleAfficher decides both which slot a call writes and
 * which kind of rule goes there. Lives are a separate count that LostALife lowers.
 */
#include "Game10Controller.h"

#include "../../engine/SceneObject.h"
#include "../../engine/widgets/Label.h"
#include "../GameContent.h"

void Game10Controller::start() {
    const auto loadedActions = GameContent::load(*this, actions);
    const auto loadedConditions = GameContent::load(*this, conditions);
    auto loadedSpecials = GameContent::load(*this, specials);
    nbreRegleAfficher = 0;
    if (!loadedActions || !loadedConditions || !loadedSpecials) {
        // The first slot says the rules are missing, and no series adds any.
        show(0, std::string(GameContent::missingMessage(services().store)));
        // With the counter at 4, the next NextSeries call raises it to 5 and returns before it
        // draws from piles that were not filled.
        nbreRegleAfficher = 4;
        return;
    }
    regles_.Fill(*loadedActions);
    nombres_.Fill(*loadedConditions);
    reglesSpecials_ = std::move(*loadedSpecials);
    NextSeries();
}

void Game10Controller::NextSeries() {
    const int n = ++nbreRegleAfficher;
    if (n < 1 || n > 4) return;
    if (n == 2) {
        // The special rule stays in its list.
        if (reglesSpecials_.empty()) return;
        const int last = static_cast<int>(reglesSpecials_.size()) - 1;
        const int drawn = services().random.range(0, last);
        // The index is held within 0 to last, so a list of three rules is read at 0, 1 or 2
        // whatever the draw returns.
        show(1, reglesSpecials_[static_cast<std::size_t>(drawn < 0 ? 0 : drawn > last ? last : drawn)]);
        return;
    }
    // The condition is drawn first, then the action; both are used up for the visit.
    const std::string condition = nombres_.Take(services().random);
    const std::string action = regles_.Take(services().random);
    // Series 1, 3 and 4 write slots 0, 2 and 3. The texts are joined as they are, so a space
    // between them has to come from the lists.
    show(static_cast<std::size_t>(n - 1), condition + action);
}

void Game10Controller::LostALife(int player) {
    if (player < 1 || player > 8) return;
    const auto i = static_cast<std::size_t>(player - 1);
    --lifes[i];
    if (textsScores[i]) textsScores[i]->setText(std::to_string(lifes[i]));
}

void Game10Controller::show(std::size_t slot, const std::string& rule) {
    SceneObject* shown = slot < reglesText.size() ? reglesText[slot] : nullptr;
    if (!shown) return;
    if (Label* text = shown->getComponent<Label>()) text->setText(rule);
    shown->setActive(true);
}
