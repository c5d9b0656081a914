#include "shell/party_file.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/data_folder.h"
#include "platform/json_read.h"
#include "platform/log.h"

namespace party {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Item numbers and spot numbers are small: anything larger is no party of ours.
constexpr int kLargestNumber = 999;
// Fruits sit on the cake: a position farther out than this is no fruit of ours.
constexpr double kFarthest = 20;
constexpr std::size_t kMostPiped = 500;
constexpr std::size_t kMostBalloons = 32;

// A part that does not read throws this; the part is dropped, the others stay.
struct BadPart {};

const json& member(const json& part, const char* key) {
  static const json kAbsent;
  auto it = part.find(key);
  return it == part.end() ? kAbsent : *it;
}

// An item number: a whole number from 0, absent meaning 0.
int number(const json& value) {
  if (value.is_null()) return 0;
  if (!value.is_number_integer()) throw BadPart{};
  const auto n = value.get<std::int64_t>();
  if (n < 0 || n > kLargestNumber) throw BadPart{};
  return static_cast<int>(n);
}

int positive(const json& value) {
  const int n = number(value);
  if (n == 0) throw BadPart{};
  return n;
}

float coordinate(const json& value) {
  if (!value.is_number()) throw BadPart{};
  const double v = value.get<double>();
  if (!std::isfinite(v) || std::abs(v) > kFarthest) throw BadPart{};
  return static_cast<float>(v);
}

const json& list(const json& value, std::size_t most) {
  static const json kEmpty = json::array();
  if (value.is_null()) return kEmpty;
  if (!value.is_array() || value.size() > most) throw BadPart{};
  return value;
}

const json& tuple(const json& value, std::size_t size) {
  if (!value.is_array() || value.size() != size) throw BadPart{};
  return value;
}

const json& object(const json& value) {
  if (!value.is_object()) throw BadPart{};
  return value;
}

Outfit readOutfit(const json& part) {
  object(part);
  return {number(member(part, "glasses")), number(member(part, "bow")), number(member(part, "cap")),
          number(member(part, "pattern"))};
}

Cake readCake(const json& part) {
  object(part);
  Cake cake;
  const json& creamed = member(part, "creamed");
  if (!creamed.is_null() && !creamed.is_boolean()) throw BadPart{};
  cake.creamed = creamed.is_boolean() && creamed.get<bool>();
  for (const json& spot : list(member(part, "piped"), kMostPiped)) {
    const json& pair = tuple(spot, 2);
    cake.pipe(positive(pair[0]), positive(pair[1]));
  }
  cake.necklace = number(member(part, "necklace"));
  // A longer list than a cake keeps is not damage: its latest fruits stay.
  for (const json& fruit : list(member(part, "fruits"), kMostPiped)) {
    const json& f = tuple(fruit, 3);
    cake.addFruit({positive(f[0]), coordinate(f[1]), coordinate(f[2])});
  }
  return cake;
}

Room readRoom(const json& part) {
  object(part);
  Room room;
  for (const json& n : list(member(part, "balloons"), kMostBalloons)) room.hang(0, positive(n));
  for (const json& n : list(member(part, "hearts"), kMostBalloons)) room.hang(1, positive(n));
  room.banner = number(member(part, "banner"));
  room.text = number(member(part, "text"));
  return room;
}

json write(const Outfit& o) { return {{"glasses", o.glasses}, {"bow", o.bow}, {"cap", o.cap}, {"pattern", o.pattern}}; }

json write(const Cake& cake) {
  json piped = json::array(), fruits = json::array();
  for (const PipedSpot& s : cake.piped) piped.push_back({s.spot, s.cone});
  for (const Fruit& f : cake.fruits) fruits.push_back({f.kind, f.x, f.y});
  return {{"creamed", cake.creamed}, {"piped", piped}, {"necklace", cake.necklace}, {"fruits", fruits}};
}

json write(const Room& room) {
  return {{"balloons", room.balloons}, {"hearts", room.hearts}, {"banner", room.banner}, {"text", room.text}};
}

std::string serialise(const PartyRecord& r) {
  return json{{"outfit", write(r.outfit)}, {"cake", write(r.cake)}, {"room", write(r.room)}}.dump(1) + "\n";
}

// What the file holds, as far as it reads.
struct Stored {
  PartyRecord parts;
  std::vector<std::string> dropped;  // keys that did not read
};

// Nothing when there is no file or it is no JSON object at all (set aside).
std::optional<Stored> readStored(const fs::path& file, platform::Log& log, const std::string& goingOn) {
  std::string problem;
  const std::optional<std::string> text = platform::readDataFile(file, problem);
  if (!text && problem.empty()) return std::nullopt;
  const std::string name = file.filename().string();
  auto setAside = [&](const std::string& why) -> std::optional<Stored> {
    log.error("party file '" + name + "' " + why + "; " + platform::whereKept(platform::setAsideDamaged(file)) + ", " +
              goingOn);
    return std::nullopt;
  };
  if (!text) return setAside(problem);
  json doc;
  try {
    doc = platform::parseJsonDocument(*text);
  } catch (const platform::JsonError&) {
    return setAside("is damaged");
  }
  if (!doc.is_object()) return setAside("is damaged");
  Stored stored;
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    try {
      if (it.key() == "outfit")
        stored.parts.outfit = readOutfit(*it);
      else if (it.key() == "cake")
        stored.parts.cake = readCake(*it);
      else if (it.key() == "room")
        stored.parts.room = readRoom(*it);
      else
        throw BadPart{};
    } catch (const BadPart&) {
      stored.dropped.push_back(it.key());
    }
  }
  return stored;
}

