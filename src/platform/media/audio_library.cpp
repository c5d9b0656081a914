/*
 * Turns the files of the sound folder into clips by parsing only their headers, then answers
 * lookups by name. The lookups go through ensureLoaded, which on first use fills two maps: clips_
 * with the usable files and damaged_ with the rest. A name sits in at most one of them, which is
 * how usable, damaged and unknown names are told apart.
 */
#include "platform/media/audio_library.h"

#include <cctype>
#include <filesystem>

#include "platform/media/ogg.h"
#include "platform/media/wav.h"

namespace platform {

namespace {
std::string extensionOf(const std::string& path) {
  auto ext = std::filesystem::path(path).extension().string();
  for (auto& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return ext;
}
}  // namespace

void AudioLibrary::ensureLoaded() {
  if (loaded_) return;
  // Set before the walk, so a folder without sounds is not listed again on each lookup.
  loaded_ = true;
  for (const auto& path : engine_.listAssets(kFolder)) {
    const std::string ext = extensionOf(path);
    if (ext != ".ogg" && ext != ".wav") continue;
    std::string name = std::filesystem::path(path).stem().string();
    // The stem drops the extension, so click.ogg and click.wav compete for one name. The first one
    // listed keeps it, even when that file is damaged.
    if (clips_.count(name) || damaged_.count(name)) {
      engine_.log().error("sound clip '" + name + "' is in " + kFolder + " twice; " + path + " is left out");
      continue;
    }
    std::shared_ptr<AudioClip> clip = readClip(name, path);
    if (clip->playable()) {
      clips_[name] = std::move(clip);
    } else {
      engine_.log().error(path + ": not a usable sound (" + clip->damage + "); it plays nothing");
      damaged_[name] = std::move(clip);
    }
  }
}

std::shared_ptr<AudioClip> AudioLibrary::readClip(const std::string& name, const std::string& path) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->path = path;
  auto tooBig = [&](std::uintmax_t size) {
    clip->damage = "a file of " + std::to_string(size) + " bytes, more than a sound of the game has";
    return clip;
  };
  // Refuses an oversized file before its bytes are loaded; exactly 8388608 bytes (8 << 20) still
  // passes.
  if (std::optional<std::uintmax_t> size = engine_.assetSize(path); size && *size > kLargestFile) return tooBig(*size);
  auto bytes = engine_.readAsset(path);
  if (!bytes) {
    clip->damage = "cannot be read";
    return clip;
  }
  // Covers the case where assetSize gave no answer.
  if (bytes->size() > kLargestFile) return tooBig(bytes->size());
  try {
    const SoundFormat format = extensionOf(path) == ".ogg" ? readOggVorbisHeader(*bytes) : readWavHeader(*bytes);
    if (format.durationSeconds() > kLongestSeconds)
      clip->damage = "it would last " + std::to_string(static_cast<long long>(format.durationSeconds())) +
                     " s, more than a sound of the game does";
    else
      clip->format = format;
  } catch (const SoundFileError& e) {
    clip->damage = e.what();
  }
  return clip;
}

ClipRef AudioLibrary::find(std::string_view name) {
  ensureLoaded();
  auto it = clips_.find(name);
  return it == clips_.end() ? ClipRef{} : ClipRef(it->second);
}

ClipRef AudioLibrary::named(std::string_view name) {
  if (ClipRef clip = find(name)) return clip;
  auto it = damaged_.find(name);
  return it == damaged_.end() ? ClipRef{} : ClipRef(it->second);
}

ClipRef AudioLibrary::require(std::string_view name) {
  if (ClipRef clip = find(name)) return clip;
  // find came back empty, so the name is damaged or unknown; problem has text only for a damaged
  // one.
  std::string why = problem(name);
  throw LookupError("no sound clip '" + std::string(name) + "'" + (why.empty() ? "" : ": " + why));
}

std::string AudioLibrary::problem(std::string_view name) {
  ensureLoaded();
  auto it = damaged_.find(name);
  return it == damaged_.end() ? std::string{} : it->second->damage;
}

const std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& AudioLibrary::clips() {
  ensureLoaded();
  return clips_;
}

// Clips handed out earlier live on through their shared pointers, but they compare unequal to the
// newly read ones, since ClipRef compares pointers.
void AudioLibrary::reload() {
  loaded_ = false;
  clips_.clear();
  damaged_.clear();
  ensureLoaded();
}

}  // namespace platform
