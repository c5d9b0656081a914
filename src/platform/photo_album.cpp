/*
 * Takes party photos, writes them as PNG files, and lists and shows the kept ones. take() draws on
 * the calling thread and hands the pixels to a writer thread; write() leaves its outcome in a list
 * under the mutex, and collect() later takes it up, logs it and thins out the folder. The mutex
 * covers just that list and the count of pending photos, so take(), collect() and finishWriting()
 * belong on one thread. picture() checks a file before the sprite library gets it.
 */
#include "platform/photo_album.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/data_folder.h"
#include "platform/sprites/sprite_library.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPrefix = "photo-";
constexpr std::string_view kEnding = ".png";
// A temporary file of a write that was cut short, at least this old, is no
// other game's write in progress.
constexpr auto kLeftoverAge = std::chrono::minutes(10);
// Wider or taller than any texture a phone takes: not a photo of ours.
constexpr std::uint32_t kLargestSide = 16384;

// The checksum of PNG chunks: reflected CRC-32, started at all ones and inverted at the end.
std::uint32_t crc32(std::string_view bytes) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xffffffffu;
  for (unsigned char b : bytes) c = table[(c ^ b) & 0xff] ^ (c >> 8);
  return c ^ 0xffffffffu;
}

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
  auto b = [&](std::size_t i) { return std::uint32_t(static_cast<unsigned char>(bytes[at + i])); };
  return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

// Needs at least one character between prefix and ending, so photo-.png does not count.
bool isPhotoName(const std::string& name) {
  return name.size() > kPrefix.size() + kEnding.size() && name.compare(0, kPrefix.size(), kPrefix) == 0 &&
         name.compare(name.size() - kEnding.size(), kEnding.size(), kEnding) == 0;
}

bool isLeftover(const std::string& name) {
  return name.compare(0, kPrefix.size(), kPrefix) == 0 && name.find(".png.new") != std::string::npos;
}

// "photo-20270104-051217-123.png", in UTC: names sort as the photos were taken.
std::string nameAt(std::chrono::system_clock::time_point when) {
  // 1500 ms after the epoch becomes second 1 and 500 ms, named photo-19700101-000001-500.png. The
  // fields are padded with zeros to a fixed width, without which the names would not sort by time.
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count();
  const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  std::tm utc{};
#if defined(_WIN32)
  gmtime_s(&utc, &seconds);
#else
  gmtime_r(&seconds, &utc);
#endif
  char text[64];
  std::snprintf(text, sizeof text, "photo-%04d%02d%02d-%02d%02d%02d-%03d.png", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(ms % 1000));
  return text;
}

}  // namespace

// Steps through the chunks up to IEND and checks each one's length and checksum; the picture data
// itself is not unpacked. On failure the reason is in problem and the result is empty. Bytes after
// IEND are not looked at.
std::optional<PngSize> checkPng(std::string_view bytes, std::string& problem) {
  static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  if (bytes.empty()) {
    problem = "the file is empty";
    return std::nullopt;
  }
  if (bytes.substr(0, kSignature.size()) != kSignature) {
    problem = "it is not a PNG file";
    return std::nullopt;
  }
  PngSize size;
  bool header = false, data = false;
  std::size_t at = kSignature.size();
  while (true) {
    // Length, type and checksum take 4 bytes each, so even a chunk with no data needs 12. This
    // test comes first because the subtraction in the length check below would wrap round without
    // it.
    if (bytes.size() - at < 12) {
      problem = "the file is cut short";
      return std::nullopt;
    }
    const std::uint32_t length = bigEndian(bytes, at);
    if (length > bytes.size() - at - 12) {
      problem = "the file is cut short";
      return std::nullopt;
    }
    const std::string_view type = bytes.substr(at + 4, 4);
    if (crc32(bytes.substr(at + 4, 4 + length)) != bigEndian(bytes, at + 8 + length)) {
      problem = "its " + std::string(type) + " chunk is damaged";
      return std::nullopt;
    }
    if (!header) {
      if (type != "IHDR" || length != 13) {
        problem = "it has no image header";
        return std::nullopt;
      }
      const std::uint32_t w = bigEndian(bytes, at + 8), h = bigEndian(bytes, at + 12);
      if (w == 0 || h == 0 || w > kLargestSide || h > kLargestSide) {
        problem = "its size " + std::to_string(w) + " x " + std::to_string(h) + " is no picture's";
        return std::nullopt;
      }
      size = {int(w), int(h)};
      header = true;
    }
    if (type == "IDAT") data = true;
    if (type == "IEND") break;
    // After the 8-byte signature and an image header of 13 bytes, the next chunk starts at 8 + 12
    // + 13 = 33.
    at += 12 + length;
  }
  if (!data) {
    problem = "it holds no image data";
    return std::nullopt;
  }
  return size;
}

PhotoAlbum::PhotoAlbum(Engine& engine, fs::path folder, WallClock now)
    : engine_(engine), folder_(std::move(folder)), now_(std::move(now)) {}

PhotoAlbum::~PhotoAlbum() {
  // Destroying a thread that is still joinable ends the program, and the writers use this album's
  // members.
  for (std::thread& t : writers_) t.join();
}

