#include "engine/core/Assets.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace eng {
namespace {
// A static inside a function is built on first use, so calls made while other files' globals are
// being initialized find it ready.
std::filesystem::path& RootOverride() {
    static std::filesystem::path root;
    return root;
}
// A map keeps its elements in place when others are added, which LoadJson relies on when it
// returns references.
std::map<std::string, Json>& JsonCache() {
    static std::map<std::string, Json> cache;
    return cache;
}
}  // namespace

std::vector<std::string> Assets::NamesIn(const std::string& folder, const std::string& extension) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(PathOf(folder), ec))
        if (entry.path().extension() == extension) names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The first source that is set wins: the path from SetRoot, then a non-empty environment variable,
// then the compiled-in default, then "assets" in the working directory.
std::filesystem::path Assets::Root() {
    if (!RootOverride().empty()) return RootOverride();
    if (const char* env = std::getenv("CAVEBOUND_ASSETS_DIR"); env && *env) return env;
#ifdef CAVEBOUND_DEFAULT_ASSETS
    return CAVEBOUND_DEFAULT_ASSETS;
#else
    return "assets";
#endif
}

void Assets::SetRoot(std::filesystem::path root) {
    // An empty path removes the override. The caches are keyed by relative name, so without the
    // Clear they would go on serving files of the previous root.
    RootOverride() = std::move(root);
    Clear();
}

// "weapons/Pistol" and "weapons/Pistol.json" become the same name and so share one cache entry.
std::string Assets::Normalize(const std::string& name) {
    if (name.size() >= 5 && name.ends_with(".json")) return name;
    return name + ".json";
}

std::map<std::string, Assets::Entry>& Assets::Cache() {
    static std::map<std::string, Entry> cache;
    return cache;
}

