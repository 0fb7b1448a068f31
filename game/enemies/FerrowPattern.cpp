#include "game/enemies/FerrowPattern.h"

#include <algorithm>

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
    if (!text.empty() && text.back() == '\r') text.pop_back();
    // The grid is sized from its rows and its first row's fields before any cell is read.
    const size_t rows = static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    const std::string_view first = std::string_view(text).substr(0, text.find('\n'));
    const size_t columns = static_cast<size_t>(std::count(first.begin(), first.end(), ' ')) + 1;
    if (rows * columns > MaxCells)
        reader.Fail("_patternFile", file + ": a grid of " + std::to_string(rows) + " rows and " + std::to_string(columns) +
                                        " columns; a pattern has at most " + std::to_string(MaxCells) + " cells");
    pattern._pattern = std::move(text);
    pattern.Source = file;
    pattern._bulletsDistance = reader.Float("_bulletsDistance", eng::Bounds<float>::Near(eng::OffsetLimit), 0.0f);
    pattern._bulletSpeedMultiplayer = reader.Float("_bulletSpeedMultiplayer", eng::Bounds<float>::Within(0, 100), 0.0f);
    const PatternParse parse = ParsePatternGrid(pattern._pattern);
    if (parse.Fault)
        reader.Fail("_patternFile", file + ": row " + std::to_string(parse.Fault->Row) + " " + parse.Fault->Problem);
    // A cell is how far ahead of the gun its bullet starts.
    const auto reach = eng::Bounds<float>::Near(eng::OffsetLimit);
    for (int r = 0; r < parse.Grid.Rows; ++r)
        for (int c = 0; c < parse.Grid.Columns; ++c)
            if (!reach.Contains(parse.Grid.At(r, c)))
                reader.Fail("_patternFile", file + ": row " + std::to_string(r + 1) + " field " + std::to_string(c + 1) +
                                                " must be " + reach.Describe() + ", not " +
                                                eng::NumberText(parse.Grid.At(r, c)));
    pattern._bulletsArray = parse.Grid;
}

}  // namespace game
