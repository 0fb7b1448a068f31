#pragma once
#include <charconv>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace eng {

using Json = nlohmann::json;

// Malformed designer data: names the file and the field.
class AssetError : public std::runtime_error {
public:
    AssetError(const std::string& file, const std::string& field, const std::string& problem)
        : std::runtime_error(file + (field.empty() ? "" : ": field '" + field + "'") + ": " + problem),
          File(file),
          Field(field) {}
    // The same fault seen from the asset that names the broken one: the message gains the referring
    // file and field, while File and Field keep naming the fault itself.
    AssetError ReferredFrom(const std::string& file, const std::string& field) const {
        return AssetError(file + ": field '" + field + "': " + what(), File, Field, 0);
    }
    std::string File;
    std::string Field;

private:
    AssetError(const std::string& message, std::string file, std::string field, int)
        : std::runtime_error(message), File(std::move(file)), Field(std::move(field)) {}
};

class Assets;

// How far a designer point may lie from the origin: every point of a level, a map or a layout is well
// inside this (the largest cave is 200 cells), and Box2D and the renderer stay exact there.
inline constexpr float PointLimit = 1000;
// How far a part of an object (a muzzle, a hit box, a companion's place) may lie from the object, and
// how large it may be (an explosion's radius, a laser's width).
inline constexpr float OffsetLimit = 10;
// How far an object may see or reach (a detection range, a vision radius): a few rooms.
inline constexpr float SightLimit = 50;

// The range a designer number must lie in; the message of a value outside it states the range.
template <class T>
struct Bounds {
    T Min = std::numeric_limits<T>::lowest();
    T Max = std::numeric_limits<T>::max();
    bool MinExcluded = false;  // the value must lie above Min

    static Bounds AtLeast(T min) { return {min, std::numeric_limits<T>::max(), false}; }
    static Bounds Above(T min) { return {min, std::numeric_limits<T>::max(), true}; }
    static Bounds Within(T min, T max) { return {min, max, false}; }
    // Above `min` and at most `max`.
    static Bounds AboveAndAtMost(T min, T max) { return {min, max, true}; }
    // A chance: from 0 to 1.
    static Bounds Chance() { return {T(0), T(1), false}; }
    // From -limit to limit: a coordinate of a point or an offset.
    static Bounds Near(T limit) { return {-limit, limit, false}; }

    bool Contains(T v) const { return (MinExcluded ? v > Min : v >= Min) && v <= Max; }
    // "at least 0", "above 0", "from 0 to 1", "above 0 and at most 100".
    std::string Describe() const;
};

// Reads one asset's fields with checks; every error names the file and the field's path.
//
// A field read without a fallback is required: a file that lacks it fails naming the file and the
// field. Give a fallback only where the game has a value of its own that works without the designer
// (a sound's attack, a list that may be empty), never a placeholder (0 hit points, no scene, no theme).
// Every number a reader returns is finite; points and colours are bounded too (Vec2, ColorValue).
class AssetReader {
public:
    AssetReader(const Json& json, std::string file, std::string path = "")
        : _json(json), _file(std::move(file)), _path(std::move(path)) {}

    bool Has(const std::string& field) const { return _json.is_object() && _json.contains(field); }

    int Int(const std::string& field, std::optional<int> fallback = std::nullopt) const;
    // A number outside the bounds fails with the bounds in the message (the fallback is not checked).
    int Int(const std::string& field, Bounds<int> bounds, std::optional<int> fallback = std::nullopt) const;
    // Numbers beyond what a float holds (1e39) fail rather than turn into infinity.
    float Float(const std::string& field, std::optional<float> fallback = std::nullopt) const;
    float Float(const std::string& field, Bounds<float> bounds, std::optional<float> fallback = std::nullopt) const;
    bool Bool(const std::string& field, std::optional<bool> fallback = std::nullopt) const;
    std::string String(const std::string& field, std::optional<std::string> fallback = std::nullopt) const;
    // A point [x, y]; each coordinate within -PointLimit..PointLimit unless other bounds are given.
    Vector2 Vec2(const std::string& field, std::optional<Vector2> fallback = std::nullopt) const;
    Vector2 Vec2(const std::string& field, Bounds<float> each, std::optional<Vector2> fallback = std::nullopt) const;
    // [r, g, b(, a)] with components from 0 to 1, or "#RRGGBB(AA)".
    Color ColorValue(const std::string& field, std::optional<Color> fallback = std::nullopt) const;
    std::vector<int> IntArray(const std::string& field, bool required = false) const;
    std::vector<float> FloatArray(const std::string& field, bool required = false) const;
    // Each element within the bounds.
    std::vector<int> IntArray(const std::string& field, Bounds<int> bounds, bool required = false) const;
    std::vector<float> FloatArray(const std::string& field, Bounds<float> bounds, bool required = false) const;
    // Fails on `field` (or `failField`) unless the value lies within the bounds.
    template <class T>
    void Require(const std::string& field, T value, Bounds<T> bounds) const;
    std::vector<std::string> StringArray(const std::string& field, bool required = false) const;
    // An array of points, each an array [x, y] with its coordinates bounded as in Vec2.
    std::vector<Vector2> Vec2Array(const std::string& field, bool required = false) const;
    std::vector<Vector2> Vec2Array(const std::string& field, Bounds<float> each, bool required = false) const;
    // A nested object, read by a reader of its own path.
    AssetReader Child(const std::string& field) const;
    std::vector<AssetReader> Children(const std::string& field, bool required = false) const;
    // Another asset named by path in this field, shared through the registry.
    template <class T>
    T& Asset(const std::string& field) const;
    template <class T>
    T* OptionalAsset(const std::string& field) const;
    template <class T>
    std::vector<T*> AssetArray(const std::string& field, bool required = false) const;

    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const;
    const Json& Raw() const { return _json; }
    const std::string& File() const { return _file; }
    std::string FieldPath(const std::string& field) const { return _path.empty() ? field : _path + "." + field; }

private:
    const Json* Find(const std::string& field) const;
    // One number of a point or colour, `part` naming it in the message ("x", "alpha").
    float Component(const std::string& field, const Json& value, const char* part, Bounds<float> bounds) const;
    Vector2 Point(const std::string& field, const Json& value, Bounds<float> each) const;
    const Json& _json;
    std::string _file;
    std::string _path;
};

