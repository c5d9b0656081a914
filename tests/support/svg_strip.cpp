/*
 * Draws a band of rows of an SVG picture into a surface without rendering the whole picture. The
 * root tag is found by a small text scan, its view box is read, and the tag is rewritten so that
 * the picture shows only the wanted band. SDL_image then renders that shorter picture and its rows
 * are copied into place. A document the scan cannot follow gives an empty result or false.
 */
#include "support/svg_strip.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace testing_support {

namespace {
struct Attribute {
  std::string name, value;
};

struct RootTag {
  std::size_t begin = 0, end = 0;  // the tag's text: [begin, end), end just past '>'
  std::vector<Attribute> attributes;
  bool selfClosing = false;
};

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The <svg ...> start tag, after any prolog, comments and doctype.
std::optional<RootTag> findRoot(const std::string& s) {
  std::size_t at = 0;
  for (;;) {
    at = s.find('<', at);
    if (at == std::string::npos) return std::nullopt;
    if (s.compare(at, 4, "<!--") == 0) {
      at = s.find("-->", at);
      if (at == std::string::npos) return std::nullopt;
      continue;
    }
    if (s.compare(at, 2, "<?") == 0 || s.compare(at, 2, "<!") == 0) {
      // Steps past this '<' only, so the next search also stops at declarations nested inside a
      // doctype and skips them the same way.
      ++at;
      continue;
    }
    break;
  }
  // The character after the name is checked so that a longer name beginning with "svg" is not
  // taken for the root.
  if (s.compare(at, 4, "<svg") != 0 || at + 4 >= s.size() || !(isSpace(s[at + 4]) || s[at + 4] == '>'))
    return std::nullopt;
  RootTag tag;
  tag.begin = at;
  std::size_t i = at + 4;
  for (;;) {
    while (i < s.size() && isSpace(s[i])) ++i;
    if (i >= s.size()) return std::nullopt;
    if (s[i] == '>') break;
    if (s[i] == '/' && i + 1 < s.size() && s[i + 1] == '>') {
      tag.selfClosing = true;
      // Leaves i on the '>', as the plain ending does, so that one formula for the tag's end
      // serves both.
      ++i;
      break;
    }
    std::size_t nameStart = i;
    while (i < s.size() && !isSpace(s[i]) && s[i] != '=' && s[i] != '>') ++i;
    Attribute a{s.substr(nameStart, i - nameStart), {}};
    while (i < s.size() && isSpace(s[i])) ++i;
    if (i >= s.size() || s[i] != '=') return std::nullopt;
    ++i;
    while (i < s.size() && isSpace(s[i])) ++i;
    if (i >= s.size() || (s[i] != '"' && s[i] != '\'')) return std::nullopt;
    char quote = s[i++];
    // Looks for the same quote that opened the value, so a '>' or the other kind of quote inside
    // it does not end it.
    std::size_t close = s.find(quote, i);
    if (close == std::string::npos) return std::nullopt;
    a.value = s.substr(i, close - i);
    i = close + 1;
    tag.attributes.push_back(std::move(a));
  }
  tag.end = i + 1;
  return tag;
}

// The pointer leads into the tag and is valid only while the tag lives; null when the attribute is
// absent.
const std::string* attribute(const RootTag& tag, const char* name) {
  for (const Attribute& a : tag.attributes)
    if (a.name == name) return &a.value;
  return nullptr;
}

// A length in pixels ("2400" or "2400px"); nullopt for other units or none.
std::optional<double> pixels(const std::string* text) {
  if (!text) return std::nullopt;
  char* end = nullptr;
  double v = std::strtod(text->c_str(), &end);
  std::string rest(end);
  if (end == text->c_str() || !(rest.empty() || rest == "px") || !(v > 0)) return std::nullopt;
  return v;
}

std::optional<SvgViewBox> viewBoxOf(const RootTag& tag) {
  if (const std::string* box = attribute(tag, "viewBox")) {
    SvgViewBox v;
    std::string text = *box;
    for (char& c : text)
      if (c == ',') c = ' ';
    if (std::sscanf(text.c_str(), "%lf %lf %lf %lf", &v.x, &v.y, &v.width, &v.height) == 4 && v.width > 0 &&
        v.height > 0)
      return v;
    // A viewBox that is present but malformed or without area is refused; width and height are not
    // tried in its place.
    return std::nullopt;
  }
  auto w = pixels(attribute(tag, "width")), h = pixels(attribute(tag, "height"));
  if (!w || !h) return std::nullopt;
  return SvgViewBox{0, 0, *w, *h};
}
}  // namespace

