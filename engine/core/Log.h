#pragma once
#include <functional>
#include <string>

namespace eng {

enum class LogLevel { Info, Warning, Error };

// The game's log. Info goes to standard output, warnings and errors to standard error.
// Tests can add a listener to see what was logged.
class Log {
public:
    using Listener = std::function<void(LogLevel, const std::string&)>;

    static void Info(const std::string& message);
    static void Warning(const std::string& message);
    static void Error(const std::string& message);
    static void Write(LogLevel level, const std::string& message);

    // Returns an id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    // Silences the standard streams (the listeners still hear everything).
    static void SetQuiet(bool quiet);
};

}  // namespace eng
