// Reads an SVG text into a Picture: the elements' styles inherited down the
// tree, each shape's transform and paints resolved once, gradients looked up
// by id when the whole text has been read (a fill may name one defined later).

#include <cmath>
#include <map>

#include "app/svg/picture.h"
#include "app/svg/xml_reader.h"

namespace svg {

namespace {
// Bounds that keep a hostile file from costing more than a big picture would.
constexpr std::size_t kDeepestNesting = 128;
// Past this count addShape drops further shapes, while the rest of the text is still read for its
// gradients.
constexpr std::size_t kMostShapes = 100000;
constexpr std::size_t kMostPoints = 1000000;
constexpr std::size_t kMostDashes = 64;
constexpr std::size_t kMostStops = 256;
// This is also what ends a circle of references: two gradients that name each other are followed
// for 16 steps and then keep whatever they gathered.
constexpr int kLongestReferenceChain = 16;

// A paint as written: a colour, a gradient's id (with a colour to fall back on), or none.
struct PaintChoice {
  Paint::Kind kind = Paint::Kind::None;
  Colour colour;
  std::string gradientId;
  std::optional<Colour> fallback;
};

// What an element hands down to what it holds.
struct Style {
  PaintChoice fill{Paint::Kind::Colour, Colour{0, 0, 0, 1}, {}, {}};
  PaintChoice stroke;
  float fillOpacity = 1, strokeOpacity = 1;
  FillRule fillRule = FillRule::NonZero;
  StrokeStyle line;
  bool visible = true;
};

// One open element on the reader's stack. For groups and shapes the style, transform and opacity
// already take in what came from above, so a child needs only its direct parent, and closing an
// element just drops its Level.
struct Level {
  std::string_view name;
  Style style;
  Matrix transform;
  float opacity = 1;     // the product of the opacities down to here
  // Copied from the parent and after that only ever turned on, so nothing inside a skipped element
  // can bring itself back. Style::visible differs: a child may set it to true again under a hidden
  // parent.
  bool skipped = false;  // not drawn: defs, an element we do not draw, display none
  int gradient = -1;     // a gradient whose stops come next
};

// A gradient's attributes as written, each perhaps left to the one it references.
struct GradientDefinition {
  bool radial = false;
  std::string id, href;
  std::optional<bool> boundingBoxUnits;
  std::optional<Matrix> transform;
  std::optional<Spread> spread;
  std::optional<Length> x1, y1, x2, y2, cx, cy, r, fx, fy;
  std::vector<std::pair<double, Colour>> stops;
};

std::string_view localName(std::string_view name) {
  std::size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

bool isShape(std::string_view n) {
  return n == "path" || n == "rect" || n == "circle" || n == "ellipse" || n == "line" || n == "polyline" ||
         n == "polygon";
}

// Reads a plain number first, then a percentage: "0.5" and "50%" both give 0.5, and "2" is held to
// 1. Text that is neither, or a length with a unit such as "5px", gives `otherwise`.
float unitOpacity(std::string_view text, float otherwise) {
  auto v = parseNumber(text);
  if (!v) {
    auto l = parseLength(text);
    if (!l || !l->percent) return otherwise;
    v = l->value / 100;
  }
  return static_cast<float>(std::clamp(*v, 0.0, 1.0));
}

// Returns nullopt for a paint that cannot be read, which callers take as "keep the paint you
// have"; "none" is a real answer and replaces it. For "url(#a) #f00" the result is gradient id "a"
// with red as its fallback. Whether "a" exists is not asked here, since it may be defined further
// on.
std::optional<PaintChoice> parsePaint(std::string_view text, const PaintChoice& inherited) {
  text = trim(text);
  if (text == "none") return PaintChoice{};
  if (text == "inherit") return inherited;
  if (text.substr(0, 4) == "url(") {
    std::size_t close = text.find(')');
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view id = trim(text.substr(4, close - 4));
    // The size test keeps a lone quote, which is both front and back, from making the length below
    // wrap round.
    if (id.size() >= 2 && (id.front() == '\'' || id.front() == '"') && id.back() == id.front())
      id = id.substr(1, id.size() - 2);
    if (id.empty() || id[0] != '#') return std::nullopt;
    PaintChoice p;
    p.kind = Paint::Kind::Gradient;
    p.gradientId = std::string(id.substr(1));
    std::string_view rest = trim(text.substr(close + 1));
    // An explicit "none" is stored as a fully clear colour, which resolve() later turns into no
    // paint because its alpha is zero.
    if (rest == "none")
      p.fallback = Colour{0, 0, 0, 0};
    else if (auto c = parseColour(rest))
      p.fallback = c;
    return p;
  }
  auto c = parseColour(text);
  if (!c) return std::nullopt;  // an unreadable paint is as if unset
  return PaintChoice{Paint::Kind::Colour, *c, {}, {}};
}

// Calls `use(name, value)` for each presentation attribute, then for each
// declaration of a style="" (which the standard ranks above them).
template <typename Use>
void eachProperty(const XmlTag& tag, Use use) {
  // Both passes call the same `use`, whose assignments overwrite, so the pass that runs last wins:
  // fill="#f00" beside style="fill:#00f" ends up blue.
  for (const XmlAttribute& a : tag.attributes)
    if (a.name != "style") use(a.name, a.value);
  for (const XmlAttribute& a : tag.attributes) {
    if (a.name != "style") continue;
    std::string_view rest = a.value;
    while (!rest.empty()) {
      std::size_t semicolon = rest.find(';');
      std::string_view declaration = rest.substr(0, semicolon);
      rest = semicolon == std::string_view::npos ? std::string_view() : rest.substr(semicolon + 1);
      // The split is at the first colon. A piece without one, such as a space after the last
      // semicolon, is passed over without giving up the declarations that follow.
      std::size_t colon = declaration.find(':');
      if (colon == std::string_view::npos) continue;
      use(trim(declaration.substr(0, colon)), trim(declaration.substr(colon + 1)));
    }
  }
}

// A missing attribute and an empty one both come back as an empty view, so callers cannot tell
// them apart and use their default for either.
std::string_view attribute(const XmlTag& tag, std::string_view name) {
  for (const XmlAttribute& a : tag.attributes)
    if (a.name == name) return a.value;
  return {};
}
}  // namespace

// One reader serves one text: read() fills the definitions and pending paints and does not clear
// them, so a second text needs a new reader.
class PictureReader {
 public:
  // Only a reference is kept, so the picture must outlive the reader; parse() runs a temporary
  // reader over its own local picture.
  explicit PictureReader(Picture& picture) : picture_(picture) {}

