// The build list: parsed, or refused with one message.

#include "fuzz_support.h"
#include "platform/build_list.h"
#include "platform/fields.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    platform::BuildList list = platform::BuildList::parse(fuzz_support::text(data, size), "build.json");
    // With the names A, B, A, the lookup for the third may answer 0; an index past the entry's own
    // place aborts.
    for (int i = 0; i < list.size(); ++i)
      if (list.indexOf(list.scenes[i].name).value_or(-1) > i) std::abort();
  } catch (const platform::LoadError&) {
  }
  return 0;
}
