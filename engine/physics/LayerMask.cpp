/*
 * Answers name and index lookups from the current layer table, which the first call may have to
 * load, and combines named layers into bit masks.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/Log.h"
#include "engine/physics/PhysicsLayers.h"

namespace eng {

int LayerMask::NameToLayer(const std::string& name) { return PhysicsLayers::Current().NameToLayer(name); }

std::string LayerMask::LayerToName(int layer) { return PhysicsLayers::Current().LayerToName(layer); }

int LayerMask::GetMask(std::initializer_list<std::string> names) {
    return GetMask(std::vector<std::string>(names));
}

int LayerMask::GetMask(const std::vector<std::string>& names) {
    int mask = 0;
    for (auto& name : names) {
        int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Error("no physics layer is named \"" + name + "\"");
            continue;
        }
        // Layers 0 and 3 give 1 | 8 = 9; a name given twice sets the same bit again.
        mask |= 1 << layer;
    }
    return mask;
}

}  // namespace eng
