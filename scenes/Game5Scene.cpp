#include "../engine/SceneObject.h"
#include "../engine/widgets/Button.h"
#include "../engine/widgets/Image.h"
#include "../engine/widgets/Label.h"
#include "../games/draw/Game5Controller.h"
#include "../shell/GameController.h"
#include "../shell/Language.h"
#include "../shell/LanguageManager.h"
#include "AppScenes.h"
#include "SceneKit.h"

using namespace SceneKit;

void buildGame5(SceneObject& root) {
    root.addClass("game");
    SceneObject& logic = box(root, "Game", "logic");
    auto& game = logic.addComponent<Game5Controller>();
    auto& navigation = logic.addComponent<GameController>();
    auto& language = logic.addComponent<LanguageManager>();

    SceneObject& bar = box(root, "topBar", "top-bar");
    Button& home = button(bar, "GoHome", "icon-button back", [&navigation] { navigation.GoToScene("Home"); });
    home.object().addComponent<Label>("‹");
    language.onApplied([&home](int code) { home.setAccessibleName(code == Language::english ? "Home" : "Accueil"); });
    bilingual(bar, language, "title", "Adjectifs", "Adjectives", "game-title");

    SceneObject& turn = box(root, "turn", "turn");
    bilingual(turn, language, "turnCaption", "Au tour de", "Now guessing", "turn-caption");
    game.textNamePlayer = &label(turn, "textNamePlayer", "", "player-name");

    SceneObject& card = box(root, "card", "card");
    box(card, "cardPicture", "card-picture").addComponent<Image>("img/game5.svg");
    bilingual(card, language, "cardCaption", "À faire deviner", "Make them guess", "card-caption");
    game.textAdverbe = &label(card, "textAdverbe", "", "card-text");

    bilingual(root, language, "rule",
              "Un joueur doit essayer de deviner un adjectif. Il peut demander aux autres joueurs de répondre à une "
              "question ou d'effectuer une action (ex : conduire une voiture). Vous devez y répondre en fonction de "
              "l'adjectif.",
              "One player tries to guess an adjective. They can ask the others to answer a question or to act "
              "something out (for example, driving a car), and the others must do it in the manner of the adjective.",
              "rule");

    Button& next = button(root, "NextPlayer", "primary", [&game] { game.NextPlayer(); });
    bilingual(next.object(), language, "nextCaption", "Joueur suivant", "Next player");
}
