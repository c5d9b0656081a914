/*
 * Keeps drawn pictures on disk, one file per key, and gives them back only when header, size and
 * checksums agree. A Writer fills a temporary file strip by strip and finish() renames it into
 * place, so no half-written file stands under an entry's name. find() checks the header and
 * returns the strips' checksums, which readRows() needs to verify the pixels it reads. An entry
 * that fails a check is deleted by reject(), which queues a line for reportRejected() to log.
 * trim() holds the folder to its byte limit, favouring recently used entries.
 */
#include "app/window/picture_cache.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "platform/log.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// What an entry begins with; the format is bumped whenever the pictures
// drawn from the same SVG come out otherwise (the drawing code changed), so
// an older build's entries are foreign and drawn again.
constexpr std::array<char, 8> kMagic{'A', 'R', 'T', 'C', 'A', 'C', 'H', 'E'};
// Goes into both the header and the key, so a new number also changes the file names looked for.
constexpr std::uint32_t kFormat = 1;
constexpr const char* kEntryEnding = ".pic";
// A temporary file older than this belongs to a write cut short (a game closed mid-entry).
constexpr auto kLeftoverAge = std::chrono::hours(1);

// Written and read as raw memory, so the order and sizes of the fields are the file format.
struct Header {
  std::array<char, 8> magic = kMagic;
  std::uint32_t format = kFormat;
  std::uint32_t strips = 0;
  std::uint64_t key = 0;
  std::uint32_t width = 0, height = 0;
};
// The fields add up to exactly 32 bytes, so there is no padding; rowsAt() relies on this size for
// where the pixels begin.
static_assert(sizeof(Header) == 32);

// The pixels follow the header; each strip's checksum follows the pixels.
std::uint64_t rowsAt(int width, int top) { return sizeof(Header) + std::uint64_t(width) * std::uint64_t(top) * 4u; }
// A picture of 100 by 50 in 2 strips takes 32 + 20000 + 16 = 20048 bytes. find() compares this
// with the real size to notice a shortened file.
std::uint64_t entryBytes(int width, int height, std::size_t strips) {
  return rowsAt(width, height) + strips * sizeof(std::uint64_t);
}

// The starting value and multiplier of 64-bit FNV-1a.
constexpr std::uint64_t kOffset = 14695981039346656037ull, kPrime = 1099511628211ull;

// Takes the hash so far, so calls can be chained over several pieces of data; their order changes
// the result.
std::uint64_t mix(std::uint64_t hash, const void* data, std::size_t bytes) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < bytes; ++i) hash = (hash ^ p[i]) * kPrime;
  return hash;
}

// A pread or pwrite carried on until all the bytes are through; false on an error or the file's end.
template <class Pointer, class Call>
bool wholly(Call call, int fd, Pointer p, std::size_t bytes, std::uint64_t at) {
  while (bytes > 0) {
    // A call may move fewer bytes than asked: if 60 of 100 at offset 32 go through, the next round
    // asks for 40 at offset 92.
    const ssize_t done = call(fd, p, bytes, off_t(at));
    if (done <= 0) return false;
    p += done;
    bytes -= std::size_t(done);
    at += std::uint64_t(done);
  }
  return true;
}
// Positioned reads and writes leave the file's offset alone, so strips can be handled in any
// order.
bool readAt(int fd, void* into, std::size_t bytes, std::uint64_t at) {
  return wholly(::pread, fd, static_cast<char*>(into), bytes, at);
}
bool writeAt(int fd, const void* from, std::size_t bytes, std::uint64_t at) {
  return wholly(::pwrite, fd, static_cast<const char*>(from), bytes, at);
}

std::atomic<long long> entriesPut{0};