std::string Assets::ReadText(const std::string& relative) {
    // A pipe or a device in place of a file would block the start or never end.
    std::error_code ec;
    const auto status = std::filesystem::status(PathOf(relative), ec);
    if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        throw AssetError(relative, "", PathOf(relative).string() + " is not a regular file");
    std::ifstream in(PathOf(relative), std::ios::binary);
    if (!in) throw AssetError(relative, "", "cannot open " + PathOf(relative).string());
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

const Json& Assets::LoadJson(const std::string& rawName) {
    std::string name = Normalize(rawName);
    auto& cache = JsonCache();
    // A hit does not touch the disk, so an edited file is seen only after Clear.
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::string text = ReadText(name);
    // The last argument turns parser exceptions off; bad text yields a discarded value, which the
    // next line turns into an AssetError.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) throw AssetError(name, "", "not valid JSON");
    // Only parsed files get here, so a file that failed is read again on the next call. The
    // reference stays valid until Clear.
    return cache.emplace(name, std::move(json)).first->second;
}

// References returned earlier by LoadJson dangle after this call.
void Assets::Clear() {
    Cache().clear();
    JsonCache().clear();
}

// ---- AssetReader ----

namespace {
// Tests the value as a double before it is narrowed: 1e39 is a finite double but exceeds FLT_MAX,
// about 3.4e38.
bool FitsFloat(const Json& v) {
    double d = v.get<double>();
    return std::isfinite(d) && std::fabs(d) <= FLT_MAX;
}
// Unsigned values need their own test: 18446744073709551615 read as a signed long long would turn
// into -1 and pass.
bool FitsInt(const Json& v) {
    return v.is_number_unsigned() ? v.get<unsigned long long>() <= static_cast<unsigned long long>(INT_MAX)
                                  : (v.get<long long>() >= INT_MIN && v.get<long long>() <= INT_MAX);
}
}  // namespace

// Always throws. The getters depend on this, since they dereference the looked-up pointer right
// after a failed test.
void AssetReader::Fail(const std::string& field, const std::string& problem) const {
    throw AssetError(_file, FieldPath(field), problem);
}

// Returns null only for an absent field. A field written as JSON null counts as present, so it
// gets no fallback and fails the getter's type test.
const Json* AssetReader::Find(const std::string& field) const {
    if (!_json.is_object()) Fail(field, "the enclosing value is not an object");
    auto it = _json.find(field);
    return it == _json.end() ? nullptr : &*it;
}

int AssetReader::Int(const std::string& field, std::optional<int> fallback) const {
    const Json* v = Find(field);
    if (!v) {
        if (fallback) return *fallback;
        Fail(field, "missing (an integer is required)");
    }
    // A number written as 3.0 is stored as floating point and is refused here.
    if (!v->is_number_integer()) Fail(field, "expected an integer");
    // This must come before get<int>, which would narrow a large value without an error.
    if (!FitsInt(*v)) Fail(field, "integer out of range (from " + std::to_string(INT_MIN) + " to " + std::to_string(INT_MAX) + ")");
    return v->get<int>();
}

float AssetReader::Float(const std::string& field, std::optional<float> fallback) const {
    const Json* v = Find(field);
    if (!v) {
        if (fallback) return *fallback;
        Fail(field, "missing (a number is required)");
    }
    // Integers count as numbers too, so 3 is read as 3.0.
    if (!v->is_number()) Fail(field, "expected a number");
    if (!FitsFloat(*v)) Fail(field, "number out of range (at most " + NumberText(FLT_MAX) + " either way)");
    return v->get<float>();
}

float AssetReader::Float(const std::string& field, Bounds<float> bounds, std::optional<float> fallback) const {
    // The fallback is returned without a bounds test, so a default may lie outside the range
    // demanded of written values.
    if (!Has(field) && fallback) return *fallback;
    float value = Float(field);
    Require(field, value, bounds);
    return value;
}

int AssetReader::Int(const std::string& field, Bounds<int> bounds, std::optional<int> fallback) const {
    // As with floats, only a value present in the file is held to the bounds.
    if (!Has(field) && fallback) return *fallback;
    int value = Int(field);
    Require(field, value, bounds);
    return value;
}

std::vector<int> AssetReader::IntArray(const std::string& field, Bounds<int> bounds, bool required) const {
    // The whole array is read first, so a wrong type in the last element is reported before a
    // range error in the first.
    auto values = IntArray(field, required);
    for (size_t i = 0; i < values.size(); ++i) Require(field + "[" + std::to_string(i) + "]", values[i], bounds);
    return values;
}

std::vector<float> AssetReader::FloatArray(const std::string& field, Bounds<float> bounds, bool required) const {
    auto values = FloatArray(field, required);
    // The index goes into the reported name, counted from 0: the third element of "arpeggio" is
    // "arpeggio[2]".
    for (size_t i = 0; i < values.size(); ++i) Require(field + "[" + std::to_string(i) + "]", values[i], bounds);
    return values;
}

bool AssetReader::Bool(const std::string& field, std::optional<bool> fallback) const {
    const Json* v = Find(field);
    if (!v) {
        if (fallback) return *fallback;
        Fail(field, "missing (true or false is required)");
    }
    // Nothing is converted: 0, 1 and "true" are refused.
    if (!v->is_boolean()) Fail(field, "expected true or false");
    return v->get<bool>();
}

std::string AssetReader::String(const std::string& field, std::optional<std::string> fallback) const {
    const Json* v = Find(field);
    if (!v) {
        if (fallback) return *fallback;
        Fail(field, "missing (a string is required)");
    }
    // An empty string is still a string and passes.
    if (!v->is_string()) Fail(field, "expected a string");
    return v->get<std::string>();
}

float AssetReader::Component(const std::string& field, const Json& value, const char* part, Bounds<float> bounds) const {
    const double d = value.get<double>();
    if (!FitsFloat(value) || !bounds.Contains(static_cast<float>(d)))
        Fail(field, std::string(part) + " must be " + bounds.Describe() + ", not " + NumberText(d));
    return static_cast<float>(d);
}

Vector2 AssetReader::Point(const std::string& field, const Json& p, Bounds<float> each) const {
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) Fail(field, "expected an array [x, y]");
    return {Component(field, p[0], "x", each), Component(field, p[1], "y", each)};
}

Vector2 AssetReader::Vec2(const std::string& field, std::optional<Vector2> fallback) const {
    return Vec2(field, Bounds<float>::Near(PointLimit), fallback);
}

Vector2 AssetReader::Vec2(const std::string& field, Bounds<float> each, std::optional<Vector2> fallback) const {
    const Json* v = Find(field);
    if (!v) {
        if (fallback) return *fallback;
        Fail(field, "missing (an array [x, y] is required)");
    }
    return Point(field, *v, each);
}

