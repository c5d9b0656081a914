#pragma once
// A lookup that finds nothing throws LookupError. Every place the engine
// calls game code catches it, logs one error line and carries on.

#include <stdexcept>
#include <string>

namespace platform {

class LookupError : public std::runtime_error {
 public:
  explicit LookupError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace platform
