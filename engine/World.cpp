/*
 * Owns the scene trees and carries work from component code to the page. Objects register here
 * under a number that is also their element id, and the render, removal and settling lists hold
 * these ids, so an entry whose object is gone simply finds nothing. runFrame works through the
 * shown components, dispatch hands page events to widgets, removeDestroyed frees what was marked,
 * and render draws what was queued. Scenes change by moving their roots: a dropped root waits in
 * oldScenes_ until removeDestroyed, because code of that scene may still be running.
 */
#include "World.h"

#include <algorithm>
#include <string>

#include "DecimalText.h"
#include "FrameClock.h"
#include "Widget.h"

World::World() {
    persistent_ = std::make_unique<SceneObject>(*this, "Persistent", nullptr);
    persistent_->addClass("persistent");
    scene_ = std::make_unique<SceneObject>(*this, "", nullptr);
}

World::~World() {
    // Children unregister themselves as they go; drop the scene trees before the map.
    oldScenes_.clear();
    ahead_.reset();
    scene_.reset();
    persistent_.reset();
}

// A hidden or destroyed object ends the search of its whole subtree, so names below it are not
// found.
static SceneObject* findIn(SceneObject& root, std::string_view name) {
    if (root.destroyed() || !root.activeSelf()) return nullptr;
    if (root.name() == name) return &root;
    for (const auto& child : root.children())
        if (SceneObject* found = findIn(*child, name)) return found;
    return nullptr;
}

// How many shown objects under root are named name.
static int countIn(const SceneObject& root, std::string_view name) {
    if (root.destroyed() || !root.activeSelf()) return 0;
    int count = root.name() == name ? 1 : 0;
    for (const auto& child : root.children()) count += countIn(*child, name);
    return count;
}

SceneObject* World::find(std::string_view name) const {
    SceneObject* found = nullptr;
    for (const auto& child : persistent_->children())
        if ((found = findIn(*child, name))) break;
    if (!found) found = findIn(*scene_, name);
    // The first match is the answer; the full count over both trees runs only with checking on and
    // a report set.
    if (found && checkLookups_ && duplicateNameReport_) {
        int count = countIn(*scene_, name);
        for (const auto& child : persistent_->children()) count += countIn(*child, name);
        if (count > 1) duplicateNameReport_(name);
    }
    return found;
}

SceneObject* World::objectForElement(ElementId element) const {
    auto it = objects_.find(element);
    return it == objects_.end() ? nullptr : it->second;
}

void World::keepAcrossLoads(SceneObject& object) {
    if (object.parent() == persistent_.get()) return;
    object.setParent(*persistent_);
}

void World::replaceScene(std::string name, const Callback<void(SceneObject&)>& build) {
    scene_->destroy();
    oldScenes_.push_back(std::move(scene_));
    buildRoot(scene_, std::move(name), build, true);
}

void World::buildSceneAhead(std::string name, const Callback<void(SceneObject&)>& build) {
    dropSceneAhead();
    buildRoot(ahead_, std::move(name), build, false);
}

bool World::waitsAhead(const SceneObject& object) const {
    const SceneObject* root = &object;
    while (root->parent()) root = root->parent();
    return ahead_ && root == ahead_.get();
}

void World::showSceneAhead() {
    if (!ahead_) return;
    scene_->destroy();
    oldScenes_.push_back(std::move(scene_));
    scene_ = std::move(ahead_);
    // Its element goes on the page as it shows.
    scene_->parentChanged_ = true;
    // Going from hidden to shown starts the tap guard, where it is in use, now and not when the
    // scene was built. It also queues the draw that appends the element.
    scene_->setActive(true);
}

void World::dropSceneAhead() {
    if (!ahead_) return;
    ahead_->destroy();
    oldScenes_.push_back(std::move(ahead_));
}

void World::buildRoot(std::unique_ptr<SceneObject>& root, std::string name,
                      const Callback<void(SceneObject&)>& build, bool shown) {
    // In place before it is built: creation hooks may look up the scene they are in.
    root = std::make_unique<SceneObject>(*this, std::move(name), nullptr);
    root->addClass("scene");
    if (!shown) root->setActive(false);
    building_ = true;
    build(*root);
    building_ = false;
    // Creation hooks run once every object and reference of the scene exists.
    std::vector<Component*> awaking;
    // Swapped into a local list, so a hook that builds another scene does not disturb this loop.
    // An object destroyed by an earlier hook is still in memory until removeDestroyed, so it can
    // be asked.
    awaking.swap(pendingAwake_);
    for (Component* component : awaking)
        if (!component->object().destroyed()) component->awake();
}

