#pragma once
// Pictures drawn once, kept in a folder of the player's data (picture-cache/)
// so the next launch and the next visit of a scene upload them rather than
// draw them again.
//
// An entry is one picture at one size, its border included, as the batch
// hands it out: a header (what it is, its key, its size, a checksum per
// strip) and its rows of RGBA bytes, read strip by strip where they lie, so
// no picture is held whole in memory. The key is made of the SVG's text, the
// size and the density, so changed art is simply another entry.
//
// Entries are written under a temporary name of their own and renamed into
// place whole: two games on one folder never read a half-written entry. An
// entry that is not one (damaged, cut short, of another build's format) is
// ignored with one error line and the picture drawn again and stored anew.
// The folder is kept within a bound, the entries used longest ago going
// first (a read counts as a use).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Log;
}

namespace app {

class PictureCache {
 public:
  // 40 MB: a few scenes' art at a phone's density, little beside a phone's storage.
  static constexpr std::uintmax_t kMostBytes = 40u * 1024u * 1024u;
  static constexpr const char* kFolderName = "picture-cache";

  // The cache in that folder (made at the first entry).
  PictureCache(std::filesystem::path folder, platform::Log& log, std::uintmax_t mostBytes = kMostBytes);

  struct Key {
    std::uint64_t value = 0;
    std::string fileName() const;
  };
  // The key of an SVG's text drawn at w x h pixels (border included) at that density.
  static Key keyOf(std::string_view svgText, int width, int height, float pixelsPerUnit);
  // The checksum kept for each strip.
  static std::uint64_t checksum(const std::uint32_t* pixels, std::size_t count);

  // An entry found whole: its strips' checksums, in order (the picture's
  // rows cut as the batch cuts them). nullopt when there is none, or none
  // that reads as this key at this size (one error line; it is taken out).
  // A found entry counts as just used.
  std::optional<std::vector<std::uint64_t>> find(Key key, int width, int height);
  // Reads `rows` rows from `top` of an entry found, into pixels (width each);
  // false when they are not there or their checksum is not `expected` (the
  // entry is then taken out, its error line kept for reportRejected). Any thread.
  bool readRows(Key key, int width, int top, int rows, std::uint64_t expected, std::uint32_t* pixels);

  // An entry being written, strip by strip from any thread, and put in place whole.
  class Writer {
   public:
    Writer(PictureCache& cache, Key key, int width, int height, std::size_t strips);
    ~Writer();  // not finished: the temporary file goes
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    bool ok() const { return fd_ >= 0; }
    // Rows from `top`, the strip's number among the picture's strips.
    void writeRows(std::size_t strip, int top, int rows, const std::uint32_t* pixels);
    // Writes the header and renames the entry into place; false when a write failed.
    bool finish();

   private:
    PictureCache& cache_;
    Key key_;
    int width_, height_;
    std::vector<std::uint64_t> checksums_;
    std::filesystem::path temporary_;
    int fd_ = -1;
    bool failed_ = false;
    std::mutex lock_;  // checksums_ and failed_
  };

  // Takes out the entries used longest ago until the folder is within its
  // bound, and leftover temporary files of writes cut short long ago.
  void trim();

  // How many entries this game has put in place, in any cache (a browser
  // hands the folder on to its storage when it grows).
  static long long entriesWritten();

  // Writes the error lines of entries taken out since (the log is the main thread's).
  void reportRejected();

  const std::filesystem::path& folder() const { return folder_; }

 private:
  // Takes out a damaged or foreign entry, its error line kept (one per entry).
  void reject(Key key, const std::string& why);
  std::filesystem::path pathOf(Key key) const { return folder_ / key.fileName(); }

  std::filesystem::path folder_;
  platform::Log& log_;
  std::uintmax_t mostBytes_;
  std::mutex rejectedLock_;
  std::set<std::uint64_t> rejected_;  // under rejectedLock_, as the lines waiting
  std::vector<std::string> lines_;
};

}  // namespace app
