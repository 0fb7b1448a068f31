#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace game {

// Saves records as JSON files of the data folder and loads them back. A record type T has
// `nlohmann::json ToJson() const` and `static std::optional<T> FromJson(const nlohmann::json&,
// std::string& problem)`, which checks the whole document before anything is taken from it.
class IDataService {
public:
    virtual ~IDataService() = default;

    // True only when the file was written and closed; a failure is logged and the old file stays.
    template <class T>
    bool SaveData(const std::string& relativePath, const T& data, bool encrypted) {
        return SaveJson(relativePath, data.ToJson(), encrypted);
    }
    // The record, or none when the file is missing or cannot be used (logged either way).
    template <class T>
    std::optional<T> LoadData(const std::string& relativePath, bool encrypted) {
        std::optional<nlohmann::json> json = LoadJson(relativePath, encrypted);
        if (!json) return std::nullopt;
        std::string problem;
        std::optional<T> record = T::FromJson(*json, problem);
        if (!record) ReportUnusable(relativePath, problem);
        return record;
    }

    // A file that was read but cannot be used: the error names it, the file stays on disk as it is,
    // and the next save of it moves it aside first so that nothing of it is lost.
    virtual void ReportUnusable(const std::string& relativePath, const std::string& problem) = 0;

protected:
    virtual bool SaveJson(const std::string& relativePath, const nlohmann::json& data, bool encrypted) = 0;
    virtual std::optional<nlohmann::json> LoadJson(const std::string& relativePath, bool encrypted) = 0;
};

}  // namespace game
