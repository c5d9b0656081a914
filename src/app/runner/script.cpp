/*
 * Loads scripts into a flat list of checked lines and supplies the built-in commands that carry
 * them out. While loading, each line is looked up in the command table and passed to its check, so
 * commands must be registered first and a bad line throws before any list is returned. A command's
 * start can therefore rely on the shape its check accepted. It returns an action whose beforeFrame
 * is called until it gives true. Failed expectations do not throw: they log an error and set the
 * context's failed flag.
 */
#include "app/runner/script.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "app/runner/dump.h"
#include "platform/build_list.h"
#include "platform/engine.h"
#include "platform/media/audio_system.h"

namespace app {

namespace fs = std::filesystem;

namespace {

std::string trim(const std::string& s) {
  // Carriage returns count as blanks because getline removes only the newline, so a script with
  // CRLF line ends would otherwise keep one on each line.
  auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

std::vector<std::string> split(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

// A build index as written: digits only, within an int ("1e300", "nan" and
// "2147483648" are not indexes, so they are looked up as names).
std::optional<int> buildIndex(const std::string& text) {
  // The largest int, 2147483647, has ten digits. Longer text is refused here, which also keeps the
  // sum below well inside a long long; ten digits that are still too large are caught after the
  // loop.
  if (text.empty() || text.size() > 10) return std::nullopt;
  long long n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(n);
}

class InstantAction : public ScriptAction {
 public:
  explicit InstantAction(std::function<void(ScriptContext&)> run) : run_(std::move(run)) {}
  bool beforeFrame(ScriptContext& ctx) override {
    run_(ctx);
    return true;
  }

 private:
  std::function<void(ScriptContext&)> run_;
};

class WaitAction : public ScriptAction {
 public:
  explicit WaitAction(double seconds) : seconds_(seconds) {}
  bool beforeFrame(ScriptContext& ctx) override {
    double now = ctx.engine.clock().time;
    // The end is fixed at the first call, not at construction, so the wait is measured from the
    // moment the action first runs.
    if (!started_) {
      started_ = true;
      until_ = now + seconds_;
    }
    // The small allowance absorbs rounding in the clock: a wait of 1 begun at 2 ends at 3, and a
    // frame at 2.9999995 already counts. A wait of 0 is done at its first call.
    return now + 1e-6 >= until_;
  }

 private:
  double seconds_;
  double until_ = 0;
  bool started_ = false;
};

void fail(ScriptContext& ctx, const ScriptLine& line, const std::string& why = {}) {
  ctx.engine.log().error("expect failed: " + line.text + (why.empty() ? "" : ": " + why));
  ctx.failed = true;
}

// For commands whose argument may hold blanks, so words cannot be counted: "expect log" with
// `after` 2 leaves nothing and is refused, while any text after it is accepted.
std::string needsText(const ScriptLine& line, std::size_t after, const char* shape) {
  return line.restAfter(after).empty() ? std::string("expected: ") + shape : std::string();
}

// A sound has played (or played once on top) on an object of this name or path.
bool soundPlayed(platform::Engine& engine, const std::string& name) {
  for (const auto& e : platform::AudioSystem::of(engine).events()) {
    if (e.kind != platform::AudioEventKind::Play && e.kind != platform::AudioEventKind::OneShot) continue;
    // Matches a whole last part of the path: "bell" fits "Room/bell" but not "Doorbell", where the
    // character before it is "r". The size tests must come first, as they keep the unsigned
    // subtractions from wrapping below zero.
    bool sameName = e.object.size() >= name.size() &&
                    e.object.compare(e.object.size() - name.size(), name.size(), name) == 0 &&
                    (e.object.size() == name.size() || e.object[e.object.size() - name.size() - 1] == '/');
    if (sameName) return true;
  }
  return false;
}

// "expect enabled|disabled PATH COMPONENT": the object is found by its path
// from the roots, or else by name (both may hold blanks); the component is
// the last word, a type name, and the first component of that type is read.
// Whether that component is switched on; none when the object or the
// component is missing, so that neither form passes on a typo.
std::optional<bool> componentEnabled(platform::Engine& engine, const ScriptLine& line) {
  const std::string rest = line.restAfter(2);
  // The check has required four words and the text is trimmed, so a blank is found and a type
  // follows it. "Room/Big Door Light" splits into "Room/Big Door" and "Light"; trim drops extra
  // blanks between the two.
  const auto blank = rest.find_last_of(" \t");
  const std::string path = trim(rest.substr(0, blank));
  const std::string type = rest.substr(blank + 1);
  platform::SceneObject* object = engine.findPath(path);
  if (!object) object = engine.find(path);
  if (!object) return std::nullopt;
  // Components marked removed are passed over, so a later live one of the same type can still
  // answer.
  for (const auto& c : object->components())
    if (!c->removed() && c->typeName() == type) return c->isEnabled();
  return std::nullopt;
}

ScriptCommand expectEnabled(bool enabled) {
  const char* shape = enabled ? "expected: expect enabled PATH COMPONENT" : "expected: expect disabled PATH COMPONENT";
  return {[shape](const ScriptLine& l) { return l.words.size() < 4 ? std::string(shape) : std::string(); },
          [enabled](const ScriptLine& l, ScriptContext&) {
            return instant([l, enabled](ScriptContext& ctx) {
              // An empty optional is unequal to both true and false, which is how a missing object
              // or component fails either form.
              if (componentEnabled(ctx.engine, l) != enabled) fail(ctx, l);
            });
          }};
}

}  // namespace

// stod stops at the first character it cannot use, so the count of characters used must cover the
// whole text: "12abc" uses 2 of 5 and is refused, though `out` has by then been set to 12. It also
// accepts "nan" and "inf", so callers that need a finite value must check the range themselves.
bool parseNumber(const std::string& text, double& out) {
  std::size_t used = 0;
  try {
    out = std::stod(text, &used);
  } catch (const std::exception&) {
    return false;
  }
  return used == text.size();
}

// NaN fails both comparisons, so it is refused along with infinity and negative values. Both ends
// of the range are allowed.
bool isScriptDuration(double seconds) { return seconds >= 0 && seconds <= kLongestScriptSeconds; }

// Each round skips blanks and then one word, so spacing inside the remainder survives: two words
// off "expect log a  b" leaves "a  b" with both its blanks. Running out of words gives an empty
// string.
std::string ScriptLine::restAfter(std::size_t count) const {
  std::size_t pos = 0;
  for (std::size_t i = 0; i < count; ++i) {
    pos = text.find_first_not_of(" \t", pos);
    if (pos == std::string::npos) return {};
    pos = text.find_first_of(" \t", pos);
    if (pos == std::string::npos) return {};
  }
  pos = text.find_first_not_of(" \t", pos);
  return pos == std::string::npos ? std::string() : text.substr(pos);
}

const ScriptCommand* ScriptCommands::find(const ScriptLine& line) const {
  if (line.words.empty()) return nullptr;
  // The two-word key is tried first, so a longer form wins over a command registered under its
  // first word alone. The pointer returned refers into the table and must not outlive it.
  if (line.words.size() >= 2) {
    auto two = commands_.find(line.words[0] + " " + line.words[1]);
    if (two != commands_.end()) return &two->second;
  }
  auto one = commands_.find(line.words[0]);
  return one == commands_.end() ? nullptr : &one->second;
}

std::unique_ptr<ScriptAction> instant(std::function<void(ScriptContext&)> run) {
  return std::make_unique<InstantAction>(std::move(run));
}

void addCoreCommands(ScriptCommands& commands) {
  commands.add("wait", {[](const ScriptLine& l) {
                          double s;
                          // The order matters: the word count guards the access to words[1], and
                          // `s` has a value only once parseNumber has succeeded.
                          if (l.words.size() != 2 || !parseNumber(l.words[1], s) || !isScriptDuration(s))
                            return std::string("expected: wait SECONDS");
                          return std::string();
                        },
                        [](const ScriptLine& l, ScriptContext&) -> std::unique_ptr<ScriptAction> {
                          double s = 0;
                          // The result needs no test, since the check has already accepted this
                          // same word.
                          parseNumber(l.words[1], s);
                          return std::make_unique<WaitAction>(s);
                        }});
  commands.add("expect scene", {[](const ScriptLine& l) { return needsText(l, 2, "expect scene INDEX|NAME"); },
                                [](const ScriptLine& l, ScriptContext&) {
                                  // The line is captured by value, here and in the commands below,
                                  // because the action runs after start has returned.
                                  return instant([l](ScriptContext& ctx) {
                                    const std::string scene = l.restAfter(2);
                                    const std::optional<int> index = findScene(ctx.engine.buildList(), scene);
                                    // A scene the build list does not hold gets its own message,
                                    // so a typo in the script can be told from the game being in
                                    // another scene.
                                    if (!index)
                                      fail(ctx, l, "no scene '" + scene + "' in the build list");
                                    else if (*index != ctx.engine.sceneIndex())
                                      fail(ctx, l);
                                  });
                                }});
  commands.add("expect log", {[](const ScriptLine& l) { return needsText(l, 2, "expect log TEXT"); },
                              [](const ScriptLine& l, ScriptContext&) {
                                return instant([l](ScriptContext& ctx) {
                                  if (!ctx.engine.log().contains(l.restAfter(2))) fail(ctx, l);
                                });
                              }});
  commands.add("expect nolog", {[](const ScriptLine& l) { return needsText(l, 2, "expect nolog TEXT"); },
                                [](const ScriptLine& l, ScriptContext&) {
                                  return instant([l](ScriptContext& ctx) {
                                    if (ctx.engine.log().contains(l.restAfter(2))) fail(ctx, l);
                                  });
                                }});
  commands.add("expect active", {[](const ScriptLine& l) { return needsText(l, 2, "expect active NAME"); },
                                 [](const ScriptLine& l, ScriptContext&) {
                                   return instant([l](ScriptContext& ctx) {
                                     if (!ctx.engine.find(l.restAfter(2))) fail(ctx, l);
                                   });
                                 }});
  commands.add("expect inactive", {[](const ScriptLine& l) { return needsText(l, 2, "expect inactive NAME"); },
                                   [](const ScriptLine& l, ScriptContext&) {
                                     return instant([l](ScriptContext& ctx) {
                                       if (ctx.engine.find(l.restAfter(2))) fail(ctx, l);
                                     });
                                   }});
  commands.add("expect enabled", expectEnabled(true));
  commands.add("expect disabled", expectEnabled(false));
  commands.add("expect setting", {[](const ScriptLine& l) {
                                    double v;
                                    if (l.words.size() != 4 || !parseNumber(l.words[3], v))
                                      return std::string("expected: expect setting KEY VALUE");
                                    return std::string();
                                  },
                                  [](const ScriptLine& l, ScriptContext&) {
                                    return instant([l](ScriptContext& ctx) {
                                      if (std::to_string(ctx.engine.settings().get(l.words[2])) != l.words[3])
                                        fail(ctx, l);
                                    });
                                  }});
  commands.add("expect sound", {[](const ScriptLine& l) { return needsText(l, 2, "expect sound NAME"); },
                                [](const ScriptLine& l, ScriptContext&) {
                                  return instant([l](ScriptContext& ctx) {
                                    if (!soundPlayed(ctx.engine, l.restAfter(2))) fail(ctx, l);
                                  });
                                }});
  commands.add("dump", {[](const ScriptLine& l) { return needsText(l, 1, "dump FILE"); },
                        [](const ScriptLine& l, ScriptContext&) {
                          return instant([l](ScriptContext& ctx) {
                            std::string file = l.restAfter(1);
                            std::ofstream out(file);
                            out << dumpScene(ctx.engine).dump(2) << "\n";
                            // A file that could not be opened leaves the stream failed through the
                            // write, so it is caught here. This is logged without setting the
                            // failed flag.
                            if (!out) ctx.engine.log().error("dump could not write '" + file + "'");
                          });
                        }});
}

namespace {

// Reads scripts into one list of lines, each `play FILE` replaced by the
// lines of FILE.
class ScriptLoader {
 public:
  explicit ScriptLoader(const ScriptCommands& commands) : commands_(commands) {}

  // `where` is empty for the first script, else the place of the line that plays this one.
  void read(const fs::path& path, const std::string& where) {
    std::error_code ec;
    // A directory is ruled out first because on some platforms it can be opened as a stream and
    // would pass for an empty script. The error code keeps the test from throwing on a missing
    // path.
    const auto text = fs::is_directory(path, ec) ? std::nullopt : readWholeFile(path);
    if (!text) throw std::invalid_argument(where + "cannot read the script '" + path.string() + "'");
    // Stays on the stack while this script's lines are read, so play() can see every script that
    // is still open. A throw skips the matching pop, which does no harm as loadScript then drops
    // the loader.
    playing_.push_back({path, identity(path)});
    std::istringstream in(*text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
      // Blank and comment lines are counted too, so messages match the line as seen in an editor.
      // Numbering starts again in each played file.
      ++number;
      auto hash = raw.find('#');
      // A '#' cuts the line wherever it stands, so no argument can contain one.
      if (hash != std::string::npos) raw = raw.substr(0, hash);
      ScriptLine line;
      line.number = number;
      line.text = trim(raw);
      if (line.text.empty()) continue;
      line.words = split(line.text);
      const std::string here = path.string() + ":" + std::to_string(number) + ": ";
      // Handled before the table is consulted, so a command registered as "play" would not be
      // reached.
      if (line.words[0] == "play") {
        play(path, line, here);
        continue;
      }
      const ScriptCommand* cmd = commands_.find(line);
      if (!cmd) throw std::invalid_argument(here + "unknown command '" + line.text + "'");
      std::string problem = cmd->check(line);
      if (!problem.empty()) throw std::invalid_argument(here + problem);
      lines.push_back(std::move(line));
    }
    playing_.pop_back();
  }

  std::vector<ScriptLine> lines;

 private:
  struct Playing {
    fs::path named;     // as the runner reads it
    fs::path identity;  // the same file however it is reached
  };

  // Resolves symbolic links and dots, so two routes to one file compare equal. If that fails, the
  // absolute path tidied as text stands in.
  static fs::path identity(const fs::path& path) {
    std::error_code ec;
    fs::path real = fs::weakly_canonical(path, ec);
    return ec ? fs::absolute(path).lexically_normal() : real;
  }

  // A script that plays one of the scripts being read would play for ever.
  void play(const fs::path& player, const ScriptLine& line, const std::string& here) {
    const std::string file = line.restAfter(1);
    if (file.empty()) throw std::invalid_argument(here + "expected: play FILE");
    // From "stages/all.txt", "../a.txt" becomes "a.txt". An absolute path replaces the folder
    // altogether.
    const fs::path played = (player.parent_path() / file).lexically_normal();
    const fs::path id = identity(played);
    // Only scripts still being read are compared, so playing the same script twice in a row is
    // allowed.
    auto loop = std::find_if(playing_.begin(), playing_.end(), [&](const Playing& p) { return p.identity == id; });
    if (loop != playing_.end()) {
      std::string chain;
      // Starts at the repeated script, leaving out outer ones that are not part of the loop: if
      // a.txt plays b.txt and that plays a.txt, the message reads "a.txt plays b.txt plays a.txt".
      for (auto it = loop; it != playing_.end(); ++it) chain += it->named.filename().string() + " plays ";
      throw std::invalid_argument(here + "a script that plays itself never ends (" + chain +
                                  played.filename().string() + ")");
    }
    // Appends to the same list before the player's next line is read, which keeps the lines in
    // running order.
    read(played, here);
  }

  const ScriptCommands& commands_;
  std::vector<Playing> playing_;  // outermost first
};

}  // namespace

std::vector<ScriptLine> loadScript(const fs::path& path, const ScriptCommands& commands) {
  ScriptLoader loader(commands);
  loader.read(path, "");
  return std::move(loader.lines);
}

std::optional<std::string> readWholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  // Copying an empty file sets the fail bit on `s`, not on the result: an empty string is
  // returned, distinct from nullopt.
  s << in.rdbuf();
  return s.str();
}

std::optional<int> findScene(const platform::BuildList& list, const std::string& indexOrName) {
  std::optional<int> index = buildIndex(indexOrName);
  // Text that reads as an index is not tried as a name, so "7" in a list without index 7 finds
  // nothing, even if a scene bears that name.
  if (!index) index = list.indexOf(indexOrName);
  if (!index || !list.contains(*index)) return std::nullopt;
  return index;
}

}  // namespace app
