/*
 * Parses a pattern's text into the grid that shotguns fire from. Read loads and checks the text
 * once as an asset, where a fault is fatal; InitArray parses the kept text again later and only
 * logs a fault.
 */
#include "game/enemies/FerrowPattern.h"

#include "engine/core/Log.h"

namespace game {

bool FerrowPattern::InitArray() {
    PatternParse parse = ParsePatternGrid(_pattern);
    _bulletsArray = std::move(parse.Grid);
    if (!parse.Fault) return true;
    eng::Log::Error("bullet pattern " + (Source.empty() ? std::string("(unnamed)") : Source) + ": row " +
                    std::to_string(parse.Fault->Row) + " " + parse.Fault->Problem);
    return false;
}

void FerrowPattern::Read(FerrowPattern& pattern, const eng::AssetReader& reader) {
    const std::string file = reader.String("_patternFile");
    std::string text;
    try {
        text = eng::Assets::ReadText(file);
    } catch (const std::exception& e) {
        reader.Fail("_patternFile", std::string("cannot read the grid: ") + e.what());
    }
    // The file's own final line ending is not a row of the grid.
    if (!text.empty() && text.back() == '\n') text.pop_back();
    // Runs after the newline is gone, so a Windows ending is removed whole: "1 0\r\n" becomes "1
    // 0". Only one ending is taken off; a further blank line stays in the text.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    pattern._pattern = std::move(text);
    pattern.Source = file;
    pattern._bulletsDistance = reader.Float("_bulletsDistance", 0.0f);
    pattern._bulletSpeedMultiplayer = reader.Float("_bulletSpeedMultiplayer", 0.0f);
    const PatternParse parse = ParsePatternGrid(pattern._pattern);
    if (parse.Fault)
        reader.Fail("_patternFile", file + ": row " + std::to_string(parse.Fault->Row) + " " + parse.Fault->Problem);
    pattern._bulletsArray = parse.Grid;
}

}  // namespace game
