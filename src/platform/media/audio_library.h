#pragma once
// Every sound of the game: the Ogg Vorbis files below sounds/ (and WAV files,
// which a sound being made may still be), each known by its file stem; only
// the headers are read here, the front end decodes. The folder is read the first time a clip is asked for (the
// asset root is set up after the engine), and a file whose header is damaged
// gets one error line and stays unusable: a scene that names it is refused.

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

  explicit AudioLibrary(Engine& engine) : engine_(engine) {}

  // The clip of this name; empty when there is none (or its file is damaged).
  ClipRef find(std::string_view name);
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

  Engine& engine_;
  bool loaded_ = false;
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
  std::map<std::string, std::string, std::less<>> damaged_;  // name -> what is wrong
};

}  // namespace platform
