/*
 * Sends each message to the standard streams and then to the listeners, with one mutex guarding
 * the listener list, the id counter and the quiet flag.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace eng {
namespace {
struct LogState {
    std::mutex mutex;  // the analytics worker may log an error
    std::vector<std::pair<int, Log::Listener>> listeners;
    int nextId = 1;
    bool quiet = false;
};
LogState& State() {
    static LogState state;
    return state;
}
}  // namespace

void Log::Info(const std::string& message) { Write(LogLevel::Info, message); }
void Log::Warning(const std::string& message) { Write(LogLevel::Warning, message); }
void Log::Error(const std::string& message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, const std::string& message) {
    auto& s = State();
    std::vector<Listener> listeners;
    {
        std::lock_guard lock(s.mutex);
        if (!s.quiet) {
            if (level == LogLevel::Info) {
                std::fprintf(stdout, "%s\n", message.c_str());
                std::fflush(stdout);
            } else {
                std::fprintf(stderr, "%s: %s\n", level == LogLevel::Warning ? "warning" : "error", message.c_str());
            }
        }
        // Listeners are copied under the lock and called after it is released. The mutex is not
        // recursive, so a listener that logs or removes itself would otherwise deadlock. A
        // listener removed during a write may still get that message.
        for (auto& [id, l] : s.listeners) listeners.push_back(l);
    }
    for (auto& l : listeners) l(level, message);
}

int Log::AddListener(Listener listener) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.listeners.emplace_back(s.nextId, std::move(listener));
    // Ids only count up, so a stale id cannot remove a later listener; an unknown id removes
    // nothing.
    return s.nextId++;
}

void Log::RemoveListener(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.listeners, [id](auto& p) { return p.first == id; });
}

void Log::SetQuiet(bool quiet) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.quiet = quiet;
}

}  // namespace eng
