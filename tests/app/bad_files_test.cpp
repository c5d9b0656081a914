// Files a user or a broken disk can leave in the assets or the data folder,
// each to what the user gets: one clear line, and the game goes on or ends
// with status 2. None of them may stop the game from starting next time.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/runner/headless_runner.h"
#include "platform/engine.h"
#include "platform/media/ad_networks.h"

namespace fs = std::filesystem;

namespace {

// Objects `depth` levels deep, each the only child of the one above.
std::string nestedObjects(int depth) {
  std::string s;
  for (int i = 0; i < depth; ++i) s += R"({"name": "A", "children": [)";
  s += R"({"name": "Leaf"})";
  for (int i = 0; i < depth; ++i) s += "]}";
  return s;
}

std::string scene(const std::string& objects) {
  return R"({"objects": [{"name": "Main Camera", "position": [0, 0, -10]}, )" + objects + "]}";
}

std::string nestedArrays(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

const char* const kGoodScene = R"({"objects": [{"name": "Main Camera", "position": [0, 0, -10]},
    {"name": "Door", "components": [{"type": "AdsIds"}]}]})";

struct BadFile {
  const char* what;
  const char* file;  // below the assets, or "data/settings.json"
  std::string text;
  int status;
  const char* message;  // in the error output for status 2, in the log otherwise
};

class BadFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() /
           ("party-bad-files-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root);
  }
  void TearDown() override { fs::remove_all(root); }

  void put(const std::string& file, const std::string& text) {
    fs::path p = root / file;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  // A small game of one scene whose object reads the links and the build
  // settings as it is created, with the shipped settings files.
  void makeGame() {
    fs::remove_all(root);
    put("assets/build.json", R"({"scenes": [{"file": "scenes/start.json", "name": "Start"}]})");
    put("assets/scenes/start.json", kGoodScene);
    fs::create_directories(root / "assets/settings");
    for (const char* settings : {"ads.json", "build.json", "links.json"})
      fs::copy_file(fs::path(SHIPPED_ASSETS) / "settings" / settings, root / "assets/settings" / settings);
    fs::create_directories(root / "data");
  }

  struct Outcome {
    int status;
    std::string err, log;
  };
  Outcome play() {
    app::Options o;
    o.headless = true;
    o.seconds = 0.1;
    o.assets = (root / "assets").string();
    o.dataDir = (root / "data").string();
    std::ostringstream out, err;
    app::Runner runner(o, out, err);
    // The ad networks are asked for at once, as a scene with an ad would.
    app::RunnerHooks hooks;
    hooks.setUp = [](platform::Engine& engine, const app::Options&) { platform::AdNetworks::of(engine).unit(); };
    int status = runner.prepare(hooks) ? runner.run(hooks) : runner.status();
    return {status, err.str(), out.str()};
  }

  fs::path root;
};

