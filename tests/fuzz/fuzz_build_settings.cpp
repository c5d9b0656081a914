// Settings of the build and the links read from them: every read either
// answers or throws a SettingsError naming the file and the key.

#include "fuzz_support.h"
#include "platform/media/application.h"
#include "platform/media/build_settings.h"
#include "platform/register_platform.h"
#include "shell/links.h"

namespace {

template <class Read>
void attempt(Read read) {
  try {
    (void)read();
  } catch (const platform::SettingsError&) {
  }
}

void readEverything(const platform::BuildSettings& s, int depth) {
  for (const char* key : {"applicationId", "storePrefix", "privacyPolicy", "social", "loadSeconds", "flag", ""}) {
    attempt([&] { return s.text(key); });
    attempt([&] { return s.number(key); });
    attempt([&] { return s.flag(key); });
    if (depth < 3)
      attempt([&] {
        readEverything(s.section(key), depth + 1);
        return 0;
      });
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = fuzz_support::text(data, size);
  attempt([&] {
    readEverything(platform::BuildSettings::parse(text, "settings/links.json"), 0);
    return 0;
  });

  // The links, with the fuzzed text as both the links and the build settings.
  std::map<std::string, std::string> files{{links::kSettingsFile, text}, {"settings/build.json", text}};
  platform::Engine engine(fuzz_support::assets(&files));
  platform::installPlatformSystems(engine);
  attempt([&] { return links::storePage(engine); });
  attempt([&] { return links::privacyPolicy(engine); });
  attempt([&] { return links::moreGames(engine); });
  attempt([&] { return links::documentLink(engine); });
  attempt([&] { return links::socialPage(engine, "Vantiq"); });
  return 0;
}
