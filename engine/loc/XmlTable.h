#pragma once
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

// A table file that could not be read; the message names the file (and the line, when known).
class XmlTableError : public std::runtime_error {
public:
    XmlTableError(const std::string& file, int line, const std::string& problem)
        : std::runtime_error(Describe(file, line, problem)), File(file), Line(line) {}
    std::string File;
    int Line;

private:
    static std::string Describe(const std::string& file, int line, const std::string& problem) {
        std::string where = file;
        if (line > 0) {
            where += ':';
            where += std::to_string(line);
        }
        return where + ": " + problem;
    }
};

// A table of rows from XML: a top element holding one element per row (any name) with a key
// attribute, and in each row a columns element whose child elements are the row's cells in order,
// each cell being all the text inside it:
//   <Keys><Row Name="Play"><Translates><En>Play</En><Ru>Играть</Ru></Translates></Row></Keys>
// Comments and other non-element nodes are skipped at every level. A key given twice keeps the
// later row's cells.
class XmlTable {
public:
    struct Format {
        std::string Root = "Keys";
        std::string KeyAttribute = "Name";
        std::string Columns = "Translates";
    };

    // Elements nest at most this deep (a table needs four levels; markup inside a cell a few more).
    static constexpr int MaxDepth = 64;

    // Throws XmlTableError naming `file` on malformed XML, elements nested deeper than MaxDepth, a
    // missing top element, or a row without a key attribute or a columns element.
    static XmlTable Parse(const std::string& text, const std::string& file, const Format& format);
    static XmlTable Parse(const std::string& text, const std::string& file) { return Parse(text, file, Format{}); }
    // A text asset, relative to the assets root.
    static XmlTable Load(const std::string& relative, const Format& format);
    static XmlTable Load(const std::string& relative) { return Load(relative, Format{}); }

    const std::vector<std::string>* Find(const std::string& key) const;
    // The cell, or null when the key or the column is not there.
    const std::string* Cell(const std::string& key, size_t column) const;
    // Keys in the order they first appear.
    const std::vector<std::string>& Keys() const { return _keys; }
    size_t Size() const { return _keys.size(); }

private:
    std::vector<std::string> _keys;
    std::unordered_map<std::string, std::vector<std::string>> _rows;
};

}  // namespace eng