TEST_F(BadFiles, EachGivesOneClearLineAndTheGameGoesOnOrEndsWithStatusTwo) {
  const std::string tooLarge = "a number too large";
  const std::string settingsAside =
      "settings file 'settings.json' is damaged; kept aside as 'settings.json.damaged', starting with empty settings";
  const std::string valueDropped =
      "settings file 'settings.json': 'sounds' is not a whole number of 32 bits and was dropped; the file as it was "
      "is kept aside as 'settings.json.damaged', the other settings stay";
  const BadFile cases[] = {
      // Scenes: refused with status 2, naming the file and the place.
      {"a number beyond a double in a scene", "assets/scenes/start.json",
       scene(R"({"name": "Door", "position": [1e999, 0]})"), 2, "scenes/start.json: a number too large"},
      {"a negative one in a field", "assets/scenes/start.json",
       scene(R"({"name": "Door", "components": [{"type": "AudioSource", "volume": -1e309}]})"), 2,
       "scenes/start.json: a number too large"},
      {"children 20,000 deep", "assets/scenes/start.json", scene(nestedObjects(20000)), 2,
       "scenes/start.json: nested more than 200 levels deep"},
      {"children 65 deep", "assets/scenes/start.json", scene(nestedObjects(65)), 2,
       "scenes/start.json: A/.../A: objects nest more than 64 levels deep"},
      {"a position past a float", "assets/scenes/start.json", scene(R"({"name": "Door", "position": [1e39, 0]})"), 2,
       "scenes/start.json: Door: position: number out of range: 1e+39"},
      {"a scale past a float", "assets/scenes/start.json", scene(R"({"name": "Door", "scale": -1e39})"), 2,
       "scenes/start.json: Door: scale: number out of range: -1e+39"},
      {"a rotation far past any turn", "assets/scenes/start.json",
       scene(R"({"name": "Door", "rotation": [0, 0, 3e7]})"), 2,
       "scenes/start.json: Door: rotation: expected values from -1000000 to 1000000"},
      {"1E400 in a camera", "assets/scenes/start.json",
       R"({"objects": [{"name": "Main Camera", "components": [{"type": "Camera", "orthographicSize": 1E400}]}]})", 2,
       "scenes/start.json: a number too large"},
      {"a camera size that would be infinity", "assets/scenes/start.json",
       R"({"objects": [{"name": "Main Camera", "components": [{"type": "Camera", "orthographicSize": 5e38}]}]})", 2,
       "scenes/start.json: Main Camera: Camera.orthographicSize: number out of range"},
      {"a whole number past its field", "assets/scenes/start.json",
       scene(R"({"name": "Door", "components": [{"type": "SceneSwitch", "time": 18446744073709551615}]})"), 2,
       "scenes/start.json: Door: SceneSwitch.time: number out of range"},
      // The build list: status 2 too.
      {"a number beyond a double in the build list", "assets/build.json",
       R"({"scenes": [{"file": "scenes/start.json", "name": "Start", "order": 1e999}]})", 2,
       "build.json: a number too large"},
      {"a build list nested deep", "assets/build.json", R"({"scenes": )" + nestedArrays(50000) + "}", 2,
       "build.json: nested more than 200 levels deep"},
      // The settings in the data folder: set aside, the game goes on.
      {"settings 1e999", "data/settings.json", R"({"sounds": 1e999})", 0, settingsAside.c_str()},
      {"settings -1e309", "data/settings.json", R"({"sounds": -1e309})", 0, settingsAside.c_str()},
      {"settings 1E400", "data/settings.json", R"({"RateUs": 1E400})", 0, settingsAside.c_str()},
      // A value past 32 bits costs that value only.
      {"settings 2^64 - 1", "data/settings.json", R"({"RateUs": 1, "sounds": 18446744073709551615})", 0,
       valueDropped.c_str()},
      {"settings 2^64 - 2^31", "data/settings.json", R"({"RateUs": 1, "sounds": 18446744071562067968})", 0,
       valueDropped.c_str()},
      {"settings 2^31", "data/settings.json", R"({"sounds": 2147483648, "RateUs": 1})", 0, valueDropped.c_str()},
      {"settings nested deep", "data/settings.json", R"({"sounds": )" + nestedArrays(100000) + "}", 0,
       settingsAside.c_str()},
      {"settings cut short", "data/settings.json", R"({"sounds": 1, "Rate)", 0, settingsAside.c_str()},
      // Settings of the build: the part that needs them says why, the game goes on.
      {"links with a number beyond a double", "assets/settings/links.json", R"({"privacyPolicy": 1e999})", 0,
       "settings/links.json: a number too large"},
      {"build settings nested deep", "assets/settings/build.json", nestedArrays(30000), 0,
       "settings/build.json: nested more than 200 levels deep"},
      {"ad settings with a number beyond a double", "assets/settings/ads.json", R"({"unit": {"loadSeconds": 1e999}})",
       0, "; no ad network will have ads"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    makeGame();
    put(c.file, c.text);
    Outcome first = play();
    EXPECT_EQ(first.status, c.status) << first.err << first.log;
    const std::string& said = c.status == 2 ? first.err : first.log;
    EXPECT_NE(said.find(c.message), std::string::npos) << said;
    if (c.status == 2) {
      // One line, and nothing in the log would have told more.
      EXPECT_EQ(std::count(first.err.begin(), first.err.end(), '\n'), 1) << first.err;
    } else {
      EXPECT_EQ(first.err, "");
      // The game starts next time as well; a damaged settings file is gone by then.
      Outcome again = play();
      EXPECT_EQ(again.status, 0);
      if (std::string(c.file) == "data/settings.json") {
        EXPECT_TRUE(fs::exists(root / "data/settings.json.damaged"));
        EXPECT_EQ(again.log.find("settings file"), std::string::npos) << again.log;
      }
    }
  }
}

}  // namespace