std::optional<SvgViewBox> svgViewBox(const std::string& svg) {
  auto tag = findRoot(svg);
  return tag ? viewBoxOf(*tag) : std::nullopt;
}

// The strip keeps the full width and narrows the view box to its rows. With a box 720 units high
// drawn at height 360, one row is 2 units, so top 90 and rows 30 show 60 units starting 180 below
// the box's top. A self-closing root is refused, as it has no content to show.
std::optional<std::string> svgStrip(const std::string& svg, int width, int height, int top, int rows) {
  auto tag = findRoot(svg);
  if (!tag || tag->selfClosing || width < 1 || height < 1 || rows < 1) return std::nullopt;
  auto box = viewBoxOf(*tag);
  if (!box) return std::nullopt;
  const double unitsPerRow = box->height / height;
  std::string out = svg.substr(0, tag->begin) + "<svg";
  for (const Attribute& a : tag->attributes) {
    if (a.name == "width" || a.name == "height" || a.name == "viewBox" || a.name == "preserveAspectRatio") continue;
    out += " " + a.name + "=\"" + a.value + "\"";
  }
  char sized[256];
  // "none": the strip keeps the full picture's scale on both axes, even where rounding made them differ a hair.
  std::snprintf(sized, sizeof sized,
                " width=\"%d\" height=\"%d\" viewBox=\"%.9g %.9g %.9g %.9g\" preserveAspectRatio=\"none\">", width,
                rows, box->x, box->y + top * unitsPerRow, box->width, rows * unitsPerRow);
  out += sized;
  // The rest of the document follows unchanged, including the root's closing tag.
  out.append(svg, tag->end, std::string::npos);
  return out;
}

// The surface must hold 4-byte RGBA32 pixels, because rows are copied in as raw bytes. On false,
// some rows may already have been written.
bool drawWithImageLibrary(const std::string& svg, SDL_Surface* into, int top, int rows) {
  // The library treats a picture's first and last rows a little differently:
  // each strip is drawn this many rows taller on both sides, and the extra rows dropped.
  constexpr int kStripMargin = 4;
  const int width = into->w, height = into->h;
  // The margin is cut at the picture's edges. At height 100 with 10 rows, top 50 draws rows 46 to
  // 64 and drops the first 4, while top 0 draws 0 to 14 and drops none there.
  const int from = std::max(0, top - kStripMargin), to = std::min(height, top + rows + kStripMargin);
  auto text = svgStrip(svg, width, height, from, to - from);
  if (!text) return false;
  // The stream reads the text in place, so the text must stay alive until the stream is closed.
  SDL_RWops* rw = SDL_RWFromConstMem(text->data(), static_cast<int>(text->size()));
  if (!rw) return false;
  SDL_Surface* drawn = IMG_LoadSizedSVG_RW(rw, width, to - from);  // leaves the stream open
  SDL_RWclose(rw);
  if (drawn && drawn->format->format != SDL_PIXELFORMAT_RGBA32) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    drawn = converted;
  }
  if (!drawn) return false;
  // A strip drawn too short, or a band running past the bottom, leaves fewer rows to copy than
  // asked for, and the call then returns false.
  const int offset = top - from, copied = std::min(rows, drawn->h - offset);
  const int bytes = std::min(drawn->w, width) * 4;
  for (int y = 0; y < copied; ++y)
    std::memcpy(static_cast<std::uint8_t*>(into->pixels) + (top + y) * into->pitch,
                static_cast<const std::uint8_t*>(drawn->pixels) + (offset + y) * drawn->pitch, bytes);
  SDL_FreeSurface(drawn);
  return copied == rows;
}

}  // namespace testing_support
