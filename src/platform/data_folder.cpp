/*
 * Reads, replaces and sets aside small files in a folder that several running games may share. A
 * writer takes a DataFolderLock, which also fetches the shared copy if a hook is set, then reads,
 * changes and writes the file, and the write publishes it again. New contents go to a temporary
 * file first and reach the real name by a rename. POSIX systems get file locks and syncing;
 * elsewhere the lock object only fetches.
 */
#include "platform/data_folder.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#define PARTY_POSIX_FILES 1
#else
#include <atomic>
#include <random>
#define PARTY_POSIX_FILES 0
#endif

namespace platform {

namespace fs = std::filesystem;

namespace {

// Both versions of replaceFile() put this after the file name, and isLeftover() looks for it
// there, so the three have to agree.
constexpr const char* kTempMark = ".new";

DataFolderCopy& sharedCopy() {
  static DataFolderCopy copy;
  return copy;
}

// A temporary file left by a write that was cut short: "settings.json.new..."
bool isLeftover(const fs::path& entry, const std::string& fileName) {
  const std::string name = entry.filename().string();
  const std::string prefix = fileName + kTempMark;
  return name.compare(0, prefix.size(), prefix) == 0;
}

#if PARTY_POSIX_FILES
bool writeAll(int fd, const std::string& text) {
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    // A signal can interrupt a write before any byte is taken, so the same bytes are tried again.
    // A short write is no error either: the pointer moves on by n and the loop writes the rest.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// A temporary file of this write's own, on disk before the rename, so the
// rename never exposes a short file; the folder is synced after it, so a
// power cut cannot lose the new name either.
bool replaceFile(const fs::path& file, const std::string& text) {
  // mkstemp() fills in the six X's with a unique ending and creates the file beside the target,
  // which keeps the rename within one folder.
  std::string temp = file.string() + kTempMark + "XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  // mkstemp() creates the file for its owner alone, so the usual mode is set here. The sync comes
  // last because it has to cover all the bytes written.
  bool ok = ::fchmod(fd, 0644) == 0 && writeAll(fd, text) && ::fsync(fd) == 0;
  // close() stands first in the expression so that it runs even after a failed write, and its own
  // failure counts too.
  ok = ::close(fd) == 0 && ok;
  if (ok) ok = ::rename(temp.c_str(), file.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  // A bare file name has an empty parent path, which open() would refuse, so the current folder
  // stands in for it.
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);  // the rename has happened; a folder that cannot sync changes nothing now
    ::close(dir);
  }
  return true;
}
#else
bool replaceFile(const fs::path& file, const std::string& text) {
  static std::atomic<unsigned> serial{std::random_device{}()};
  fs::path temp = file;
  temp += std::string(kTempMark) + std::to_string(serial++);
  {
    // The inner block closes the stream before the rename below, which some systems refuse for a
    // file still open.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    if (!out) return false;
  }
  std::error_code ec;
  fs::rename(temp, file, ec);
  if (ec) fs::remove(temp, ec);
  return !ec;
}
#endif

}  // namespace

void shareDataFolderThrough(DataFolderCopy copy) { sharedCopy() = std::move(copy); }

WaitClock WaitClock::machine() {
  return {[] {
            using namespace std::chrono;
            return duration<double>(steady_clock::now().time_since_epoch()).count();
          },
          [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }};
}

DataFolderLock::DataFolderLock(const fs::path& file, const WaitClock& clock) {
#if PARTY_POSIX_FILES
  constexpr double kRetrySeconds = 0.02;
  fs::path lock = file;
  lock += ".lock";
  // Not blocking on opening either: a lock file that is a pipe must not hold the game.
  fd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
  // When the lock file cannot be opened, taken_ stays true and the caller goes on without a lock.
  if (fd_ >= 0) {
    auto tryLock = [&] {
      int r;
      while ((r = ::flock(fd_, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
      }
      // With LOCK_NB, EWOULDBLOCK means that another holder has the lock, the one result worth
      // waiting on.
      return r == 0 || errno != EWOULDBLOCK;  // a folder without locks: go ahead
    };
    bool got = tryLock();
    // The deadline is set once, after the first try. With 2 seconds to wait and 0.02 between
    // tries, that is about 100 tries at most.
    for (const double deadline = clock.now() + kLockWaitSeconds; !got && clock.now() < deadline;) {
      clock.sleep(kRetrySeconds);
      got = tryLock();
    }
    if (!got) {
      ::close(fd_);
      // Returning here also skips the fetch below, so the file is not brought in while another
      // game holds the lock.
      fd_ = -1;
      taken_ = false;
      return;
    }
  }
#endif
  // Comes after the lock, so that the caller's read sees what the last writer published.
  if (sharedCopy().fetch) sharedCopy().fetch(file);
}

DataFolderLock::~DataFolderLock() {
#if PARTY_POSIX_FILES
  if (fd_ >= 0) ::close(fd_);  // closing lets go of the lock
#endif
}

bool replaceDataFile(const fs::path& file, const std::string& bytes) { return replaceFile(file, bytes); }

bool writeDataFile(const fs::path& file, const std::string& text) {
  // A failed write is not published, so the shared copy is not told of contents that never reached
  // the file.
  if (!replaceFile(file, text)) return false;
  if (sharedCopy().publish) sharedCopy().publish(file);
  return true;
}

std::optional<fs::path> setAsideDamaged(const fs::path& file) {
  constexpr int kMostKept = 100;  // past that, the newest takes the last name
  fs::path aside = file;
  aside += ".damaged";
  std::error_code ec;
  // With ".damaged" and ".damaged-2" taken, the loop moves on to ".damaged-3", finds it free and
  // stops. At ".damaged-100" it stops even if that name is taken, and the rename replaces it.
  for (int n = 2; fs::exists(aside, ec) && n <= kMostKept; ++n) {
    aside = file;
    aside += ".damaged-" + std::to_string(n);
  }
  fs::rename(file, aside, ec);
  if (ec) return std::nullopt;
  return aside;
}

std::optional<std::string> readDataFile(const fs::path& file, std::string& problem) {
  problem.clear();
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  // status() follows links, so a link to nothing looks like a missing file. The second test
  // catches it, and it is then reported as not a plain file instead of passing for no file at all.
  if (!fs::exists(status) && !fs::is_symlink(fs::symlink_status(file, ec))) return std::nullopt;
  const std::string tooBig = "is too big (over " + std::to_string(kLargestDataFile >> 20) + " MB)";
  if (!fs::is_regular_file(status))
    problem = "is not a plain file";
  else if (fs::file_size(file, ec) > kLargestDataFile)
    problem = tooBig;
  if (!problem.empty()) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    problem = "cannot be read";
    return std::nullopt;
  }
  std::string text;
  // The last read usually comes up short and fails, but gcount() still holds its bytes. A file of
  // 10000 bytes gives 8192, then 1808, then nothing, which ends the loop.
  for (char chunk[8192]; in.read(chunk, sizeof chunk) || in.gcount() > 0;) {
    text.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (text.size() > kLargestDataFile) {  // it grew since
      problem = tooBig;
      return std::nullopt;
    }
  }
  return text;
}

std::string whereKept(const std::optional<fs::path>& aside) {
  return aside ? "kept aside as '" + aside->filename().string() + "'" : "left where it is (it could not be set aside)";
}

void letOversizedWritesFail() {
#ifdef SIGXFSZ
  // An ignored signal turns the oversized write into an ordinary error: writeAll() returns false
  // and replaceFile() drops its temporary file.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
}

std::string keysInOneLine(const std::vector<std::string>& keys) {
  constexpr std::size_t kShown = 5, kLongest = 40;
  std::string out;
  for (std::size_t i = 0; i < keys.size() && i < kShown; ++i) {
    if (i > 0) out += ", ";
    std::string shown;
    for (char ch : keys[i].substr(0, kLongest)) {
      auto c = static_cast<unsigned char>(ch);
      shown += (c < 0x20 || c == 0x7f) ? '?' : ch;
    }
    if (keys[i].size() > kLongest) shown += "...";
    out += "'" + shown + "'";
  }
  // Seven keys give the first five and " and 2 more".
  if (keys.size() > kShown) out += " and " + std::to_string(keys.size() - kShown) + " more";
  return out;
}

void removeLeftovers(const fs::path& file) {
  std::error_code ec;
  const std::string name = file.filename().string();
  for (fs::directory_iterator it(file.parent_path(), ec), end; !ec && it != end; it.increment(ec))
    if (isLeftover(it->path(), name)) {
      // An error code of its own, so that one file that cannot be removed does not end the loop,
      // which stops on ec.
      std::error_code rec;
      fs::remove(it->path(), rec);
    }
}

}  // namespace platform
