// Interstitial triggers: the attempt order of each call type, the home-menu
// rule, the ad-free start and the pacing, and the ad settings handed to the
// clients.

#include "ads/plenvo_generic.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/media/ad_networks.h"
#include "shell/ads_ids.h"
#include "support/game_fixture.h"

using namespace platform;
using testing_support::GameFixture;

namespace {

using Calls = std::vector<std::string>;

// Answers as the test sets it and logs each question and each show. A question is logged even when
// the answer is no, so the expected lists can tell a network that was not ready from one that was
// not asked.
class FakeUnit : public UnitAdNetwork {
 public:
  explicit FakeUnit(Calls& calls) : calls_(calls) {}
  bool ready = false;
  // Stays empty until configure() runs, which lets a test tell "not configured" from any
  // particular settings.
  std::optional<UnitAdSettings> settings;
  void configure(const UnitAdSettings& s) override { settings = s; }
  bool isInterstitialReady() override {
    calls_.push_back("unit ready?");
    return ready;
  }
  void showInterstitial() override { calls_.push_back("unit show"); }

 private:
  // The log belongs to AdGame and is shared by the three fakes, so the order between networks can
  // be read from one list.
  Calls& calls_;
};

// Answers for each location name separately. A cache request is logged but does not fill the
// cached set, so a location stays without an ad until the test puts its name there.
class FakeLocation : public LocationAdNetwork {
 public:
  explicit FakeLocation(Calls& calls) : calls_(calls) {}
  // The transparent comparison lets count() take a string_view without building a string first.
  std::set<std::string, std::less<>> cached;
  bool hasInterstitial(std::string_view l) override {
    calls_.push_back("location has " + std::string(l));
    return cached.count(l) > 0;
  }
  void cacheInterstitial(std::string_view l) override { calls_.push_back("location cache " + std::string(l)); }
  void showInterstitial(std::string_view l) override { calls_.push_back("location show " + std::string(l)); }

 private:
  Calls& calls_;
};

// Works like the unit fake, and also keeps what initialize() was given.
class FakePlacement : public PlacementAdNetwork {
 public:
  explicit FakePlacement(Calls& calls) : calls_(calls) {}
  bool ready = false;
  std::string gameId;
  // Starts as true so that a later false proves initialize() was called with it.
  bool testMode = true;
  void initialize(const std::string& id, bool test) override {
    gameId = id;
    testMode = test;
  }
  bool isReady() override {
    calls_.push_back("placement ready?");
    return ready;
  }
  void show() override { calls_.push_back("placement show"); }

 private:
  Calls& calls_;
};

// Valid settings with recognisable values, which the settings tests look for in the clients, in
// AdsIds and in the log.
const char* kAds = R"({
  "unit": {"bannerPosition": "Top", "bannerSize": "Leaderboard", "bannerId": "banner-1",
           "interstitialId": "inter-1", "loadSeconds": 2},
  "location": {"appId": "loc-app", "appSignature": "loc-sig", "loadSeconds": 3},
  "placement": {"gameId": "game-1", "loadSeconds": 2.5},
  "overlay": {"closeButtonAfterSeconds": 3, "headlessDismissSeconds": 1}})";

// An inactive trigger, with or without the holder of the ad settings.
std::string triggerScene(bool withAdsIds = false) {
  // The trigger starts inactive, so its component is created at the first activation and the test
  // decides when that happens. With AdsIds asked for, its object comes before the trigger in the
  // scene.
  return std::string(R"({"objects": [)") +
         (withAdsIds ? R"({"name": "Ids", "components": [{"type": "AdsIds"}]},)" : "") +
         R"({"name": "Trigger", "active": false, "components": [{"type": "PlenvoGeneric", "CallTypeName": "none"}]}]})";
}

// A game with valid settings files and, unless told otherwise, fake networks in place of the
// engine's own. Load a scene before using trigger() or component(), since both dereference the
// found object unchecked.
struct AdGame : GameFixture {
  Calls calls;
  FakeUnit* unit = nullptr;
  FakeLocation* location = nullptr;
  FakePlacement* placement = nullptr;

