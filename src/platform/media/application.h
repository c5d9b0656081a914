#pragma once
// The application as the game sees it: opening links, its identifier, quit.
//
// Only http and https links are opened: a link comes from settings and scene
// content, and any other scheme (javascript:, file:, intent and store schemes)
// could reach far more of the phone than a web page, so it is refused with an
// error line. Every opened link is logged as "open link: <url>".

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"
#include "platform/media/build_settings.h"
#include "platform/media/services.h"

namespace platform {

class Application : public EngineSystem {
 public:
  static constexpr const char* kBuildSettings = "settings/build.json";

  explicit Application(Engine& engine) : engine_(engine) {}

  // Throws LookupError when the engine has no application system.
  static Application& of(Engine& engine);

  // True when the link was handed on (or, without services, logged).
  bool openURL(std::string_view url);
  // Whether openURL would take this link.
  static bool isOpenableLink(std::string_view url);
  // Links handed on in this run, in order (tests and headless checks).
  const std::vector<std::string>& openedLinks() const { return opened_; }

  // The package name of the application ("applicationId" of the build settings).
  // Throws SettingsError when the setting is missing.
  std::string applicationId();
  // settings/build.json, read once; throws SettingsError when missing or malformed.
  const BuildSettings& buildSettings();

  // Logged as "quit"; the front end ends the run after this frame.
  void quit() {
    if (!engine_.quitRequested()) engine_.log().info("quit");
    engine_.requestQuit();
  }

  void setServices(std::unique_ptr<Services> services) { services_ = std::move(services); }
  Services* services() const { return services_.get(); }

 private:
  Engine& engine_;
  std::unique_ptr<Services> services_;
  std::optional<BuildSettings> build_;
  std::vector<std::string> opened_;
};

}  // namespace platform
