/*
 * Checks which links the application agrees to open, how it reads its build settings and how it
 * ends a run. A link is either passed to the services object and recorded, or refused with one
 * error in the log. Settings faults are thrown as SettingsError with text that names the place.
 */
#include "platform/media/application.h"

#include <gtest/gtest.h>

#include "support/probe.h"

using namespace platform;
using testing_support::TestGame;

namespace {

// Writes the links to a vector owned by the test, which can still read them after the services
// object has been handed over.
struct FakeServices : Services {
  std::vector<std::string>* opened;
  explicit FakeServices(std::vector<std::string>* o) : opened(o) {}
  void openUrl(const std::string& url) override { opened->push_back(url); }
};

TEST(Application, OpensOnlyWebLinks) {
  struct Case {
    const char* url;
    bool opened;
  };
  const Case cases[] = {
      {"https://example.org/privacy", true},
      {"http://example.org/games?id=a.b", true},
      {"HTTPS://EXAMPLE.ORG/", true},
      {"Http://example.org", true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"market://details?id=a.b", false},
      {"intent://scan/#Intent;end", false},
      {"", false},
      {"https://", false},
      {"https:example.org", false},
      {"https:///example.org", false},
      {" https://example.org", false},
      {"https://example.org/a b", false},
      {"https://example.org/\nopen link: https://evil.example", false},
      {"ftp://example.org", false},
  };
  TestGame g;
  std::vector<std::string> opened;
  auto& app = Application::of(g.engine);
  app.setServices(std::make_unique<FakeServices>(&opened));
  std::vector<std::string> expected;
  for (const auto& c : cases) {
    // The log keeps growing through the loop, so each case is measured from its own start: one
    // more error if refused, none if opened.
    std::size_t errors = g.engine.log().errorCount();
    EXPECT_EQ(app.openURL(c.url), c.opened) << c.url;
    EXPECT_EQ(g.engine.log().errorCount(), errors + (c.opened ? 0 : 1)) << c.url;
    if (c.opened) expected.push_back(c.url);
  }
  // Links arrive in order and exactly as given; the one in capitals stays in capitals.
  EXPECT_EQ(opened, expected);
  EXPECT_EQ(app.openedLinks(), expected);
  // A refused link's control characters never reach the log as they are.
  for (const auto& line : g.engine.log().lines()) EXPECT_EQ(line.text.find('\n'), std::string::npos);
}

TEST(Application, WithoutServicesTheLinkIsLogged) {
  TestGame g;
  EXPECT_TRUE(Application::of(g.engine).openURL("https://example.org/more"));
  EXPECT_TRUE(g.engine.log().contains("open link: https://example.org/more"));
}

TEST(Application, TheIdentifierIsABuildSetting) {
  TestGame g;
  auto& app = Application::of(g.engine);
  EXPECT_THROW(app.applicationId(), SettingsError);  // no file yet

  // A second game, so that its settings file is in place before anything asks for it.
  TestGame h;
  h.files["settings/build.json"] = R"({"applicationId": "org.example.party", "links": {"privacy": 3}})";
  auto& app2 = Application::of(h.engine);
  EXPECT_EQ(app2.applicationId(), "org.example.party");
  try {
    // The value is the number 3, not text, and the error must give both the file and the section.
    app2.buildSettings().section("links").text("privacy");
    ADD_FAILURE();
  } catch (const SettingsError& e) {
    EXPECT_NE(std::string(e.what()).find("settings/build.json: links"), std::string::npos) << e.what();
  }
  try {
    // A key that is absent throws too, and the message quotes its name.
    app2.buildSettings().text("storePrefix");
    ADD_FAILURE();
  } catch (const SettingsError& e) {
    EXPECT_NE(std::string(e.what()).find("'storePrefix'"), std::string::npos) << e.what();
  }
  // Valid JSON whose top level is not an object is refused just like broken JSON.
  EXPECT_THROW(BuildSettings::parse("[1, 2]", "x.json"), SettingsError);
  EXPECT_THROW(BuildSettings::parse("{", "x.json"), SettingsError);
}

TEST(Application, QuitEndsTheRunAndIsLoggedOnce) {
  TestGame g;
  Application::of(g.engine).quit();
  Application::of(g.engine).quit();
  EXPECT_TRUE(g.engine.quitRequested());
  EXPECT_EQ(g.engine.log().count("quit"), 1u);
}

}  // namespace
