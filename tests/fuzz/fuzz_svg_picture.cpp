// An SVG picture: read, or refused with a reason; once read, drawn whole and
// in bands of rows without fault, the bands giving the same bytes.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/svg/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string problem;
  auto picture = svg::Picture::parse(text, &problem);
  if (!picture) {
    if (problem.empty()) std::abort();
    return 0;
  }
  constexpr int kWidth = 48, kHeight = 37, kBand = 8;
  std::vector<std::uint8_t> whole(kWidth * kHeight * 4), bands(whole.size());
  picture->draw(kWidth, kHeight, 0, kHeight, whole.data(), kWidth * 4);
  for (int top = 0; top < kHeight; top += kBand)
    picture->draw(kWidth, kHeight, top, kBand, &bands[std::size_t(top) * kWidth * 4], kWidth * 4);
  if (whole != bands) std::abort();
  return 0;
}