// One walk of the component list; while any runs, the list stays as it is.
struct World::Walk {
    // The list is fetched before the count goes up, so an outermost walk may rebuild it, while one
    // started inside another gets the same list. It holds raw pointers, so removeDestroyed must
    // not run during a walk.
    explicit Walk(World& world) : world(world), components(world.shownComponents()) { ++world.walks_; }
    ~Walk() { --world.walks_; }
    World& world;
    const std::vector<Component*>& components;
};

const std::vector<Component*>& World::shownComponents() {
    if (!componentsChanged_ || walks_ > 0) return components_;
    componentsChanged_ = false;
    components_.clear();
    // The last one pushed is taken first, so persistent objects come before the scene's. Children
    // go on in reverse for the same reason: with A and B, B is pushed first, and A with its
    // subtree is listed before B.
    std::vector<SceneObject*> stack{scene_.get(), persistent_.get()};
    while (!stack.empty()) {
        SceneObject* object = stack.back();
        stack.pop_back();
        if (object->destroyed() || !object->activeSelf()) continue;
        for (const auto& component : object->components()) components_.push_back(component.get());
        const auto& children = object->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(it->get());
    }
    return components_;
}

// Whether the component's object is shown now: the list may still hold an object that a
// component hid or destroyed earlier in the walk.
static bool shownNow(const Component& component) {
    return !component.object().destroyed() && component.object().activeInHierarchy();
}

void World::runFrame() {
    // The three passes read one list: components added during this frame wait for the next.
    const Walk walk(*this);
    for (Component* component : walk.components)
        if (!component->started() && shownNow(*component)) component->runStart();
    for (Component* component : walk.components)
        if (component->started() && shownNow(*component)) component->update();
    for (Component* component : walk.components)
        if (shownNow(*component)) component->tickSequences();
    clearSettled();
}

void World::clearSettled() {
    const std::uint64_t now = frameNow();
    std::erase_if(settling_, [this, now](ElementId id) {
        SceneObject* object = objectForElement(id);
        if (!object) return true;
        // The same test as in tapGuarded, so the class goes only once the object's own guard has
        // run out. If noteUncovered renewed the time, the id stays listed.
        if (object->appeared_ && now - object->appearedAt_ < tapGuardFrames) return false;
        object->setClass("settling", false);
        return true;
    });
}

void World::runPendingStarts() {
    const Walk walk(*this);
    for (Component* component : walk.components)
        if (!component->started() && shownNow(*component)) component->runStart();
}

bool World::wantsBackKey() {
    const Walk walk(*this);
    for (Component* component : walk.components)
        if (shownNow(*component) && component->wantsBackKey()) return true;
    return false;
}

std::uint64_t World::frameNow() const { return context_ ? context_->clock.frame : 0; }

// The walk upwards is needed because noteAppeared leaves parts unmarked when something above them
// appeared in the same frame. An object that appeared in frame 100 refuses taps while the frame is
// below 100 + tapGuardFrames.
bool World::tapGuarded(const SceneObject& object) const {
    const std::uint64_t now = frameNow();
    for (const SceneObject* at = &object; at; at = at->parent())
        if (at->appeared_ && now - at->appearedAt_ < tapGuardFrames) return true;
    return false;
}

void World::dispatch(const ViewEvent& event) {
    SceneObject* object = objectForElement(event.element);
    if (!object || object->destroyed()) return;
    if (event.type == EventType::Tap && !event.held && tapGuarded(*object)) return;
    // Read once for the whole event: if the first widget hides the object, the others still get
    // handle, not refuse.
    const bool shown = object->activeInHierarchy();
    // Copy the list first: a handler may add components to its own object.
    const std::vector<Widget*> widgets = object->widgets();
    for (Widget* widget : widgets) {
        if (object->destroyed()) break;
        // An event from a control hidden earlier in the same frame (a slider moved as its
        // window closed) is refused; the control then shows its own value again.
        if (shown)
            widget->handle(event);
        else
            widget->refuse(event);
    }
}

// Hooks of children run before their parent's, and before the subtree is freed, so a hook can
// still reach its object and those above it.
static void runDestroyHooks(SceneObject& object) {
    for (const auto& child : object.children()) runDestroyHooks(*child);
    for (const auto& component : object.components()) component->onDestroy();
}

void World::removeDestroyed(View& view) {
    std::vector<ElementId> removals;
    // An object destroyed by one of the hooks below goes on the emptied list and waits for the
    // next call.
    removals.swap(removals_);
    if (!removals.empty()) treeChanged();
    for (ElementId id : removals) {
        SceneObject* object = objectForElement(id);
        if (!object) continue;  // already gone with an ancestor
        runDestroyHooks(*object);
        if (object->elementCreated_) view.remove(object->element_);
        // Erasing the owning pointer frees the subtree, and each destructor takes its id out of
        // objects_. A destroyed scene root has no parent and is owned by oldScenes_ instead.
        if (SceneObject* parent = object->parent()) {
            std::erase_if(parent->children_, [object](const auto& child) { return child.get() == object; });
        } else {
            std::erase_if(oldScenes_, [object](const auto& root) { return root.get() == object; });
        }
    }
}

