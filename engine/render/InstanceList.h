#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

// Where a member sits in its InstanceList, so that leaving costs no search.
struct InstanceListSlot {
    size_t ListIndex = 0;
};

// Every live instance of a drawing component, so that drawing need not search the scenes each frame.
// Members (deriving from InstanceListSlot) join on construction and leave on destruction. The list has
// no order; members carry their creation index for sorting.
template <class T>
class InstanceList {
public:
    static void Add(T* item) {
        auto& v = Items();
        static_cast<InstanceListSlot*>(item)->ListIndex = v.size();
        v.push_back(item);
    }
    static void Remove(T* item) {
        auto& v = Items();
        size_t i = static_cast<InstanceListSlot*>(item)->ListIndex;
        if (i >= v.size() || v[i] != item) return;
        v[i] = v.back();
        static_cast<InstanceListSlot*>(v[i])->ListIndex = i;
        v.pop_back();
    }
    static const std::vector<T*>& All() { return Items(); }

private:
    static std::vector<T*>& Items() {
        // Never destroyed: scenes still alive at exit are torn down by later static destructors, and
        // their members leave this list then.
        static auto* items = new std::vector<T*>();
        return *items;
    }
};

// Creation order shared by everything drawn: the tie-break between equal sorting orders.
inline uint64_t NextCreationIndex() {
    static uint64_t next = 0;
    return ++next;
}

}  // namespace eng
