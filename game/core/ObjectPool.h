#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace game {

inline eng::GameObject& ObjectOf(eng::GameObject& o) { return o; }
inline eng::GameObject& ObjectOf(eng::Component& c) { return c.GetGameObject(); }

// The shared hand-out rule of the pools: the first object, in creation order, whose own active flag is
// off. A pool never grows: when every object is out it logs an error and hands out nothing.
template <class T>
T* FirstFree(const std::vector<T*>& pool, const std::string& poolName) {
    for (T* item : pool)
        if (!ObjectOf(*item).ActiveSelf()) return item;
    eng::Log::Error("pool \"" + poolName + "\" is exhausted: all " + std::to_string(pool.size()) +
                    " objects are in use");
    return nullptr;
}

// Places and switches on a pooled object.
template <class T>
T* HandOut(T* item, eng::Vector2 position, eng::Vector3 rotation) {
    if (!item) return nullptr;
    eng::GameObject& o = ObjectOf(*item);
    o.GetTransform().SetLocalPosition(position);
    o.GetTransform().SetLocalEulerAngles(rotation);
    o.SetActive(true);
    return item;
}

// A pool that goes before its scene (its owner was destroyed: a turret with its stone) takes its
// objects with it: the free ones at once, those still out as soon as they come home. A bullet in
// flight thus lands as it would have, and nothing is left holding what the pool owned.
template <class T>
void ReleasePooled(const std::vector<T*>& pool) {
    for (T* item : pool) ObjectOf(*item).DestroyWhenSwitchedOff();
}

}  // namespace game