// Closes the file when it goes out of scope.
struct OpenFile {
  int fd;
  explicit OpenFile(const fs::path& path) : fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  ~OpenFile() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

std::string PictureCache::Key::fileName() const {
  char name[32];
  // Zero-padded to 16 hex digits, so names have one length: 255 becomes 00000000000000ff.pic.
  std::snprintf(name, sizeof name, "%016llx%s", static_cast<unsigned long long>(value), kEntryEnding);
  return name;
}

PictureCache::PictureCache(fs::path folder, platform::Log& log, std::uintmax_t mostBytes)
    : folder_(std::move(folder)), log_(log), mostBytes_(mostBytes) {}

// Everything that changes the pixels belongs in this hash; an input left out would let one picture
// be served for another.
PictureCache::Key PictureCache::keyOf(std::string_view svgText, int width, int height, float pixelsPerUnit) {
  std::uint64_t hash = mix(kOffset, &kFormat, sizeof kFormat);
  hash = mix(hash, svgText.data(), svgText.size());
  // Fixed 32-bit fields keep the hashed bytes the same whatever the size of int.
  const std::array<std::int32_t, 2> size{width, height};
  hash = mix(hash, size.data(), sizeof size);
  hash = mix(hash, &pixelsPerUnit, sizeof pixelsPerUnit);
  return {hash};
}

// Writer and reader both use this, so changing it makes existing entries fail as damaged unless
// kFormat is raised too.
std::uint64_t PictureCache::checksum(const std::uint32_t* pixels, std::size_t count) {
  // A word at a time: a byte at a time costs a backdrop milliseconds.
  std::uint64_t hash = kOffset;
  for (std::size_t i = 0; i < count; ++i) hash = (hash ^ pixels[i]) * kPrime;
  return hash;
}

std::optional<std::vector<std::uint64_t>> PictureCache::find(Key key, int width, int height) {
  const fs::path path = pathOf(key);
  OpenFile file(path);
  if (file.fd < 0) return std::nullopt;  // not drawn yet, or taken out by another game
  Header header;
  std::error_code error;
  const std::uintmax_t bytes = fs::file_size(path, error);
  std::vector<std::uint64_t> checksums;
  // The checks run from general to specific, since the later header fields mean something only
  // once magic and format match.
  if (!readAt(file.fd, &header, sizeof header, 0) || header.magic != kMagic || header.format != kFormat) {
    reject(key, "it is not a picture of this game's cache");
  } else if (header.key != key.value || int(header.width) != width || int(header.height) != height) {
    // Key and size are compared as well as the name, so a file that was renamed or copied is not
    // taken for this picture.
    reject(key, "it holds another picture");
  } else if (error || header.strips == 0 || bytes != entryBytes(width, height, header.strips)) {
    reject(key, "it is cut short");
  } else {
    // The size check above has already tied the strip count to the file's real length, so a
    // garbage count does not reach this allocation.
    checksums.resize(header.strips);
    if (readAt(file.fd, checksums.data(), checksums.size() * sizeof(std::uint64_t), rowsAt(width, height))) {
      // trim() goes by this time. A failure to set it is ignored, as the entry can still be used.
      fs::last_write_time(path, fs::file_time_type::clock::now(), error);  // just used: the last to go
      return checksums;
    }
    reject(key, "it is cut short");
  }
  reportRejected();
  return std::nullopt;
}

// Expects the checksum that find() returned for the same strip, with the same top and rows as it
// was written. On false, pixels may be partly overwritten and must not be used.
bool PictureCache::readRows(Key key, int width, int top, int rows, std::uint64_t expected, std::uint32_t* pixels) {
  OpenFile file(pathOf(key));
  const std::size_t count = std::size_t(width) * std::size_t(rows);
  if (file.fd < 0) return false;  // taken out since it was found: drawn instead
  if (!readAt(file.fd, pixels, count * 4, rowsAt(width, top)) || checksum(pixels, count) != expected) {
    reject(key, "its pixels are damaged");
    return false;
  }
  return true;
}

void PictureCache::reject(Key key, const std::string& why) {
  std::error_code error;
  fs::remove(pathOf(key), error);
  std::lock_guard<std::mutex> hold(rejectedLock_);
  // One line per key, however many of its strips turn out damaged.
  if (rejected_.insert(key.value).second)
    lines_.push_back("the drawn picture '" + key.fileName() + "' is drawn again: " + why);
}

long long PictureCache::entriesWritten() { return entriesPut; }

void PictureCache::reportRejected() {
  std::vector<std::string> lines;
  {
    std::lock_guard<std::mutex> hold(rejectedLock_);
    // The lines are taken out under the lock and logged after it, so a thread in reject() does not
    // wait for the log.
    lines.swap(lines_);
  }
  for (const std::string& line : lines) log_.error(line);
}

void PictureCache::trim() {
  struct Found {
    fs::file_time_type used;
    std::uintmax_t bytes;
    fs::path path;
  };
  std::vector<Found> entries;
  std::error_code error;
  const auto now = fs::file_time_type::clock::now();
  for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
    const fs::path& path = it->path();
    std::error_code stat;
    const auto used = it->last_write_time(stat);
    if (stat) continue;
    // A temporary name ends in something like .pic.tmp-123-0, whose extension is not .pic, so
    // unfinished writes are not counted as entries.
    if (path.extension() == kEntryEnding) {
      const std::uintmax_t bytes = it->file_size(stat);
      if (!stat) entries.push_back({used, bytes, path});
    } else if (path.filename().string().find(".tmp-") != std::string::npos && now - used > kLeftoverAge) {
      fs::remove(path, stat);
    }
  }
  std::sort(entries.begin(), entries.end(), [](const Found& a, const Found& b) { return a.used > b.used; });
  std::uintmax_t kept = 0;
  for (const Found& entry : entries) {
    // Newest first, each entry stays if it still fits. With a limit of 100 and sizes 60, 50 and
    // 30, the 60 stays, the 50 would make 110 and goes, and the 30 stays at 90.
    if (kept + entry.bytes <= mostBytes_) {
      kept += entry.bytes;
      continue;
    }
    std::error_code removed;
    fs::remove(entry.path, removed);
  }
}

