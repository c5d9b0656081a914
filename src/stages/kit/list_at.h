#pragma once
// Reading a list by a number that comes from a button or a counter. A number
// outside the list is a lookup error naming the list and the number, which
// the engine turns into one error line; the operation stops there.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors.h"

namespace kit {

template <class List>
auto& at(List& list, long long index, std::string_view name) {
  if (index < 0 || static_cast<unsigned long long>(index) >= list.size())
    throw platform::LookupError(std::string(name) + "[" + std::to_string(index) + "] is outside the list of " +
                                std::to_string(list.size()));
  return list[static_cast<std::size_t>(index)];
}

}  // namespace kit
