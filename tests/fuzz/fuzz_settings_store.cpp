// The settings file in the data folder: read at start, then written and
// read back. Whatever it held, the store starts, and what it then writes is
// what the next start reads.

#include <unistd.h>

#include <cstdlib>

#include "fuzz_support.h"
#include "platform/log.h"
#include "platform/settings_store.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fs::path dir = fs::temp_directory_path() / ("party-fuzz-settings-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path file = dir / platform::SettingsStore::kFileName;
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));

  platform::Log log;
  platform::SettingsStore store(file, log);
  // Damaged or not, exactly one error line at most, and the store works.
  if (log.errorCount() > 1) std::abort();
  store.set("sounds", store.get("sounds") == 1 ? 0 : 1);
  store.set("fuzz", static_cast<std::int32_t>(size));
  if (log.errorCount() > 1) std::abort();

  platform::Log again;
  platform::SettingsStore reread(file, again);
  if (again.errorCount() != 0 || reread.values() != store.values()) std::abort();
  return 0;
}
