// A language file of the translations: any bytes either add a language or fail naming the file.
#include "engine/core/Assets.h"
#include "engine/loc/TranslationSource.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool rooted = [] {
        eng::Assets::SetRoot(fuzzsupport::Scratch() / "assets");
        return true;
    }();
    (void)rooted;
    fuzzsupport::WriteFile(eng::Assets::PathOf("localization/xx.json"), fuzzsupport::Text(data, size));
    eng::Assets::Clear();  // the parsed text of the last input goes
    try {
        eng::TranslationSource source;
        source.LoadFile("localization/xx.json");
        for (const std::string& language : source.Languages()) source.Find(language, "Play");
    } catch (const eng::AssetError&) {
    }
    return 0;
}
