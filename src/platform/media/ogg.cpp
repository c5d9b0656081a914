/*
 * Walks an Ogg file page by page in one pass and gathers its format on the way. At each page the
 * sizes are settled first, then the checksum, then the meaning of the fields. The serial number,
 * the expected page number and the last granule position are carried from page to page, so a
 * foreign, missing or surplus page is noticed. The first refusal ends the reading with a
 * SoundFileError.
 */
#include "platform/media/ogg.h"

#include <array>
#include <string>

namespace platform {

namespace {

constexpr std::size_t kPageHeader = 27;  // up to the segment table
constexpr unsigned kContinued = 0x01, kFirstPage = 0x02, kLastPage = 0x04;
constexpr std::uint64_t kNoGranule = ~std::uint64_t{0};  // no packet ends on the page

// Builds a little-endian number from its last byte down: 44 ac 00 00 gives 0xac44, or 44100. The
// caller makes sure that the bytes are there.
std::uint64_t le(std::string_view b, std::size_t at, int bytes) {
  std::uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
  return v;
}

// The page checksum: CRC-32 with polynomial 0x04c11db7, not reflected, from 0.
const std::array<std::uint32_t, 256>& crcTable() {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t r = i << 24;
      for (int k = 0; k < 8; ++k) r = r & 0x80000000u ? r << 1 ^ 0x04c11db7u : r << 1;
      t[i] = r;
    }
    return t;
  }();
  return table;
}

// Bytes are counted from the page's own start, so the view must begin at its capture pattern for
// the zeroed field to fall on 22 to 25.
std::uint32_t pageCrc(std::string_view page) {
  const auto& table = crcTable();
  std::uint32_t crc = 0;
  for (std::size_t i = 0; i < page.size(); ++i) {
    // The checksum field itself counts as zeros.
    auto byte = (i >= 22 && i < 26) ? 0u : static_cast<unsigned char>(page[i]);
    crc = crc << 8 ^ table[(crc >> 24 ^ byte) & 0xff];
  }
  return crc;
}

[[noreturn]] void refuse(const std::string& why) { throw SoundFileError(why); }

}  // namespace

SoundFormat readOggVorbisHeader(std::string_view bytes) {
  if (bytes.size() < 4 || bytes.substr(0, 4) != "OggS") refuse("not an Ogg file");
  SoundFormat format;
  std::uint32_t serial = 0;
  std::uint64_t lastGranule = kNoGranule;
  std::uint32_t expectedSequence = 0;
  bool ended = false;
  std::size_t at = 0;
  while (at < bytes.size()) {
    const std::string page = "page " + std::to_string(expectedSequence);
    if (ended) refuse("bytes after the last page");
    if (bytes.size() - at < kPageHeader || bytes.substr(at, 4) != "OggS") refuse(page + " is damaged or cut short");
    if (bytes[at + 4] != 0) refuse(page + " is of an unknown Ogg version");
    const unsigned flags = static_cast<unsigned char>(bytes[at + 5]);
    const std::uint64_t granule = le(bytes, at + 6, 8);
    const auto pageSerial = static_cast<std::uint32_t>(le(bytes, at + 14, 4));
    const auto sequence = static_cast<std::uint32_t>(le(bytes, at + 18, 4));
    const auto checksum = static_cast<std::uint32_t>(le(bytes, at + 22, 4));
    const std::size_t segments = static_cast<unsigned char>(bytes[at + 26]);
    if (bytes.size() - at < kPageHeader + segments) refuse(page + " is cut short");
    std::size_t body = 0;
    // The body is as long as the sum of its segment lengths: segments of 255 and 45 make 300, and
    // the whole page 27 + 2 + 300 = 329 bytes.
    for (std::size_t s = 0; s < segments; ++s) body += static_cast<unsigned char>(bytes[at + kPageHeader + s]);
    const std::size_t size = kPageHeader + segments + body;
    if (bytes.size() - at < size) refuse(page + " is cut short");
    if (pageCrc(bytes.substr(at, size)) != checksum) refuse(page + " is damaged (its checksum does not match)");

    const bool first = at == 0;
    // Holds both ways: the first page must carry the flag, and a later page that carries it would
    // start another stream.
    if (first != ((flags & kFirstPage) != 0)) refuse(first ? "the first page does not begin a stream" : "more than one stream");
    if (first) {
      serial = pageSerial;
      // The identification header: packet type 1, "vorbis", version 0, then
      // the channels and the rate; it fills the first page alone.
      std::string_view id = bytes.substr(at + kPageHeader + segments, body);
      // An identification header is 30 bytes long, so the reads up to byte 15 below stay inside
      // it.
      if (flags & kContinued || id.size() < 30 || id.substr(0, 7) != std::string_view("\x01vorbis", 7))
        refuse("not an Ogg Vorbis file");
      if (le(id, 7, 4) != 0) refuse("a Vorbis version the game does not know");
      format.channels = static_cast<unsigned char>(id[11]);
      const std::uint64_t rate = le(id, 12, 4);
      if (format.channels == 0 || rate == 0 || rate > 384000) refuse("no channels or no usable rate");
      format.sampleRate = static_cast<int>(rate);
    } else if (pageSerial != serial) {
      refuse("more than one stream");
    }
    if (sequence != expectedSequence) refuse(page + " is missing or out of order");
    // A page on which no packet ends leaves the last known position as it was.
    if (granule != kNoGranule) {
      if (granule >> 62) refuse(page + " gives an impossible length");
      lastGranule = granule;
    }
    ended = (flags & kLastPage) != 0;
    ++expectedSequence;
    at += size;
  }
  if (!ended) refuse("cut short before its last page");
  // Header pages stand at position 0, so a file with nothing after them ends here.
  if (lastGranule == kNoGranule || lastGranule == 0) refuse("holds no sound");
  format.frameCount = lastGranule;
  return format;
}

}  // namespace platform
