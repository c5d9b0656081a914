#include "shell/register_shell.h"

#include "platform/registry.h"
#include "shell/ads_ids.h"
#include "shell/links_fun.h"
#include "shell/loading_screen.h"
#include "shell/main_menu_button.h"
#include "shell/placeholder_stage.h"
#include "shell/rate_us.h"
#include "shell/scene_flow.h"

void registerShellComponents(platform::ComponentRegistry& r) {
  r.add<SceneSwitch>("SceneSwitch").field("time", &SceneSwitch::time).operation("Switch", &SceneSwitch::Switch);
  r.add<loading_screen>("loading_screen")
      .field("bar", &loading_screen::bar)
      .field("ad_call", &loading_screen::ad_call)
      .field("fill_bar", &loading_screen::fill_bar)
      .field("show_it", &loading_screen::show_it)
      .field("go_next", &loading_screen::go_next)
      .sequence("play_it", &loading_screen::play_it);
  r.add<Main>("Main").operation("Next", &Main::Next).operation("P", &Main::P);
  r.add<PlayingScene>("PlayingScene").operation("next", &PlayingScene::next);
  r.add<dont>("dont");
  r.add<HidePanel>("HidePanel").operation("PanelOff", &HidePanel::PanelOff).operation("_delay", &HidePanel::_delay);
  r.add<finalscene>("finalscene").operation("Fin", &finalscene::Fin);
  r.add<PlaceholderStage>("PlaceholderStage")
      .field("nextFrom", &PlaceholderStage::nextFrom)
      .field("slideDelay", &PlaceholderStage::slideDelay)
      .operation("nextStage", &PlaceholderStage::nextStage);

  r.add<MainMenuButton>("MainMenuButton")
      .field("ExistPanel", &MainMenuButton::ExistPanel)
      .field("RateUs", &MainMenuButton::RateUs)
      .field("soundBtn", &MainMenuButton::soundBtn)
      .field("Buttons", &MainMenuButton::Buttons)
      .field("soundOn", &MainMenuButton::soundOn)
      .field("soundOff", &MainMenuButton::soundOff)
      .field("DialgouOpen", &MainMenuButton::DialgouOpen)
      .operation("RateUsShow", &MainMenuButton::RateUsShow)
      .operation("ExitPanelShow", &MainMenuButton::ExitPanelShow)
      .operation("HideAllPanel", &MainMenuButton::HideAllPanel)
      .operation("DisableAllButtons", &MainMenuButton::DisableAllButtons)
      .operation("EnableAllButons", &MainMenuButton::EnableAllButons)
      .operation("ExitApplication", &MainMenuButton::ExitApplication)
      .operation("PrivacyPolicy", &MainMenuButton::PrivacyPolicy)
      .operation("GoingToStore", &MainMenuButton::GoingToStore)
      .operation("MoreGames", &MainMenuButton::MoreGames)
      .operation("Disable_Sound", &MainMenuButton::Disable_Sound)
      .operation("Enable_Sound", &MainMenuButton::Enable_Sound)
      .operation("playgame", &MainMenuButton::playgame)
      .operation("loadnextlevel", &MainMenuButton::loadnextlevel);
  r.add<RateUs>("RateUs")
      .field("oth", &RateUs::oth)
      .operation("HideAllPanel", &RateUs::HideAllPanel)
      .operation("GoingToStore", &RateUs::GoingToStore);
  r.add<AdsIds>("AdsIds")
      .field("myprivacypolicy", &AdsIds::myprivacypolicy)
      .field("moreGamesPlayStore", &AdsIds::moreGamesPlayStore);
  r.add<Links_Fun>("Links_Fun")
      .field("facebook", &Links_Fun::facebook)
      .field("currentAccount", &Links_Fun::currentAccount)
      .operation("account_links", &Links_Fun::account_links);
}
