/*
 * Plays the home menu without a device: each game gets its settings, art and scenes as in-memory
 * files, is driven by taps, the back key or direct calls, and is then judged by what it leaves
 * behind. That evidence is the visible dialogs, the locked buttons, the stored settings, the
 * opened links, the sounds and the log. HomeGame holds the plain menu and DressedHomeGame adds
 * dialog sounds and a leaving cover by editing the same scene text, so files must be changed
 * before the scene is opened. The last tests leave the menu for the shipped link settings, the
 * rating prompt's counter and the publisher pages.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "input/button/pivra_button.h"
#include "platform/media/application.h"
#include "platform/media/audio_system.h"
#include "platform/physics/collider.h"
#include "platform/sprites/sprite_renderer.h"
#include "shell/ads_ids.h"
#include "shell/links_fun.h"
#include "shell/main_menu_button.h"
#include "shell/rate_us.h"
#include "support/game_fixture.h"

using namespace platform;
using testing_support::GameFixture;

namespace {

// The grown-up gate is off: these are the menu's own rules (the gate has its tests).
const char* kLinks =
    R"({"grownUpGate": false, "storePrefix": "https://store.example/app?id=", "privacyPolicy": "https://example.org/privacy",
  "moreGames": "https://store.example/dev?id=party", "document": "https://example.org/about",
  "social": {"Vantiq": "https://social.example/vantiq", "Morvel": "https://social.example/morvel",
             "Skelda": "https://social.example/skelda", "Trunix": "https://social.example/trunix",
             "Quillon": "https://social.example/quillon"}})";

// The tests tap by these positions: Play at (-3, 0), Sound at (3, 0), and inside the rating dialog
// Close at (0, -2) and Go at (2, -2). Moving an object here means changing the taps too. Exit and
// Rate start inactive, and find() gives null for them until they are shown, which is how the tests
// tell an open dialog from a closed one.
const char* kHome = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
  {"name": "Menu", "components": [{"type": "MainMenuButton", "ExistPanel": "Exit", "RateUs": "Rate",
     "soundBtn": "Sound", "Buttons": ["Play", "Sound"], "soundOn": "ui/sound_on", "soundOff": "ui/sound_off"},
     {"type": "AdsIds"}]},
  {"name": "Play", "position": [-3, 0], "components": [{"type": "SpriteRenderer", "sprite": "ui/sound_on"},
     {"type": "PivraButton", "targetObject": "Menu", "ActionUp": "playgame"}]},
  {"name": "Sound", "position": [3, 0], "components": [{"type": "SpriteRenderer", "sprite": "ui/sound_on"},
     {"type": "PivraButton", "targetObject": "Menu", "ActionUp": "Disable_Sound"}]},
  {"name": "Exit", "active": false},
  {"name": "Rate", "active": false, "children": [
     {"name": "Close", "position": [0, -2], "components": [{"type": "SpriteRenderer", "sprite": "ui/sound_on"},
        {"type": "PivraButton", "targetObject": "Menu", "ActionUp": "HideAllPanel"}]},
     {"name": "Go", "position": [2, -2], "components": [{"type": "SpriteRenderer", "sprite": "ui/sound_on"},
        {"type": "PivraButton", "targetObject": "Menu", "ActionUp": "GoingToStore"}]}]}
]})";

// Loads the menu as scene 1 of three, so there is a scene after it for Play to reach. Without a
// settings file the game keeps the fixture's own store; with one, two games can share stored
// choices.
struct HomeGame : GameFixture {
  explicit HomeGame(std::optional<std::filesystem::path> settingsFile = std::nullopt) {
    // The store is exchanged before any scene loads, so the menu already finds the file's values
    // when it starts.
    if (settingsFile) engine.setSettings(std::make_unique<SettingsStore>(*settingsFile, engine.log()));
    files["art/ui/sound_on.svg"] = testing_support::squareSvg();
    files["art/ui/sound_off.svg"] = testing_support::squareSvg();
    files["settings/links.json"] = kLinks;
    files["settings/build.json"] = R"({"applicationId": "org.example.party"})";
    files["home.json"] = kHome;
    files["play.json"] = R"({"objects": [{"name": "Stage"}]})";
    // The menu sits at index 1 under the name Scene1, with the same tiny stage on both sides. Play
    // is expected to go from 1 to 2.
    engine.setBuildList(BuildList::parse(
        R"({"scenes": [{"file": "play.json"}, {"file": "home.json", "name": "Scene1"}, {"file": "play.json"}]})", "b"));
  }
  // A failed ASSERT leaves only this function: the test is marked as failed but its body still
  // runs on after the call.
  void open() {
    ASSERT_TRUE(engine.loadSceneNow(1)) << lastError();
    frames(1);
  }
  // The accessors look their object up again on each call, so a test holds no reference to a menu
  // from a scene that has since been replaced.
  MainMenuButton& menu() { return engine.require("Menu").getComponent<MainMenuButton>(); }
  std::string soundSprite() { return engine.require("Sound").getComponent<SpriteRenderer>().sprite.name(); }
  std::string soundMessage() { return engine.require("Sound").getComponent<PivraButton>().ActionUp; }
  float volume() { return AudioSystem::of(engine).globalVolume(); }
  // Reads the button component alone. A lock also switches the collider off, which the back key
  // test checks separately.
  bool locked(const char* name) { return !engine.require(name).getComponent<PivraButton>().isEnabled(); }
  const std::vector<std::string>& links() { return Application::of(engine).openedLinks(); }
};

// Proves both directions through the settings file: the first game turns the sound off, and the
// second starts muted from the file and turns it on again. The button's picture, its next message
// and the global volume must agree each time.
TEST(HomeMenu, TheSoundButtonTogglesAndTheChoiceOutlivesTheRun) {
  auto file = std::filesystem::temp_directory_path() / "party-home-sound" / "settings.json";
  // Clears what an interrupted earlier run may have left, so that the first game starts from an
  // empty folder.
  std::filesystem::remove_all(file.parent_path());
  {
    // The inner scope destroys the first game before the second one opens the same file, as
    // closing and relaunching the app would.
    HomeGame g(file);
    g.engine.settings().set("sounds", 1);
    g.open();
    EXPECT_EQ(g.soundSprite(), "ui/sound_on");
    EXPECT_EQ(g.soundMessage(), "Disable_Sound");
    EXPECT_EQ(g.volume(), 1.0f);
    g.tap(3, 0);
    g.seconds(0.5);
    EXPECT_EQ(g.soundSprite(), "ui/sound_off");
    EXPECT_EQ(g.soundMessage(), "Enable_Sound");
    EXPECT_EQ(g.volume(), 0.0f);
    EXPECT_EQ(g.engine.settings().get("sounds"), 0);
  }
  {
    HomeGame relaunched(file);  // straight to the menu: it starts muted
    relaunched.open();
    EXPECT_EQ(relaunched.soundSprite(), "ui/sound_off");
    EXPECT_EQ(relaunched.volume(), 0.0f);
    relaunched.tap(3, 0);
    relaunched.seconds(0.5);
    EXPECT_EQ(relaunched.engine.settings().get("sounds"), 1);
    EXPECT_EQ(relaunched.soundSprite(), "ui/sound_on");
  }
  std::filesystem::remove_all(file.parent_path());
}

// The stored escbtn flips on each back press and does not follow what is on screen. Traced
// through: 0 to 1 opens Rate, 1 to 0 closes it, 0 to 1 opens it again; Close hides it but leaves
// 1, so the next press goes to 0 with nothing to show, and the one after opens it.
TEST(HomeMenu, TheBackKeyOpensAndClosesTheDialogsWithItsStoredToggle) {
  HomeGame g;
  g.open();
  // Back opens the rate-us dialog and locks the menu; back again closes it.
  g.pressKeyBack();
  EXPECT_NE(g.engine.find("Rate"), nullptr);
  EXPECT_TRUE(g.menu().DialgouOpen);
  EXPECT_TRUE(g.locked("Play"));
  EXPECT_FALSE(g.engine.require("Play").getComponent<BoxCollider>().isEnabled());
  EXPECT_EQ(g.engine.settings().get("escbtn"), 1);
  g.pressKeyBack();
  EXPECT_EQ(g.engine.find("Rate"), nullptr);
  EXPECT_FALSE(g.locked("Play"));
  EXPECT_EQ(g.engine.settings().get("escbtn"), 0);

  // Opened by back, closed by its own button: the next back only clears the toggle.
  g.pressKeyBack();
  g.tap(0, -2);
  g.seconds(0.5);
  EXPECT_EQ(g.engine.find("Rate"), nullptr);
  EXPECT_EQ(g.engine.settings().get("escbtn"), 1);
  g.pressKeyBack();
  EXPECT_EQ(g.engine.find("Rate"), nullptr);
  EXPECT_EQ(g.engine.settings().get("escbtn"), 0);
  g.pressKeyBack();
  EXPECT_NE(g.engine.find("Rate"), nullptr);

  // After rating, back offers the exit dialog instead.
  g.tap(2, -2);
  g.seconds(0.5);
  EXPECT_EQ(g.engine.settings().get("RateUs"), 1);
  EXPECT_EQ(g.links().back(), "https://store.example/app?id=org.example.party");
  g.menu().HideAllPanel();
  // The toggle is still 1 from the press that opened Rate. Without this reset the next back press
  // would only clear it, and the exit dialog would not come.
  g.engine.settings().set("escbtn", 0);
  g.pressKeyBack();
  EXPECT_NE(g.engine.find("Exit"), nullptr);
  EXPECT_EQ(g.engine.find("Rate"), nullptr);
}

// A back press under the cover must be dropped whole, not just hidden: had it flipped escbtn, the
// first press after the cover would close nothing instead of opening the dialog.
TEST(HomeMenu, TheBackKeyWaitsWhileTheLoadingCoverIsUp) {
  HomeGame g;
  std::string home = g.files["home.json"];
  // The last ']' in the text closes the objects array, so the insertion appends to the scene's
  // top-level objects.
  home.insert(home.rfind(']'), R"(, {"name": "Loading", "components": [{"type": "loading_screen", "bar": "Loading/Bar",
      "ad_call": "Ad Call"}], "children": [{"name": "Bar", "components": [{"type": "UIImage", "fillAmount": 0}]}]},
      {"name": "Ad Call", "active": false})");
  g.files["home.json"] = home;
  g.open();
  g.pressKeyBack();
  EXPECT_EQ(g.engine.find("Rate"), nullptr) << "no dialog waits unseen under the cover";
  EXPECT_EQ(g.engine.settings().get("escbtn"), 0);
  g.seconds(3.5);  // the bar fills, pauses and hides itself
  ASSERT_EQ(g.engine.find("Loading"), nullptr);
  g.pressKeyBack();
  EXPECT_NE(g.engine.find("Rate"), nullptr);
}

TEST(HomeMenu, BackOutsideTheHomeMenuDoesNothingWithoutADialog) {
  HomeGame g;
  g.files["elsewhere.json"] = g.files["home.json"];
  // The same scene, now first in the list and without the name Scene1, no longer counts as the
  // home menu. Even the stored toggle must stay at 0.
  g.engine.setBuildList(BuildList::parse(R"({"scenes": [{"file": "elsewhere.json"}, {"file": "play.json"}]})", "b"));
  ASSERT_TRUE(g.engine.loadSceneNow(0));
  g.frames(1);
  g.pressKeyBack();
  EXPECT_EQ(g.engine.find("Rate"), nullptr);
  EXPECT_EQ(g.engine.settings().get("escbtn"), 0);
}

// The checks bracket the delay: about 0.8 seconds after the tap the menu is still loaded, and at
// about 1.2 seconds the stage is.
TEST(HomeMenu, PlayLocksTheMenuAndLoadsTheFirstStageASecondLater) {
  HomeGame g;
  g.open();
  g.tap(-3, 0);
  g.seconds(0.1);
  EXPECT_TRUE(g.locked("Play"));
  EXPECT_TRUE(g.locked("Sound"));
  EXPECT_EQ(g.infoLines().back(), "play game");
  g.seconds(0.7);
  EXPECT_EQ(g.engine.sceneIndex(), 1);
  g.seconds(0.4);
  EXPECT_EQ(g.engine.sceneIndex(), 2);
}

TEST(HomeMenu, LinksComeFromTheBuildSettings) {
  HomeGame g;
  g.open();
  // Called directly, since the test scene has no buttons for these two links.
  g.menu().PrivacyPolicy();
  g.menu().MoreGames();
  EXPECT_EQ(g.links(), (std::vector<std::string>{"https://example.org/privacy", "https://store.example/dev?id=party"}));
  // A static that the scene's AdsIds component fills, by joining storePrefix and the application
  // id from the build settings.
  EXPECT_EQ(AdsIds::appId, "https://store.example/app?id=org.example.party");
}

// The menu as the shipped one is set up: the dialogs sound as they open and
// close, and a cover fades in over the menu on play.
struct DressedHomeGame : HomeGame {
  // The base constructor has already stored the plain scene, so this one edits that copy; kHome
  // itself stays as it is for the other tests.
  DressedHomeGame() {
    files["sounds/open.wav"] = testing_support::tinyWav();
    files["sounds/close.wav"] = testing_support::tinyWav();
    std::string& home = files["home.json"];
    // 26 is the exact length of the text searched for, quotes included. If the searched text
    // changes, the number must change with it, or the scene stops being valid JSON.
    home.replace(home.find(R"("soundOff": "ui/sound_off")"), 26,
                 R"("soundOff": "ui/sound_off", "dialogOpenSound": "open", "dialogCloseSound": "close",
                    "leaveCover": "Cover")");
    home.insert(home.rfind(']'), R"(, {"name": "Cover", "active": false, "components": [
        {"type": "SpriteRenderer", "sprite": "ui/sound_on", "color": "#ff8fbdcc"}]})");
  }
  // Keeps one-shot sounds played by the Menu object, in the order they were played, so clicks from
  // other objects do not disturb the comparison.
  std::vector<std::string> menuSounds() {
    std::vector<std::string> out;
    for (const auto& e : AudioSystem::of(engine).events())
      if (e.kind == AudioEventKind::OneShot && e.object == "Menu") out.push_back(e.clip);
    return out;
  }
};

TEST(HomeMenu, DialogsSoundAsTheyOpenAndCloseAndTheStoreLeavesNoDialogBehind) {
  DressedHomeGame g;
  g.open();
  g.pressKeyBack();
  ASSERT_NE(g.engine.find("Rate"), nullptr);
  EXPECT_EQ(g.menuSounds(), (std::vector<std::string>{"open"}));
  // Rate: the store opens, and the parent who comes back finds the menu, unlocked.
  g.tap(2, -2);
  g.seconds(0.5);
  EXPECT_EQ(g.links().size(), 1u);
  EXPECT_EQ(g.engine.settings().get("RateUs"), 1);
  EXPECT_EQ(g.engine.find("Rate"), nullptr);
  EXPECT_FALSE(g.menu().DialgouOpen);
  EXPECT_FALSE(g.locked("Play"));
  EXPECT_EQ(g.menuSounds(), (std::vector<std::string>{"open", "close"}));
  // The back key's toggle closes what is not open: no sound for nothing.
  g.pressKeyBack();
  // Going to the store closed the dialog but left escbtn at 1, so this press only clears it. With
  // the game now rated, Exit is the dialog that would have opened.
  EXPECT_EQ(g.engine.find("Exit"), nullptr);
  EXPECT_EQ(g.menuSounds(), (std::vector<std::string>{"open", "close"}));
}

TEST(HomeMenu, PlayFadesTheMenuOutInTheSecondBeforeTheStage) {
  DressedHomeGame g;
  g.open();
  // The message goes straight to the menu rather than through a tap, so the fade starts at a known
  // frame and its opacity can be checked closely.
  g.engine.sendMessage(g.engine.require("Menu"), "playgame");
  g.frames(1);
  SceneObject* cover = g.engine.find("Cover");
  ASSERT_NE(cover, nullptr);
  auto& picture = cover->getComponent<SpriteRenderer>();
  EXPECT_GT(picture.color.a, 0.0f);
  EXPECT_LT(picture.color.a, 0.2f);
  g.seconds(0.92);
  // The alpha byte cc is 204, and 204 / 255 is 0.8: the fade ends at the colour's own alpha, not
  // at full opacity. The picture belongs to the menu scene, so it is read here for the last time,
  // before the stage loads.
  EXPECT_NEAR(picture.color.a, 0.8f, 0.01f);  // the colour's own opacity
  EXPECT_EQ(g.engine.sceneIndex(), 1);
  g.seconds(0.1);
  EXPECT_EQ(g.engine.sceneIndex(), 2);
}

// A link left blank or missing in the settings opens nothing, and one error
// line says which link it was, whether the grown-up gate is on or off.
TEST(HomeMenu, AnEmptyOrMissingLinkIsOneErrorLineNamingIt) {
  // The member pointer lets one loop press a different link in each row. The rows cover a blank
  // link, a missing one with the gate on, and a blank store prefix, where the application id alone
  // must not pass for an address.
  struct Case {
    const char* links;
    void (MainMenuButton::*press)();
    const char* said;
  };
  const Case cases[] = {
      {R"({"grownUpGate": false, "storePrefix": "https://s.example/?id=", "privacyPolicy": "", "moreGames": "https://m.example"})",
       &MainMenuButton::PrivacyPolicy, "the link 'privacyPolicy' has no address: nothing opens"},
      {R"({"grownUpGate": true, "storePrefix": "https://s.example/?id=", "privacyPolicy": "https://p.example"})",
       &MainMenuButton::MoreGames, "the link 'moreGames' has no address: nothing opens"},
      {R"({"grownUpGate": false, "storePrefix": "", "privacyPolicy": "https://p.example"})",
       &MainMenuButton::GoingToStore, "the link 'storePrefix' has no address: nothing opens"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    HomeGame g;
    g.files["settings/links.json"] = c.links;
    g.open();
    // Counted after the scene has opened, so errors logged while loading do not blur the count:
    // the press itself must add exactly one.
    const std::size_t errorsBefore = g.engine.log().errorCount();
    (g.menu().*c.press)();
    g.frames(1);
    EXPECT_EQ(g.engine.log().errorCount(), errorsBefore + 1);
    EXPECT_EQ(g.lastError(), c.said);
    EXPECT_TRUE(g.links().empty());
    EXPECT_EQ(g.engine.settings().get("RateUs"), 0) << "nothing opened, nothing rated";
  }
}

// Every address the build ships is a web page the phone may open, and each
// publisher account with a page of its own has one.
TEST(ShippedLinks, EveryValueIsAWebAddressAndEveryAccountHasItsPage) {
  std::ifstream in(std::string(SHIPPED_ASSETS) + "/settings/links.json");
  const auto links = nlohmann::json::parse(in);
  int addresses = 0;
  // Held in a std::function because the lambda calls itself for nested objects. Booleans are
  // skipped as switches; anything else that is not an object counts as an address and must be a
  // string, so a null or a number fails here with its path.
  std::function<void(const nlohmann::json&, const std::string&)> visit = [&](const nlohmann::json& j,
                                                                             const std::string& where) {
    if (j.is_object()) {
      for (auto it = j.begin(); it != j.end(); ++it) visit(*it, where + "/" + it.key());
    } else if (!j.is_boolean()) {
      ++addresses;
      ASSERT_TRUE(j.is_string()) << where;
      EXPECT_TRUE(Application::isOpenableLink(j.get<std::string>())) << where << ": " << j;
    }
  };
  visit(links, "");
  // An exact total, so adding or dropping a link in the shipped settings means changing this sum
  // as well.
  EXPECT_EQ(addresses, 4 + 5);
  // Accounts 0 to 4 are the ones with a page; the two after them have none and keep the value from
  // their scene.
  for (int account = 0; account <= 4; ++account) {
    const std::string name(enumNames(Links_Fun::SelectAccount{})[account].first);
    EXPECT_TRUE(links["social"].contains(name)) << name;
  }
  // The default is false, so a missing switch fails just as one turned off does.
  EXPECT_TRUE(links.value("grownUpGate", false)) << "the shipped game asks a grown-up before it leaves";
}

TEST(RateUsPrompt, ShowsOnTheThirdAndEverySecondCreationUntilRated) {
  // The counter is static and outlives scenes and games, so it is set here to keep earlier tests
  // from shifting the sequence.
  RateUs::counter = 1;
  GameFixture g;
  g.files["settings/links.json"] = kLinks;
  int shown = 0;
  for (int scene = 0; scene < 5; ++scene) {
    ASSERT_TRUE(g.load(R"({"objects": [{"name": "Prompt", "components": [{"type": "RateUs", "oth": "Panel"}]},
                                       {"name": "Panel", "active": false}]})"));
    g.frames(1);
    shown += g.engine.find("Panel") != nullptr;
  }
  auto counts = [&] {
    std::vector<std::string> out;
    for (const auto& l : g.infoLines())
      if (!l.empty() && l.find_first_not_of("0123456789") == std::string::npos) out.push_back(l);
    return out;
  };
  // One line per creation: from 1 the count goes 2, 3, 4, and the panel shows at 4. The next
  // creation logs 3, then 4 shows it again, which makes two showings in five scenes.
  EXPECT_EQ(counts(), (std::vector<std::string>{"2", "3", "4", "3", "4"}));
  EXPECT_EQ(shown, 2);

  // The store page link is filled by an AdsIds as it is created.
  g.files["settings/build.json"] = R"({"applicationId": "org.example.party"})";
  ASSERT_TRUE(g.load(R"({"objects": [{"name": "Prompt", "components": [{"type": "RateUs", "oth": "Panel"},
                                     {"type": "AdsIds"}]}, {"name": "Panel", "active": false}]})"));
  // No frame runs between the load and this message, and the number of count lines stays at five
  // to the end. Neither this prompt nor the four created after the rating adds to the count.
  g.engine.sendMessage(g.engine.require("Prompt"), "GoingToStore");
  EXPECT_EQ(g.engine.settings().get("RateUs"), 1);
  // Unrated, four more creations would be enough to show the panel again, so its absence in each
  // of them comes from the rating.
  for (int scene = 0; scene < 4; ++scene) {
    ASSERT_TRUE(g.load(R"({"objects": [{"name": "Prompt", "components": [{"type": "RateUs", "oth": "Panel"}]},
                                       {"name": "Panel", "active": false}]})"));
    g.frames(1);
    EXPECT_EQ(g.engine.find("Panel"), nullptr);
  }
  EXPECT_EQ(counts().size(), 5u);
}

// The scene value "kept" shows the difference: an account with an entry under "social" replaces
// it, and one without leaves it alone.
TEST(PublisherAccount, EachAccountPicksItsPageAndTheLastTwoKeepTheSceneValue) {
  const std::pair<const char*, const char*> cases[] = {{"Vantiq", "https://social.example/vantiq"},
                                                       {"Quillon", "https://social.example/quillon"},
                                                       {"Pellaro", "kept"},
                                                       {"Wistrane", "kept"}};
  for (const auto& [account, expected] : cases) {
    SCOPED_TRACE(account);
    GameFixture g;
    g.files["settings/links.json"] = kLinks;
    ASSERT_TRUE(g.load(std::string(R"({"objects": [{"name": "L", "components": [{"type": "Links_Fun",
        "facebook": "kept", "currentAccount": ")") +
                       account + R"("}]}]})"));
    g.frames(1);
    EXPECT_EQ(g.engine.require("L").getComponent<Links_Fun>().facebook, expected);
  }
}

}  // namespace
