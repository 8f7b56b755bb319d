/*
 * Holds the fixed list of fourteen games and looks one up by number. An entry carries the number,
 * the scene name, three texts as French and English pairs, the scene's builder and the list files
 * its game needs. In this table a null builder goes with an empty file list: such a game has its
 * texts but no scene yet. gameEntry finds a game by its position, so the order of the rows is part
 * of the contract between the two functions.
 */
#include "GameCatalogue.h"

#include "../content/Lists.h"
#include "../shell/SceneNames.h"
#include "AppScenes.h"

using SceneNames::game;

// Every caller gets the same list by reference. It lasts until the program ends, so a reference to
// one of its entries can be kept, for example in a callback that runs much later.
const std::array<GameEntry, 14>& gameCatalogue() {
    // A local static is built on the first call, and the language makes that first call safe
    // across threads. It also puts off the file() calls until then, instead of running them at
    // program start, when the order between source files isn't fixed. Game n must stay at index n
    // - 1, as nothing checks the number inside a row against its place. When a game gets its
    // scene, the builder and the files are filled in together, with the French file before the
    // English one.
    static const std::array<GameEntry, 14> games{{
        {1, game(1), {"Syllabes", "Syllables"}, {"Chante avec des syllabes", "Sing it in syllables"},
         {"Vous devez faire deviner une musique en utilisant seulement les syllabes indiquées.",
          "You have to make the others guess a song using only the syllables shown."},
         nullptr, {}},
        {2, game(2), {"Thème et lettre", "Theme and letter"}, {"Un thème, une lettre, vite !", "A theme, a letter, quick!"},
         {"Un joueur au hasard est désigné et doit dire un mot en fonction du thème et de la lettre indiqués.",
          "A random player is picked and must say a word that fits the theme and the letter shown."},
         nullptr, {}},
        {3, game(3), {"Gages", "Dares"}, {"Relève le défi ou bois", "Take the dare or drink"},
         {"Des gages et actions aléatoires où vous devez boire en cas de défaite.",
          "Random dares and challenges where you drink if you fail."},
         nullptr, {}},
        {4, game(4), {"Générateur de mots", "Word generator"}, {"Des mots pour tous les jeux", "Words for any game"},
         {"Un générateur de mots vous permettant de jouer à plusieurs jeux basiques tels que le Tabou.",
          "A word generator for simple party games, such as making others guess a word without saying the "
          "forbidden ones."},
         nullptr, {}},
        {5, game(5), {"Adjectifs", "Adjectives"}, {"Devine l'humeur qu'on te joue", "Guess the mood they act out"},
         {"Un joueur doit essayer de deviner un adjectif. Il peut demander aux autres joueurs de répondre à une "
          "question ou d'effectuer une action (ex : conduire une voiture). Vous devez y répondre en fonction de "
          "l'adjectif.",
          "One player tries to guess an adjective. They can ask the others to answer a question or to act "
          "something out (for example, driving a car), and you must do it in the manner of the adjective."},
         buildGame5, {Lists::adjectifsFR.file(), Lists::adjectifsEN.file()}},
        {6, game(6), {"Personnages célèbres", "Famous characters"}, {"Qui suis-je ?", "Who am I?"},
         {"Vous devez deviner le personnage célèbre des joueurs.",
          "You have to guess the famous character the other players give you."},
         buildGame6, {Lists::personnagesFR.file(), Lists::personnagesEN.file()}},
        {7, game(7), {"Secrets", "Secrets"}, {"À qui est ce secret ?", "Whose secret is it?"},
         {"Vous écrivez tous un secret, puis chacun votre tour vous allez devoir lire un secret affiché au hasard et "
          "dire à qui il appartient.",
          "You all write a secret, then each in turn you read a secret shown at random and say whose it is."},
         buildGame7, {Lists::defautsDeBaseFR.file(), Lists::defautsDeBaseEN.file()}},
        {8, game(8), {"Duel de blagues", "Joke duel"}, {"Si tu ris, tu perds", "Laugh and you lose"},
         {"Défiez vous dans un duel de blagues ! Si tu ris tu perds.",
          "Challenge each other to a joke duel! If you laugh, you lose."},
         buildGame8, {Lists::jokesFR.file(), Lists::jokesEN.file()}},
        {9, game(9), {"Le Psy", "The Schrink"}, {"Trouve la maladie", "Find the condition"},
         {"Le Psy ! Un jeu où vous devez trouver la maladie de vos patients.",
          "A game where you have to find the disease of your patients."},
         buildGame9, {Lists::reglesFR.file(), Lists::reglesEN.file()}},
        {10, game(10), {"Série de règles", "Rule series"}, {"Ne brise aucune règle", "Break no rule"},
         {"Une série de règles s'allonge à chaque tour : respectez-les toutes ou perdez une vie.",
          "A series of rules grows every round: keep to all of them or lose a life."},
         nullptr, {}},
        {11, game(11), {"Questions", "Questions"}, {"Réponds sans détour", "Answer straight"},
         {"Une question tirée au hasard pour chaque joueur, qui doit y répondre sans détour.",
          "A random question for each player, who must answer it honestly."},
         nullptr, {}},
        {12, game(12), {"Définitions", "Definitions"}, {"Vote pour la bonne", "Vote for the right one"},
         {"Un mot rare et six définitions : votez pour la bonne et marquez des points.",
          "A rare word and six definitions: vote for the right one and score points."},
         nullptr, {}},
        {13, game(13), {"Devinettes", "Riddles"}, {"Creuse-toi la tête", "Rack your brains"},
         {"Des devinettes à résoudre en groupe, avec la réponse cachée jusqu'au bout.",
          "Riddles to solve as a group, with the answer hidden until the end."},
         nullptr, {}},
        {14, game(14), {"Deux mots", "Two words"}, {"Relie-les en une histoire", "Link them in a story"},
         {"Deux mots au hasard : inventez une histoire, un dessin ou un mime qui les relie.",
          "Two random words: make up a story, a drawing or a mime that links them."},
         buildGame14, {Lists::words_FR.file(), Lists::words_EN.file()}},
    }};
    return games;
}

// There is no failure result: a number outside 1 to 14 gives the nearest end of the list. A caller
// that must tell a wrong number from a real one has to check it before calling.
const GameEntry& gameEntry(int number) {
    const auto& games = gameCatalogue();
    // Numbers start at 1 and indexes at 0: 5 gives index 4, 0 and -3 give index 0, and 15 gives
    // index 13. The range is settled while the value is still an int, because a negative number
    // cast to size_t would become a huge index. The limits 14 and 13 are written out, so they must
    // change together with the size of the array.
    return games[static_cast<std::size_t>(number < 1 ? 0 : number > 14 ? 13 : number - 1)];
}
