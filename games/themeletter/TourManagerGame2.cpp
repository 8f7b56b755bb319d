#include "TourManagerGame2.h"

#include <charconv>
#include <limits>
#include <numbers>

#include "../../engine/SceneObject.h"
#include "../../engine/Trigonometry.h"
#include "../../engine/widgets/Label.h"
#include "../../players/PlayerRoster.h"
#include "AiguilleController.h"
#include "PlayerManagerGame2.h"

namespace {

// Where the object stands on the board: its position, turned and moved by each ancestor's
// rotation and position in turn, as the page draws nested transforms.
Vec2 boardPosition(const SceneObject& object) {
    Vec2 at = object.position();
    for (const SceneObject* parent = object.parent(); parent; parent = parent->parent()) {
        // Rotations are in degrees. A tip at (0, -58) under a parent turned by 90 gives x = 58 and
        // y = 0, a quarter turn clockwise from the top.
        const double radians = static_cast<double>(parent->rotation()) * std::numbers::pi / 180.0;
        const auto cos = static_cast<float>(Trigonometry::cosine(radians)), sin = static_cast<float>(Trigonometry::sine(radians));
        // A clockwise turn on a screen whose y axis points down.
        at = {at.x * cos - at.y * sin + parent->position().x, at.x * sin + at.y * cos + parent->position().y};
    }
    return at;
}

void gatherShown(const SceneObject& object, std::vector<const SceneObject*>& into) {
    // The starting object goes in without a check of its own state; a hidden child is left out
    // with everything below it.
    into.push_back(&object);
    for (const auto& child : object.children())
        if (child->activeSelf() && !child->destroyed()) gatherShown(*child, into);
}

}  // namespace

void TourManagerGame2::update() {
    // While the arrow turns, the name follows it in a box of one size, so that the page is never
    // laid out for it; once the arrow stops, the box holds the whole name.
    if (nameOfActualPlayer)
        if (const auto* needle = sibling<AiguilleController>())
            nameOfActualPlayer->object().setClass("following", needle->started);
    auto* board = sibling<PlayerManagerGame2>();
    blockActif = board ? board->GetBlockOfPlayer() : nullptr;
    blocks.clear();
    if (blockActif) gatherShown(*blockActif, blocks);
    const SceneObject* nearest = GetClosestPlayer(blocks);
    if (!nearest) return;
    int player = 0;
    const std::string& name = nearest->name();
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), player);
    if (error != std::errc() || end != name.data() + name.size() || player < 1 || player > PlayerRoster::maxPlayers)
        return;
    actualPlayer = player;
    if (nameOfActualPlayer) nameOfActualPlayer->setText(PlayerRoster::name(services().store, player));
}

const SceneObject* TourManagerGame2::GetClosestPlayer(const std::vector<const SceneObject*>& players) const {
    if (!boutDeLaFleche) return nullptr;
    const Vec2 tip = boardPosition(*boutDeLaFleche);
    const SceneObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const SceneObject* candidate : players) {
        if (candidate->name().find('P') != std::string::npos) continue;
        const Vec2 at = boardPosition(*candidate);
        const float dx = at.x - tip.x, dy = at.y - tip.y;
        const float distance = dx * dx + dy * dy;
        // Squares order the same way as distances, so no root is needed.
        if (distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}
