#include "engine/loc/XmlTable.h"

#include <pugixml.hpp>

#include <algorithm>

#include "engine/core/Assets.h"

namespace eng {
namespace {
int LineAt(const std::string& text, ptrdiff_t offset) {
    if (offset < 0) return 0;
    size_t end = std::min(static_cast<size_t>(offset), text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<ptrdiff_t>(end), '\n'));
}

// Walks the whole document without recursion and fails at the first element nested deeper than the
// table's format allows, so the readers below may recurse.
void CheckDepth(const pugi::xml_document& doc, const std::string& text, const std::string& file) {
    int depth = 0;
    pugi::xml_node node = doc.first_child();
    while (node) {
        if (node.type() == pugi::node_element && depth + 1 > XmlTable::MaxDepth)
            throw XmlTableError(file, LineAt(text, node.offset_debug()),
                                "elements nested deeper than " + std::to_string(XmlTable::MaxDepth) + " levels");
        if (node.first_child()) {
            node = node.first_child();
            ++depth;
            continue;
        }
        while (node && !node.next_sibling()) {
            node = node.parent();
            --depth;
            if (node == doc) return;
        }
        if (node) node = node.next_sibling();
    }
}

// All the text inside a node, tags removed.
void AppendInnerText(const pugi::xml_node& node, std::string& out) {
    // Recursion keeps document order, so "Play " followed by a bold "now" gives "Play now".
    for (auto child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            out += child.value();
        else if (child.type() == pugi::node_element)
            AppendInnerText(child, out);
    }
}
}  // namespace

XmlTable XmlTable::Parse(const std::string& text, const std::string& file, const Format& format) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) {
        throw XmlTableError(file, LineAt(text, parsed.offset),
                            std::string("malformed XML: ") + parsed.description());
    }
    CheckDepth(doc, text, file);
    pugi::xml_node root = doc.child(format.Root.c_str());
    if (!root) throw XmlTableError(file, 0, "no <" + format.Root + "> element at the top of the document");

    XmlTable table;
    for (auto row : root.children()) {
        if (row.type() != pugi::node_element) continue;
        const int line = LineAt(text, row.offset_debug());
        pugi::xml_attribute key = row.attribute(format.KeyAttribute.c_str());
        if (!key)
            throw XmlTableError(file, line, "row <" + std::string(row.name()) + "> has no '" + format.KeyAttribute +
                                                "' attribute");
        pugi::xml_node columns = row.child(format.Columns.c_str());
        if (!columns)
            throw XmlTableError(file, line, "row '" + std::string(key.value()) + "' has no <" + format.Columns +
                                                "> element");
        std::vector<std::string> cells;
        for (auto cell : columns.children()) {
            // A comment between cells must not shift the columns after it.
            if (cell.type() != pugi::node_element) continue;
            std::string value;
            AppendInnerText(cell, value);
            cells.push_back(std::move(value));
        }
        auto [it, added] = table._rows.insert_or_assign(key.value(), std::move(cells));
        if (added) table._keys.push_back(it->first);
    }
    return table;
}

XmlTable XmlTable::Load(const std::string& relative, const Format& format) {
    std::string text;
    try {
        text = Assets::ReadText(relative);
    } catch (const AssetError&) {
        throw XmlTableError(relative, 0, "cannot open " + Assets::PathOf(relative).string());
    }
    return Parse(text, relative, format);
}

const std::vector<std::string>* XmlTable::Find(const std::string& key) const {
    auto it = _rows.find(key);
    return it == _rows.end() ? nullptr : &it->second;
}

const std::string* XmlTable::Cell(const std::string& key, size_t column) const {
    const auto* row = Find(key);
    // Rows may differ in length, so the column is checked against this row's own size.
    if (!row || column >= row->size()) return nullptr;
    return &(*row)[column];
}

}  // namespace eng