  explicit AdGame(bool fakes = true) {
    files["settings/ads.json"] = kAds;
    files["settings/links.json"] = R"({"storePrefix": "https://store.example/app?id=", "privacyPolicy": "",
                                       "moreGames": ""})";
    files["settings/build.json"] = R"({"applicationId": "org.example.party"})";
    // These two are static and outlive a game, so without the reset one test's home-menu visit or
    // last ad would affect the next.
    PlenvoGeneric::firstTimeOnMainMenu = true;
    PlenvoGeneric::lastAdAt = -1;
    // Without fakes the three pointers stay null, so such tests must look at the engine's log
    // instead.
    if (!fakes) return;
    auto& ads = AdNetworks::of(engine);
    ads.setUnit(std::make_unique<FakeUnit>(calls));
    ads.setLocation(std::make_unique<FakeLocation>(calls));
    ads.setPlacement(std::make_unique<FakePlacement>(calls));
    // AdNetworks owns the fakes; these pointers only give the tests access to them. The casts hold
    // because the fakes were installed just above.
    unit = static_cast<FakeUnit*>(&ads.unit());
    location = static_cast<FakeLocation*>(&ads.location());
    placement = static_cast<FakePlacement*>(&ads.placement());
  }
  SceneObject& trigger() { return *engine.findPath("Trigger"); }
  PlenvoGeneric& component() { return trigger().getComponent<PlenvoGeneric>(); }
  // Past the ad-free start: ten minutes of game time.
  void afterTheQuietStart() { seconds(601, 0.5f); }
  // Activates the trigger with this call type and returns what it asked.
  Calls activate(PlenvoGeneric::CallType type) {
    // Switched off first so that switching on is a real change even if the trigger was already
    // active. The type is set and the log cleared in between, so the returned list covers this
    // activation alone.
    trigger().setActive(false);
    component().CallTypeName = type;
    calls.clear();
    trigger().setActive(true);
    return calls;
  }
};

// Compares the whole log for each row, so a question too many fails as surely as one too few. For
// PlacementUnitLocation with just the unit ready, the list is placement asked, unit asked, unit
// shown; the location network is not reached.
TEST(PlenvoGeneric, EachCallTypeTriesTheNetworksInItsOrderAndStopsAtTheFirstReady) {
  using C = PlenvoGeneric::CallType;
  struct Case {
    C type;
    bool unitReady, placementReady;
    // Location names that have an ad; a name missing here makes the location network answer no.
    std::set<std::string, std::less<>> cached;
    Calls expected;
  };
  // One row a case, as the columns line up:
  // clang-format off
  const Case cases[] = {
      {C::UnitPlacementLocation, false, false, {},
       {"unit ready?", "placement ready?", "location has GameLoopEnd"}},  // no ad, no caching
      {C::UnitLocationPlacement, false, false, {},
       {"unit ready?", "location has Static", "location cache Static", "placement ready?"}},
      {C::UnitLocationPlacement, false, true, {},
       {"unit ready?", "location has Static", "location cache Static", "placement ready?", "placement show"}},
      {C::UnitLocationPlacement, true, true, {"Static"}, {"unit ready?", "unit show"}},
      {C::MainMenu, true, true, {"MainMenuEnd"}, {"location has MainMenuEnd", "location show MainMenuEnd"}},
      {C::MainMenu, false, true, {},
       {"location has MainMenuEnd", "location cache MainMenuEnd", "unit ready?", "placement ready?",
        "placement show"}},
      {C::PlacementUnitLocation, true, false, {}, {"placement ready?", "unit ready?", "unit show"}},
      {C::PlacementUnitLocation, false, false, {"GameLoopEnd"},
       {"placement ready?", "unit ready?", "location has GameLoopEnd", "location show GameLoopEnd"}},
      {C::PlacementLocationUnit, true, false, {},
       {"placement ready?", "location has GameLoopEnd", "location cache GameLoopEnd", "unit ready?", "unit show"}},
      {C::LocationPlacementUnit, true, true, {"GameLoopEnd"},
       {"location has GameLoopEnd", "location show GameLoopEnd"}},
      {C::LocationPlacementUnit, false, true, {},
       {"location has GameLoopEnd", "location cache GameLoopEnd", "placement ready?", "placement show"}},
      {C::none, true, true, {"GameLoopEnd"}, {}},
  };
  // clang-format on
  AdGame g;
  ASSERT_TRUE(g.load(triggerScene()));
  g.afterTheQuietStart();
  // Otherwise the first MainMenu row would be used up by the home-menu rule and log nothing.
  PlenvoGeneric::firstTimeOnMainMenu = false;
  int row = 0;
  for (const Case& c : cases) {
    // Names the row in a failure message, as all rows share the same assertion.
    SCOPED_TRACE("row " + std::to_string(row++));
    g.unit->ready = c.unitReady;
    g.placement->ready = c.placementReady;
    g.location->cached = c.cached;
    PlenvoGeneric::lastAdAt = -1;               // the last row's ad does not hold this one back
    g.activate(PlenvoGeneric::CallType::none);  // created: its caching is not this row's
    EXPECT_EQ(g.activate(c.type), c.expected);
  }
}

