#pragma once
#include <memory>
#include <vector>

#include "EngineContext.h"
#include "Sequence.h"

class SceneObject;

// A behaviour attached to a scene object. Lifecycle: the creation hook runs when the component
// is created (for a scene being built, once the whole scene exists); the start step runs once,
// before the first frame step, the first frame its object is shown; the frame step runs every
// frame while the object is shown; the destroy hook runs when the object is removed.
class Component {
public:
    virtual ~Component();
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // The creation hook.
    virtual void awake() {}
    // The start step.
    virtual void start() {}
    // The frame step.
    virtual void update() {}
    // Runs once when the component's object is destroyed.
    virtual void onDestroy() {}
    // Whether the component answers the back key while its object is shown and no window is
    // open (a game goes home); the browser then keeps the phone's back button inside the app.
    virtual bool wantsBackKey() const { return false; }

    // Whether the component has been attached to an object yet.
    bool attached() const { return object_ != nullptr; }
    // The object this component is attached to.
    SceneObject& object() const { return *object_; }
    // The engine context of the object's scene tree.
    EngineContext& context() const;
    // The platform services.
    Services& services() const { return context().services; }
    // The first component of type T on the same object, or null.
    template <class T>
    T* sibling() const;

    // Starts a timed sequence owned by this component; its first step runs at once.
    Sequence& startSequence(Sequence::StepFunction step);
    // Stops every sequence this component started.
    void stopAllSequences();
    // Advances this component's sequences by one frame (called by the scene tree).
    void tickSequences();

    // Whether the start step has run.
    bool started() const { return started_; }
    // Runs the start step if it has not run yet (called by the scene tree).
    void runStart();

private:
    friend class SceneObject;
    SceneObject* object_ = nullptr;
    bool started_ = false;
    std::vector<std::unique_ptr<Sequence>> sequences_;
};

#include "SceneObject.h"

template <class T>
T* Component::sibling() const {
    return object_->getComponent<T>();
}
