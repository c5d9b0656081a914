/*
 * Turns the JSON text of the build list into ordered scene entries and finds an entry by its name.
 * An entry's position is its build index, and the first malformed entry ends the parse with a
 * LoadError.
 */
#include "platform/build_list.h"

#include <nlohmann/json.hpp>

#include "platform/fields.h"
#include "platform/json_read.h"

namespace platform {

std::optional<int> BuildList::indexOf(std::string_view name) const {
  for (int i = 0; i < size(); ++i)
    if (scenes[i].name == name) return i;
  return std::nullopt;
}

BuildList BuildList::parse(const std::string& text, const std::string& fileName) {
  Json doc;
  try {
    doc = parseJsonDocument(text);
  } catch (const JsonError& e) {
    throw LoadError(fileName + ": " + e.what());
  }
  if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array())
    throw LoadError(fileName + ": expected {\"scenes\": [...]}");
  BuildList list;
  int index = 0;
  for (const Json& s : doc["scenes"]) {
    // Counted from zero like the build index, so a fault in the second entry is reported as "scene
    // 1".
    std::string where = fileName + ": scene " + std::to_string(index);
    if (!s.is_object() || !s.contains("file") || !s["file"].is_string())
      throw LoadError(where + ": needs a \"file\" text");
    BuildEntry e;
    e.file = s["file"].get<std::string>();
    if (s.contains("name")) {
      if (!s["name"].is_string()) throw LoadError(where + ": \"name\" must be a text");
      e.name = s["name"].get<std::string>();
    }
    // Only earlier entries are in the list yet, so an entry cannot clash with itself. Unnamed
    // entries skip the test, so several may go without a name.
    if (!e.name.empty() && list.indexOf(e.name)) throw LoadError(where + ": the name '" + e.name + "' is used twice");
    list.scenes.push_back(std::move(e));
    ++index;
  }
  return list;
}

}  // namespace platform
