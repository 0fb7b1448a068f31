#pragma once
#include <string>
#include <vector>

namespace eng {

// A shared library opened while the program runs rather than linked to it, for parts only some runs
// need: runs that never use them do not pay for loading them and everything they pull in.
// Libraries stay open for the program's life.
class SharedLibrary {
public:
    // Opens the first of `names` that loads; null, with `error` naming them, when none does.
    static void* Open(const std::vector<std::string>& names, std::string& error);

    // Points `function` at the library's symbol `name`; false, with `error` naming it, when missing.
    template <class F>
    static bool Bind(void* library, const char* name, F& function, std::string& error) {
        function = reinterpret_cast<F>(Symbol(library, name));
        if (function) return true;
        error = std::string("the library has no ") + name;
        return false;
    }

private:
    static void* Symbol(void* library, const char* name);
};

}  // namespace eng
