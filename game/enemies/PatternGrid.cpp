/*
 * Turns the text of a bullet pattern into a grid of floats, or reports the first fault in it. The
 * text is cut into views at line feeds and then at spaces, the first line fixes the width, and the
 * grid fills row by row. A fault ends the parse at once and leaves a full-sized but partly filled
 * grid, so Fault has to be looked at before the cells are used.
 */
#include "game/enemies/PatternGrid.h"

#include <charconv>
#include <cmath>

namespace game {

namespace {

// Gives at least one part: an empty text yields one empty part, and "1  2" with two spaces yields
// "1", "" and "2". The parts are views, valid only as long as the text they were cut from.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// What a field looks like in a message: control characters spelled out.
std::string Shown(std::string_view field) {
    std::string out;
    for (char c : field) {
        if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else out += c;
    }
    return out;
}

}  // namespace

std::optional<float> ParsePatternNumber(std::string_view field) {
    std::string_view s = Trim(field);
    // A leading plus is a sign like the minus that from_chars takes; one sign only.
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        // from_chars takes a minus by itself, so without this check "+-5" would pass as -5.
        if (!s.empty() && s.front() == '-') return std::nullopt;
    }
    if (s.empty()) return std::nullopt;
    float value = 0;
    // from_chars never looks at the locale.
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    // The end check refuses leftovers: in "1,5" parsing stops at the comma after the 1. The finite
    // check is needed because from_chars also accepts "inf" and "nan".
    if (error != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

PatternParse ParsePatternGrid(std::string_view text) {
    PatternParse result;
    const std::vector<std::string_view> lines = Split(text, '\n');
    // Even an empty text has a first line, with one empty field, so front() is valid and the fault
    // comes from row 1.
    const int columns = static_cast<int>(Split(lines.front(), ' ').size());
    result.Grid.Rows = static_cast<int>(lines.size());
    result.Grid.Columns = columns;
    result.Grid.Cells.assign(static_cast<size_t>(result.Grid.Rows) * columns, 0.0f);

    for (int row = 0; row < result.Grid.Rows; ++row) {
        const std::vector<std::string_view> fields = Split(lines[row], ' ');
        const int rowNumber = row + 1;
        // This also catches the empty last line that a closing line feed leaves when the pattern
        // has several columns; with one column the empty-field check below catches it.
        if (static_cast<int>(fields.size()) < columns) {
            result.Fault = PatternFault{rowNumber, "has " + std::to_string(fields.size()) + " fields, but the first row has " +
                                                       std::to_string(columns)};
            return result;
        }
        for (int column = 0; column < columns; ++column) {
            const std::string_view field = fields[column];
            if (Trim(field).empty()) {
                result.Fault = PatternFault{rowNumber, "field " + std::to_string(column + 1) + " is empty"};
                return result;
            }
            const std::optional<float> value = ParsePatternNumber(field);
            if (!value) {
                result.Fault = PatternFault{rowNumber, "field " + std::to_string(column + 1) + " \"" + Shown(field) +
                                                           "\" is not a number (use \".\" as the decimal point)"};
                return result;
            }
            result.Grid.At(row, column) = *value;
        }
    }
    return result;
}

}  // namespace game
