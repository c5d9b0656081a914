#pragma once
// The outbound links: settings of the build, kept in assets/settings/links.json.
// A link that is missing there (or is no text) reads empty: opening it opens
// nothing and writes one error line naming it. A file that cannot be read
// throws SettingsError, naming the file and the reason.

#include <string>
#include <string_view>

namespace platform {
class Engine;
}

namespace links {

inline constexpr const char* kSettingsFile = "settings/links.json";

// The names the links go by in the settings file and in error lines.
inline constexpr const char* kStorePage = "storePrefix";
inline constexpr const char* kPrivacyPolicy = "privacyPolicy";
inline constexpr const char* kMoreGames = "moreGames";
inline constexpr const char* kDocument = "document";
inline constexpr const char* kSocial = "social";

// The store page of this game: the store prefix followed by the application identifier.
std::string storePage(platform::Engine& engine);
std::string privacyPolicy(platform::Engine& engine);
std::string moreGames(platform::Engine& engine);
std::string documentLink(platform::Engine& engine);
// The social page of a publisher account by its name; empty when it has none.
std::string socialPage(platform::Engine& engine, const std::string& account);
// Whether links wait for a grown-up ("grownUpGate"; on when the setting is missing).
bool grownUpGateOn(platform::Engine& engine);

}  // namespace links

// Opens a link in the platform's browser, behind the grown-up gate (see
// shell/grown_up_gate.h); an empty link opens nothing, with one error line
// naming it by `linkName`.
void openLink(platform::Engine& engine, const std::string& url, std::string_view linkName = {});
