#pragma once
#include <algorithm>
#include <vector>

#include "game/core/ObjectPool.h"

namespace game {

// What a pool has been asked for so far: the most of its objects out at the same moment (its
// high-water mark) and the requests it could not serve. The shipped pool sizes are measured from
// these in long fights, so every pool keeps them while the game runs.
class PoolUse {
public:
    // After a request: how many objects are out now, and whether the request was served.
    template <class T>
    void Note(const std::vector<T*>& pool, bool served) {
        if (!served) ++_refused;
        int out = 0;
        for (T* item : pool) out += ObjectOf(*item).ActiveSelf() ? 1 : 0;
        _peak = std::max(_peak, out);
    }
    int Peak() const { return _peak; }
    int Refused() const { return _refused; }

private:
    int _peak = 0;
    int _refused = 0;
};

}  // namespace game
