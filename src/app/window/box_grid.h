#pragma once
// Screen boxes filed by the cells of a coarse grid they meet, so that asking
// which of thousands of boxes meet one box looks only at its neighbours.

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace app {

class BoxGrid {
 public:
  struct Entry {
    std::uint32_t id;  // below idLimit
    SDL_Rect box;
  };
  // Files the boxes anew over a screen this big; boxes past its edges are filed in its edge cells.
  void file(int width, int height, const std::vector<Entry>& entries, std::uint32_t idLimit);
  // Appends the ids of the filed boxes that meet this one (each once, in no set order).
  void meeting(const SDL_Rect& box, std::vector<std::uint32_t>& out);

 private:
  struct Span {
    int c0, c1, r0, r1;
  };
  Span cellsOf(const SDL_Rect& box) const;

  int cols_ = 0, rows_ = 0;
  std::vector<std::uint32_t> start_;  // each cell's first entry in filed_, then one past the last cell's
  std::vector<std::uint32_t> filed_;  // indices into boxes_, cell by cell
  std::vector<std::uint32_t> next_;   // while filing: each cell's next free entry
  std::vector<Entry> boxes_;
  std::vector<std::uint32_t> seen_;  // by id: the query that last found it
  std::uint32_t query_ = 0;
};

// Whether two boxes share a pixel.
inline bool meets(const SDL_Rect& a, const SDL_Rect& b) {
  return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h &&
         b.y < a.y + a.h;
}

}  // namespace app
