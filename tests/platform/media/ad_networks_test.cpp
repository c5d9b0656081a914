/*
 * Runs the simulated ad networks against a game stepped in frames of 0.1 s. An ad moves from load
 * to ready to shown: the unit network loads when its ready check is asked, the location network
 * when told to cache, the placement network once initialised. All three show their ads on one
 * shared overlay, which decides when the ad may be closed and whether it takes the player's input.
 * Load and close times come from a settings file held in memory, so the tests stop one frame
 * before a limit and then step onto it.
 */
#include "platform/media/ad_networks.h"

#include <gtest/gtest.h>

#include "platform/media/simulated_ads.h"
#include "support/probe.h"

using namespace platform;
using testing_support::TestGame;

namespace {

// The times are whole multiples of the 0.1 s frame, so a test can check both sides of a limit: for
// the unit's 2 s it steps 1.9 s, finds no ad, then steps 0.1 s more.
const char* kAds = R"({
  "unit": {"loadSeconds": 2},
  "location": {"loadSeconds": 3, "appId": "app", "appSignature": "sig"},
  "placement": {"loadSeconds": 1},
  "overlay": {"closeButtonAfterSeconds": 4, "headlessDismissSeconds": 1.5}
})";

// A game with its ad settings in place; passing nullptr leaves the settings file out altogether.
struct AdGame : TestGame {
  explicit AdGame(const char* settings = kAds) {
    // The member initialisers below run before this body, so the networks are fetched before the
    // file exists. The tests therefore rely on the settings being read later than AdNetworks::of.
    if (settings) files["settings/ads.json"] = settings;
  }
  AdNetworks& ads = AdNetworks::of(engine);
  AdOverlay& overlay = ads.overlay();
  // Adding 0.5 rounds to the nearest frame, so a product that lands just under a whole number does
  // not lose one: 2.9 s gives 29 frames.
  void seconds(double s) { frames(static_cast<int>(s * 10 + 0.5), 0.1f); }
  void configureUnit() { ads.unit().configure({BannerPosition::Top, BannerSize::Banner, "banner-1", "inter-1"}); }
};

TEST(UnitAdNetwork, TheReadyCheckStartsALoadAndShowingStartsTheNext) {
  AdGame g;
  g.configureUnit();
  auto& unit = static_cast<SimulatedUnitAdNetwork&>(g.ads.unit());
  EXPECT_EQ(unit.loadsStarted(), 0);  // nothing loads before it is asked
  // This check answers no and also starts the load that the next line counts.
  EXPECT_FALSE(unit.isInterstitialReady());
  EXPECT_EQ(unit.loadsStarted(), 1);
  g.seconds(1.9);
  EXPECT_FALSE(unit.isInterstitialReady());
  EXPECT_EQ(unit.loadsStarted(), 1);  // a check during a load does not start another
  g.seconds(0.1);
  EXPECT_TRUE(unit.isInterstitialReady());

  unit.showInterstitial();
  EXPECT_TRUE(g.overlay.visible());
  EXPECT_EQ(g.overlay.network(), AdNetworkKind::Unit);
  EXPECT_TRUE(g.engine.log().contains("ad shown: unit"));
  // Showing used up the first ad and began the second load, so the ready check fails until another
  // 2 s have passed.
  EXPECT_EQ(unit.loadsStarted(), 2);
  EXPECT_FALSE(unit.isInterstitialReady());
  g.seconds(2);
  EXPECT_TRUE(unit.isInterstitialReady());
}

TEST(UnitAdNetwork, WithoutAnAdUnitIdNothingLoads) {
  AdGame g;
  EXPECT_FALSE(g.ads.unit().isInterstitialReady());
  g.seconds(3);
  EXPECT_FALSE(g.ads.unit().isInterstitialReady());
  EXPECT_NE(g.lastError().find("interstitial ad unit id"), std::string::npos);
}