TEST(PlenvoGeneric, TheFirstHomeMenuTriggerOfARunShowsNothing) {
  AdGame g;
  ASSERT_TRUE(g.load(triggerScene()));
  // Both networks have an ad to give, so the empty list below can come only from the home-menu
  // rule.
  g.unit->ready = true;
  g.location->cached = {"MainMenuEnd"};
  g.afterTheQuietStart();
  g.activate(PlenvoGeneric::CallType::none);
  EXPECT_EQ(g.activate(PlenvoGeneric::CallType::MainMenu), Calls{}) << "the first in a run";
  EXPECT_FALSE(PlenvoGeneric::firstTimeOnMainMenu);
  ASSERT_TRUE(g.load(triggerScene()));  // a scene load does not bring it back
  // The reloaded scene has a new trigger, whose creation logs caching calls; this activation takes
  // them out of the next list. The quiet start is not waited out again, because game time runs on
  // across the load.
  g.activate(PlenvoGeneric::CallType::none);
  EXPECT_EQ(g.activate(PlenvoGeneric::CallType::MainMenu),
            (Calls{"location has MainMenuEnd", "location show MainMenuEnd"}));
}

// Checks creation and the quiet start together. Static is already cached, so it is asked about but
// gets no cache request, while the other three locations get both.
TEST(PlenvoGeneric, CreationCachesEveryLocationThatHasNoneAndTheFirstTenMinutesAreAdFree) {
  AdGame g;
  g.location->cached = {"Static"};
  // The unit could show an ad from the start, so its absence from the lists below is due to the
  // time alone.
  g.unit->ready = true;
  ASSERT_TRUE(g.load(triggerScene()));
  EXPECT_EQ(g.activate(PlenvoGeneric::CallType::UnitLocationPlacement),
            (Calls{"location has MainMenuStart", "location cache MainMenuStart", "location has Static",
                   "location has GameLoopEnd", "location cache GameLoopEnd", "location has MainMenuEnd",
                   "location cache MainMenuEnd"}))
      << "created in the ad-free start: caching only, no network asked for an ad";

  // The home-menu rule still counts an activation in the ad-free start.
  EXPECT_EQ(g.activate(PlenvoGeneric::CallType::MainMenu), Calls{});
  EXPECT_FALSE(PlenvoGeneric::firstTimeOnMainMenu);

  // The two waits add up to 600.5 seconds: the activation at 599 gets nothing, the one after 600
  // gets the ad.
  g.seconds(599, 0.5f);  // ten minutes, but for one second
  EXPECT_EQ(g.activate(PlenvoGeneric::CallType::UnitLocationPlacement), Calls{});
  g.seconds(1.5, 0.5f);
  EXPECT_EQ(g.activate(PlenvoGeneric::CallType::UnitLocationPlacement), (Calls{"unit ready?", "unit show"}));
}

