/*
 * Enters the shell's components in the registry, one add per class, each under a name and followed
 * by the fields, operations and sequences that can be reached by name. Each entry pairs a string
 * with a member pointer. The compiler checks the pointer but not the string, so renaming a member
 * in C++ leaves its string as it was, and whatever refers to the string must be kept in step by
 * hand.
 */
#include "shell/register_shell.h"

#include "platform/registry.h"
#include "shell/ads_ids.h"
#include "shell/grown_up_gate.h"
#include "shell/links_fun.h"
#include "shell/loading_screen.h"
#include "shell/main_menu_button.h"
#include "shell/party_friend.h"
#include "shell/pause_back_key.h"
#include "shell/pause_menu_new.h"
#include "shell/paused_menu.h"
#include "shell/photo_wall.h"
#include "shell/rate_us.h"
#include "shell/scene_flow.h"
#include "shell/show_hide.h"

// The member pointers are formed in a free function, so only public members can be listed; private
// state such as open_ or files_ stays out of reach by name.
void registerShellComponents(platform::ComponentRegistry& r) {
  // The field and operation calls are chained to the add before them, so an entry belongs to the
  // class at the head of its chain. An entry moved past a semicolon would land on another class.
  r.add<SceneSwitch>("SceneSwitch").field("time", &SceneSwitch::time).operation("Switch", &SceneSwitch::Switch);
  // play_it is entered with sequence, not with operation, as are the w_ methods of Pause_Menu_New;
  // the other methods listed in this function are operations.
  r.add<loading_screen>("loading_screen")
      .field("bar", &loading_screen::bar)
      .field("ad_call", &loading_screen::ad_call)
      .field("fill_bar", &loading_screen::fill_bar)
      .field("show_it", &loading_screen::show_it)
      .field("go_next", &loading_screen::go_next)
      .sequence("play_it", &loading_screen::play_it);
  // Next here and next in PlayingScene below differ in case; the strings have to be used exactly
  // as written.
  r.add<Main>("Main").operation("Next", &Main::Next).operation("P", &Main::P);
  r.add<PlayingScene>("PlayingScene").operation("next", &PlayingScene::next);
  // Entered by its name alone: the type is known to the registry, but it offers no field and no
  // operation.
  r.add<dont>("dont");
  // PanelOff and _delay are names in Paused_Menu too. They do not clash, because each pair is
  // chained to its own class.
  r.add<HidePanel>("HidePanel").operation("PanelOff", &HidePanel::PanelOff).operation("_delay", &HidePanel::_delay);
  r.add<finalscene>("finalscene").operation("Fin", &finalscene::Fin);

  // The strings repeat the members' spelling letter for letter, as in ExistPanel, DialgouOpen and
  // EnableAllButons, so a name typed in another spelling does not match. RateUs is a field here
  // and also the name of a component of its own further down.
  r.add<MainMenuButton>("MainMenuButton")
      .field("ExistPanel", &MainMenuButton::ExistPanel)
      .field("RateUs", &MainMenuButton::RateUs)
      .field("soundBtn", &MainMenuButton::soundBtn)
      .field("Buttons", &MainMenuButton::Buttons)
      .field("soundOn", &MainMenuButton::soundOn)
      .field("soundOff", &MainMenuButton::soundOff)
      .field("DialgouOpen", &MainMenuButton::DialgouOpen)
      .field("dialogOpenSound", &MainMenuButton::dialogOpenSound)
      .field("dialogCloseSound", &MainMenuButton::dialogCloseSound)
      .field("leaveCover", &MainMenuButton::leaveCover)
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
  // The four operations check open_ before acting, so they can be called by name in any state:
  // Open does nothing while the viewer is open, the other three do nothing while it is closed. The
  // two widths have defaults in the class, 2.56 for the frame and 10.24 for the viewer.
  r.add<PhotoWall>("PhotoWall")
      .field("frame", &PhotoWall::frame)
      .field("framePhoto", &PhotoWall::framePhoto)
      .field("frameWidth", &PhotoWall::frameWidth)
      .field("viewer", &PhotoWall::viewer)
      .field("viewerPhoto", &PhotoWall::viewerPhoto)
      .field("viewerWidth", &PhotoWall::viewerWidth)
      .field("steps", &PhotoWall::steps)
      .field("openSound", &PhotoWall::openSound)
      .field("closeSound", &PhotoWall::closeSound)
      .operation("Open", &PhotoWall::Open)
      .operation("Next", &PhotoWall::Next)
      .operation("Previous", &PhotoWall::Previous)
      .operation("Close", &PhotoWall::Close);
  // counter is not listed: it is static, one value shared by every prompt, so there is no pointer
  // to member for it and it does not belong to a single component.
  r.add<RateUs>("RateUs")
      .field("oth", &RateUs::oth)
      .operation("HideAllPanel", &RateUs::HideAllPanel)
      .operation("GoingToStore", &RateUs::GoingToStore);
  r.add<AdsIds>("AdsIds")
      .field("myprivacypolicy", &AdsIds::myprivacypolicy)
      .field("moreGamesPlayStore", &AdsIds::moreGamesPlayStore);
  // The fan menu reads facebook from here through requireComponent when its "fb" button is
  // pressed, so a scene with that button needs a Links_Fun as well.
  r.add<Links_Fun>("Links_Fun")
      .field("facebook", &Links_Fun::facebook)
      .field("currentAccount", &Links_Fun::currentAccount)
      .operation("account_links", &Links_Fun::account_links);

  r.add<ShowHide>("ShowHide")
      .field("target", &ShowHide::target)
      .operation("Show", &ShowHide::Show)
      .operation("Hide", &ShowHide::Hide)
      .operation("Toggle", &ShowHide::Toggle);
  // Buttons is a list of object references while soundOn, soundOff and card are single ones; the
  // member pointer carries the type, so both kinds are entered the same way. The methods that do
  // the loading are listed beside the presses that lead to them, such as gotohome next to
  // Home_Fun.
  r.add<Paused_Menu>("Paused_Menu")
      .field("Buttons", &Paused_Menu::Buttons)
      .field("soundOn", &Paused_Menu::soundOn)
      .field("soundOff", &Paused_Menu::soundOff)
      .field("card", &Paused_Menu::card)
      .operation("Paused_Fun", &Paused_Menu::Paused_Fun)
      .operation("PanelOff", &Paused_Menu::PanelOff)
      .operation("_delay", &Paused_Menu::_delay)
      .operation("enable_sounds", &Paused_Menu::enable_sounds)
      .operation("Disable_sounds", &Paused_Menu::Disable_sounds)
      .operation("Home_Fun", &Paused_Menu::Home_Fun)
      .operation("gotohome", &Paused_Menu::gotohome)
      .operation("Back_Fun", &Paused_Menu::Back_Fun)
      .operation("myBackBtn", &Paused_Menu::myBackBtn)
      .operation("Restart_Fun", &Paused_Menu::Restart_Fun)
      .operation("myrestartBtn", &Paused_Menu::myrestartBtn)
      .operation("GoingToStore", &Paused_Menu::GoingToStore)
      .operation("More_Page", &Paused_Menu::More_Page)
      .operation("gotomorepage", &Paused_Menu::gotomorepage)
      .operation("DisableAllButtons", &Paused_Menu::DisableAllButtons)
      .operation("EnableAllButons", &Paused_Menu::EnableAllButons);
  // The four sequence strings must stay equal to those pause_menu_new.cpp hands to leave and
  // startSequence. They are plain text on both sides, so a mismatch would still compile.
  r.add<Pause_Menu_New>("Pause_Menu_New")
      .field("Right", &Pause_Menu_New::Right)
      .operation("pause", &Pause_Menu_New::pause)
      .operation("close", &Pause_Menu_New::close)
      .operation("home", &Pause_Menu_New::home)
      .operation("restart", &Pause_Menu_New::restart)
      .operation("back", &Pause_Menu_New::back)
      .operation("rate", &Pause_Menu_New::rate)
      .operation("facebook", &Pause_Menu_New::facebook)
      .operation("PressSound", &Pause_Menu_New::PressSound)
      .sequence("w_home", &Pause_Menu_New::w_home)
      .sequence("w_restart", &Pause_Menu_New::w_restart)
      .sequence("w_back", &Pause_Menu_New::w_back)
      .sequence("w_rate", &Pause_Menu_New::w_rate);
  // pointerDown overwrites name with the object's own name before using it, so a value set through
  // this field does not change what the button does; renaming the object does.
  r.add<Pause_Menu_Get_Name>("Pause_Menu_Get_Name").field("name", &Pause_Menu_Get_Name::name);
  r.add<PauseBackKey>("PauseBackKey").field("panel", &PauseBackKey::panel);
  // Entered without its namespace, as plain PartyFriend. The nine answers from cheer to wave are
  // FriendPose records, whose picture and sound are named in FriendPose::describe, so a new part
  // of an answer is added there, while a new answer needs a field here.
  r.add<party::PartyFriend>("PartyFriend")
      .field("picture", &party::PartyFriend::picture)
      .field("idle", &party::PartyFriend::idle)
      .field("blink", &party::PartyFriend::blink)
      .field("moods", &party::PartyFriend::moods)
      .field("dirt", &party::PartyFriend::dirt)
      .field("moves", &party::PartyFriend::moves)
      .field("volume", &party::PartyFriend::volume)
      .field("wearsOutfit", &party::PartyFriend::wearsOutfit)
      .field("glassesSlot", &party::PartyFriend::glassesSlot)
      .field("bowSlot", &party::PartyFriend::bowSlot)
      .field("capSlot", &party::PartyFriend::capSlot)
      .field("patternSlot", &party::PartyFriend::patternSlot)
      .field("cheer", &party::PartyFriend::cheer)
      .field("oops", &party::PartyFriend::oops)
      .field("giggle", &party::PartyFriend::giggle)
      .field("sniff", &party::PartyFriend::sniff)
      .field("lick", &party::PartyFriend::lick)
      .field("clap", &party::PartyFriend::clap)
      .field("jump", &party::PartyFriend::jump)
      .field("watch", &party::PartyFriend::watch)
      .field("wave", &party::PartyFriend::wave);
  // Both durations, wrongAnswerSeconds and shutSeconds, are entered as fields like the objects and
  // sounds, so they can be set by name for each gate.
  r.add<GrownUpGate>("GrownUpGate")
      .field("panel", &GrownUpGate::panel)
      .field("card", &GrownUpGate::card)
      .field("keypad", &GrownUpGate::keypad)
      .field("waitPicture", &GrownUpGate::waitPicture)
      .field("question", &GrownUpGate::question)
      .field("slots", &GrownUpGate::slots)
      .field("openSound", &GrownUpGate::openSound)
      .field("wrongSound", &GrownUpGate::wrongSound)
      .field("wrongAnswerSeconds", &GrownUpGate::wrongAnswerSeconds)
      .field("shutSeconds", &GrownUpGate::shutSeconds)
      .operation("Key", &GrownUpGate::Key)
      .operation("Close", &GrownUpGate::Close);
}