PictureCache::Writer::Writer(PictureCache& cache, Key key, int width, int height, std::size_t strips)
    : cache_(cache), key_(key), width_(width), height_(height), checksums_(strips, 0) {
  static std::atomic<unsigned> written{0};
  std::error_code error;
  fs::create_directories(cache_.folder_, error);
  // A name no other write has, in this game or another on the same folder.
  temporary_ = cache_.folder_ /
               (key.fileName() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(written.fetch_add(1)));
  // When this fails fd_ is negative: writeRows() then does nothing and finish() returns false, so
  // the caller needs no check of its own.
  fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
}

// Reached with an open file only when finish() was not called; the unfinished file is then
// removed.
PictureCache::Writer::~Writer() {
  if (fd_ < 0) return;
  ::close(fd_);
  std::error_code error;
  fs::remove(temporary_, error);
}

void PictureCache::Writer::writeRows(std::size_t strip, int top, int rows, const std::uint32_t* pixels) {
  if (fd_ < 0) return;
  const std::size_t count = std::size_t(width_) * std::size_t(rows);
  // Written outside the lock, as strips cover separate ranges of the file. The lock guards only
  // failed_ and the checksums.
  const bool written = strip < checksums_.size() && writeAt(fd_, pixels, count * 4, rowsAt(width_, top));
  const std::uint64_t sum = checksum(pixels, count);
  std::lock_guard<std::mutex> hold(lock_);
  if (!written)
    failed_ = true;
  else
    checksums_[strip] = sum;
}

// To be called once every writeRows() has returned, since those read fd_ without the lock. True
// means the entry is in place under its final name.
bool PictureCache::Writer::finish() {
  if (fd_ < 0) return false;
  Header header;
  header.strips = std::uint32_t(checksums_.size());
  header.key = key_.value;
  header.width = std::uint32_t(width_);
  header.height = std::uint32_t(height_);
  bool ok;
  {
    std::lock_guard<std::mutex> hold(lock_);
    // One failed strip spoils the whole entry. The header goes in last, after the pixels and
    // checksums it describes.
    ok = !failed_ &&
         writeAt(fd_, checksums_.data(), checksums_.size() * sizeof(std::uint64_t), rowsAt(width_, height_)) &&
         writeAt(fd_, &header, sizeof header, 0);
  }
  // The close comes first in the condition so that it runs even after a failed write; its own
  // error also counts as failure.
  ok = ::close(fd_) == 0 && ok;
  fd_ = -1;
  std::error_code error;
  // Within one folder a rename replaces the name in one step, so another game sees the old entry,
  // the new one or none.
  if (ok) fs::rename(temporary_, cache_.pathOf(key_), error);
  if (!ok || error) {
    fs::remove(temporary_, error);
    return false;
  }
  ++entriesPut;
  return true;
}

}  // namespace app
