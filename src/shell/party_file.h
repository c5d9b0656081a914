#pragma once
// "party.json", the party record beside the settings in the data folder,
// written the way the settings are (platform/data_folder.h): under the
// folder's lock, whole or not at all, each write changing only its own part
// of what the file holds then, so two games on one folder keep each other's
// parts.
//
//   { "outfit": {"glasses": 2, "bow": 1, "cap": 3, "pattern": 0},
//     "cake": {"creamed": true, "piped": [[spot, cone], ...], "necklace": 4,
//              "fruits": [[kind, x, y], ...]},
//     "room": {"balloons": [1, 3], "hearts": [2], "banner": 1, "text": 4} }
//
// A file that does not read costs the party only, never the game: one that
// is no JSON object is set aside (party.json.damaged, ...) with one error
// line and the party is empty; parts that do not read (or are no part of a
// party) are dropped with one error line, the others kept, and the file as
// it was is set aside.

#include <filesystem>

#include "shell/party_record.h"

namespace platform {
class Log;
}

namespace party {

inline constexpr const char* kPartyFileName = "party.json";

enum class Part { kOutfit, kCake, kRoom };

// What the file holds now (an empty party when there is none). Takes the lock
// and clears away what cut-short writes left.
PartyRecord readPartyFile(const std::filesystem::path& file, platform::Log& log);

// Writes this part of the record into what the file holds now; false (and one
// error line) when it could not be written.
bool writePartyPart(const std::filesystem::path& file, const PartyRecord& record, Part part, platform::Log& log);

}  // namespace party
