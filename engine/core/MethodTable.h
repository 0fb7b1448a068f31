#pragma once
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <utility>

namespace eng {

class Component;

class MethodTableBase {
public:
    virtual ~MethodTableBase() = default;
    virtual bool Has(const std::string& name) const = 0;
    // Calls the method on `target`; false when the name is unknown.
    virtual bool Call(Component& target, const std::string& name) const = 0;
};

// A fixed table of name -> member function for the methods a class lets data call by name.
template <class T>
class MethodTable final : public MethodTableBase {
public:
    using Method = void (T::*)();
    MethodTable(std::initializer_list<std::pair<const std::string, Method>> methods) : _methods(methods) {}
    // From a list built elsewhere (a class's own table of named methods with more to say about each).
    template <class It>
    MethodTable(It first, It last) : _methods(first, last) {}

    bool Has(const std::string& name) const override { return _methods.contains(name); }
    bool Call(Component& target, const std::string& name) const override {
        auto it = _methods.find(name);
        if (it == _methods.end()) return false;
        (static_cast<T&>(target).*(it->second))();
        return true;
    }

private:
    std::unordered_map<std::string, Method> _methods;
};

}  // namespace eng
