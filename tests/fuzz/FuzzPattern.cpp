// The bullet-pattern grid text: any text gives a grid of its first row's width with finite cells, and at
// most one fault.
#include <cmath>
#include <cstdlib>

#include "game/enemies/PatternGrid.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const game::PatternParse parse = game::ParsePatternGrid(fuzzsupport::Text(data, size));
    if (parse.Grid.Cells.size() != static_cast<size_t>(parse.Grid.Rows) * parse.Grid.Columns) std::abort();
    for (float cell : parse.Grid.Cells)
        if (!std::isfinite(cell)) std::abort();
    return 0;
}
