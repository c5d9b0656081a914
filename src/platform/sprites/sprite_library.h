#pragma once
// The game's pictures: every SVG file below art/ is a sprite, named by its
// path below art/ without ".svg" ("ui/next", "backgrounds/bath"). Each folder
// is a sprite collection whose sprites carry ids (their index in name order),
// which the sprite buttons use to swap pictures.
//
// Size: the svg root's width and height in pixels (the viewBox when those are
// missing), 100 pixels per world unit. Pivot: the centre, unless the folder's
// pivots.json gives another: {"next": [0.5, 0]} in 0..1 from the bottom left.
//
// The library lists art/ the first time it is asked, and again when asked for
// a name it does not know yet, so sprites never move in memory once listed.
//
// A file of art/ that cannot be read, gives no size, or is past the bounds
// below is still a sprite, of no size, that draws nothing (one error line
// names the file): a scene that shows it loads. Only a name with no file
// refuses a scene (a typo in it).

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"
#include "platform/fields.h"
#include "platform/math.h"

namespace platform {

constexpr float kPixelsPerUnit = 100.0f;

class SpriteCollection;

struct Sprite {
  std::string name;       // "ui/next"
  std::string shortName;  // "next": the name inside its collection
  std::string assetPath;  // "art/ui/next.svg", for engine.readAsset
  // A picture file shown as it is instead of art (a photo the game took),
  // a path of the machine's files; empty for art.
  std::string imageFile;
  const SpriteCollection* collection = nullptr;
  int id = -1;  // index in its collection
  float pixelWidth = 0;
  float pixelHeight = 0;
  Vec2 pivot{0.5f, 0.5f};  // 0..1 from the bottom-left corner
  std::string damage;      // what is wrong with the file; empty when it draws
  bool drawable() const { return damage.empty(); }

  Vec2 worldSize() const { return {pixelWidth / kPixelsPerUnit, pixelHeight / kPixelsPerUnit}; }
  // The picture's corners relative to its pivot, in world units.
  Vec2 localMin() const { return {-pivot.x * worldSize().x, -pivot.y * worldSize().y}; }
  Vec2 localMax() const { return {(1 - pivot.x) * worldSize().x, (1 - pivot.y) * worldSize().y}; }
};

// One art folder ("ui", "backgrounds").
class SpriteCollection {
 public:
  explicit SpriteCollection(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  std::size_t size() const { return sprites_.size(); }
  // The id of a sprite by its name inside the collection ("button_down"); -1 when it has none.
  int spriteId(std::string_view shortName) const;
  // nullptr for an id out of range.
  const Sprite* sprite(int id) const;

 private:
  friend class SpriteLibrary;
  std::string name_;
  std::vector<std::unique_ptr<Sprite>> sprites_;  // in name order; index = id
};

// The size an svg text declares, in pixels; nullopt when it declares none.
std::optional<Vec2> svgPixelSize(std::string_view svgText);

class SpriteLibrary : public EngineSystem {
 public:
  // Far past the game's own art (under 40 KB, at most 2400 by 1400 pixels):
  // a file past these is refused as damaged rather than drawn for minutes
  // into gigabytes. The file's size bounds its paths' count and length too.
  static constexpr std::size_t kLargestFile = 1u << 20;
  static constexpr float kLargestSide = 8192;
  static constexpr float kMostPixels = 16.0f * 1024 * 1024;

  explicit SpriteLibrary(Engine& engine) : engine_(engine) {}

  // The library of an engine; throws LookupError when sprites were not installed.
  static SpriteLibrary& of(Engine& engine);

  // By full name ("ui/next"); nullptr when there is no such sprite.
  const Sprite* find(std::string_view name);
  // By full name; throws LookupError naming the sprite.
  const Sprite& require(std::string_view name);
  // By folder name ("ui"); nullptr when there is no such folder.
  const SpriteCollection* collection(std::string_view name);
  // Every sprite, by full name.
  std::vector<const Sprite*> sprites();

  // Lists art/ again and adds what is new (the first lookup does this on its own).
  void scan();

  // A sprite that shows a picture file as it is (imageFile), of that size in
  // pixels, pivot at its centre, in no collection; the same sprite for the
  // same name, kept as long as the library. Its name should be no art's.
  const Sprite& image(const std::string& name, const std::string& file, float pixelWidth, float pixelHeight);

 private:
  void ensureScanned();
  void addSprite(const std::string& path);
  // Why the file cannot be a picture; empty when it can, and then its size.
  std::string readSize(const std::string& path, Vec2& pixels);
  Vec2 pivotFor(const std::string& folder, const std::string& shortName);

  Engine& engine_;
  bool scanned_ = false;
  std::map<std::string, std::unique_ptr<SpriteCollection>, std::less<>> collections_;
  std::map<std::string, const Sprite*, std::less<>> byName_;
  std::map<std::string, Json, std::less<>> pivotFiles_;  // folder -> its pivots.json (or null)
  std::map<std::string, std::unique_ptr<Sprite>, std::less<>> images_;
};

// A sprite field of a component: read from its name ("ui/next") or null for none.
// An unknown name refuses the scene.
class SpriteRef {
 public:
  SpriteRef() = default;
  SpriteRef(const Sprite* sprite) : sprite_(sprite) {}
  SpriteRef(const Sprite& sprite) : sprite_(&sprite) {}

  explicit operator bool() const { return sprite_ != nullptr; }
  const Sprite* get() const { return sprite_; }
  const Sprite* operator->() const { return &require(); }
  const Sprite& operator*() const { return require(); }
  const Sprite& require() const;  // throws LookupError when no sprite is set
  // "" when no sprite is set.
  std::string name() const { return sprite_ ? sprite_->name : std::string(); }
  bool operator==(const SpriteRef& o) const { return sprite_ == o.sprite_; }

 private:
  const Sprite* sprite_ = nullptr;
};

template <>
struct FieldCodec<SpriteRef> {
  static void read(const Json& j, SpriteRef& v, LoadContext& ctx);
  static Json write(const SpriteRef& v);
};

}  // namespace platform
