#pragma once
// The player's data folder, which two games may share at once: two windows
// on a desktop, two tabs of a browser. A file of it that more than one game
// writes (the settings, the party the child made) is changed this way, so
// that neither undoes the other:
//
//   DataFolderLock lock(file);      // the writers take turns
//   ... read what the file holds now, change only what this game changed ...
//   writeDataFile(file, text);      // whole or not at all
//
// A write replaces the file atomically (a temporary file of its own, synced,
// renamed into place, the folder synced), so a crash or a power cut at any
// moment leaves either the old or the new contents.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

constexpr double kLockWaitSeconds = 2;

// What a writer waits for the lock on: the machine's steady clock, or a test's.
struct WaitClock {
  std::function<double()> now;        // seconds
  std::function<void(double)> sleep;  // seconds
  static WaitClock machine();
};

// Held while a file of the data folder is read for a write and written:
// writers take turns through a lock file beside it ("settings.json.lock"),
// and nobody reads or sets aside a file mid-change. Without a lock (a folder
// that cannot hold one) the write still goes ahead. Where the folder is a
// copy of its own (a browser tab), taking the lock first brings in the
// shared copy of the file.
//
// A game that holds the lock for longer than kLockWaitSeconds is stuck (or
// stopped in a debugger): the lock is then not taken, and the caller goes on
// without the file rather than make the child wait for ever.
class DataFolderLock {
 public:
  explicit DataFolderLock(const std::filesystem::path& file, const WaitClock& clock = WaitClock::machine());
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // False when another holder kept the lock for all of kLockWaitSeconds.
  bool taken() const { return taken_; }

 private:
  int fd_ = -1;
  bool taken_ = true;
};

// Replaces the file with this text and hands it on to the shared copy where
// there is one; false when it could not be written (the old file stays).
// Only under the file's lock.
bool writeDataFile(const std::filesystem::path& file, const std::string& text);

// The same whole-or-nothing replacement for a file of this game's own that
// no other game changes and that is too big for a browser's shared copy (a
// photo): it is not handed on, and needs no lock.
bool replaceDataFile(const std::filesystem::path& file, const std::string& bytes);

// Clears away the temporary files of writes to this file that were cut
// short. Only under the file's lock: no other writer's temporary file
// exists then.
void removeLeftovers(const std::filesystem::path& file);

// A browser gives each tab a data folder of its own, a copy of the one the
// browser keeps for the page: the front end there says how to bring a file
// of the browser's copy into the folder when its lock is taken (fetch) and
// how to hand it back once written (publish), so that tabs merge their
// writes as games on one folder do. Elsewhere both stay unset.
struct DataFolderCopy {
  std::function<void(const std::filesystem::path&)> fetch;
  std::function<void(const std::filesystem::path&)> publish;
};
void shareDataFolderThrough(DataFolderCopy copy);

// Renames a damaged file to a name no earlier damaged file of it has taken
// ("party.json.damaged", then "party.json.damaged-2", ...), so each one stays
// for a look; returns the new name, or nothing when the folder refused the
// rename (a read-only folder). Only under the file's lock.
std::optional<std::filesystem::path> setAsideDamaged(const std::filesystem::path& file);
// What became of it, for the error line: "kept aside as 'party.json.damaged'",
// or "left where it is (it could not be set aside)".
std::string whereKept(const std::optional<std::filesystem::path>& aside);

// Game files are small: one past this is refused as damaged unread (a file
// linked to an endless device, a log grown by mistake).
constexpr std::uintmax_t kLargestDataFile = 1u << 20;

// The text of a data file, read only when it is a plain file of at most
// kLargestDataFile: a pipe would wait for a writer for ever, a link to an
// endless device would be read until memory ran out. Nothing when there is
// no file (problem empty) or when it cannot be read (problem says why, for
// the error line: "is not a plain file"). Only under the file's lock.
std::optional<std::string> readDataFile(const std::filesystem::path& file, std::string& problem);

// Under a limit on file sizes, a write past it ends the game with a signal
// unless the signal is ignored: then the write fails, says so in one line and
// the game goes on. The front end calls this once at the start.
void letOversizedWritesFail();

// The keys of a file's entries that did not read, for its one error line:
// quoted, the first five, shortened, with no control characters.
std::string keysInOneLine(const std::vector<std::string>& keys);

}  // namespace platform
