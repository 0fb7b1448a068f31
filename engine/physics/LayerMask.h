#pragma once
#include <initializer_list>
#include <string>
#include <vector>

namespace eng {

// Layer masks and indices by name, over the current layer table.
class LayerMask {
public:
    // -1 for an unknown name.
    static int NameToLayer(const std::string& name);
    static std::string LayerToName(int layer);
    // The mask of the named layers; an unknown name logs an error and adds nothing.
    static int GetMask(std::initializer_list<std::string> names);
    static int GetMask(const std::vector<std::string>& names);
};

}  // namespace eng
