/*
 * Changes to a node land in its own fields and flags, and the node asks for a redraw instead of
 * touching the page. The first request since its last draw puts its id on the World's render
 * queue; World::draw then reads the flags and clears them. A child's name is registered in the
 * nearest scope above when it is created or moved, and leaves that scope on destruction.
 * Destroying takes two steps: destroy marks and schedules, and the World frees the object later.
 */
#include "SceneObject.h"

#include <algorithm>

#include "Widget.h"
#include "World.h"

SceneObject::SceneObject(World& world, std::string name, SceneObject* parent)
    : world_(&world), name_(std::move(name)), parent_(parent) {
    // The member initialisers have run by now, so the id that adopt writes to element_ stays. No
    // name is registered here; createChild does that, so a root is listed in no scope.
    world_->adopt(*this);
}

SceneObject::~SceneObject() {
    leaveScope();
    world_->forget(*this);
}

SceneObject* SceneObject::nameScope() const {
    SceneObject* scope = const_cast<SceneObject*>(this);
    while (scope->parent_ && !scope->holdsNames_) scope = scope->parent_;
    return scope;
}

void SceneObject::enterScope(SceneObject& scope) {
    scope_ = &scope;
    if (!scope.names_.emplace(name_, this).second) world_->duplicateName(name_);
}

void SceneObject::leaveScope() {
    if (!scope_) return;
    auto it = scope_->names_.find(name_);
    // When two objects share a name, the scope lists only the first, since emplace kept its entry.
    // The second must not erase that entry as it leaves, hence the test on the pointer.
    if (it != scope_->names_.end() && it->second == this) scope_->names_.erase(it);
    scope_ = nullptr;
}

SceneObject& SceneObject::createChild(std::string name) {
    children_.push_back(std::make_unique<SceneObject>(*world_, std::move(name), this));
    SceneObject& child = *children_.back();
    child.enterScope(*nameScope());
    return child;
}

void SceneObject::setParent(SceneObject& parent) {
    if (parent_ == &parent || !parent_) return;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& child) { return child.get() == this; });
    if (it == siblings.end()) return;
    // Ownership is taken out before the erase, which would otherwise destroy this object while its
    // own method runs.
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    parent_ = &parent;
    parent.children_.push_back(std::move(self));
    // The object and what shares its scope move to the new parent's scope.
    SceneObject* old = scope_;
    SceneObject& now = *parent.nameScope();
    const auto move = [old, &now](SceneObject& object, auto& moveChildren) -> void {
        if (object.scope_ != old) return;
        object.leaveScope();
        object.enterScope(now);
        // An object that holds its own names is itself listed in the outer scope, so its name
        // moves; the names beneath it stay registered in it.
        if (object.holdsNames_) return;
        for (const auto& child : object.children_) moveChildren(*child, moveChildren);
    };
    move(*this, move);
    world_->reattached(*this);
    world_->treeChanged();
}

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* object = this; object; object = object->parent_)
        if (!object->active_) return false;
    return true;
}

void SceneObject::noteAppeared() {
    if (!world_->guardingTaps()) return;
    const std::uint64_t now = world_->frameNow();
    // A part built or shown in the same frame as a parent is guarded through that parent.
    for (const SceneObject* above = parent_; above; above = above->parent_)
        if (above->appeared_ && above->appearedAt_ == now) return;
    appeared_ = true;
    appearedAt_ = now;
    // Marked on the page while it settles, so tools and tests can wait until it takes taps.
    setClass("settling", true);
    world_->settling(*this);
}

void SceneObject::noteUncovered() {
    if (!world_->guardingTaps()) return;
    // While the guard still runs, the id is already on the World's settling list, so only the time
    // is renewed.
    const bool marked = appeared_ && world_->frameNow() - appearedAt_ < World::tapGuardFrames;
    appeared_ = true;
    appearedAt_ = world_->frameNow();
    setClass("settling", true);
    if (!marked) world_->settling(*this);
}

void SceneObject::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    if (active) noteAppeared();
    activeChanged_ = true;
    requestRender();
    world_->treeChanged();
}

SceneObject& SceneObject::setClass(std::string_view name, bool on) {
    auto it = classes_.find(name);
    const bool had = it != classes_.end() && it->second;
    if (had == on) return *this;
    classes_[std::string(name)] = on;
    // Only the name is recorded; draw asks hasClass for the state at that time. A class put on and
    // taken off before the draw is sent as off.
    changedClasses_.emplace_back(name);
    requestRender();
    return *this;
}

bool SceneObject::hasClass(std::string_view name) const {
    auto it = classes_.find(name);
    return it != classes_.end() && it->second;
}

void SceneObject::setPosition(Vec2 position) {
    // hasGeometry_ lets the first call through even at 0, 0, so a transform is written; after that
    // an equal position costs no redraw.
    if (hasGeometry_ && position == position_) return;
    position_ = position;
    hasGeometry_ = geometryChanged_ = true;
    requestRender();
}

void SceneObject::setRotation(float degrees) {
    if (hasGeometry_ && degrees == rotation_) return;
    rotation_ = degrees;
    hasGeometry_ = geometryChanged_ = true;
    requestRender();
}

// Hidden objects are found too, unlike with World::find; a destroyed child is skipped with its
// whole subtree.
SceneObject* SceneObject::findDescendant(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->destroyed_) continue;
        if (child->name_ == name) return child.get();
        if (SceneObject* found = child->findDescendant(name)) return found;
    }
    return nullptr;
}

void SceneObject::destroy() {
    if (destroyed_) return;
    markDestroyed();
    world_->scheduleRemoval(*this);
    world_->treeChanged();
}

void SceneObject::markDestroyed() {
    destroyed_ = true;
    for (auto& component : components_) component->stopAllSequences();
    for (auto& child : children_) child->markDestroyed();
}

void SceneObject::requestRender() {
    if (renderQueued_ || destroyed_) return;
    renderQueued_ = true;
    world_->queueRender(*this);
}

void SceneObject::reveal() {
    revealPending_ = true;
    requestRender();
}

void SceneObject::attach(std::unique_ptr<Component> component) {
    // Set before componentAdded, because awake may run inside that call and ask for its object.
    component->object_ = this;
    Component& added = *component;
    if (auto* widget = dynamic_cast<Widget*>(&added)) widgets_.push_back(widget);
    components_.push_back(std::move(component));
    requestRender();
    world_->treeChanged();
    world_->componentAdded(added);
}
