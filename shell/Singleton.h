#pragma once
#include <string>
#include <typeindex>

#include "../engine/Component.h"
#include "../engine/World.h"

// The single-instance base of a scene component T: the first live instance of T registers
// itself, later copies remove their whole object, and with dontDestroy set the instance leaves
// its parent and survives scene loads. T names itself with a static typeName, the name a
// lookup gives the object it creates.
template <class T>
class Singleton : public Component {
public:
    bool dontDestroy = false;  // set in the scene: survive scene loads

    // The registered instance; else the first shown one in the loaded scenes; else a new one on
    // a new object named after the type.
    static T& instance(World& world) {
        if (T* live = registered(world)) return *live;
        if (T* found = world.findComponent<T>()) {
            slot(world) = found;
            return *found;
        }
        return world.sceneRoot().createChild(std::string(T::typeName)).template addComponent<T>();
    }

    // Registers this instance, or removes this copy's object if one is already registered.
    void awake() override {
        World& world = object().world();
        if (T* live = registered(world); live && live != this) {
            object().destroy();
            return;
        }
        slot(world) = this;
        if (dontDestroy) world.keepAcrossLoads(object());
    }

    void onDestroy() override {
        if (slot(object().world()) == this) slot(object().world()) = nullptr;
    }

private:
    static Component*& slot(World& world) { return world.singleton(std::type_index(typeid(T))); }
    // The registered instance if it is still alive.
    static T* registered(World& world) {
        Component* live = slot(world);
        if (!live || live->object().destroyed()) return nullptr;
        return static_cast<T*>(live);
    }
};
