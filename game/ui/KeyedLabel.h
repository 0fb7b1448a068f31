#pragma once
#include <string>

namespace eng {
class LocalizedText;
class Localization;
class Text;
}  // namespace eng

namespace game {

// Makes `label` a label of the localization package: it shows the text of `key` in the package's
// current language and follows language changes. The names and descriptions of skills, weapons,
// characters and tutorial steps use it with their designer-given stem + "Name" / "Description".
// An empty key leaves the label as it is until a key is set.
eng::LocalizedText& AddKeyedLabel(eng::Text& label, const std::string& key = "", eng::Localization* package = nullptr);

}  // namespace game
