#pragma once
// Reading a whole JSON document from a file of the assets or the data folder.
// Every reader goes through here, so none of them meets an error of the JSON
// library it does not expect: broken text, a number beyond what a double
// holds (1e999), or nesting so deep that later walks over it could run out
// of stack. Each comes back as one JsonError whose text says what is wrong.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace platform {

class JsonError : public std::runtime_error {
 public:
  explicit JsonError(const std::string& what) : std::runtime_error(what) {}
};

// Arrays and objects inside each other, at most: far beyond any file of ours.
constexpr std::size_t kMaxJsonDepth = 200;

// The document; throws JsonError ("not valid JSON (...)", "a number too large
// (...)", "nested more than 200 levels deep").
nlohmann::json parseJsonDocument(const std::string& text);

// Arrays and objects inside each other (a plain value is 0), without recursion.
std::size_t jsonDepth(const nlohmann::json& value);

}  // namespace platform
