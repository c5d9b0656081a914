#include "app/window/box_grid.h"

#include <algorithm>

namespace app {

namespace {
// About a masked sprite and its neighbours: a box meets a few cells, a cell holds a few boxes.
constexpr int kCell = 64;
}  // namespace

BoxGrid::Span BoxGrid::cellsOf(const SDL_Rect& box) const {
  auto cell = [](int v, int count) { return std::clamp(v >= 0 ? v / kCell : -1, 0, count - 1); };
  return {cell(box.x, cols_), cell(box.x + box.w - 1, cols_), cell(box.y, rows_), cell(box.y + box.h - 1, rows_)};
}

void BoxGrid::file(int width, int height, const std::vector<Entry>& entries, std::uint32_t idLimit) {
  cols_ = std::max(1, (width + kCell - 1) / kCell);
  rows_ = std::max(1, (height + kCell - 1) / kCell);
  boxes_.clear();
  for (const Entry& e : entries)
    if (e.box.w > 0 && e.box.h > 0 && e.id < idLimit) boxes_.push_back(e);
  // Counted first, then filed into one array.
  start_.assign(std::size_t(cols_) * std::size_t(rows_) + 1, 0);
  auto each = [&](const Span& s, auto&& visit) {
    for (int r = s.r0; r <= s.r1; ++r)
      for (int c = s.c0; c <= s.c1; ++c) visit(std::size_t(r) * std::size_t(cols_) + std::size_t(c));
  };
  for (const Entry& e : boxes_) each(cellsOf(e.box), [&](std::size_t cell) { ++start_[cell + 1]; });
  for (std::size_t cell = 1; cell < start_.size(); ++cell) start_[cell] += start_[cell - 1];
  filed_.resize(start_.back());
  next_.assign(start_.begin(), start_.end() - 1);
  for (std::uint32_t i = 0; i < boxes_.size(); ++i)
    each(cellsOf(boxes_[i].box), [&](std::size_t cell) { filed_[next_[cell]++] = i; });
  seen_.assign(idLimit, 0);
  query_ = 0;
}

void BoxGrid::meeting(const SDL_Rect& box, std::vector<std::uint32_t>& out) {
  if (box.w <= 0 || box.h <= 0 || filed_.empty()) return;
  if (++query_ == 0) {  // the stamps went round: none may look seen
    std::fill(seen_.begin(), seen_.end(), 0);
    query_ = 1;
  }
  const Span s = cellsOf(box);
  for (int r = s.r0; r <= s.r1; ++r)
    for (int c = s.c0; c <= s.c1; ++c) {
      const std::size_t cell = std::size_t(r) * std::size_t(cols_) + std::size_t(c);
      for (std::uint32_t k = start_[cell]; k < start_[cell + 1]; ++k) {
        const Entry& e = boxes_[filed_[k]];
        if (seen_[e.id] == query_) continue;  // a box in several cells is found once
        seen_[e.id] = query_;
        if (meets(box, e.box)) out.push_back(e.id);
      }
    }
}

}  // namespace app
