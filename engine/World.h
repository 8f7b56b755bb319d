#pragma once
#include <map>
#include <memory>
#include <typeindex>
#include <string>
#include <string_view>
#include <vector>

#include "Callback.h"
#include "EngineContext.h"
#include "SceneObject.h"
#include "View.h"

// The scene tree: the loaded scene under its root, the objects that survive scene loads under
// a persistent root, and the bookkeeping that turns changes into page updates once per frame.
// Removals and scene changes take effect at the end of the frame, so no component is deleted
// in the middle of its own call.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Connects the tree to its engine context (set once by the engine).
    void setContext(EngineContext& context) { context_ = &context; }
    // The engine context.
    EngineContext& context() const { return *context_; }

    // The root of the loaded scene, named after the scene.
    SceneObject& sceneRoot() const { return *scene_; }
    // The root of the objects that survive scene loads.
    SceneObject& persistentRoot() const { return *persistent_; }

    // The first shown object with this name, persistent objects first, or null.
    SceneObject* find(std::string_view name) const;
    // Called with a name given to a second object of one naming scope (SceneObject::createChild),
    // or that find was asked for and that two shown objects carry. The web build logs such a
    // name, native tests fail on it.
    void reportDuplicateNames(Callback<void(std::string_view name)> report) {
        duplicateNameReport_ = std::move(report);
    }
    void duplicateName(std::string_view name) {
        if (duplicateNameReport_) duplicateNameReport_(name);
    }
    // Also reports a lookup that two shown objects answer (tests and the debug build: it walks
    // the scene on every lookup).
    void checkLookups() { checkLookups_ = true; }
    // The first component of type T on a shown object, persistent objects first, or null.
    template <class T>
    T* findComponent() const;
    // The object drawn as the given page element, or null.
    SceneObject* objectForElement(ElementId element) const;

    // Makes a root object of the scene survive later scene loads.
    void keepAcrossLoads(SceneObject& object);
    // Replaces the loaded scene by a new one named name, built by build. The old scene's
    // objects are removed at the end of the frame; the new one's creation hooks run once all
    // of it is built.
    void replaceScene(std::string name, const Callback<void(SceneObject&)>& build);

    // Builds a scene ahead of its load, out of sight: its objects are made and their creation
    // hooks run, its elements are drawn off the page, its root hidden. Until it is shown,
    // nothing of it starts, steps, takes page events or is found by name or type. Replaces any
    // scene built ahead before.
    void buildSceneAhead(std::string name, const Callback<void(SceneObject&)>& build);
    // The scene built ahead, or null.
    const SceneObject* sceneAhead() const { return ahead_.get(); }
    // Whether the object belongs to the scene built ahead, still out of sight.
    bool waitsAhead(const SceneObject& object) const;
    // Puts the scene built ahead in place of the loaded one, which is removed at the end of the
    // frame; its start steps run before it is first drawn, as a loaded scene's do.
    void showSceneAhead();
    // Removes the scene built ahead, if any, at the end of the frame.
    void dropSceneAhead();

    // Runs one frame of the components: start steps, frame steps, then timed sequences.
    void runFrame();
    // Runs the start step of every shown component that has not started yet, so that neither
    // a page event nor a first draw reaches a component before its start step.
    void runPendingStarts();
    // Whether a shown component answers the back key.
    bool wantsBackKey();
    // The components of the shown objects in tree order, persistent objects first: the list
    // the frame walks. It is brought up to date before a walk when the tree changed (an object
    // shown, hidden, moved or destroyed, a component added), never in the middle of a walk, so
    // components added during a frame start on the next one.
    const std::vector<Component*>& shownComponents();
    // Hands a page event to the widgets of its object, if the object is shown. A tap on a
    // control that has just appeared is ignored (see tapGuarded).
    void dispatch(const ViewEvent& event);

    // How long a control that has just appeared ignores taps: about 300 ms, so that the second
    // touch of a double touch never acts on what the first one revealed in the same spot.
    static constexpr std::uint64_t tapGuardFrames = 18;
    // Whether the object, or a parent of it, appeared (was built or shown) fewer than
    // tapGuardFrames frames ago. What stood on screen when the app opened is never guarded.
    bool tapGuarded(const SceneObject& object) const;
    // From now on, objects that are built or shown count as having just appeared (the engine
    // calls it once the first scene is open).
    void startGuardingTaps() { guardingTaps_ = true; }
    bool guardingTaps() const { return guardingTaps_; }
    // Records an object that has just appeared, to clear its "settling" mark once it takes taps.
    void settling(SceneObject& object) { settling_.push_back(object.element_); }
    // The frame the engine is in; 0 without an engine.
    std::uint64_t frameNow() const;
    // Removes what was destroyed during the frame.
    void removeDestroyed(View& view);
    // Pushes every change of the frame to the view.
    void render(View& view);
    // Gives the object's element the keyboard focus once the frame is drawn, if the object is
    // shown then; the last request of a frame wins.
    void focus(const SceneObject& object) { focusRequest_ = object.element(); }

    // The registered single instance of a component type in this tree, or null; see
    // Singleton. Each tree has its own registry, so two apps never share an instance.
    Component*& singleton(std::type_index type) { return singletons_[type]; }

    // Number of objects alive, for tests and diagnostics.
    std::size_t objectCount() const { return objects_.size(); }

private:
    friend class SceneObject;
    void adopt(SceneObject& object);
    void forget(SceneObject& object);
    void reattached(SceneObject& object);
    void scheduleRemoval(SceneObject& object);
    void queueRender(SceneObject& object);
    void componentAdded(Component& component);
    void treeChanged() { componentsChanged_ = true; }
    void ensureCreated(SceneObject& object, View& view);
    void draw(SceneObject& object, View& view);
    void buildRoot(std::unique_ptr<SceneObject>& root, std::string name,
                   const Callback<void(SceneObject&)>& build, bool shown);
    // The root of a scene built ahead, whose element stays off the page until it is shown.
    bool offPage(const SceneObject& object) const { return &object == ahead_.get(); }
    struct Walk;

    EngineContext* context_ = nullptr;
    bool guardingTaps_ = false;
    std::vector<ElementId> settling_;
    void clearSettled();
    ElementId nextElement_ = 1;
    std::map<ElementId, SceneObject*> objects_;
    std::unique_ptr<SceneObject> persistent_;
    std::unique_ptr<SceneObject> scene_;
    std::unique_ptr<SceneObject> ahead_;
    std::vector<std::unique_ptr<SceneObject>> oldScenes_;
    std::vector<ElementId> removals_;
    std::vector<ElementId> renderQueue_;
    ElementId focusRequest_ = 0;
    std::vector<Component*> pendingAwake_;
    std::map<std::type_index, Component*> singletons_;
    Callback<void(std::string_view)> duplicateNameReport_;
    bool checkLookups_ = false;
    std::vector<Component*> components_;
    bool componentsChanged_ = true;
    int walks_ = 0;
    bool building_ = false;
};

template <class T>
T* World::findComponent() const {
    for (SceneObject* root : {persistent_.get(), scene_.get()}) {
        std::vector<SceneObject*> stack{root};
        while (!stack.empty()) {
            SceneObject* object = stack.back();
            stack.pop_back();
            if (object->destroyed() || !object->activeSelf()) continue;
            if (T* found = object->getComponent<T>()) return found;
            const auto& children = object->children();
            for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(it->get());
        }
    }
    return nullptr;
}
