#pragma once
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
class LocalAnalyticsService final : public AnalyticsService {
public:
    ~LocalAnalyticsService() override;
    void CheckReadiness(std::function<void(int status)> done) override;
    void RecordEvent(const std::string& name) override;
    // Waits for every check started so far (program exit, tests).
    void WaitForChecks();

    static constexpr const char* FileName = "analytics.jsonl";

private:
    std::mutex _mutex;
    std::vector<std::thread> _workers;
};

}  // namespace eng
