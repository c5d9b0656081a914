#pragma once
// Every sound of the game: the Ogg Vorbis files below sounds/ (and WAV files,
// which a sound being made may still be), each known by its file stem; only
// the headers are read here, the front end decodes. The folder is read the
// first time a clip is asked for (the asset root is set up after the engine).
// A file that cannot be read, whose header is damaged, or that is past the
// bounds below gets one error line and a clip that plays nothing, so a scene
// that names it still loads; only a name with no file at all refuses one.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"
#include "platform/media/audio_clip.h"

namespace platform {

class AudioLibrary : public EngineSystem {
 public:
  static constexpr const char* kFolder = "sounds";
  // Far past the game's own sounds (the longest is a few seconds of music,
  // under 50 KB): a file past these is refused as damaged rather than
  // decoded into hundreds of megabytes.
  static constexpr std::size_t kLargestFile = 8u << 20;
  static constexpr double kLongestSeconds = 600;

  explicit AudioLibrary(Engine& engine) : engine_(engine) {}

  // The clip of this name; empty when there is none (or its file is damaged).
  ClipRef find(std::string_view name);
  // The clip of the file of this name, damaged or not; empty when there is no such file.
  ClipRef named(std::string_view name);
  // Throws LookupError naming the clip and, for a damaged file, what is wrong.
  ClipRef require(std::string_view name);
  // Why a clip cannot be used: empty when it is fine or unknown.
  std::string problem(std::string_view name);
  // Every usable clip, by name.
  const std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& clips();

  // Reads the folder again (tests and tools that change the files).
  void reload();

 private:
  void ensureLoaded();
  std::shared_ptr<AudioClip> readClip(const std::string& name, const std::string& path);

  Engine& engine_;
  bool loaded_ = false;
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> damaged_;
};

}  // namespace platform
