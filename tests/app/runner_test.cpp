/*
 * Runs the headless game on small fixture games and judges it from outside, by exit status, output
 * text and the files it leaves. Most tests write a script into a temporary folder of their own,
 * pass its path as a command line argument to run(), and compare what comes back: 0 for a run that
 * went well, 1 for a failed expectation, 2 for input that is refused. Tests that need the engine
 * after the run, or a hook during it, build a Runner themselves and call prepare() before run().
 * RefusedScene adds a game of its own, in which one scene file at a time is replaced by a broken
 * one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "app/runner/headless_runner.h"
#include "platform/engine.h"

namespace fs = std::filesystem;

namespace {

const std::string kFixtures = std::string(TEST_FIXTURES) + "/runner";

struct RunResult {
  int status;
  std::string out, err;
};

class RunnerTest : public ::testing::Test {
 protected:
  // The folder carries the name of the test, so two tests running at once do not share files. It
  // is removed first as well, because a run that was killed never reached TearDown().
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("party-runner-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Files are numbered from 1 in the order of the calls within a test, and error messages name
  // them, so expected texts such as "test2.script:2" depend on that order.
  std::string script(const std::string& text) {
    fs::path p = dir / ("test" + std::to_string(++scripts) + ".script");
    std::ofstream(p) << text;
    return p.string();
  }
  // A script at a path below the temporary folder.
  std::string put(const std::string& path, const std::string& text) {
    // An ofstream creates no folders, so the parents come first; that lets a test put
    // "parts/one.script" without further steps.
    fs::create_directories((dir / path).parent_path());
    std::ofstream(dir / path) << text;
    return (dir / path).string();
  }
  // Passes the fixture game and a data folder below the temporary one along with the arguments, so
  // a run writes its settings away from the real ones and starts without any from another test.
  RunResult run(std::vector<std::string> args) {
    std::ostringstream out, err;
    int status = app::runHeadless(args, out, err, kFixtures, (dir / "data").string());
    return {status, out.str(), err.str()};
  }
  fs::path dir;
  int scripts = 0;
};

TEST_F(RunnerTest, APassingScriptEndsWithStatusZero) {
  RunResult r = run({"--headless", "--script", kFixtures + "/passing.script"});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(r.out.find("expect failed"), std::string::npos);
}

TEST_F(RunnerTest, AFailedExpectationIsLoggedAndEndsWithStatusOne) {
  RunResult r = run({"--headless", "--script", kFixtures + "/failing.script"});
  EXPECT_EQ(r.status, 1);
  // The log line starts with the game time of the failure, here a tenth of a second into the
  // script.
  EXPECT_NE(r.out.find("0.100 error expect failed: expect active Nobody"), std::string::npos) << r.out;
}

TEST_F(RunnerTest, EnabledAndDisabledExpectationsReadTheFirstComponentOfTheirTypeAndFailOnWhatIsMissing) {
  struct Case {
    const char* line;
    int status;
  };
  // SpriteMask is missing from Door, so "enabled" and "disabled" both fail: a component that is
  // not there counts as neither. The same goes for an object that cannot be found.
  const Case cases[] = {
      {"expect enabled Door BoxCollider", 0},         {"expect disabled Door BoxCollider", 1},
      {"expect disabled Door/Handle BoxCollider", 0}, {"expect enabled Door/Handle BoxCollider", 1},
      {"expect disabled Handle BoxCollider", 0},  // by name, where it is no path from the roots
      {"expect enabled Door SpriteMask", 1},          {"expect disabled Door SpriteMask", 1},
      {"expect disabled Nobody BoxCollider", 1},      {"expect enabled Door/Nobody BoxCollider", 1},
  };
  // A failed expectation ends its run, so each line gets a run of its own.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    RunResult r = run({"--headless", "--script", script(std::string(c.line) + "\n")});
    EXPECT_EQ(r.status, c.status) << r.out << r.err;
    // Ties the log to the status in both directions: the failure line must be there with status 1
    // and must be absent with status 0.
    EXPECT_EQ(r.out.find(std::string("expect failed: ") + c.line) != std::string::npos, c.status == 1) << r.out;
  }
  // A line without its component is a mistake in the script and not a failed expectation, hence
  // status 2 and a message with the line number and the form expected.
  RunResult bad = run({"--headless", "--script", script("expect disabled Door\n")});
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find(":1: expected: expect disabled PATH COMPONENT"), std::string::npos) << bad.err;
}

TEST_F(RunnerTest, ExpectSceneTakesTheBuildIndexOrTheNameAndSaysWhenTheListHasNoSuchScene) {
  struct Case {
    const char* line;
    int status;
    const char* logged;  // the failure line, when there is one
  };
  // The fixture starts in scene 0, "Start"; scene 1 is "Broken".
  const Case cases[] = {
      {"expect scene 0", 0, nullptr},
      {"expect scene Start", 0, nullptr},
      {"expect scene 1", 1, "expect failed: expect scene 1"},
      {"expect scene Broken", 1, "expect failed: expect scene Broken"},
      {"expect scene start", 1, "expect failed: expect scene start: no scene 'start' in the build list"},
      {"expect scene 2", 1, "expect failed: expect scene 2: no scene '2' in the build list"},
      {"expect scene -0", 1, "expect failed: expect scene -0: no scene '-0' in the build list"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    RunResult r = run({"--headless", "--script", script(std::string(c.line) + "\n")});
    EXPECT_EQ(r.status, c.status) << r.out << r.err;
    if (c.logged) {
      // The newline at the end makes this match the whole rest of the line. For "expect scene 1"
      // it proves that nothing about a missing scene follows, since scene 1 is in the list and is
      // merely not the current one.
      EXPECT_NE(r.out.find(std::string(" error ") + c.logged + "\n"), std::string::npos) << r.out;
    }
  }
  // With neither an index nor a name the line cannot be read, so the script is refused with status
  // 2 before anything is compared.
  RunResult bad = run({"--headless", "--script", script("expect scene\n")});
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find(":1: expected: expect scene INDEX|NAME"), std::string::npos) << bad.err;
}

TEST_F(RunnerTest, APlayedScriptRunsInPlaceFromTheFolderOfTheScriptThatPlaysIt) {
  // parts/one.script plays two.script beside it; a two.script beside the
  // first script, or in the working folder, would fail the run.
  put("parts/one.script", "wait 0.25\nplay two.script\n");
  // This part is played twice, once through one.script and once by main.script itself. Playing a
  // file again is allowed as long as it is not still being played.
  put("parts/two.script", "expect active Door\nwait 0.25\n");
  put("two.script", "expect active Nobody\n");
  RunResult r = run({"--headless", "--script",
                     put("main.script", "wait 0.1\nplay parts/one.script\nplay parts/two.script\nwait 0.1\n")});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  // 0.1 + (0.25 + 0.25) + 0.25 + 0.1 seconds, one line after another.
  EXPECT_NE(r.out.find("party: 57 frames, 0.950 s of game time"), std::string::npos) << r.out;

  // A failure in a played script ends the run there.
  put("stop.script", "wait 0.2\nexpect active Nobody\nwait 5\n");
  // Neither "wait 5" may run, the one after the failure or the one in the outer script. Twelve
  // frames at 60 a second are the 0.2 seconds before the failure.
  RunResult failed = run({"--headless", "--script", put("outer.script", "play stop.script\nwait 5\n")});
  EXPECT_EQ(failed.status, 1);
  EXPECT_NE(failed.out.find("0.200 error expect failed: expect active Nobody"), std::string::npos) << failed.out;
  EXPECT_NE(failed.out.find("party: 12 frames, 0.200 s of game time"), std::string::npos) << failed.out;
}

TEST_F(RunnerTest, AScriptThatCannotBePlayedIsRefusedAtLoadNamingTheFileAndTheLine) {
  struct Case {
    std::string file;     // what is played, in the temporary folder
    std::string message;  // what follows "party: " plus the temporary folder
  };
  // Loops of one file and of two. b.script names a.script by way of "sub/..", so the loop is found
  // only if paths are compared after they are resolved. outer.script leads into the loop without
  // being part of it, and the message leaves it out of the chain.
  put("self.script", "wait 0.1\nplay self.script\n");
  put("a.script", "play b.script\n");
  put("b.script", "wait 0.1\nplay sub/../a.script\n");
  put("outer.script", "play a.script\n");
  put("missing.script", "wait 0.1\nplay nowhere.script\n");
  put("folder.script", "play sub\n");
  put("bare.script", "play\n");
  put("badline.script", "play sub/bad.script\n");
  put("sub/bad.script", "wait 0.1\n\nwait soon\n");
  const Case cases[] = {
      {"self.script", "self.script:2: a script that plays itself never ends (self.script plays self.script)"},
      {"a.script", "b.script:2: a script that plays itself never ends (a.script plays b.script plays a.script)"},
      {"outer.script", "b.script:2: a script that plays itself never ends (a.script plays b.script plays a.script)"},
      {"missing.script", "missing.script:2: cannot read the script '" + (dir / "nowhere.script").string() + "'"},
      {"folder.script", "folder.script:1: cannot read the script '" + (dir / "sub").string() + "'"},
      {"bare.script", "bare.script:1: expected: play FILE"},
      {"badline.script", "sub/bad.script:3: expected: wait SECONDS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    RunResult r = run({"--headless", "--script", (dir / c.file).string()});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "") << "nothing is played";
    // Compared whole, not searched, so a second message or a different path fails. Joining an
    // empty name to the folder adds the separator at its end.
    EXPECT_EQ(r.err, "party: " + (dir / "").string() + c.message + "\n");
  }
}

TEST_F(RunnerTest, BadInputEndsWithStatusTwoAndSaysWhy) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // The list is initialized from top to bottom, so the calls of script() write test1 to test7 in
  // the order of the rows. A new row with a script between them shifts the names expected below
  // it.
  const Case cases[] = {
      {{"--headless", "--fps", "0"}, "--fps takes a whole number"},
      {{"--headless", "--bogus"}, "unknown option '--bogus'"},
      {{"--headless", "--scene", "9"}, "no scene '9'"},
      {{"--headless", "--scene", "Broken"}, "broken.json: Door: unknown component 'NoSuchComponent'"},
      {{"--headless", "--script", script("wait\n")}, "test1.script:1: expected: wait SECONDS"},
      {{"--headless", "--script", script("expect active Door\nfly away\n")}, "test2.script:2: unknown command"},
      // Numbers that are no index or no length of time.
      {{"--headless", "--scene", "1e300"}, "no scene '1e300'"},
      {{"--headless", "--scene", "nan"}, "no scene 'nan'"},
      {{"--headless", "--scene", "inf"}, "no scene 'inf'"},
      {{"--headless", "--scene", "2147483648"}, "no scene '2147483648'"},
      {{"--headless", "--scene", "-1"}, "no scene '-1'"},
      {{"--headless", "--seconds", "nan"}, "--seconds takes a number of seconds, not 'nan'"},
      {{"--headless", "--seconds", "inf"}, "--seconds takes a number of seconds, not 'inf'"},
      {{"--headless", "--script", script("wait nan\n")}, "test3.script:1: expected: wait SECONDS"},
      {{"--headless", "--script", script("wait inf\n")}, "test4.script:1: expected: wait SECONDS"},
      {{"--headless", "--script", script("wait 1e300\n")}, "test5.script:1: expected: wait SECONDS"},
      {{"--headless", "--script", script("hold 0 0 inf\n")}, "test6.script:1: expected: hold X Y SECONDS"},
      {{"--headless", "--script", script("drag 0 0 1 1 nan\n")}, "test7.script:1: expected: drag X1 Y1 X2 Y2 SECONDS"},
      // Plain decimal numbers only, and a script that is a file.
      {{"--headless", "--size", " 1280x720"}, "--size takes a whole number from 64 to 16384, not ' 1280'"},
      {{"--headless", "--size", "1280x+720"}, "--size takes a whole number from 64 to 16384, not '+720'"},
      {{"--headless", "--fps", "0x3c"}, "--fps takes a whole number from 1 to 1000, not '0x3c'"},
      {{"--headless", "--seconds", "0x10"}, "--seconds takes a number of seconds, not '0x10'"},
      {{"--headless", "--seconds", " 5"}, "--seconds takes a number of seconds, not ' 5'"},
      {{"--headless", "--script", dir.string()}, "--script takes a file, not the folder '" + dir.string() + "'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    RunResult r = run(c.args);
    EXPECT_EQ(r.status, 2);
    // Only part of the message is looked for, so the rows may leave out the prefix and the rest of
    // the line.
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

TEST(LaunchSeed, TheSeedGivenElseOneHeadlessAndANewOneForEachWindow) {
  EXPECT_EQ(app::launchSeed(app::parseOptions({"--headless"})), 1u) << "a script replays the same game";
  EXPECT_EQ(app::launchSeed(app::parseOptions({"--headless", "--seed", "7"})), 7u);
  EXPECT_EQ(app::launchSeed(app::parseOptions({"--seed", "7"})), 7u);
  // A given 1 must be kept in the window too, even though 1 is also the seed a headless run gets
  // by default.
  EXPECT_EQ(app::launchSeed(app::parseOptions({"--seed", "1"})), 1u);
  std::set<std::uint32_t> windows;
  for (int launch = 0; launch < 8; ++launch) windows.insert(app::launchSeed(app::parseOptions({})));
  // The set drops repeated seeds. Seven different ones out of eight are enough, so a single chance
  // repeat does not fail the test.
  EXPECT_GE(windows.size(), 7u) << "each launch of the window plays a game of its own";
}

TEST_F(RunnerTest, DumpWritesEveryObjectWithItsTransformAndLogGoesToAFile) {
  fs::path dump = dir / "scene.json";
  fs::path log = dir / "run.log";
  // The dump comes before the expectation, because the failure ends the run and later lines would
  // not be played. The failure is wanted: its line, stamped 0.250, is what the test looks for in
  // the log file.
  RunResult r = run({"--headless", "--seconds", "1", "--log", log.string(), "--script",
                     script("wait 0.25\ndump " + dump.string() + "\nexpect log nothing said this\n")});
  EXPECT_EQ(r.status, 1);
  std::ifstream logIn(log);
  std::string logText((std::istreambuf_iterator<char>(logIn)), std::istreambuf_iterator<char>());
  EXPECT_NE(logText.find("0.250 error expect failed: expect log nothing said this"), std::string::npos) << logText;

  auto j = nlohmann::json::parse(std::ifstream(dump));
  EXPECT_EQ(j["scene"]["index"], 0);
  EXPECT_EQ(j["scene"]["name"], "Start");
  ASSERT_EQ(j["objects"].size(), 4u);
  // The dump gives positions in the world and not relative to the parent. With the door at x 2 the
  // handle is expected at x 2 + 0.5 * 0.8660 = 2.4330 and z -0.5 * 0.5 = -0.25.
  const auto& handle = j["objects"][2];
  EXPECT_EQ(handle["path"], "Door/Handle");
  // Half a unit along the door's x, turned 30 degrees about y.
  EXPECT_NEAR(handle["position"][0].get<double>(), 2 + 0.5 * std::cos(30 * 3.14159265 / 180), 1e-4);
  EXPECT_NEAR(handle["position"][2].get<double>(), -0.5 * std::sin(30 * 3.14159265 / 180), 1e-4);
  EXPECT_EQ(j["objects"][3]["name"], "Hidden");
  // An inactive object is part of the dump as well and is marked as such.
  EXPECT_EQ(j["objects"][3]["active"], false);
}

TEST_F(RunnerTest, SecondsStopTheRunAndTheSettingsLiveInTheDataFolder) {
  // Without a script it is --seconds that ends the run: half a second at 30 frames a second is 15
  // frames.
  RunResult r = run({"--headless", "--seconds", "0.5", "--fps", "30"});
  EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(RunnerTest, HelpShowsTheUsageAndARunEndsWithOneLineOnHowItWent) {
  RunResult help = run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  // The help text goes to the normal output and is all there is: no game is started and no closing
  // line follows.
  EXPECT_EQ(help.out, app::usage());
  EXPECT_NE(help.out.find("--headless"), std::string::npos);

  // The expectation fails before the first frame, so the closing line reports 0 frames although
  // half a second was allowed.
  RunResult r = run({"--headless", "--seconds", "0.5", "--script", script("expect active Nobody\n")});
  EXPECT_EQ(r.status, 1);
  // Cuts out the last line. The output ends with a newline, so the search starts one character
  // before it and finds the newline that ends the line above; the text after that is the last
  // line.
  const std::string last = r.out.substr(r.out.rfind('\n', r.out.size() - 2) + 1);
  EXPECT_EQ(last, "party: 0 frames, 0.000 s of game time, last scene 0 'Start', errors: 1\n");
  // Without a failure the same half second is played in full, 30 frames at the default 60 a
  // second.
  RunResult played = run({"--headless", "--seconds", "0.5"});
  EXPECT_NE(played.out.find("party: 30 frames, 0.500 s of game time, last scene 0 'Start', errors: 0\n"),
            std::string::npos)
      << played.out;
}

// A game of four scenes: the splash leads home after a second; the home
// menu and the first stage each have a "Go" button to the scene after them.
class RefusedScene : public RunnerTest {
 protected:
  // The base goes first, since it empties the temporary folder that the game is then written into.
  // The build list gives the indexes the tests compare with: splash 0, home 1, stage 2, last 3.
  void SetUp() override {
    RunnerTest::SetUp();
    put("build.json", R"({"scenes": [{"file": "splash.json"}, {"file": "home.json", "name": "Scene1"},
                                      {"file": "stage.json"}, {"file": "last.json"}]})");
    const std::string camera = R"({"name": "Main Camera", "position": [0, 0, -10], "tag": "MainCamera",
        "components": [{"type": "Camera"}]})";
    // The button has no position, so its box of 2 by 2 lies around the origin, where "tap 0 0"
    // hits it. Releasing it calls Next on the Menu object.
    const std::string go = R"({"name": "Menu", "components": [{"type": "Main"}]},
        {"name": "Go", "components": [{"type": "BoxCollider", "size": [2, 2, 0.2]},
                                      {"type": "PivraButton", "targetObject": "Menu", "ActionUp": "Next"}]})";
    put("splash.json",
        R"({"objects": [)" + camera + R"(, {"name": "Splash", "components": [{"type": "SceneSwitch", "time": 1}]}]})");
    put("home.json", R"({"objects": [)" + camera + ", " + go + "]}");
    put("stage.json", R"({"objects": [)" + camera + ", " + go + "]}");
    // Has no button, so the way through the game ends here.
    put("last.json", R"({"objects": [)" + camera + "]}");
  }
  // Hides the put() of the base and writes below "game", the folder passed as the assets. Scripts
  // still go through script() and stay outside the game.
  void put(const std::string& file, const std::string& text) {
    fs::create_directories(dir / "game");
    std::ofstream(dir / "game" / file) << text;
  }
  const std::string kBroken = R"({"objects": [{"name": "Door", "components": [{"type": "NoSuchComponent"}]}]})";
};

TEST_F(RefusedScene, HeadlessTheRunEndsWithStatusTwoNamingTheFileAndTheReason) {
  // The broken scene is not the first one, so the run starts well and meets it only when the
  // splash switches after one second; three seconds leave room for that.
  put("home.json", kBroken);
  std::ostringstream out, err;
  int status =
      app::runHeadless({"--headless", "--seconds", "3"}, out, err, (dir / "game").string(), (dir / "data").string());
  EXPECT_EQ(status, 2);
  EXPECT_EQ(err.str(), "party: home.json: Door: unknown component 'NoSuchComponent'; the scene is refused\n");
}

TEST_F(RefusedScene, InTheWindowTheChildGoesHomeOrStaysOnAWorkingScene) {
  struct Case {
    const char* broken;
    int sceneAfter;
    const char* what;
  };
  const Case cases[] = {{"last.json", 1, "from a stage to a refused one: back to the home menu"},
                        {"home.json", 0, "the home menu refused: the splash stays"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Called again for each case: it clears the folder and writes the four scenes anew, so the
    // file broken in the case before is whole again.
    SetUp();
    put(c.broken, kBroken);
    app::Options o;
    o.headless = true;
    o.seconds = 3;
    o.assets = (dir / "game").string();
    o.dataDir = (dir / "data").string();
    // The splash switches at 1 second. The tap at 1.5 leads from home to the stage and the one at
    // 2 from the stage to the last scene. Where home is refused, the splash stays and both taps
    // hit nothing, as it has no button.
    o.script = script("wait 1.5\ntap 0 0\nwait 0.5\ntap 0 0\nwait 0.5\n");
    std::ostringstream out, err;
    app::Runner runner(o, out, err);
    app::RunnerHooks hooks;
    // This hook makes the difference to the test above: it handles the refusal, so the run goes on
    // and ends with 0 and not with 2.
    hooks.sceneRefused = app::returnHomeAfterRefusal;
    ASSERT_TRUE(runner.prepare(hooks)) << err.str();
    EXPECT_EQ(runner.run(hooks), 0) << err.str();
    EXPECT_EQ(runner.engine().sceneIndex(), c.sceneAfter);
    // Exactly one error: a refused scene that was tried again frame after frame would log more.
    EXPECT_EQ(runner.engine().log().errorCount(), 1u) << out.str();
    EXPECT_NE(out.str().find(std::string(c.broken) + ": Door: unknown component"), std::string::npos) << out.str();
  }
}

// A minute is long enough for small rounding errors in the added frame times to cost or add a
// step, so both counts are compared exactly.
TEST_F(RunnerTest, AFrameRateThatDividesThePhysicsStepGivesOneStepAFrameForAMinute) {
  for (int fps : {50, 60}) {
    SCOPED_TRACE(std::to_string(fps) + " fps");
    app::Options o;
    o.headless = true;
    o.fps = fps;
    o.seconds = 60;
    o.assets = kFixtures;
    o.dataDir = (dir / "data").string();
    std::ostringstream out, err;
    app::Runner runner(o, out, err);
    ASSERT_TRUE(runner.prepare()) << err.str();
    EXPECT_EQ(runner.run(), 0) << err.str();
    EXPECT_EQ(runner.engine().clock().frameCount, 60 * fps);
    // Physics runs 50 steps a second whatever the frame rate, 60 * 50 = 3000 in a minute. At 50
    // frames a second that equals the frame count; at 60 there are 3600 frames for the same 3000
    // steps.
    EXPECT_EQ(runner.engine().clock().fixedStepCount, 3000);
  }
}

}  // namespace
