/*
 * Opens shared libraries at run time with dlopen and looks up their symbols with dlsym, gathering
 * the reason for each failed name into one error text.
 */
#include "engine/core/SharedLibrary.h"

#include <dlfcn.h>

namespace eng {

void* SharedLibrary::Open(const std::vector<std::string>& names, std::string& error) {
    std::string tried;
    for (const std::string& name : names) {
        if (void* library = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL)) return library;
        // dlerror clears its message when read, so it is called once per failure.
        const char* why = dlerror();
        tried += (tried.empty() ? "" : "; ") + (why ? std::string(why) : name);
    }
    error = "cannot load " + (names.empty() ? std::string("a library") : names.front()) + " (" + tried + ")";
    return nullptr;
}

void* SharedLibrary::Symbol(void* library, const char* name) { return library ? dlsym(library, name) : nullptr; }

}  // namespace eng
