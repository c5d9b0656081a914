#include "app/runner/script.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "app/runner/dump.h"
#include "platform/engine.h"
#include "platform/media/audio_system.h"

namespace app {

namespace {

std::string trim(const std::string& s) {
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
    if (!started_) {
      started_ = true;
      until_ = now + seconds_;
    }
    return now + 1e-6 >= until_;
  }

 private:
  double seconds_;
  double until_ = 0;
  bool started_ = false;
};

void fail(ScriptContext& ctx, const ScriptLine& line) {
  ctx.engine.log().error("expect failed: " + line.text);
  ctx.failed = true;
}


std::string needsText(const ScriptLine& line, std::size_t after, const char* shape) {
  return line.restAfter(after).empty() ? std::string("expected: ") + shape : std::string();
}

// A sound has played (or played once on top) on an object of this name or path.
bool soundPlayed(platform::Engine& engine, const std::string& name) {
  for (const auto& e : platform::AudioSystem::of(engine).events()) {
    if (e.kind != platform::AudioEventKind::Play && e.kind != platform::AudioEventKind::OneShot) continue;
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
  const auto blank = rest.find_last_of(" \t");
  const std::string path = trim(rest.substr(0, blank));
  const std::string type = rest.substr(blank + 1);
  platform::SceneObject* object = engine.findPath(path);
  if (!object) object = engine.find(path);
  if (!object) return std::nullopt;
  for (const auto& c : object->components())
    if (!c->removed() && c->typeName() == type) return c->isEnabled();
  return std::nullopt;
}

ScriptCommand expectEnabled(bool enabled) {
  const char* shape = enabled ? "expected: expect enabled PATH COMPONENT" : "expected: expect disabled PATH COMPONENT";
  return {[shape](const ScriptLine& l) { return l.words.size() < 4 ? std::string(shape) : std::string(); },
          [enabled](const ScriptLine& l, ScriptContext&) {
            return instant([l, enabled](ScriptContext& ctx) {
              if (componentEnabled(ctx.engine, l) != enabled) fail(ctx, l);
            });
          }};
}

}  // namespace

bool parseNumber(const std::string& text, double& out) {
  std::size_t used = 0;
  try {
    out = std::stod(text, &used);
  } catch (const std::exception&) {
    return false;
  }
  return used == text.size();
}

bool isScriptDuration(double seconds) { return seconds >= 0 && seconds <= kLongestScriptSeconds; }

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
                          if (l.words.size() != 2 || !parseNumber(l.words[1], s) || !isScriptDuration(s))
                            return std::string("expected: wait SECONDS");
                          return std::string();
                        },
                        [](const ScriptLine& l, ScriptContext&) -> std::unique_ptr<ScriptAction> {
                          double s = 0;
                          parseNumber(l.words[1], s);
                          return std::make_unique<WaitAction>(s);
                        }});
  commands.add("expect scene", {[](const ScriptLine& l) {
                                  double n;
                                  if (l.words.size() != 3 || !parseNumber(l.words[2], n))
                                    return std::string("expected: expect scene INDEX");
                                  return std::string();
                                },
                                [](const ScriptLine& l, ScriptContext&) {
                                  return instant([l](ScriptContext& ctx) {
                                    if (std::to_string(ctx.engine.sceneIndex()) != l.words[2]) fail(ctx, l);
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
                            if (!out) ctx.engine.log().error("dump could not write '" + file + "'");
                          });
                        }});
}

std::vector<ScriptLine> parseScript(const std::string& text, const std::string& fileName,
                                    const ScriptCommands& commands) {
  std::vector<ScriptLine> out;
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    auto hash = raw.find('#');
    if (hash != std::string::npos) raw = raw.substr(0, hash);
    ScriptLine line;
    line.number = number;
    line.text = trim(raw);
    if (line.text.empty()) continue;
    line.words = split(line.text);
    const ScriptCommand* cmd = commands.find(line);
    std::string where = fileName + ":" + std::to_string(number) + ": ";
    if (!cmd) throw std::invalid_argument(where + "unknown command '" + line.text + "'");
    std::string problem = cmd->check(line);
    if (!problem.empty()) throw std::invalid_argument(where + problem);
    out.push_back(std::move(line));
  }
  return out;
}

}  // namespace app
