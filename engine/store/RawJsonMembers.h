#pragma once
#include <string>
#include <utility>
#include <vector>

namespace eng {

// The members of a JSON object as written: each name (decoded) with its value's exact text, in file
// order. `text` must already be known to be one valid JSON object; anything else gives nothing.
// Lets a file keep entries that its reader does not understand byte for byte.
std::vector<std::pair<std::string, std::string>> RawJsonMembers(const std::string& text);

}  // namespace eng
