/*
 * Reads each outbound link from the build's settings file, loading the file again on every call. A
 * missing or non-text entry becomes an empty string, while a failure to load reaches the caller,
 * except in grownUpGateOn, which then answers true. openLink sends the address to the gate without
 * a callback.
 */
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

// Missing, or a number where an address belongs: no address at all.
std::string optionalText(const platform::BuildSettings& s, std::string_view key) {
  if (!s.has(key)) return {};
  try {
    return s.text(key);
  } catch (const platform::SettingsError&) {
    return {};
  }
}
}  // namespace

std::string storePage(platform::Engine& engine) {
  const std::string prefix = optionalText(settings(engine), kStorePage);
  // An empty prefix gives an empty link, since the identifier alone would pass for an address and
  // hide the missing setting.
  return prefix.empty() ? std::string() : prefix + platform::Application::of(engine).applicationId();
}

std::string privacyPolicy(platform::Engine& engine) { return optionalText(settings(engine), kPrivacyPolicy); }

std::string moreGames(platform::Engine& engine) { return optionalText(settings(engine), kMoreGames); }

std::string documentLink(platform::Engine& engine) { return optionalText(settings(engine), kDocument); }

std::string socialPage(platform::Engine& engine, const std::string& account) {
  // Loaded outside the try, so an unreadable file still throws; only a malformed section reads as
  // no page.
  const platform::BuildSettings all = settings(engine);
  if (!all.has(kSocial)) return {};
  try {
    return optionalText(all.section(kSocial), account);
  } catch (const platform::SettingsError&) {
    return {};  // "social" is no object of pages
  }
}

bool grownUpGateOn(platform::Engine& engine) {
  try {
    auto s = settings(engine);
    // Just an explicit false turns the gate off.
    return !s.has("grownUpGate") || s.flag("grownUpGate");
  } catch (const platform::SettingsError& e) {
    // Safer to ask a grown-up once too often than to let a link through.
    engine.log().error(std::string(e.what()) + "; the grown-up gate stays on");
    return true;
  }
}

}  // namespace links

void openLink(platform::Engine& engine, const std::string& url, std::string_view linkName) {
  openLinkBehindGate(engine, url, {}, linkName);
}
