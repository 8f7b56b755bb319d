#include "AppScenes.h"

#include "../shell/SceneNames.h"
#include "GameCatalogue.h"

SceneRegistry appScenes() {
    SceneRegistry scenes;
    scenes.add(std::string(SceneNames::home), {{}, buildHome});
    for (const GameEntry& game : gameCatalogue()) {
        if (!game.built()) continue;
        std::vector<std::string> files{game.picture()};
        files.insert(files.end(), game.content.begin(), game.content.end());
        scenes.add(std::string(game.scene), {std::move(files), game.build});
    }
    return scenes;
}
