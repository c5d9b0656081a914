#pragma once
// The runner's script: one command a line, '#' starts a comment.
// Commands are looked up in a table, so other parts of the game (pointer
// input, screenshots) add their own. `play FILE` is no command of the table:
// the loader puts the lines of FILE in its place, so a whole game is a list
// of the scripts of its stages.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Engine;
struct BuildList;
}  // namespace platform

namespace app {

struct ScriptLine {
  int number = 0;
  std::string text;                // the line as written, trimmed
  std::vector<std::string> words;  // split at blanks
  // Everything after the first `count` words, as written.
  std::string restAfter(std::size_t count) const;
};

struct ScriptContext {
  platform::Engine& engine;
  // Set by a command that fails: the run ends with status 1.
  bool failed = false;
};

// A command in progress. Called before each frame until it reports that it
// is done; a command that needs no frames is done at its first call.
class ScriptAction {
 public:
  virtual ~ScriptAction() = default;
  virtual bool beforeFrame(ScriptContext& ctx) = 0;
};

struct ScriptCommand {
  // Empty when the line is well formed, otherwise what is wrong with it.
  std::function<std::string(const ScriptLine&)> check;
  std::function<std::unique_ptr<ScriptAction>(const ScriptLine&, ScriptContext&)> start;
};

class ScriptCommands {
 public:
  // Keyed by the first word, or the first two for "expect ..." forms.
  void add(const std::string& key, ScriptCommand command) { commands_[key] = std::move(command); }
  const ScriptCommand* find(const ScriptLine& line) const;

 private:
  std::map<std::string, ScriptCommand> commands_;
};

// Registers wait, expect ... and dump.
void addCoreCommands(ScriptCommands& commands);

// Reads a script and every script it plays, a played file's path taken from
// the folder of the script that plays it. Throws std::invalid_argument naming
// the file and the line that is wrong: an unknown command, a bad line, a file
// that cannot be read, a script that plays itself (directly or through others).
std::vector<ScriptLine> loadScript(const std::filesystem::path& path, const ScriptCommands& commands);

// The whole of a file; nullopt when it cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

// A scene of the build list by its index (digits only: "1e3" or "-1" is a
// name) or else by its name; nullopt when the list holds no such scene.
std::optional<int> findScene(const platform::BuildList& list, const std::string& indexOrName);

// Runs one action that is done at once (a helper for simple commands).
std::unique_ptr<ScriptAction> instant(std::function<void(ScriptContext&)> run);

// Parses a number of a script line; false when it is not one.
bool parseNumber(const std::string& text, double& out);

// The longest wait, hold or drag a script may ask for: any longer (or not a
// number at all, "nan", "inf") and the run would never end.
constexpr double kLongestScriptSeconds = 1e7;
bool isScriptDuration(double seconds);

}  // namespace app