TEST(LocationAdNetwork, CachesEachLocationOnItsOwn) {
  AdGame g;
  auto& loc = static_cast<SimulatedLocationAdNetwork&>(g.ads.location());
  EXPECT_FALSE(loc.hasInterstitial("Static"));
  loc.cacheInterstitial("Static");
  // A second request while the first is still loading is ignored, so the count stays at one.
  loc.cacheInterstitial("Static");
  EXPECT_EQ(loc.cachesStarted(), 1);
  g.seconds(2.9);
  EXPECT_FALSE(loc.hasInterstitial("Static"));
  loc.showInterstitial("Static");  // not cached yet: nothing
  EXPECT_FALSE(g.overlay.visible());
  g.seconds(0.1);
  EXPECT_TRUE(loc.hasInterstitial("Static"));
  EXPECT_FALSE(loc.hasInterstitial("GameLoopEnd"));

  loc.showInterstitial("GameLoopEnd");
  EXPECT_FALSE(g.overlay.visible());
  loc.showInterstitial("Static");
  EXPECT_TRUE(g.overlay.visible());
  EXPECT_EQ(g.overlay.location(), "Static");
  EXPECT_TRUE(g.engine.log().contains("ad shown: location Static"));
  EXPECT_FALSE(loc.hasInterstitial("Static"));  // shown ads are used up
}

TEST(PlacementAdNetwork, IsReadyOnceInitialisedAndLoaded) {
  AdGame g;
  auto& placement = static_cast<SimulatedPlacementAdNetwork&>(g.ads.placement());
  // Time before initialisation does not count towards the load, even though 2 s is longer than the
  // 1 s it takes.
  g.seconds(2);
  EXPECT_FALSE(placement.isReady());  // not initialised
  placement.initialize("game-1", false);
  EXPECT_FALSE(placement.testMode());
  g.seconds(0.9);
  EXPECT_FALSE(placement.isReady());
  g.seconds(0.1);
  EXPECT_TRUE(placement.isReady());
  placement.show();
  EXPECT_EQ(g.overlay.network(), AdNetworkKind::Placement);
  EXPECT_FALSE(placement.isReady());
}

TEST(AdNetworks, MissingSettingsMeanNoAdsAndOneErrorEach) {
  // The location section lacks its app id and signature, and there is no placement section. Only
  // the unit network has what it needs.
  AdGame g(R"({"unit": {"loadSeconds": 1}, "location": {"loadSeconds": 1}})");
  g.configureUnit();
  g.ads.placement().initialize("game-1", false);
  g.ads.location().cacheInterstitial("Static");
  g.ads.unit().isInterstitialReady();
  g.seconds(2);
  EXPECT_TRUE(g.ads.unit().isInterstitialReady());
  EXPECT_FALSE(g.ads.location().hasInterstitial("Static"));  // no app id or signature
  EXPECT_FALSE(g.ads.placement().isReady());
  // Two errors in all, although the location and placement networks are asked again after their
  // settings were found wanting.
  EXPECT_EQ(g.engine.log().errorCount(), 2u);

  AdGame none(nullptr);
  none.ads.location().cacheInterstitial("Static");
  none.seconds(5);
  EXPECT_FALSE(none.ads.location().hasInterstitial("Static"));
  EXPECT_NE(none.lastError().find("settings/ads.json"), std::string::npos);
}

// Shows a placement ad at once (load time 0) and returns the overlay.
struct ShownAd : AdGame {
  // The base constructor has stored the settings by the time this body runs. The ad goes up at the
  // end of it, so the times in the tests below count from construction.
  ShownAd()
      : AdGame(R"({"unit": {"loadSeconds": 0}, "location": {"loadSeconds": 0, "appId": "a",
      "appSignature": "s"}, "placement": {"loadSeconds": 0},
      "overlay": {"closeButtonAfterSeconds": 4, "headlessDismissSeconds": 1.5}})") {
    ads.placement().initialize("game-1", false);
    // Even a load time of 0 is given one frame to finish before the ad is shown.
    frames(1, 0.1f);
    ads.placement().show();
  }
  Vec2 closeCentre() const {
    ScreenRect r = overlay.closeButton();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  // Press and release at the same point, both sent straight to the overlay.
  void tap(Vec2 at) {
    overlay.pointerDown(at);
    overlay.pointerUp(at);
  }
};