// The parts that did not read go, with one error line; the file as it was is kept aside.
void dropParts(const fs::path& file, const Stored& stored, platform::Log& log, const std::string& goingOn) {
  const std::optional<fs::path> aside = platform::setAsideDamaged(file);
  log.error("party file '" + file.filename().string() + "': " + platform::keysInOneLine(stored.dropped) +
            (stored.dropped.size() == 1 ? " does not read as a part of a party and was dropped"
                                        : " do not read as parts of a party and were dropped") +
            "; the file as it was is " + platform::whereKept(aside) + ", " + goingOn);
}

void makeFolder(const fs::path& file) {
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
}

}  // namespace

PartyRecord readPartyFile(const fs::path& file, platform::Log& log) {
  std::error_code ec;
  if (!fs::exists(file.has_parent_path() ? file.parent_path() : fs::path("."), ec)) return {};
  platform::DataFolderLock lock(file);
  platform::removeLeftovers(file);
  std::optional<Stored> stored = readStored(file, log, "starting with an empty party");
  if (!stored) return {};
  if (!stored->dropped.empty()) {
    dropParts(file, *stored, log, "the rest of the party stays");
    // Written back at once (still under the lock), so the next start finds a whole file.
    if (!platform::writeDataFile(file, serialise(stored->parts)))
      log.error("the party could not be saved to '" + file.filename().string() + "'");
  }
  return stored->parts;
}

bool writePartyPart(const fs::path& file, const PartyRecord& record, Part part, platform::Log& log) {
  makeFolder(file);
  bool written = false;
  {
    platform::DataFolderLock lock(file);
    // What another game on the folder wrote stays; this game's part replaces the file's.
    const std::string goingOn = "this game's party is written in its place";
    std::optional<Stored> stored = readStored(file, log, goingOn);
    PartyRecord merged;
    if (stored) {
      if (!stored->dropped.empty()) dropParts(file, *stored, log, goingOn);
      merged = stored->parts;
    }
    switch (part) {
      case Part::kOutfit: merged.outfit = record.outfit; break;
      case Part::kCake: merged.cake = record.cake; break;
      case Part::kRoom: merged.room = record.room; break;
    }
    written = platform::writeDataFile(file, serialise(merged));
  }
  if (!written) log.error("the party could not be saved to '" + file.filename().string() + "'");
  return written;
}

}  // namespace party
