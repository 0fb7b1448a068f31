/*
 * Splits the text of a JSON object into its top-level names and the exact text of their values.
 * Scanner goes through the text once, with one position that the Take and Skip methods move
 * forward. Members cuts each value out between the positions before and after SkipValue, which
 * finds where a value ends without checking its grammar.
 */
#include "engine/store/RawJsonMembers.h"

#include <nlohmann/json.hpp>

namespace eng {
namespace {

class Scanner {
public:
    explicit Scanner(const std::string& text) : _text(text) {}

    bool Members(std::vector<std::pair<std::string, std::string>>& out) {
        if (_text.compare(0, 3, "\xEF\xBB\xBF") == 0) _at = 3;  // a UTF-8 byte-order mark
        SkipSpace();
        if (!Take('{')) return false;
        SkipSpace();
        if (Take('}')) return true;
        for (;;) {
            SkipSpace();
            size_t keyStart = _at;
            if (!SkipString()) return false;
            // The slice includes the quotes, so it parses as a JSON string and its escapes are
            // decoded.
            std::string key = nlohmann::json::parse(_text.substr(keyStart, _at - keyStart)).get<std::string>();
            SkipSpace();
            if (!Take(':')) return false;
            SkipSpace();
            size_t valueStart = _at;
            if (!SkipValue()) return false;
            out.emplace_back(std::move(key), _text.substr(valueStart, _at - valueStart));
            SkipSpace();
            if (Take('}')) return true;
            if (!Take(',')) return false;
        }
    }

private:
    bool AtEnd() const { return _at >= _text.size(); }
    // Callers check AtEnd first.
    char Peek() const { return _text[_at]; }
    bool Take(char c) {
        if (AtEnd() || Peek() != c) return false;
        ++_at;
        return true;
    }
    void SkipSpace() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) ++_at;
    }
    bool SkipString() {
        if (!Take('"')) return false;
        while (!AtEnd()) {
            char c = _text[_at++];
            if (c == '\\') {
                // Steps over the escaped character, so an escaped quote does not end the string.
                ++_at;
            } else if (c == '"') {
                return true;
            }
        }
        return false;
    }
    bool SkipValue() {
        if (AtEnd()) return false;
        if (Peek() == '"') return SkipString();
        if (Peek() == '{' || Peek() == '[') {
            // Braces and brackets share one counter, which is enough where they nest properly:
            // [1,{"a":2}] counts 1, 2, 1, 0 and ends there.
            int depth = 0;
            while (!AtEnd()) {
                char c = Peek();
                if (c == '"') {
                    // Strings are skipped whole, so a bracket inside one is not counted.
                    if (!SkipString()) return false;
                    continue;
                }
                ++_at;
                if (c == '{' || c == '[') ++depth;
                if ((c == '}' || c == ']') && --depth == 0) return true;
            }
            return false;
        }
        // A number, true, false or null: up to the next delimiter.
        size_t start = _at;
        while (!AtEnd() && Peek() != ',' && Peek() != '}' && Peek() != ' ' && Peek() != '\t' && Peek() != '\n' &&
               Peek() != '\r')
            ++_at;
        return _at > start;
    }

    const std::string& _text;
    size_t _at = 0;
};

}  // namespace

std::vector<std::pair<std::string, std::string>> RawJsonMembers(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> members;
    // A failed scan may already have added members, so the partial list is dropped.
    if (!Scanner(text).Members(members)) members.clear();
    return members;
}

}  // namespace eng
