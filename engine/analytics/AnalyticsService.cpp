#include "engine/analytics/AnalyticsService.h"

#include <chrono>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"

namespace eng {
namespace {
std::shared_ptr<AnalyticsService>& Current() {
    static std::shared_ptr<AnalyticsService> service = std::make_shared<LocalAnalyticsService>();
    return service;
}
// 0 when events can be written: the folder exists (or can be made) and takes a file. Otherwise the
// reason is logged here, where it is known, and the status only says which of the two failed.
int ProbeFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder)) {
        Log::Error("analytics: the data folder " + folder.string() + " is not a folder and cannot be made" +
                   (ec ? " (" + ec.message() + ")" : std::string()) + "; events are not recorded");
        return 2;
    }
    if (auto problem = DataFolder::WriteProblem(folder)) {
        Log::Error("analytics: " + *problem + "; events are not recorded");
        return 3;
    }
    return 0;
}
}  // namespace

AnalyticsService& AnalyticsService::Instance() { return *Current(); }

void AnalyticsService::SetInstance(std::shared_ptr<AnalyticsService> service) {
    Current() = service ? std::move(service) : std::make_shared<LocalAnalyticsService>();
}

LocalAnalyticsService::~LocalAnalyticsService() { WaitForChecks(); }

void LocalAnalyticsService::CheckReadiness(std::function<void(int status)> done) {
    std::lock_guard lock(_mutex);
    _waiting.push_back(std::move(done));
    _folder = DataFolder::Path();  // read here: the main thread may change it
    if (_running) return;  // the running worker takes it on its next round
    // The last worker has ended (it cleared _running as its last step); it only needs joining.
    if (_worker.joinable()) _worker.join();
    _running = true;
    ++_threadsStarted;
    _worker = std::thread(&LocalAnalyticsService::RunChecks, this);
}

void LocalAnalyticsService::RunChecks() {
    for (;;) {
        std::vector<std::function<void(int status)>> listeners;
        std::filesystem::path folder;
        {
            std::lock_guard lock(_mutex);
            if (_waiting.empty()) {
                _running = false;
                return;
            }
            listeners.swap(_waiting);
            folder = _folder;
        }
        int status = ProbeFolder(folder);
        for (auto& done : listeners) {
            try {
                done(status);
            } catch (const std::exception& e) {
                // An exception leaving a thread ends the program; the check's listener must not do that.
                Log::Error(std::string("analytics readiness listener failed: ") + e.what());
            } catch (...) {
                Log::Error("analytics readiness listener failed");
            }
        }
    }
}

void LocalAnalyticsService::WaitForChecks() {
    std::thread worker;
    {
        std::lock_guard lock(_mutex);
        worker.swap(_worker);
    }
    if (worker.joinable()) worker.join();
}

int LocalAnalyticsService::ThreadsStarted() const {
    std::lock_guard lock(_mutex);
    return _threadsStarted;
}

void LocalAnalyticsService::RecordEvent(const std::string& name) {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    nlohmann::json line = {{"event", name},
                           {"time", std::chrono::duration_cast<std::chrono::milliseconds>(now).count()}};
    try {
        DataFolder::AppendLine(FileName, line.dump() + "\n");
    } catch (const std::exception& e) {
        Log::Error(std::string("cannot record analytics event: ") + e.what());
    }
}

}  // namespace eng
