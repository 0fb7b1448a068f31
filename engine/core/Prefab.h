#pragma once
#include <functional>
#include <string>

namespace eng {

class GameObject;

// A template: a named builder that fills a fresh root object (and its children) with components.
struct Prefab {
    std::string Name;
    std::function<void(GameObject&)> Build;
    explicit operator bool() const { return static_cast<bool>(Build); }
};

// Templates by name, for data assets that name the template they use.
class Prefabs {
public:
    static void Register(const std::string& name, std::function<void(GameObject&)> build);
    static bool Has(const std::string& name);
    // Throws std::runtime_error naming the template when it is unknown.
    static const Prefab& Get(const std::string& name);
    static void Clear();
};

}  // namespace eng