// Ten minutes at least from one ad to the next, whatever asks in between; a
// trigger that found no network ready does not hold the next one back.
TEST(PlenvoGeneric, AnAdComesAtMostOnceInTenMinutes) {
  // In game time, the trigger at 601 seconds finds no network ready and the one at 631 shows an
  // ad. Refusals follow for 540 + 59 = 599 seconds after that ad, and 1.5 seconds later, at 600.5,
  // the next one is shown.
  AdGame g;
  ASSERT_TRUE(g.load(triggerScene()));
  g.afterTheQuietStart();
  g.activate(PlenvoGeneric::CallType::none);
  EXPECT_EQ(g.activate(PlenvoGeneric::CallType::UnitPlacementLocation),
            (Calls{"unit ready?", "placement ready?", "location has GameLoopEnd"}))
      << "none ready: nothing shown";
  // Far less than ten minutes, so the ad below shows that the failed attempt did not start the
  // wait.
  g.seconds(30, 0.5f);
  g.unit->ready = true;
  EXPECT_EQ(g.activate(PlenvoGeneric::CallType::UnitPlacementLocation), (Calls{"unit ready?", "unit show"}));
  // Asked again and again, with every network ready, for the ten minutes after it.
  g.location->cached = {"GameLoopEnd"};
  // With all three networks ready, the empty lists that follow can come only from the pacing.
  g.placement->ready = true;
  for (int minute = 1; minute <= 9; ++minute) {
    SCOPED_TRACE(std::to_string(minute) + " minutes after the ad");
    g.seconds(60, 0.5f);
    EXPECT_EQ(g.activate(PlenvoGeneric::CallType::UnitPlacementLocation), Calls{});
  }
  g.seconds(59, 0.5f);
  EXPECT_EQ(g.activate(PlenvoGeneric::CallType::UnitPlacementLocation), Calls{}) << "a second short of ten minutes";
  g.seconds(1.5, 0.5f);
  EXPECT_EQ(g.activate(PlenvoGeneric::CallType::UnitPlacementLocation), (Calls{"unit ready?", "unit show"}));
}

// No trigger is in this scene: loading AdsIds must be enough to configure the clients. The values
// are those of kAds, read back from the fakes and from the component's own fields.
TEST(AdSettings, AreHandedToTheClientsWhenAdsIdsIsCreated) {
  AdGame g;
  ASSERT_TRUE(g.load(R"({"objects": [{"name": "Ids", "components": [{"type": "AdsIds"}]}]})"));
  // An assertion that ends the test, because the lines below dereference the optional.
  ASSERT_TRUE(g.unit->settings.has_value());
  EXPECT_EQ(g.unit->settings->bannerPosition, BannerPosition::Top);
  EXPECT_EQ(g.unit->settings->bannerSize, BannerSize::Leaderboard);
  EXPECT_EQ(g.unit->settings->bannerId, "banner-1");
  EXPECT_EQ(g.unit->settings->interstitialId, "inter-1");
  EXPECT_EQ(g.placement->gameId, "game-1");
  EXPECT_FALSE(g.placement->testMode);
  const AdsIds& ids = g.engine.require("Ids").getComponent<AdsIds>();
  EXPECT_EQ(ids.locationAppId, "loc-app");
  EXPECT_EQ(ids.placementGameId, "game-1");
  EXPECT_EQ(g.engine.log().errorCount(), 0u);
  // The signature must not be written to the log, whichever line it might appear in.
  for (const auto& line : g.engine.log().lines()) EXPECT_EQ(line.text.find("loc-sig"), std::string::npos);
}

