/*
 * Loads, checks and answers questions about the table of physics layers. Parsing validates the
 * names first, because the collision rows and query exclusions refer to layers by name and are
 * turned into bit masks by index. The finished table sits in one shared slot that is filled on
 * first use and replaced on a new load.
 */
#include "engine/physics/PhysicsLayers.h"

#include <memory>

namespace eng {
namespace {
// Being local to the function, the slot is built at the first call, whatever order static objects
// start in.
std::unique_ptr<PhysicsLayers>& Table() {
    static std::unique_ptr<PhysicsLayers> table;
    return table;
}
}  // namespace

const PhysicsLayers& PhysicsLayers::Current() {
    if (!Table()) Load();
    return *Table();
}

void PhysicsLayers::Load() {
    const Json& json = Assets::LoadJson(File);
    // Parse finishes before the slot changes, so a file that throws leaves the earlier table in
    // use. A successful reload destroys that table, along with references handed out by Current.
    Table() = std::make_unique<PhysicsLayers>(Parse(json, File));
}

PhysicsLayers PhysicsLayers::Parse(const Json& json, const std::string& file) {
    AssetReader reader(json, file);
    PhysicsLayers t;
    t._names = reader.StringArray("Layers", true);
    if (t._names.empty()) reader.Fail("Layers", "at least the first layer must be named");
    if (static_cast<int>(t._names.size()) > MaxLayers)
        reader.Fail("Layers", "at most " + std::to_string(MaxLayers) + " layers, found " +
                                  std::to_string(t._names.size()));
    for (size_t i = 0; i < t._names.size(); ++i) {
        if (t._names[i].empty()) reader.Fail("Layers[" + std::to_string(i) + "]", "empty layer name");
        // Compared with the earlier names only, which still covers each pair once. NameToLayer
        // returns the first match, so a second layer of the same name could not be reached.
        for (size_t k = 0; k < i; ++k)
            if (t._names[k] == t._names[i])
                reader.Fail("Layers[" + std::to_string(i) + "]", "layer \"" + t._names[i] + "\" named twice");
    }

    // One bit per named layer: three names give (1 << 3) - 1 = 7. The shift is done in 32 bits, so
    // sixteen names give 0xFFFF.
    uint16_t named = static_cast<uint16_t>((1u << t._names.size()) - 1u);
    auto layerOf = [&](const std::string& field, const std::string& name) {
        int layer = t.NameToLayer(name);
        if (layer < 0) reader.Fail(field, "unknown layer \"" + name + "\"");
        return layer;
    };

    if (reader.Has("Collisions")) {
        AssetReader rows = reader.Child("Collisions");
        for (auto it = rows.Raw().begin(); it != rows.Raw().end(); ++it) {
            std::string field = "Collisions." + it.key();
            int a = layerOf(field, it.key());
            auto others = rows.StringArray(it.key(), true);
            for (size_t i = 0; i < others.size(); ++i) {
                if (others[i] == "*") {
                    // The star fills the layer's own row with the named layers, itself included,
                    // and then its column in the other rows to keep the matrix symmetric.
                    t._matrix[a] |= named;
                    for (size_t b = 0; b < t._names.size(); ++b) t._matrix[b] |= static_cast<uint16_t>(1u << a);
                    continue;
                }
                int b = layerOf(field + "[" + std::to_string(i) + "]", others[i]);
                t._matrix[a] |= static_cast<uint16_t>(1u << b);
                t._matrix[b] |= static_cast<uint16_t>(1u << a);
            }
        }
    }

    // Starts with every bit set, unnamed layers too. Excluding layer 2 clears bit 4 and leaves
    // 0xFFFB.
    t._defaultQueryMask = AllLayers;
    auto excludes = reader.StringArray("DefaultQueryExcludes");
    for (size_t i = 0; i < excludes.size(); ++i)
        t._defaultQueryMask &= ~(1 << layerOf("DefaultQueryExcludes[" + std::to_string(i) + "]", excludes[i]));
    return t;
}

int PhysicsLayers::NameToLayer(const std::string& name) const {
    for (size_t i = 0; i < _names.size(); ++i)
        if (_names[i] == name) return static_cast<int>(i);
    return -1;
}

std::string PhysicsLayers::LayerToName(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(_names.size())) return "";
    return _names[layer];
}

uint16_t PhysicsLayers::CollisionMask(int layer) const {
    // The limit is the table's size rather than the number of names; an index without a name has
    // an empty row.
    if (layer < 0 || layer >= MaxLayers) return 0;
    return _matrix[layer];
}

bool PhysicsLayers::Collides(int a, int b) const {
    // Checked before the shift, which is undefined for a negative count; CollisionMask checks a.
    if (b < 0 || b >= MaxLayers) return false;
    return (CollisionMask(a) >> b) & 1u;
}

}  // namespace eng
