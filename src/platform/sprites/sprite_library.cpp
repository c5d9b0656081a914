/*
 * Finds the SVG pictures among the engine's assets, works out each one's pixel size and pivot, and
 * serves them by name. A scan adds new pictures to the collection of their folder, then sorts and
 * renumbers the collections; lookups start the first scan themselves. Collections own the scanned
 * sprites while the name index holds plain pointers, so a sprite's address outlasts later scans
 * but its id may not. A picture whose size cannot be used is still registered, with its damage
 * noted and a size of zero. The field codec turns names in loaded data into references and back.
 */
#include "platform/sprites/sprite_library.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace platform {

namespace {

constexpr std::string_view kArtFolder = "art";
constexpr std::string_view kSvgEnding = ".svg";

bool endsWith(std::string_view s, std::string_view end) {
  // The length test must come first: the unsigned subtraction would wrap for a string shorter than
  // the ending.
  return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// The text of the svg root's opening tag, without "<svg" and ">"; empty when none.
std::string_view rootTag(std::string_view svg) {
  std::size_t at = 0;
  while ((at = svg.find("<svg", at)) != std::string_view::npos) {
    std::size_t after = at + 4;
    // Requires the tag name to end here, so a longer name that merely begins with svg is passed
    // over.
    if (after < svg.size() && (std::isspace(static_cast<unsigned char>(svg[after])) || svg[after] == '>')) {
      std::size_t close = svg.find('>', after);
      if (close == std::string_view::npos) return {};
      return svg.substr(after, close - after);
    }
    at = after;
  }
  return {};
}

// The value of an attribute of a tag; nullopt when the tag lacks it.
std::optional<std::string_view> attribute(std::string_view tag, std::string_view name) {
  std::size_t at = 0;
  while ((at = tag.find(name, at)) != std::string_view::npos) {
    // The name must start a word and be followed by an equals sign. In stroke-width="2"
    // width="64", a search for width skips the first hit, which follows a hyphen, and returns 64.
    bool startsWord = at == 0 || std::isspace(static_cast<unsigned char>(tag[at - 1]));
    std::size_t i = at + name.size();
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (startsWord && i < tag.size() && tag[i] == '=') {
      ++i;
      while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
      if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return std::nullopt;
      char quote = tag[i];
      std::size_t end = tag.find(quote, i + 1);
      if (end == std::string_view::npos) return std::nullopt;
      return tag.substr(i + 1, end - i - 1);
    }
    at += name.size();
  }
  return std::nullopt;
}

// A length in pixels: a plain number or one ending in "px". Other units are
// not pixels, so they give nothing and the viewBox decides.
std::optional<float> pixelLength(std::string_view text) {
  // strtof needs a terminated string, which a view does not promise. The unit below points into
  // this copy. "64px" gives 64, while "50%" gives nothing.
  std::string s(text);
  char* end = nullptr;
  float v = std::strtof(s.c_str(), &end);
  if (end == s.c_str()) return std::nullopt;
  std::string_view unit(end);
  while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back()))) unit.remove_suffix(1);
  if (!unit.empty() && unit != "px") return std::nullopt;
  // Written as a negation so that NaN is refused along with zero and negative lengths.
  if (!(v > 0)) return std::nullopt;
  return v;
}

// Needs four numbers, parted by spaces or commas, and returns the last two: "0 0 24,32" gives 24
// by 32. The origin is parsed only to get past it.
std::optional<Vec2> viewBoxSize(std::string_view text) {
  std::string s(text);
  std::replace(s.begin(), s.end(), ',', ' ');
  float parts[4];
  const char* at = s.c_str();
  for (float& p : parts) {
    char* end = nullptr;
    p = std::strtof(at, &end);
    if (end == at) return std::nullopt;
    at = end;
  }
  if (!(parts[2] > 0) || !(parts[3] > 0)) return std::nullopt;
  return Vec2{parts[2], parts[3]};
}

}  // namespace

std::optional<Vec2> svgPixelSize(std::string_view svgText) {
  std::string_view tag = rootTag(svgText);
  if (tag.empty()) return std::nullopt;
  std::optional<float> w, h;
  if (auto a = attribute(tag, "width")) w = pixelLength(*a);
  if (auto a = attribute(tag, "height")) h = pixelLength(*a);
  std::optional<Vec2> box;
  if (auto a = attribute(tag, "viewBox")) box = viewBoxSize(*a);
  // Explicit sides win over the viewBox, but only when both are usable.
  if (w && h) return Vec2{*w, *h};
  if (!box) return std::nullopt;
  // One side given: the other keeps the viewBox's proportions.
  if (w) return Vec2{*w, *w * box->y / box->x};
  // A height of 48 with a 24 by 32 viewBox gives a width of 48 * 24 / 32 = 36.
  if (h) return Vec2{*h * box->x / box->y, *h};
  return box;
}

int SpriteCollection::spriteId(std::string_view shortName) const {
  for (const auto& s : sprites_)
    if (s->shortName == shortName) return s->id;
  return -1;
}

