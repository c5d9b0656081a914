#pragma once
// Party photo files for tests: real PNGs of a small picture, written into a
// photos folder under the names the album gives, and a PNG's declared size.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/window/photo_taker.h"
#include "support/scratch_folder.h"

namespace testing_support {

// A PNG of w x h pixels in a soft gradient.
inline std::string photoPng(int w = 16, int h = 9) {
  platform::PhotoPixels pixels;
  pixels.width = w;
  pixels.height = h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) pixels.rgb.push_back(std::uint8_t((x * 13 + y * 7 + c * 50) & 0xff));
  return app::encodePhotoPng(pixels);
}

// "photo-20270101-000000-00N.png": the album's names sort by n.
inline std::string photoName(int n) {
  char text[64];
  std::snprintf(text, sizeof text, "photo-20270101-000000-%03d.png", n);
  return text;
}

inline std::filesystem::path writePhotoFile(const std::filesystem::path& folder, const std::string& name,
                                            const std::string& bytes) {
  std::filesystem::create_directories(folder);
  std::ofstream(folder / name, std::ios::binary) << bytes;
  return folder / name;
}

inline std::string readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace testing_support
