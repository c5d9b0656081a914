// The decorations' fixture scene played by the headless runner, checked
// through scene dumps at chosen times.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/runner/headless_runner.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const std::string kFixtures = std::string(TEST_FIXTURES) + "/motion";

class DecorationsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / "party-motion-decorations";
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Plays the fixture and dumps the scene at each of the times.
  std::vector<json> dumpsAt(const std::vector<double>& times) {
    std::ostringstream script;
    double now = 0;
    for (std::size_t i = 0; i < times.size(); ++i) {
      fs::path dump = dir / ("at" + std::to_string(i) + ".json");
      script << "wait " << times[i] - now << "\n"
             << "dump " << dump.string() << "\n";
      now = times[i];
    }
    fs::path scriptFile = dir / "dumps.script";
    std::ofstream(scriptFile) << script.str();
    std::ostringstream out, err;
    int status =
        app::runHeadless({"--headless", "--script", scriptFile.string()}, out, err, kFixtures, (dir / "data").string());
    EXPECT_EQ(status, 0) << out.str() << err.str();
    EXPECT_EQ(out.str().find(" error "), std::string::npos) << out.str();
    std::vector<json> dumps;
    for (std::size_t i = 0; i < times.size(); ++i)
      dumps.push_back(json::parse(std::ifstream(dir / ("at" + std::to_string(i) + ".json"))));
    return dumps;
  }

  static const json& object(const json& dump, const std::string& name) {
    for (const auto& o : dump["objects"])
      if (o["name"] == name) return o;
    throw std::runtime_error("no object " + name + " in the dump");
  }
  static double at(const json& dump, const std::string& name, const char* what, int axis) {
    return object(dump, name)[what][axis].get<double>();
  }
  static std::string picture(const json& dump) {
    for (const auto& c : object(dump, "Blinker")["components"])
      if (c["type"] == "SpriteRenderer") return c["fields"]["sprite"].get<std::string>();
    return {};
  }

  fs::path dir;
};

TEST_F(DecorationsFixture, TheFourDecorationsMoveScaleRotateAndBlinkAsTheySay) {
  auto dumps = dumpsAt({0.25, 0.75, 1.25, 1.75, 2.25});
  const double start = 1.0 / 60;  // the decorations start on the first frame
  for (const auto& d : dumps) {
    double t = d["time"].get<double>();
    SCOPED_TRACE("at " + std::to_string(t));
    // Spinner: 0 to 90 degrees about z in each second, then back to upright.
    double pass = std::fmod(t - start, 1.0);
    EXPECT_NEAR(at(d, "Spinner", "rotation", 2), 90 * pass, 0.01);
    // Grower: from zero in x and y to its scene scale (2, 2) in one second, z untouched.
    EXPECT_NEAR(at(d, "Grower", "scale", 2), 3, 1e-4);
    if (t - start >= 1) {
      EXPECT_NEAR(at(d, "Grower", "scale", 0), 2, 1e-4);
    }
    // Slider: shown at (8, 3) through its half-second delay, then back to (4, -1) in one second.
    double moved = std::clamp(t - start - 0.5, 0.0, 1.0);
    EXPECT_NEAR(at(d, "Slider", "position", 0), 8 - 4 * moved, 1e-3);
    EXPECT_NEAR(at(d, "Slider", "position", 1), 3 - 4 * moved, 1e-3);
    EXPECT_NEAR(at(d, "Slider", "position", 2), 0.5, 1e-4);
    // Still: its move plays once... not at all.
    EXPECT_EQ(object(d, "Still")["position"], json::array({-4.0, -2.0, 0.0}));
    // Blinker: picture 1 during every second half-second.
    bool shut = static_cast<int>(std::floor(t / 0.5)) % 2 == 1;
    EXPECT_EQ(picture(d), shut ? "fx/eyes_shut" : "fx/eyes_open");
  }
  // OutBack overshoots the scene scale on its way.
  EXPECT_GT(at(dumps[1], "Grower", "scale", 0), 2);
}

}  // namespace
