#include "shell/links.h"

#include "platform/engine.h"
#include "platform/media/application.h"
#include "platform/media/build_settings.h"
#include "shell/grown_up_gate.h"

namespace links {

namespace {
platform::BuildSettings settings(platform::Engine& engine) {
  return platform::BuildSettings::load(engine, kSettingsFile);
}
}  // namespace

std::string storePage(platform::Engine& engine) {
  return settings(engine).text("storePrefix") + platform::Application::of(engine).applicationId();
}

std::string privacyPolicy(platform::Engine& engine) { return settings(engine).text("privacyPolicy"); }

std::string moreGames(platform::Engine& engine) { return settings(engine).text("moreGames"); }

std::string documentLink(platform::Engine& engine) { return settings(engine).text("document"); }

std::string socialPage(platform::Engine& engine, const std::string& account) {
  auto social = settings(engine).section("social");
  return social.has(account) ? social.text(account) : std::string();
}

bool grownUpGateOn(platform::Engine& engine) {
  try {
    auto s = settings(engine);
    return !s.has("grownUpGate") || s.flag("grownUpGate");
  } catch (const platform::SettingsError& e) {
    // Safer to ask a grown-up once too often than to let a link through.
    engine.log().error(std::string(e.what()) + "; the grown-up gate stays on");
    return true;
  }
}

}  // namespace links

void openLink(platform::Engine& engine, const std::string& url) { openLinkBehindGate(engine, url); }