void World::render(View& view) {
    std::vector<ElementId> queue;
    queue.swap(renderQueue_);
    for (ElementId id : queue)
        if (SceneObject* object = objectForElement(id); object && !object->destroyed()) draw(*object, view);
    // Focus comes after the draws, so an element created in this pass can take it. A request for
    // an object that is hidden or gone is dropped, not kept for later.
    if (SceneObject* object = objectForElement(focusRequest_);
        object && !object->destroyed() && object->activeInHierarchy() && object->elementCreated_)
        view.focus(focusRequest_);
    focusRequest_ = 0;
}

void World::ensureCreated(SceneObject& object, View& view) {
    if (object.elementCreated_) return;
    // Parents are created first, up to the root, since append needs the parent's element and the
    // queue may name the child earlier.
    if (object.parent()) ensureCreated(*object.parent(), view);
    const char* tag = "div";
    int priority = 0;
    for (Widget* widget : object.widgets()) {
        // Only a strictly higher priority replaces the tag, so the widget added first wins a tie:
        // a label (1) followed by two controls (2) gives the first control's tag.
        if (widget->elementTag() && widget->tagPriority() > priority) {
            tag = widget->elementTag();
            priority = widget->tagPriority();
        }
    }
    const ElementId id = object.element_;
    view.create(id, tag);
    if (!object.name().empty()) view.setAttribute(id, "data-name", object.name());
    for (const auto& [name, on] : object.classes_)
        if (on) view.setClass(id, name, true);
    object.changedClasses_.clear();
    for (Widget* widget : object.widgets()) widget->mount(view, id, tag);
    // A scene built ahead is drawn whole off the page and put on it when shown.
    if (!offPage(object)) view.append(object.parent() ? object.parent()->element_ : 0, id);
    object.elementCreated_ = true;
    object.parentChanged_ = offPage(object);
    object.activeChanged_ = true;
}

static std::string number(float value) {
    std::string text = DecimalText::fixed(value, 6);
    // The cut stops at the decimal point, so zeros before it survive: 12.500000 becomes 12.5, and
    // 100.000000 becomes 100. and then, without the point, 100.
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

void World::draw(SceneObject& object, View& view) {
    // Cleared before the work, so a change made by a widget's render queues the object again, for
    // the next render.
    object.renderQueued_ = false;
    ensureCreated(object, view);
    const ElementId id = object.element_;
    if (object.parentChanged_ && !offPage(object)) {
        view.append(object.parent() ? object.parent()->element_ : 0, id);
        object.parentChanged_ = false;
    }
    if (object.activeChanged_) {
        view.setHidden(id, !object.active_);
        object.activeChanged_ = false;
    }
    for (const std::string& name : object.changedClasses_) view.setClass(id, name, object.hasClass(name));
    object.changedClasses_.clear();
    if (object.geometryChanged_) {
        view.setStyle(id, "transform",
                      "translate(" + number(object.position_.x) + "px, " + number(object.position_.y) +
                          "px) rotate(" + number(object.rotation_) + "deg)");
        object.geometryChanged_ = false;
    }
    for (Widget* widget : object.widgets()) {
        if (widget->renderPending()) {
            widget->render(view, id);
            widget->rendered(view, id);
        }
    }
    if (object.revealPending_ && !offPage(object)) view.reveal(id);
    object.revealPending_ = false;
}

void World::adopt(SceneObject& object) {
    // The id must be set first, as the calls below store it. queueRender leaves renderQueued_
    // alone, so adopt sets it by hand to keep later requests from adding another entry.
    object.element_ = nextElement_++;
    objects_[object.element_] = &object;
    object.noteAppeared();
    queueRender(object);
    object.renderQueued_ = true;
}

void World::forget(SceneObject& object) { objects_.erase(object.element_); }

void World::reattached(SceneObject& object) {
    object.parentChanged_ = true;
    object.requestRender();
}

void World::scheduleRemoval(SceneObject& object) { removals_.push_back(object.element_); }

void World::queueRender(SceneObject& object) { renderQueue_.push_back(object.element_); }

void World::componentAdded(Component& component) {
    // Outside a build, awake runs before addComponent returns, so settings the caller makes on the
    // new component come after it.
    if (building_)
        pendingAwake_.push_back(&component);
    else
        component.awake();
}
