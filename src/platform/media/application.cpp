/*
 * Filters links before they reach the services object and reads the build settings on first need.
 * openURL takes its decision from isOpenableLink, so asking beforehand gives the same answer. An
 * accepted link is logged and stored before it is handed on, while a refused one leaves just an
 * error line.
 */
#include "platform/media/application.h"

#include <cctype>

namespace platform {

namespace {
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}
}  // namespace

Application& Application::of(Engine& engine) {
  if (auto* a = engine.system<Application>()) return *a;
  throw LookupError("the engine has no application system");
}

bool Application::isOpenableLink(std::string_view url) {
  std::string_view rest;
  if (startsWithNoCase(url, "https://"))
    rest = url.substr(8);
  else if (startsWithNoCase(url, "http://"))
    rest = url.substr(7);
  else
    return false;
  // Something must follow the scheme; blanks and control characters never
  // belong in an address and are not handed to the phone.
  if (rest.empty() || rest[0] == '/') return false;
  // Bytes from 0x80 up pass; without the unsigned cast they could compare as negative and be
  // refused as control characters.
  for (char ch : url) {
    auto c = static_cast<unsigned char>(ch);
    if (c <= 0x20 || c == 0x7f) return false;
  }
  return true;
}

bool Application::openURL(std::string_view url) {
  if (!isOpenableLink(url)) {
    std::string shown;
    // Replacing control characters keeps a line break inside a refused link from splitting the log
    // line.
    for (char ch : url.substr(0, 200)) {
      auto c = static_cast<unsigned char>(ch);
      shown += (c < 0x20 || c == 0x7f) ? '?' : ch;
    }
    engine_.log().error("link refused: '" + shown + "' (only http and https links are opened)");
    return false;
  }
  std::string link(url);
  engine_.log().info("open link: " + link);
  opened_.push_back(link);
  if (services_) services_->openUrl(link);
  return true;
}

const BuildSettings& Application::buildSettings() {
  // A load that throws leaves build_ unset, so the next call reads the file again.
  if (!build_) build_ = BuildSettings::load(engine_, kBuildSettings);
  return *build_;
}

std::string Application::applicationId() {
  std::string id = buildSettings().text("applicationId");
  if (id.empty()) throw SettingsError(std::string(kBuildSettings) + ": the setting 'applicationId' is empty");
  return id;
}

}  // namespace platform