TEST(AdOverlay, TheCloseButtonIsLiveOnlyAfterItsDelay) {
  ShownAd g;
  // Without this the ad would close by itself after 1.5 s, long before the 4 s close delay could
  // be tested.
  g.overlay.setInteractive(true);
  ASSERT_TRUE(g.overlay.visible());
  EXPECT_TRUE(g.overlay.blocksInput());
  g.seconds(3.9);
  EXPECT_FALSE(g.overlay.closeButtonShown());
  // The button's rectangle can be asked for before the button is shown, but a tap there does
  // nothing yet.
  g.tap(g.closeCentre());
  EXPECT_TRUE(g.overlay.visible());

  g.seconds(0.1);
  EXPECT_TRUE(g.overlay.closeButtonShown());
  g.tap({0.5f, 0.5f});  // beside the button: the ad stays, and the tap is the ad's
  EXPECT_TRUE(g.overlay.visible());
  g.overlay.pointerDown({0.5f, 0.5f});
  EXPECT_TRUE(g.overlay.pointerUp(g.closeCentre()));  // a press must begin on the button
  EXPECT_TRUE(g.overlay.visible());

  EXPECT_TRUE(g.overlay.pointerDown(g.closeCentre()));
  EXPECT_TRUE(g.overlay.pointerUp(g.closeCentre()));  // the closing release is the ad's too
  EXPECT_FALSE(g.overlay.visible());
  EXPECT_FALSE(g.overlay.blocksInput());
  EXPECT_TRUE(g.engine.log().contains("ad closed: placement"));
  // With no ad up the overlay returns false: the press is not its own.
  EXPECT_FALSE(g.overlay.pointerDown({0.5f, 0.5f}));
}

TEST(AdOverlay, NoAdKeepsItsCloseButtonAwayForLongerThanFiveSeconds) {
  ShownAd g;
  g.overlay.setInteractive(true);
  // The 30 s asked for is cut down to the longest delay allowed, so the button is there after 5 s.
  g.overlay.setCloseDelay(30);
  EXPECT_DOUBLE_EQ(g.overlay.closeDelay(), AdOverlay::kLongestCloseDelay);
  g.seconds(5);
  EXPECT_TRUE(g.overlay.closeButtonShown());
  g.tap(g.closeCentre());
  EXPECT_FALSE(g.overlay.visible());
}

TEST(AdOverlay, HeadlessAdsCloseByThemselves) {
  ShownAd g;
  EXPECT_TRUE(g.engine.log().contains("ad shown: placement"));
  g.seconds(1.4);
  EXPECT_TRUE(g.overlay.visible());
  g.seconds(0.1);
  EXPECT_FALSE(g.overlay.visible());
}

TEST(AdOverlay, OneAdAtATime) {
  ShownAd g;
  g.ads.unit().configure({BannerPosition::Bottom, BannerSize::SmartBanner, "b", "i"});
  g.ads.unit().isInterstitialReady();
  // The unit's load time is 0 here, so one frame after the ready check its ad is waiting.
  g.frames(1, 0.1f);
  ASSERT_TRUE(g.ads.unit().isInterstitialReady());
  // The placement ad is still up, so this call changes nothing on the overlay and does not use up
  // the unit's ad.
  g.ads.unit().showInterstitial();
  EXPECT_EQ(g.overlay.network(), AdNetworkKind::Placement);
  EXPECT_TRUE(g.ads.unit().isInterstitialReady());  // kept for the next time
}

}  // namespace
