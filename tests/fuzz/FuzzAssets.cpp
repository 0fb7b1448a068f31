// The asset reader: any bytes of a data file either read or fail with an AssetError naming the file.
// Every member of the object is read as every kind of field, nested objects too, and the same bytes
// are read as a clips file (whose songs are bounded in length).
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Assets.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

template <class F>
void Quietly(F&& read) {
    try {
        read();
    } catch (const eng::AssetError&) {
    }
}

void ReadEveryWay(const eng::AssetReader& r, int depth) {
    if (!r.Raw().is_object() || depth > 4) return;
    for (const auto& item : r.Raw().items()) {
        const std::string field = item.key();
        Quietly([&] { r.Int(field); });
        Quietly([&] { r.Int(field, eng::Bounds<int>::AtLeast(0)); });
        Quietly([&] { r.Float(field); });
        Quietly([&] { r.Float(field, eng::Bounds<float>::Chance()); });
        Quietly([&] { r.Bool(field); });
        Quietly([&] { r.String(field); });
        Quietly([&] { r.Vec2(field); });
        Quietly([&] { r.Vec2(field, eng::Bounds<float>::Near(eng::OffsetLimit)); });
        Quietly([&] { r.ColorValue(field); });
        Quietly([&] { r.IntArray(field, true); });
        Quietly([&] { r.FloatArray(field, eng::Bounds<float>::Above(0), true); });
        Quietly([&] { r.StringArray(field, true); });
        Quietly([&] { r.Vec2Array(field, true); });
        Quietly([&] { ReadEveryWay(r.Child(field), depth + 1); });
        Quietly([&] {
            for (const eng::AssetReader& child : r.Children(field, true)) ReadEveryWay(child, depth + 1);
        });
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool rooted = [] {
        eng::Assets::SetRoot(fuzzsupport::Scratch() / "assets");
        return true;
    }();
    (void)rooted;
    fuzzsupport::WriteFile(eng::Assets::PathOf("fuzz/data.json"), fuzzsupport::Text(data, size));
    eng::Assets::Clear();
    Quietly([] { ReadEveryWay(eng::AssetReader(eng::Assets::LoadJson("fuzz/data"), "fuzz/data.json"), 0); });
    Quietly([] { eng::ClipLibrary().LoadFile("fuzz/data.json"); });
    return 0;
}