  bool read(std::string_view text, std::string& problem);

 private:
  bool readRoot(const XmlTag& tag, std::string& problem);
  void applyStyle(const XmlTag& tag, Level& level, const Level& parent);
  void addShape(std::string_view name, const XmlTag& tag, const Level& level);
  void startGradient(bool radial, const XmlTag& tag, Level& level);
  void addStop(const XmlTag& tag, const Level& level);
  Paint resolve(const PaintChoice& choice, float opacity, std::size_t shape);
  int gradientIndex(const std::string& id);
  double length(std::string_view text, double percentOf, double otherwise) const;

  Picture& picture_;
  std::vector<Level> levels_;
  std::vector<GradientDefinition> definitions_;
  std::map<std::string, std::size_t, std::less<>> definitionById_;
  // It also holds -1 for an id that gave no gradient, so each id is worked out once however many
  // shapes name it.
  std::map<std::string, int, std::less<>> resolved_;  // id to an index into the picture's gradients
  // Path points over the shapes kept so far, which addShape holds against kMostPoints.
  std::size_t points_ = 0;
  // The shapes' paints as written, resolved once every gradient is known.
  struct PendingPaint {
    std::size_t shape;
    bool stroke;
    PaintChoice choice;
    float opacity;
  };
  std::vector<PendingPaint> pending_;
};

// The half-filled picture is dropped on failure, so a caller gets either a whole result or a
// reason. `problem` may be null and is written only on failure.
std::optional<Picture> Picture::parse(std::string_view text, std::string* problem) {
  Picture picture;
  std::string why;
  if (!PictureReader(picture).read(text, why)) {
    if (problem) *problem = why;
    return std::nullopt;
  }
  return picture;
}

// A percentage is taken of `percentOf`, which the caller picks by direction: width for x, height
// for y, the diagonal for the rest. "25%" of 200 gives 50. Empty or unreadable text gives
// `otherwise`.
double PictureReader::length(std::string_view text, double percentOf, double otherwise) const {
  if (text.empty()) return otherwise;
  auto l = parseLength(text);
  if (!l) return otherwise;
  return l->percent ? l->value / 100 * percentOf : l->value;
}

bool PictureReader::readRoot(const XmlTag& tag, std::string& problem) {
  if (localName(tag.name) != "svg" || tag.closing) {
    problem = "the text has no <svg> root";
    return false;
  }
  // A percentage, zero or negative size counts as not given, so width="100%" falls back to the
  // viewBox's width instead of failing.
  auto size = [&](std::string_view name) -> std::optional<double> {
    auto l = parseLength(attribute(tag, name));
    if (!l || l->percent || !(l->value > 0)) return std::nullopt;
    return l->value;
  };
  std::optional<double> w = size("width"), h = size("height");
  std::string_view box = attribute(tag, "viewBox");
  if (!box.empty()) {
    auto v = parseNumberList(box);
    if (!v || v->size() != 4 || !((*v)[2] > 0) || !((*v)[3] > 0)) {
      problem = "the <svg> root's viewBox cannot be read";
      return false;
    }
    // The attribute gives a corner and a size while Box holds edges: "10 20 100 50" becomes left
    // 10, top 20, right 110, bottom 70. This has to be set before any style is read, since
    // percentages are measured against it.
    picture_.viewBox_ = {(*v)[0], (*v)[1], (*v)[0] + (*v)[2], (*v)[1] + (*v)[3]};
  } else if (w && h) {
    picture_.viewBox_ = {0, 0, *w, *h};
  } else {
    problem = "the <svg> root gives no size";
    return false;
  }
  // Each side falls back by itself: width="50" with a viewBox of 100 by 80 gives 50 by 80.
  picture_.width_ = w.value_or(picture_.viewBox_.width());
  picture_.height_ = h.value_or(picture_.viewBox_.height());
  return true;
}

bool PictureReader::read(std::string_view text, std::string& problem) {
  XmlReader xml(text);
  XmlTag tag;
  if (!xml.next(tag)) {
    problem = xml.broken() ? "the SVG breaks off before its root" : "the text has no <svg> root";
    return false;
  }
  if (!readRoot(tag, problem)) return false;
  Level root;
  root.name = tag.name;
  applyStyle(tag, root, root);
  if (tag.selfClosing) return true;
  levels_.push_back(root);
  std::size_t tooDeep = 0;  // levels below the deepest we keep, being stepped over
  // Closing the root empties the stack and ends the loop, so whatever follows the root is not
  // read. If the text runs out first, the shapes read so far stay and the paints are still
  // resolved below.
  while (!levels_.empty() && xml.next(tag)) {
    if (tag.closing) {
      if (tooDeep > 0) {
        --tooDeep;
        continue;
      }
      // Close the matching element, and any left open inside it.
      for (std::size_t i = levels_.size(); i-- > 0;) {
        // The search goes from the innermost level outwards. With svg, g and path open, a closing
        // g drops both path and g and leaves svg. A closing tag that matches nothing open changes
        // nothing.
        if (levels_[i].name == tag.name) {
          levels_.resize(i);
          break;
        }
      }
      continue;
    }
    // Below the deepest level only a count is kept: an opening tag adds one and a closing tag
    // takes one off. Names are not matched there, and reading picks up again once the count is
    // back to zero.
    if (tooDeep > 0 || levels_.size() >= kDeepestNesting) {
      if (!tag.selfClosing) ++tooDeep;
      continue;
    }
    // This reference points into levels_, so the push_back at the end of the loop must stay after
    // its last use, as growing the vector may move the levels.
    const Level& parent = levels_.back();
    Level level;
    level.name = tag.name;
    level.skipped = parent.skipped;
    const std::string_view name = localName(tag.name);
    // Only direct children of a gradient are read as stops. The new level keeps gradient at -1, so
    // a stop nested inside another element is not taken.
    if (parent.gradient >= 0) {
      if (name == "stop") addStop(tag, parent);
      level.skipped = true;
    } else if (name == "linearGradient" || name == "radialGradient") {
      startGradient(name == "radialGradient", tag, level);
      level.skipped = true;
    } else if (name == "g" || isShape(name)) {
      applyStyle(tag, level, parent);
      if (isShape(name) && !level.skipped) addShape(name, tag, level);
    } else {
      // defs, and whatever we do not draw (text, masks, patterns...): only gradients inside count.
      level.skipped = true;
      level.style = parent.style;
      level.transform = parent.transform;
    }
    if (!tag.selfClosing) levels_.push_back(std::move(level));
  }

  // This has to wait for the end of the text, when definitions_ is complete and shapes_ has
  // stopped growing, because a fill may name a later gradient and a box-relative one needs the
  // shape's bounds.
  for (const PendingPaint& p : pending_) {
    Shape& shape = picture_.shapes_[p.shape];
    (p.stroke ? shape.stroke : shape.fill) = resolve(p.choice, p.opacity, p.shape);
  }
  return true;
}

// Starts from the parent's values and changes only what the tag sets and can be read, so an
// unreadable value leaves the inherited one standing. `level.skipped` is not copied here: the
// caller sets it first.
void PictureReader::applyStyle(const XmlTag& tag, Level& level, const Level& parent) {
  level.style = parent.style;
  level.transform = parent.transform;
  level.opacity = parent.opacity;
  Style& s = level.style;
  // The length that percentages with no direction of their own are taken of. A viewBox of 30 by 40
  // gives sqrt((900 + 1600) / 2), about 35.4, and a square one gives its side. addShape and
  // gradientIndex use the same formula and must agree with it.
  const double diagonal = std::sqrt((picture_.viewBox_.width() * picture_.viewBox_.width() +
                                     picture_.viewBox_.height() * picture_.viewBox_.height()) /
                                    2);
  for (const XmlAttribute& a : tag.attributes) {
    if (a.name != "transform") continue;
    // The parent's matrix stands on the left, so a point goes through the element's own transform
    // first and then through those around it. Swapping the two would move every nested shape that
    // has a transform.
    if (auto m = parseTransform(a.value)) level.transform = parent.transform * *m;
  }
  eachProperty(tag, [&](std::string_view name, std::string_view value) {
    if (name == "fill") {
      if (auto p = parsePaint(value, parent.style.fill)) s.fill = *p;
    } else if (name == "stroke") {
      if (auto p = parsePaint(value, parent.style.stroke)) s.stroke = *p;
    } else if (name == "opacity") {
      level.opacity = parent.opacity * unitOpacity(value, 1);
    } else if (name == "fill-opacity") {
      s.fillOpacity = unitOpacity(value, s.fillOpacity);
    } else if (name == "stroke-opacity") {
      s.strokeOpacity = unitOpacity(value, s.strokeOpacity);
    } else if (name == "stroke-width") {
      // The -1 marks an unreadable width, so it and a negative width both leave the inherited one.
      // Zero is accepted.
      double w = length(value, diagonal, -1);
      if (w >= 0) s.line.width = w;
    } else if (name == "stroke-linecap") {
      if (value == "butt")
        s.line.cap = LineCap::Butt;
      else if (value == "round")
        s.line.cap = LineCap::Round;
      else if (value == "square")
        s.line.cap = LineCap::Square;
    } else if (name == "stroke-linejoin") {
      if (value == "miter" || value == "miter-clip" || value == "arcs")
        s.line.join = LineJoin::Miter;
      else if (value == "round")
        s.line.join = LineJoin::Round;
      else if (value == "bevel")
        s.line.join = LineJoin::Bevel;
    } else if (name == "stroke-miterlimit") {
      auto v = parseNumber(value);
      if (v && *v >= 1) s.line.miterLimit = *v;
    } else if (name == "stroke-dasharray") {
      if (trim(value) == "none") {
        s.line.dashes.clear();
      } else if (auto v = parseNumberList(value)) {
        // A negative length makes the list wrong, and a list of zeros draws as a solid line.
        bool bad = v->size() > kMostDashes;
        double sum = 0;
        for (double d : *v) {
          bad = bad || d < 0;
          sum += d;
        }
        // Clearing the list gives a solid line even where dashes were inherited. A list that is
        // not all numbers does not get here and leaves the inherited dashes in place.
        if (bad || sum <= 0) v->clear();
        if (v->size() % 2 == 1) v->insert(v->end(), v->begin(), v->end());
        s.line.dashes = *v;
      }
    } else if (name == "stroke-dashoffset") {
      s.line.dashOffset = length(value, diagonal, s.line.dashOffset);
    } else if (name == "fill-rule") {
      if (value == "evenodd")
        s.fillRule = FillRule::EvenOdd;
      else if (value == "nonzero")
        s.fillRule = FillRule::NonZero;
    } else if (name == "display") {
      if (trim(value) == "none") level.skipped = true;
    } else if (name == "visibility") {
      if (value == "hidden" || value == "collapse")
        s.visible = false;
      else if (value == "visible")
        s.visible = true;
    }
  });
}

void PictureReader::addShape(std::string_view name, const XmlTag& tag, const Level& level) {
  // The limits are tested before the path is built, so they turn away whole shapes and do not cut
  // a path short. Hidden shapes stop here too and count towards neither limit.
  if (picture_.shapes_.size() >= kMostShapes || points_ >= kMostPoints || !level.style.visible) return;
  const Box& vb = picture_.viewBox_;
  const double diagonal = std::sqrt((vb.width() * vb.width() + vb.height() * vb.height()) / 2);
  auto x = [&](std::string_view n, double otherwise = 0) { return length(attribute(tag, n), vb.width(), otherwise); };
  auto y = [&](std::string_view n, double otherwise = 0) { return length(attribute(tag, n), vb.height(), otherwise); };
  Path path;
  if (name == "path") {
    path = parsePathData(attribute(tag, "d"));
  } else if (name == "rect") {
    double w = x("width"), h = y("height");
    double rx = x("rx", -1), ry = y("ry", -1);
    // With rx="4" alone, ry is -1 and takes the 4. With both missing both stay -1, and the max
    // below turns them into square corners.
    if (rx < 0) rx = ry;  // either radius stands for both when the other is missing
    if (ry < 0) ry = rx;
    if (w > 0 && h > 0) path = rectPath(x("x"), y("y"), w, h, std::max(rx, 0.0), std::max(ry, 0.0));
  } else if (name == "circle") {
    // A radius has no direction, so its percentage is of the diagonal, while cx and cy go by width
    // and height.
    double r = length(attribute(tag, "r"), diagonal, 0);
    if (r > 0) path = ellipsePath(x("cx"), y("cy"), r, r);
  } else if (name == "ellipse") {
    double rx = x("rx", -1), ry = y("ry", -1);
    if (rx < 0) rx = ry;
    if (ry < 0) ry = rx;
    if (rx > 0 && ry > 0) path = ellipsePath(x("cx"), y("cy"), rx, ry);
  } else if (name == "line") {
    path.moveTo({x("x1"), y("y1")});
    path.lineTo({x("x2"), y("y2")});
  } else {
    // A list that goes wrong part way keeps the points before it, as the standard has it.
    std::vector<double> coordinates;
    NumberReader r(attribute(tag, "points"));
    while (auto n = r.number()) coordinates.push_back(*n);
    path = pointsPath(coordinates, name == "polygon");
  }
  if (path.empty()) return;
  points_ += path.points.size();
  Shape shape;
  // The bounds and the point count above must be taken before the path is moved into the shape.
  // They are in user units, without the transform, as box-relative gradients need them.
  shape.bounds = path.bounds();
  shape.path = std::move(path);
  shape.transform = level.transform;
  shape.fillRule = level.style.fillRule;
  shape.strokeStyle = level.style.line;
  // The pending paints hold an index and not a pointer, because shapes_ may move its elements as
  // later shapes are added.
  const std::size_t index = picture_.shapes_.size();
  picture_.shapes_.push_back(std::move(shape));
  // Opacities from the tree meet fill's and stroke's own here. With fill-opacity 0.5 inside a
  // group of opacity 0.5 the fill gets 0.25, while a stroke with none of its own gets 0.5.
  pending_.push_back({index, false, level.style.fill, level.style.fillOpacity * level.opacity});
  pending_.push_back({index, true, level.style.stroke, level.style.strokeOpacity * level.opacity});
}

// Records the attributes as written and fills in no defaults: an empty optional is how
// gradientIndex later knows that a value may come from a referenced gradient.
void PictureReader::startGradient(bool radial, const XmlTag& tag, Level& level) {
  GradientDefinition g;
  g.radial = radial;
  auto len = [&](std::string_view n) -> std::optional<Length> {
    std::string_view v = attribute(tag, n);
    return v.empty() ? std::nullopt : parseLength(v);
  };
  for (const XmlAttribute& a : tag.attributes) {
    if (a.name == "id")
      g.id = std::string(a.value);
    else if (a.name == "href" || a.name == "xlink:href")
      g.href = std::string(trim(a.value));
    else if (a.name == "gradientUnits") {
      if (a.value == "userSpaceOnUse")
        g.boundingBoxUnits = false;
      else if (a.value == "objectBoundingBox")
        g.boundingBoxUnits = true;
    } else if (a.name == "gradientTransform") {
      g.transform = parseTransform(a.value);
    } else if (a.name == "spreadMethod") {
      if (a.value == "pad")
        g.spread = Spread::Pad;
      else if (a.value == "reflect")
        g.spread = Spread::Reflect;
      else if (a.value == "repeat")
        g.spread = Spread::Repeat;
    }
  }
  if (radial) {
    g.cx = len("cx"), g.cy = len("cy"), g.r = len("r"), g.fx = len("fx"), g.fy = len("fy");
  } else {
    g.x1 = len("x1"), g.y1 = len("y1"), g.x2 = len("x2"), g.y2 = len("y2");
  }
  if (!g.href.empty() && g.href[0] == '#') g.href.erase(0, 1);
  // The first of a repeated id wins, as a lookup of the document would find it.
  if (!g.id.empty()) definitionById_.emplace(g.id, definitions_.size());
  // This index and the one put in definitionById_ are both the size before the push_back, so they
  // must be taken ahead of it. A gradient without an id is stored as well, since its stops need
  // somewhere to go.
  level.gradient = static_cast<int>(definitions_.size());
  definitions_.push_back(std::move(g));
}

void PictureReader::addStop(const XmlTag& tag, const Level& level) {
  GradientDefinition& g = definitions_[static_cast<std::size_t>(level.gradient)];
  if (g.stops.size() >= kMostStops) return;
  double offset = 0;
  Colour colour{0, 0, 0, 1};
  float opacity = 1;
  eachProperty(tag, [&](std::string_view name, std::string_view value) {
    if (name == "offset") {
      auto l = parseLength(value);
      if (l) offset = l->percent ? l->value / 100 : l->value;
    } else if (name == "stop-color") {
      if (auto c = parseColour(value)) colour = *c;
    } else if (name == "stop-opacity") {
      opacity = unitOpacity(value, 1);
    }
  });
  // Held to 0..1 first and then to the last offset, so stops at 0.5 and 0.3 are stored as 0.5 and
  // 0.5. The ramp built in gradientIndex relies on this rising order.
  offset = std::clamp(offset, 0.0, 1.0);
  // Offsets never go back: a stop before the last one is moved up to it.
  if (!g.stops.empty()) offset = std::max(offset, g.stops.back().first);
  // Applied after all properties are read, so the order of stop-color and stop-opacity does not
  // matter: a colour with alpha 0.5 and an opacity of 0.5 gives 0.25.
  colour.a *= opacity;
  g.stops.emplace_back(offset, colour);
}

// Builds a gradient the first time a paint names it and returns its index in the picture, or -1 if
// the id is unknown or no stops are found. Gradients that no kept shape names are therefore left
// out of the picture.
int PictureReader::gradientIndex(const std::string& id) {
  auto known = resolved_.find(id);
  if (known != resolved_.end()) return known->second;
  auto found = definitionById_.find(id);
  int index = -1;
  if (found != definitionById_.end()) {
    // What the gradient leaves unset, the ones it references give.
    GradientDefinition g = definitions_[found->second];
    // The loop fills a copy, so definitions_ stays as written for other gradients that reference
    // it. Nearer references come first, and a value once set is not replaced by one further along.
    std::string href = g.href;
    for (int step = 0; step < kLongestReferenceChain && !href.empty(); ++step) {
      auto base = definitionById_.find(href);
      if (base == definitionById_.end()) break;
      const GradientDefinition& b = definitions_[base->second];
      if (g.stops.empty()) g.stops = b.stops;
      if (!g.boundingBoxUnits) g.boundingBoxUnits = b.boundingBoxUnits;
      if (!g.transform) g.transform = b.transform;
      if (!g.spread) g.spread = b.spread;
      // Geometry passes only between gradients of the same kind: a radial one that references a
      // linear one takes its stops, units, transform and spread but not its end points.
      if (g.radial == b.radial) {
        for (auto member : {&GradientDefinition::x1, &GradientDefinition::y1, &GradientDefinition::x2,
                            &GradientDefinition::y2, &GradientDefinition::cx, &GradientDefinition::cy,
                            &GradientDefinition::r, &GradientDefinition::fx, &GradientDefinition::fy})
          if (!(g.*member)) g.*member = b.*member;
      }
      href = b.href;
    }
    if (!g.stops.empty()) {
      Gradient out;
      out.radial = g.radial;
      out.boundingBoxUnits = g.boundingBoxUnits.value_or(true);
      out.transform = g.transform.value_or(Matrix{});
      out.spread = g.spread.value_or(Spread::Pad);
      const Box& vb = picture_.viewBox_;
      const double diagonal = std::sqrt((vb.width() * vb.width() + vb.height() * vb.height()) / 2);
      // A plain number is kept as it is. "50%" becomes 0.5 when units are fractions of the shape's
      // box, and 100 in user space when the viewBox is 200 wide.
      auto resolve = [&](const std::optional<Length>& l, double otherwise, double percentOf) {
        if (!l) return otherwise;
        if (!l->percent) return l->value;
        return out.boundingBoxUnits ? l->value / 100 : l->value / 100 * percentOf;
      };
      const double w = out.boundingBoxUnits ? 1 : vb.width(), h = out.boundingBoxUnits ? 1 : vb.height();
      const double d = out.boundingBoxUnits ? 1 : diagonal;
      const double left = out.boundingBoxUnits ? 0 : vb.left, top = out.boundingBoxUnits ? 0 : vb.top;
      if (g.radial) {
        out.centre = {resolve(g.cx, left + 0.5 * w, vb.width()), resolve(g.cy, top + 0.5 * h, vb.height())};
        out.radius = resolve(g.r, 0.5 * d, diagonal);
        // The focus defaults to the centre already worked out above, so it must be resolved after
        // it.
        out.focus = {resolve(g.fx, out.centre.x, vb.width()), resolve(g.fy, out.centre.y, vb.height())};
      } else {
        out.start = {resolve(g.x1, left, vb.width()), resolve(g.y1, top, vb.height())};
        out.end = {resolve(g.x2, left + w, vb.width()), resolve(g.y2, top, vb.height())};
      }
      out.ramp.resize(kRampSize);
      // `next` counts the stops at or before t and never goes back, as both t and the offsets
      // rise. With stops at 0, 0.5 and 1, entry 51 has t = 0.2, so next is 1 and k is 0.4 of the
      // way to the second stop. Where two stops share an offset both are passed at once, which
      // gives a hard edge.
      std::size_t next = 0;
      for (int i = 0; i < kRampSize; ++i) {
        const double t = i / double(kRampSize - 1);
        while (next < g.stops.size() && g.stops[next].first <= t) ++next;
        Colour c;
        if (next == 0) {
          c = g.stops.front().second;
        } else if (next == g.stops.size()) {
          c = g.stops.back().second;
        } else {
          const auto& [o0, c0] = g.stops[next - 1];
          const auto& [o1, c1] = g.stops[next];
          float k = o1 > o0 ? static_cast<float>((t - o0) / (o1 - o0)) : 1.0f;
          c = {c0.r + (c1.r - c0.r) * k, c0.g + (c1.g - c0.g) * k, c0.b + (c1.b - c0.b) * k, c0.a + (c1.a - c0.a) * k};
        }
        // Colours are blended with straight alpha and only then premultiplied. Halfway from solid
        // red to the same red at alpha 0 the entry is (0.5, 0, 0, 0.5).
        out.ramp[static_cast<std::size_t>(i)] = {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
      }
      index = static_cast<int>(picture_.gradients_.size());
      picture_.gradients_.push_back(std::move(out));
    }
  }
  resolved_.emplace(id, index);
  return index;
}

// Starts from a Paint of kind None and gives it another kind only when there is something to draw,
// so whoever draws the shape need not look at fallbacks or missing ids.
Paint PictureReader::resolve(const PaintChoice& choice, float opacity, std::size_t shape) {
  Paint p;
  p.opacity = opacity;
  if (choice.kind == Paint::Kind::Colour) {
    p.kind = Paint::Kind::Colour;
    p.colour = choice.colour;
  } else if (choice.kind == Paint::Kind::Gradient) {
    // This call may add to picture_.gradients_ and move its elements, so the reference to the
    // gradient is taken only after it returns.
    p.gradient = gradientIndex(choice.gradientId);
    if (p.gradient >= 0) {
      p.kind = Paint::Kind::Gradient;
      // A box with no width or height has no fractions to place a gradient in: nothing is drawn.
      const Gradient& g = picture_.gradients_[static_cast<std::size_t>(p.gradient)];
      // The gradient is shared between shapes but this test belongs to one shape. A level line
      // from (0, 5) to (10, 5) has a box of height 0, so its box-relative gradient stroke becomes
      // None, while another shape may still use the same gradient.
      const Box& b = picture_.shapes_[shape].bounds;
      if (g.boundingBoxUnits && (b.width() <= 0 || b.height() <= 0)) {
        p.kind = Paint::Kind::None;
      }
    } else if (choice.fallback) {
      // A missing gradient: its fallback colour, or nothing at all.
      p.kind = Paint::Kind::Colour;
      p.colour = *choice.fallback;
    }
  }
  // Anything that would come out fully clear becomes None, including the clear colour that stands
  // for a fallback of "none".
  if (p.kind == Paint::Kind::Colour && p.colour.a * p.opacity <= 0) p.kind = Paint::Kind::None;
  if (p.opacity <= 0) p.kind = Paint::Kind::None;
  return p;
}

}  // namespace svg