fs::path PhotoAlbum::nextName() {
  // Two photos in one millisecond (a script, a test) still sort in the order taken.
  auto when = now_();
  std::string name = nameAt(when);
  std::error_code ec;
  // The last name is compared as well as the disk, since its file may still be waiting in a
  // writer. Two photos at millisecond 123 end in -123 and -124.
  while (name <= lastName_ || fs::exists(folder_ / name, ec)) {
    when += std::chrono::milliseconds(1);
    name = nameAt(when);
  }
  lastName_ = name;
  return folder_ / name;
}

bool PhotoAlbum::take() {
  if (!camera_) {
    engine_.log().info("party photo not taken: nothing here draws it");
    return false;
  }
  std::string problem;
  std::optional<PhotoPixels> pixels = camera_->draw(kWidth, kHeight, problem);
  if (!pixels) {
    engine_.log().error("party photo not taken: " + problem);
    return false;
  }
  fs::path file = nextName();
  engine_.log().info("party photo taken");
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ++pending_;
  }
  // Encoding and writing take longer than a frame: a thread of their own,
  // or at once where none can be started (a browser page without threads).
  auto job = [this, file, shot = std::move(*pixels)]() mutable { write(std::move(file), std::move(shot)); };
  try {
    writers_.emplace_back(std::move(job));
  } catch (const std::system_error&) {
    job();
  }
  return true;
}

void PhotoAlbum::write(fs::path file, PhotoPixels pixels) {
  Result result{file, {}};
  // An exception that left a thread's function would end the program, so a std::exception becomes
  // the photo's problem and reaches the log through collect().
  try {
    const std::string png = camera_->encodePng(pixels);
    pixels = {};
    std::error_code ec;
    fs::create_directories(folder_, ec);
    // errno is cleared before the write, so a value found after a failure is no leftover of an
    // earlier call.
    if (png.empty())
      result.problem = "it could not be encoded";
    else if (errno = 0; !replaceDataFile(file, png))
      result.problem = errno ? "it could not be written: " + std::string(std::strerror(errno))
                             : std::string("it could not be written");
  } catch (const std::exception& e) {
    result.problem = e.what();
  }
  std::lock_guard<std::mutex> lock(mutex_);
  results_.push_back(std::move(result));
}

bool PhotoAlbum::writing() const {
  std::lock_guard<std::mutex> lock(mutex_);
  // Stays true after the file is written, until collect() has taken up the outcome.
  return pending_ > 0;
}

void PhotoAlbum::finishWriting() {
  // Once the threads are joined, their outcomes are in the list, so one collect() takes them all.
  for (std::thread& t : writers_) t.join();
  writers_.clear();
  collect();
}

void PhotoAlbum::collect() {
  std::vector<Result> done;
  bool allHandedIn = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (results_.empty()) return;
    // Swapped out so that logging and file work happen without the lock and hold up no writer.
    done.swap(results_);
    // With 3 pending and 2 handed in, 1 stays pending and no thread is joined; the call that
    // brings the count to 0 joins all three.
    pending_ -= static_cast<int>(done.size());
    allHandedIn = pending_ == 0;
  }
  if (allHandedIn) {
    // Every writer has handed in its photo: they are ending, if not gone.
    for (std::thread& t : writers_) t.join();
    writers_.clear();
  }
  for (const Result& r : done) {
    const std::string name = (folder_.filename() / r.file.filename()).generic_string();
    if (r.problem.empty()) {
      ++written_;
      engine_.log().info("party photo kept as " + name);
    } else {
      engine_.log().error("party photo " + name + " not kept: " + r.problem);
    }
  }
  keepNewest();
}

void PhotoAlbum::keepNewest() {
  std::vector<fs::path> all;
  std::error_code ec;
  const auto now = fs::file_time_type::clock::now();
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code fec;
    if (isPhotoName(name))
      all.push_back(it->path());
    else if (isLeftover(name) && now - fs::last_write_time(it->path(), fec) > kLeftoverAge && !fec)
      fs::remove(it->path(), fec);
  }
  // Later photos have higher names, so descending order puts the newest first and the loop removes
  // from index kKept on.
  std::sort(all.begin(), all.end(), std::greater<>());
  for (std::size_t i = kKept; i < all.size(); ++i) {
    std::error_code rec;
    fs::remove(all[i], rec);
  }
}

std::vector<fs::path> PhotoAlbum::photos() const {
  std::vector<fs::path> all;
  std::error_code ec;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec))
    if (isPhotoName(it->path().filename().string())) all.push_back(it->path());
  std::sort(all.begin(), all.end(), std::greater<>());
  if (all.size() > kKept) all.resize(kKept);
  return all;
}

const Sprite* PhotoAlbum::picture(const fs::path& file) {
  if (auto it = shown_.find(file); it != shown_.end()) return it->second;
  const std::string name = (folder_.filename() / file.filename()).generic_string();
  std::string problem;
  std::optional<PngSize> size;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    problem = "the file is missing";
  } else {
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size = checkPng(bytes, problem);
  }
  if (!size) {
    // The set keeps the message to one per file; the file itself is read again at each call, so
    // one that has become whole is shown.
    if (reported_.insert(file).second) engine_.log().error("party photo " + name + " skipped: " + problem);
    return nullptr;
  }
  const Sprite* sprite =
      &SpriteLibrary::of(engine_).image(name, file.string(), float(size->width), float(size->height));
  shown_[file] = sprite;
  return sprite;
}

}  // namespace platform