Color AssetReader::ColorValue(const std::string& field, std::optional<Color> fallback) const {
    const Json* v = Find(field);
    if (!v) {
        if (fallback) return *fallback;
        Fail(field, "missing (a colour is required)");
    }
    if (v->is_string()) {
        // "#RRGGBB" or "#RRGGBBAA"
        std::string s = v->get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') Fail(field, "expected \"#RRGGBB\" or \"#RRGGBBAA\"");
        for (size_t i = 1; i < s.size(); ++i)
            if (!std::isxdigit(static_cast<unsigned char>(s[i]))) Fail(field, "bad hexadecimal digits in colour");
        auto byte = [&](size_t i) { return std::stoi(s.substr(i, 2), nullptr, 16) / 255.0f; };
        return {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
    }
    if (!v->is_array() || (v->size() != 3 && v->size() != 4)) Fail(field, "expected [r, g, b(, a)] or \"#RRGGBB\"");
    for (auto& c : *v)
        if (!c.is_number()) Fail(field, "colour components must be numbers");
    const Bounds<float> unit = Bounds<float>::Within(0, 1);
    return {Component(field, (*v)[0], "red", unit), Component(field, (*v)[1], "green", unit),
            Component(field, (*v)[2], "blue", unit), v->size() == 4 ? Component(field, (*v)[3], "alpha", unit) : 1.0f};
}

std::vector<int> AssetReader::IntArray(const std::string& field, bool required) const {
    const Json* v = Find(field);
    if (!v) {
        // "required" asks only that the field exists; an empty array satisfies it and returns the
        // same empty vector as an absent optional field.
        if (required) Fail(field, "missing (an array of integers is required)");
        return {};
    }
    if (!v->is_array()) Fail(field, "expected an array of integers");
    std::vector<int> out;
    for (size_t i = 0; i < v->size(); ++i) {
        if (!(*v)[i].is_number_integer()) Fail(field + "[" + std::to_string(i) + "]", "expected an integer");
        // The range is tested on the JSON value, before get<int> could narrow it.
        if (!FitsInt((*v)[i])) Fail(field + "[" + std::to_string(i) + "]", "integer out of range");
        out.push_back((*v)[i].get<int>());
    }
    return out;
}

std::vector<float> AssetReader::FloatArray(const std::string& field, bool required) const {
    const Json* v = Find(field);
    if (!v) {
        if (required) Fail(field, "missing (an array of numbers is required)");
        return {};
    }
    if (!v->is_array()) Fail(field, "expected an array of numbers");
    std::vector<float> out;
    for (size_t i = 0; i < v->size(); ++i) {
        if (!(*v)[i].is_number()) Fail(field + "[" + std::to_string(i) + "]", "expected a number");
        // Keeps a number too large for a float from being converted in the next line.
        if (!FitsFloat((*v)[i])) Fail(field + "[" + std::to_string(i) + "]", "number out of range");
        out.push_back((*v)[i].get<float>());
    }
    return out;
}

std::vector<Vector2> AssetReader::Vec2Array(const std::string& field, bool required) const {
    return Vec2Array(field, Bounds<float>::Near(PointLimit), required);
}

std::vector<Vector2> AssetReader::Vec2Array(const std::string& field, Bounds<float> each, bool required) const {
    const Json* v = Find(field);
    if (!v) {
        if (required) Fail(field, "missing (an array of points [x, y] is required)");
        return {};
    }
    if (!v->is_array()) Fail(field, "expected an array of points [x, y]");
    std::vector<Vector2> out;
    for (size_t i = 0; i < v->size(); ++i) out.push_back(Point(field + "[" + std::to_string(i) + "]", (*v)[i], each));
    return out;
}

std::vector<std::string> AssetReader::StringArray(const std::string& field, bool required) const {
    const Json* v = Find(field);
    if (!v) {
        if (required) Fail(field, "missing (an array of strings is required)");
        return {};
    }
    if (!v->is_array()) Fail(field, "expected an array of strings");
    std::vector<std::string> out;
    for (size_t i = 0; i < v->size(); ++i) {
        // One element of another type fails the whole array; nothing is skipped or converted.
        if (!(*v)[i].is_string()) Fail(field + "[" + std::to_string(i) + "]", "expected a string");
        out.push_back((*v)[i].get<std::string>());
    }
    return out;
}

AssetReader AssetReader::Child(const std::string& field) const {
    const Json* v = Find(field);
    if (!v) Fail(field, "missing (an object is required)");
    if (!v->is_object()) Fail(field, "expected an object");
    // The child starts from the full path of its own field, so an error deep inside still names
    // the route from the top of the file.
    return AssetReader(*v, _file, FieldPath(field));
}

std::vector<AssetReader> AssetReader::Children(const std::string& field, bool required) const {
    const Json* v = Find(field);
    if (!v) {
        if (required) Fail(field, "missing (an array of objects is required)");
        return {};
    }
    if (!v->is_array()) Fail(field, "expected an array of objects");
    std::vector<AssetReader> out;
    for (size_t i = 0; i < v->size(); ++i) {
        std::string path = FieldPath(field) + "[" + std::to_string(i) + "]";
        // The path is already complete, so the error is thrown directly; Fail would pass it
        // through FieldPath a second time.
        if (!(*v)[i].is_object()) throw AssetError(_file, path, "expected an object");
        // Each reader carries its index in its path, so errors found later name the element they
        // came from.
        out.emplace_back((*v)[i], _file, path);
    }
    return out;
}

}  // namespace eng
