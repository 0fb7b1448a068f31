#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace eng {

// The analytics service: an asynchronous readiness check, then events by name, no parameters.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    // Runs the check off the main thread; `done` receives the status (0 = ready) on that thread.
    virtual void CheckReadiness(std::function<void(int status)> done) = 0;
    virtual void RecordEvent(const std::string& name) = 0;

    // The service the game talks to; a LocalAnalyticsService unless replaced (tests).
    static AnalyticsService& Instance();
    static void SetInstance(std::shared_ptr<AnalyticsService> service);
};

// Writes each event as one JSON line to "analytics.jsonl" in the data folder. Its readiness check
// confirms the data folder can be written: 0, else 2 when it cannot be made, 3 when it takes no file.
//
// One check runs at a time, on one worker thread that ends with it: a check asked for while one
// runs waits for the next round of that worker instead of starting a thread of its own.
class LocalAnalyticsService final : public AnalyticsService {
public:
    ~LocalAnalyticsService() override;
    void CheckReadiness(std::function<void(int status)> done) override;
    void RecordEvent(const std::string& name) override;
    // Waits for every check asked for so far (program exit, tests).
    void WaitForChecks();
    // Worker threads started so far (tests).
    int ThreadsStarted() const;

    static constexpr const char* FileName = "analytics.jsonl";

private:
    void RunChecks();

    mutable std::mutex _mutex;
    std::vector<std::function<void(int status)>> _waiting;
    std::filesystem::path _folder;  // of the latest request
    bool _running = false;
    int _threadsStarted = 0;
    std::thread _worker;
};

}  // namespace eng