// The build's own clients: the simulated networks, configured by AdsIds, show
// an ad once the ad-free start is over.
TEST(AdSettings, TheSimulatedClientsServeAnAdAfterTheQuietStart) {
  AdGame g(false);
  ASSERT_TRUE(g.load(triggerScene(true)));
  // The 601 seconds also exceed the longest loadSeconds in kAds, which is 3.
  g.afterTheQuietStart();
  g.trigger().getComponent<PlenvoGeneric>().CallTypeName = PlenvoGeneric::CallType::UnitLocationPlacement;
  g.trigger().setActive(true);
  // Placement comes last in this call type's order, after unit and location.
  EXPECT_TRUE(g.engine.log().contains("ad shown: placement"));
  EXPECT_EQ(g.engine.log().errorCount(), 0u);
}

// Each row spoils the settings in one way, and the outcome must be the same for all: one error in
// the log and no ad. A null pointer stands for a missing file, as opposed to a file with
// unreadable content.
TEST(AdSettings, AMissingOrMalformedSettingIsOneLineAtStartAndNoAds) {
  const std::pair<const char*, const char*> cases[] = {
      {"no interstitial id", R"({"unit": {"bannerPosition": "Top", "bannerSize": "Banner", "bannerId": "b",
          "loadSeconds": 0}, "location": {"appId": "a", "appSignature": "s", "loadSeconds": 0},
          "placement": {"gameId": "g", "loadSeconds": 0}})"},
      {"unknown banner position", R"({"unit": {"bannerPosition": "Sideways", "bannerSize": "Banner",
          "bannerId": "b", "interstitialId": "i", "loadSeconds": 0}, "location": {"appId": "a", "appSignature": "s",
          "loadSeconds": 0}, "placement": {"gameId": "g", "loadSeconds": 0}})"},
      {"empty game id", R"({"unit": {"bannerPosition": "Top", "bannerSize": "Banner", "bannerId": "b",
          "interstitialId": "i", "loadSeconds": 0}, "location": {"appId": "a", "appSignature": "s",
          "loadSeconds": 0}, "placement": {"gameId": "", "loadSeconds": 0}})"},
      {"no location signature", R"({"unit": {"bannerPosition": "Top", "bannerSize": "Banner", "bannerId": "b",
          "interstitialId": "i", "loadSeconds": 0}, "location": {"appId": "a", "loadSeconds": 0},
          "placement": {"gameId": "g", "loadSeconds": 0}})"},
      {"no placement section", R"({"unit": {"bannerPosition": "Top", "bannerSize": "Banner", "bannerId": "b",
          "interstitialId": "i", "loadSeconds": 0}, "location": {"appId": "a", "appSignature": "s",
          "loadSeconds": 0}})"},
      {"not JSON", "{ unit"},
      {"no file", nullptr},
  };
  for (const auto& [what, settings] : cases) {
    SCOPED_TRACE(what);
    // A new game for each row gives a fresh log, so the error count belongs to that row.
    AdGame g(false);
    // The constructor has already put valid settings in place, so they must be replaced or removed
    // before the scene loads.
    if (settings)
      g.files["settings/ads.json"] = settings;
    else
      g.files.erase("settings/ads.json");
    const std::string scene = triggerScene(true);
    ASSERT_TRUE(g.load(scene));
    EXPECT_EQ(g.engine.log().errorCount(), 1u);
    ASSERT_TRUE(g.load(scene));  // the home menu holds AdsIds too: no second line
    // Past the quiet start, the ad-free time can no longer be the reason that no ad appears.
    g.afterTheQuietStart();
    // Repeated with pauses, so that an ad turning up late, or an error logged per attempt, would
    // be caught as well.
    for (int activation = 0; activation < 3; ++activation) {
      g.activate(PlenvoGeneric::CallType::LocationPlacementUnit);
      g.seconds(5, 0.5f);
    }
    for (const auto& line : g.engine.log().lines()) EXPECT_EQ(line.text.find("ad shown"), std::string::npos);
    // Still the single error from the first load: neither the second load nor the three
    // activations may add one.
    EXPECT_EQ(g.engine.log().errorCount(), 1u);
  }
}

}  // namespace
