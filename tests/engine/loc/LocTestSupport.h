/*
 * Scope guards for the localization tests: they change process-wide state, the locale variables or
 * the assets root, when built and put it back when destroyed. They have to be created before the
 * code that reads that state.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>

#include "engine/core/Assets.h"

// Sets the locale variables for one test and puts the old ones back after.
class LocaleEnv {
public:
    // An empty optional records that a variable was not set at all, which differs from set to
    // nothing. All of them are then cleared, so a test starts without a system language.
    LocaleEnv() {
        for (auto* name : Names()) {
            const char* v = std::getenv(name);
            _saved.push_back(v ? std::optional<std::string>(v) : std::nullopt);
            unsetenv(name);
        }
    }
    ~LocaleEnv() {
        for (size_t i = 0; i < Names().size(); ++i) {
            if (_saved[i]) setenv(Names()[i], _saved[i]->c_str(), 1);
            else unsetenv(Names()[i]);
        }
    }
    // The destructor restores the names in the list below; any other variable set here keeps its
    // new value.
    void Set(const char* name, const char* value) { setenv(name, value, 1); }

private:
    static const std::vector<const char*>& Names() {
        static const std::vector<const char*> names{"LC_ALL", "LC_MESSAGES", "LANG"};
        return names;
    }
    std::vector<std::optional<std::string>> _saved;
};

// An assets folder of the test's own.
class TempAssets {
public:
    TempAssets() : _old(eng::Assets::Root()) {
        _root = std::filesystem::temp_directory_path() / ("cavebound-loc-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(_root);
        eng::Assets::SetRoot(_root);
    }
    ~TempAssets() {
        eng::Assets::SetRoot(_old);
        // With an error code, a failed delete does not throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(_root, ec);
    }
    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((_root / relative).parent_path());
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // the assets are cleared and read again.
        std::ofstream(_root / relative, std::ios::binary) << text;
        eng::Assets::Clear();
    }

private:
    std::filesystem::path _root, _old;
};
