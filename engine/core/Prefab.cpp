/*
 * Keeps the named builders in one map, created on first use so that registration during static
 * initialisation finds it ready.
 */
#include "engine/core/Prefab.h"

#include <map>
#include <stdexcept>

namespace eng {
namespace {
std::map<std::string, Prefab>& Registry() {
    static std::map<std::string, Prefab> registry;
    return registry;
}
}  // namespace

void Prefabs::Register(const std::string& name, std::function<void(GameObject&)> build) {
    // Registering a name again replaces its builder in place; references from Get last until
    // Clear.
    Registry()[name] = Prefab{name, std::move(build)};
}

bool Prefabs::Has(const std::string& name) { return Registry().contains(name); }

const Prefab& Prefabs::Get(const std::string& name) {
    auto it = Registry().find(name);
    if (it == Registry().end()) throw std::runtime_error("unknown template \"" + name + "\"");
    return it->second;
}

void Prefabs::Clear() { Registry().clear(); }

}  // namespace eng
