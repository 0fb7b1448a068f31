#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Assets.h"

namespace eng {

// The named physics layers and which of them touch each other, read from
// assets/config/physics_layers.json:
//   "Layers": names by index (at most 16), "Collisions": { layer: [layers it touches] or ["*"] }
//   (the matrix is symmetric: one side naming the other is enough), "DefaultQueryExcludes": layers
//   that rays and overlaps without an explicit mask skip.
class PhysicsLayers {
public:
    static constexpr int MaxLayers = 16;
    static constexpr int AllLayers = 0xFFFF;
    static constexpr const char* File = "config/physics_layers.json";

    // The table in use; read from the assets on first use. Throws AssetError on a bad file.
    static const PhysicsLayers& Current();
    // Reads the file now, so a bad one stops the start with the file and field named.
    static void Load();
    // Parses a table; throws AssetError naming `file` and the field.
    static PhysicsLayers Parse(const Json& json, const std::string& file);

    // -1 for an unknown name.
    int NameToLayer(const std::string& name) const;
    // "" for an unnamed layer.
    std::string LayerToName(int layer) const;
    int LayerCount() const { return static_cast<int>(_names.size()); }
    // The layers `layer` touches, as a mask; 0 outside 0..15.
    uint16_t CollisionMask(int layer) const;
    bool Collides(int a, int b) const;
    // Every layer but the excluded ones: what a query without a mask looks at.
    int DefaultQueryMask() const { return _defaultQueryMask; }

private:
    std::vector<std::string> _names;
    std::array<uint16_t, MaxLayers> _matrix{};
    int _defaultQueryMask = AllLayers;
};

}  // namespace eng
