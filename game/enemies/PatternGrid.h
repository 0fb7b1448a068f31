#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The numbers of a bullet pattern: rows by columns, row-major.
struct PatternGrid {
    int Rows = 0;
    int Columns = 0;
    std::vector<float> Cells;

    float At(int row, int column) const { return Cells[static_cast<size_t>(row) * Columns + column]; }
    float& At(int row, int column) { return Cells[static_cast<size_t>(row) * Columns + column]; }
};

// Where a pattern text went wrong: the row (from 1) and what is wrong with it.
struct PatternFault {
    int Row = 0;
    std::string Problem;
};

struct PatternParse {
    // Sized from the text before any cell is read; cells after a fault stay 0.
    PatternGrid Grid;
    std::optional<PatternFault> Fault;
};

// Rows are the lines of the text (split at every line feed, nothing dropped); fields are split at
// every single space, and the first row's field count is the column count. Numbers always use "."
// as the decimal point, whatever the machine's locale, so a pattern reads the same everywhere.
PatternParse ParsePatternGrid(std::string_view text);

// One field as a number: surrounding white space and an exponent are fine; no digit grouping.
std::optional<float> ParsePatternNumber(std::string_view field);

}  // namespace game