// The registry of data assets. Each asset file is read once; every reader gets the same instance,
// so live state kept in an asset is shared. A type T provides `static void Read(T&, const AssetReader&)`.
class Assets {
public:
    // The folder of designer data: $CAVEBOUND_ASSETS_DIR, else the source tree's assets/.
    static std::filesystem::path Root();
    static void SetRoot(std::filesystem::path root);
    static std::filesystem::path PathOf(const std::string& relative) { return Root() / relative; }
    // The stems of the files with `extension` directly in `folder` (relative to the root), sorted;
    // none for a missing folder.
    static std::vector<std::string> NamesIn(const std::string& folder, const std::string& extension = ".json");

    // `name` is relative to the root, with or without ".json". Throws AssetError on bad data.
    template <class T>
    static T& Get(const std::string& name);
    static const Json& LoadJson(const std::string& name);
    static std::string ReadText(const std::string& relative);
    static void Clear();

private:
    static std::string Normalize(const std::string& name);
    struct Entry {
        std::type_index type;
        std::shared_ptr<void> instance;
    };
    static std::map<std::string, Entry>& Cache();
};

template <class T>
T& Assets::Get(const std::string& rawName) {
    std::string name = Normalize(rawName);
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) {
        if (it->second.type != std::type_index(typeid(T)))
            throw AssetError(name, "", "asset already loaded as another type");
        return *static_cast<T*>(it->second.instance.get());
    }
    const Json& json = LoadJson(name);
    auto instance = std::make_shared<T>();
    // Registered before reading, so assets that name each other do not loop.
    cache.emplace(name, Entry{typeid(T), instance});
    try {
        T::Read(*instance, AssetReader(json, name));
    } catch (...) {
        cache.erase(name);
        throw;
    }
    return *instance;
}

// A number as a designer would write it: the shortest text that reads back as the same value.
template <class T>
std::string NumberText(T v) {
    char text[64];
    auto result = std::to_chars(text, text + sizeof text, v);
    return std::string(text, result.ptr);
}

template <class T>
std::string Bounds<T>::Describe() const {
    auto text = [](T v) { return NumberText(v); };
    const bool open = Max == std::numeric_limits<T>::max();
    if (MinExcluded) return open ? "above " + text(Min) : "above " + text(Min) + " and at most " + text(Max);
    if (Min == std::numeric_limits<T>::lowest()) return "at most " + text(Max);
    return open ? "at least " + text(Min) : "from " + text(Min) + " to " + text(Max);
}

template <class T>
void AssetReader::Require(const std::string& field, T value, Bounds<T> bounds) const {
    if (bounds.Contains(value)) return;
    Fail(field, "must be " + bounds.Describe() + ", not " + NumberText(value));
}

template <class T>
T& AssetReader::Asset(const std::string& field) const {
    std::string name = String(field);
    try {
        return Assets::Get<T>(name);
    } catch (const AssetError& e) {
        throw e.ReferredFrom(_file, FieldPath(field));
    } catch (const std::exception& e) {
        Fail(field, e.what());
    }
}

template <class T>
T* AssetReader::OptionalAsset(const std::string& field) const {
    if (!Has(field) || Find(field)->is_null()) return nullptr;
    return &Asset<T>(field);
}

template <class T>
std::vector<T*> AssetReader::AssetArray(const std::string& field, bool required) const {
    std::vector<T*> out;
    auto names = StringArray(field, required);
    for (size_t i = 0; i < names.size(); ++i) {
        try {
            out.push_back(&Assets::Get<T>(names[i]));
        } catch (const AssetError& e) {
            throw e.ReferredFrom(_file, FieldPath(field + "[" + std::to_string(i) + "]"));
        } catch (const std::exception& e) {
            Fail(field + "[" + std::to_string(i) + "]", e.what());
        }
    }
    return out;
}

}  // namespace eng