// An id works as an index because scan renumbers after sorting. Negative ids are refused before
// the cast, which would turn them into huge indices; the -1 of a failed spriteId therefore gives
// null.
const Sprite* SpriteCollection::sprite(int id) const {
  if (id < 0 || static_cast<std::size_t>(id) >= sprites_.size()) return nullptr;
  return sprites_[static_cast<std::size_t>(id)].get();
}

SpriteLibrary& SpriteLibrary::of(Engine& engine) {
  if (auto* lib = engine.system<SpriteLibrary>()) return *lib;
  throw LookupError("the engine has no sprite library");
}

// A name that stays unknown costs a fresh asset listing on every call, so repeated misses are far
// dearer than hits.
const Sprite* SpriteLibrary::find(std::string_view name) {
  ensureScanned();
  auto it = byName_.find(name);
  if (it != byName_.end()) return it->second;
  // Art may have arrived since the last listing (tests add files as they go).
  scan();
  it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

const Sprite& SpriteLibrary::require(std::string_view name) {
  if (const Sprite* s = find(name)) return *s;
  throw LookupError("no sprite named '" + std::string(name) + "'");
}

// Unlike find, a miss does not scan again: a folder added since the last scan stays unknown until
// something else triggers one.
const SpriteCollection* SpriteLibrary::collection(std::string_view name) {
  ensureScanned();
  auto it = collections_.find(name);
  return it == collections_.end() ? nullptr : it->second.get();
}

// Covers scanned art only; sprites made through image live in a separate map and do not appear
// here or in find.
std::vector<const Sprite*> SpriteLibrary::sprites() {
  ensureScanned();
  std::vector<const Sprite*> out;
  out.reserve(byName_.size());
  for (const auto& [name, sprite] : byName_) out.push_back(sprite);
  return out;
}

void SpriteLibrary::ensureScanned() {
  if (!scanned_) scan();
}

const Sprite& SpriteLibrary::image(const std::string& name, const std::string& file, float pixelWidth,
                                   float pixelHeight) {
  // One sprite per name, updated in place: references from earlier calls stay good and see the new
  // file and size.
  std::unique_ptr<Sprite>& sprite = images_[name];
  if (!sprite) {
    sprite = std::make_unique<Sprite>();
    sprite->name = name;
    sprite->shortName = name;
  }
  sprite->imageFile = file;
  sprite->pixelWidth = pixelWidth;
  sprite->pixelHeight = pixelHeight;
  return *sprite;
}

void SpriteLibrary::scan() {
  scanned_ = true;
  bool added = false;
  for (const std::string& path : engine_.listAssets(std::string(kArtFolder))) {
    if (!endsWith(path, kSvgEnding)) continue;
    // Cuts the folder, its slash and the ending: "art/ui/button.svg" has 17 characters, so this
    // takes 17 - 3 - 1 - 4 = 9 from position 4, "ui/button".
    std::string name = path.substr(kArtFolder.size() + 1, path.size() - kArtFolder.size() - 1 - kSvgEnding.size());
    // Known pictures are kept as they are, so a file changed on disk is not measured again.
    if (byName_.count(name)) continue;
    addSprite(path);
    added = true;
  }
  if (!added) return;
  // Ids are positions in name order.
  for (auto& [folder, c] : collections_) {
    // Only the owning pointers move, not the sprites. If "a" joins a collection holding "b", "a"
    // takes id 0 and "b" goes from 0 to 1, so ids should not be kept across scans.
    std::sort(c->sprites_.begin(), c->sprites_.end(),
              [](const auto& a, const auto& b) { return a->shortName < b->shortName; });
    for (std::size_t i = 0; i < c->sprites_.size(); ++i) c->sprites_[i]->id = static_cast<int>(i);
  }
}

void SpriteLibrary::addSprite(const std::string& path) {
  std::string name = path.substr(kArtFolder.size() + 1, path.size() - kArtFolder.size() - 1 - kSvgEnding.size());
  Vec2 pixels{0, 0};
  std::string damage = readSize(path, pixels);
  // The sprite is registered all the same: its name still resolves, and later scans skip it
  // instead of logging the error again.
  if (!damage.empty()) engine_.log().error("sprite " + path + ": " + damage + "; it draws nothing");
  // Splits at the last slash: "ui/icons/star" gives folder "ui/icons" and short name "star". Art
  // directly in the top folder belongs to the collection with the empty name.
  auto slash = name.rfind('/');
  std::string folder = slash == std::string::npos ? std::string() : name.substr(0, slash);
  auto sprite = std::make_unique<Sprite>();
  sprite->name = name;
  sprite->shortName = slash == std::string::npos ? name : name.substr(slash + 1);
  sprite->assetPath = path;
  sprite->pixelWidth = pixels.x;
  sprite->pixelHeight = pixels.y;
  sprite->damage = std::move(damage);
  sprite->pivot = pivotFor(folder, sprite->shortName);

  auto& c = collections_[folder];
  if (!c) c = std::make_unique<SpriteCollection>(folder);
  sprite->collection = c.get();
  // The plain pointer must be taken before the next line moves ownership into the collection.
  byName_[name] = sprite.get();
  c->sprites_.push_back(std::move(sprite));
}

// Returns what is wrong, or an empty string on success; pixels is written only on success.
std::string SpriteLibrary::readSize(const std::string& path, Vec2& pixels) {
  auto tooBig = [](std::uintmax_t size) {
    return "a file of " + std::to_string(size) + " bytes, more than a picture of the game has";
  };
  // Checked before reading so that an oversized file is not loaded. The size may be unavailable,
  // so the text is measured again once read.
  if (std::optional<std::uintmax_t> size = engine_.assetSize(path); size && *size > kLargestFile) return tooBig(*size);
  std::optional<std::string> text = engine_.readAsset(path);
  if (!text) return "cannot be read";
  if (text->size() > kLargestFile) return tooBig(text->size());
  std::optional<Vec2> size = svgPixelSize(*text);
  if (!size) return "the svg root gives no size in pixels (width and height, or viewBox)";
  // The area has its own limit because two permitted sides can still multiply to too many pixels.
  // The negated form makes NaN fail too.
  if (!(size->x <= kLargestSide && size->y <= kLargestSide && size->x * size->y <= kMostPixels)) {
    char told[96];
    // Two float sides near the top of their range would need more than 95 characters; snprintf
    // cuts the message to fit.
    std::snprintf(told, sizeof told, "a picture of %.0f by %.0f pixels", double(size->x), double(size->y));
    return std::string(told) + ", more than a picture of the game has";
  }
  pixels = *size;
  return {};
}

Vec2 SpriteLibrary::pivotFor(const std::string& folder, const std::string& shortName) {
  const Vec2 centre{0.5f, 0.5f};
  // Each folder's pivot file is read once and the outcome kept, even when it is absent or
  // malformed, so a file added later is not noticed and a bad one is reported once.
  auto it = pivotFiles_.find(folder);
  if (it == pivotFiles_.end()) {
    std::string path = std::string(kArtFolder) + "/" + (folder.empty() ? "" : folder + "/") + "pivots.json";
    Json pivots;  // null: the folder has none
    if (std::optional<std::string> text = engine_.readAsset(path)) {
      // With exceptions off, a syntax error comes back as a discarded value, which the next test
      // catches.
      pivots = Json::parse(*text, nullptr, false);
      if (pivots.is_discarded() || !pivots.is_object()) {
        engine_.log().error(path + ": expected an object {\"name\": [x, y]}; pivots stay centred");
        pivots = nullptr;
      }
    }
    it = pivotFiles_.emplace(folder, std::move(pivots)).first;
  }
  const Json& pivots = it->second;
  if (!pivots.is_object() || !pivots.contains(shortName)) return centre;
  const Json& p = pivots[shortName];
  // Compared as double before narrowing: 1e300 is a valid JSON number but does not fit a float.
  // Values outside 0..1 are accepted, so a pivot may lie off the picture.
  auto inFloatRange = [](const Json& n) {
    return n.is_number() && std::fabs(n.get<double>()) <= std::numeric_limits<float>::max();
  };
  if (!p.is_array() || p.size() != 2 || !inFloatRange(p[0]) || !inFloatRange(p[1])) {
    engine_.log().error("pivots.json of art/" + folder + ": the pivot of '" + shortName +
                        "' should be [x, y]; it stays centred");
    return centre;
  }
  return {p[0].get<float>(), p[1].get<float>()};
}

const Sprite& SpriteRef::require() const {
  if (sprite_) return *sprite_;
  throw LookupError("a sprite field that is not set");
}

void FieldCodec<SpriteRef>::read(const Json& j, SpriteRef& v, LoadContext& ctx) {
  // Cleared first, so the field is left unset if anything below throws.
  v = {};
  if (j.is_null()) return;
  if (!j.is_string()) throw FieldError("expected a sprite name or null, found " + jsonTypeName(j));
  auto name = j.get<std::string>();
  auto* library = ctx.engine().system<SpriteLibrary>();
  if (!library) throw FieldError("sprite '" + name + "' named, but the engine has no sprite library");
  if (const Sprite* s = library->find(name)) {
    v = SpriteRef(s);
    return;
  }
  std::string hint;
  // Names are matched in full, folder included, so a bare "star" fails and the hint can offer
  // "ui/star". If several folders have one, the last listed is suggested.
  for (const Sprite* s : library->sprites())
    if (s->shortName == name) hint = " (did you mean '" + s->name + "'?)";
  throw FieldError("unknown sprite '" + name + "'" + hint);
}

// Writes the full name, the form that read looks up, and null for an unset field, which read
// accepts.
Json FieldCodec<SpriteRef>::write(const SpriteRef& v) { return v ? Json(v->name) : Json(nullptr); }

}  // namespace platform
