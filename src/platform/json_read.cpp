/*
 * Parses a text into a JSON document, folds the JSON library's exceptions into JsonError, and
 * measures the nesting before the document reaches the caller.
 */
#include "platform/json_read.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

std::size_t jsonDepth(const nlohmann::json& value) {
  std::size_t deepest = 0;
  std::vector<std::pair<const nlohmann::json*, std::size_t>> pending{{&value, 0}};
  while (!pending.empty()) {
    // Copied out before the pop, which destroys the stored pair.
    auto [at, depth] = pending.back();
    pending.pop_back();
    if (!at->is_structured()) continue;
    // For [[1]] the outer array gives 1 and the inner 2; an empty array still counts as 1.
    deepest = std::max(deepest, depth + 1);
    for (const auto& inner : *at)
      if (inner.is_structured()) pending.push_back({&inner, depth + 1});
  }
  return deepest;
}

nlohmann::json parseJsonDocument(const std::string& text) {
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // The specific handlers must stand before the general one, since both types derive from
    // nlohmann::json::exception.
    throw JsonError(std::string("not valid JSON (") + e.what() + ")");
  } catch (const nlohmann::json::out_of_range& e) {
    throw JsonError(std::string("a number too large (") + e.what() + ")");
  } catch (const nlohmann::json::exception& e) {
    throw JsonError(std::string("not readable JSON (") + e.what() + ")");
  }
  if (jsonDepth(doc) > kMaxJsonDepth)
    throw JsonError("nested more than " + std::to_string(kMaxJsonDepth) + " levels deep");
  return doc;
}

}  // namespace platform
