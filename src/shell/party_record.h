#pragma once
// What the child made on this run, carried to the party at the end: the
// outfit the friend wears, the cake, the room. Each stage writes its own
// part as the child finishes it; the gift stage and the home menu read it.
//
// The record outlives a launch: it is kept in "party.json" beside the
// settings (party_file.h), each part written as it changes, so the home menu
// still shows the last party until the child presses Play again.

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace platform {
class Engine;
}

namespace party {

// The number of the item worn on each slot (the dress-up panels' order, from
// 1); 0 where nothing was chosen.
struct Outfit {
  int glasses = 0;
  int bow = 0;
  int cap = 0;
  int pattern = 0;
  bool operator==(const Outfit&) const = default;
};

// A spot of the cake's piping, by its number on the cake (from 1), in the
// colour of the cone it was piped with (the cones' number, from 1).
struct PipedSpot {
  int spot = 0;
  int cone = 0;
  bool operator==(const PipedSpot&) const = default;
};

// A fruit on the cake: its picture's number (from 1) and where it sits, in
// the plate's own units.
struct Fruit {
  int kind = 0;
  float x = 0;
  float y = 0;
  bool operator==(const Fruit&) const = default;
};

struct Cake {
  bool creamed = false;
  std::vector<PipedSpot> piped;  // each spot once, in the order piped
  int necklace = 0;              // 0: none
  std::vector<Fruit> fruits;     // the first put on first (drawn under the later ones)

  // The most fruits a cake keeps: a restless child's hundredth fruit pushes out the first.
  static constexpr std::size_t kMostFruits = 40;

  // Piped again, a spot takes the new colour.
  void pipe(int spot, int cone);
  void addFruit(Fruit fruit);
  bool operator==(const Cake&) const = default;
};

struct Room {
  std::vector<int> balloons;  // the round balloons hung on the wall, by number, ascending
  std::vector<int> hearts;    // the heart balloons hung, the same way
  int banner = 0;             // 0: none
  int text = 0;               // the birthday text; 0: none

  // Hangs balloon n of the first row (row 0, the round ones) or the second (row 1, the hearts).
  void hang(int row, int n);
  bool operator==(const Room&) const = default;
};

class PartyRecord {
 public:
  // The one record of the run.
  static PartyRecord& current();

  Outfit outfit;
  Cake cake;
  Room room;

  // From now on the record is kept in "party.json" beside the engine's
  // settings file, and it is what that file holds now (nothing, or a file
  // that does not read: an empty party). Settings in memory (tests): the
  // record stays in memory and as it is.
  void open(platform::Engine& engine);
  const std::optional<std::filesystem::path>& file() const { return file_; }

  // A stage hands in its part as the child changes it; only that part is
  // written (a write that fails is one error line, the record keeps it).
  void setOutfit(platform::Engine& engine, const Outfit& made);
  void setCake(platform::Engine& engine, const Cake& made);
  void setRoom(platform::Engine& engine, const Room& made);
  // The same for a change to the part as it stands.
  void changeOutfit(platform::Engine& engine, const std::function<void(Outfit&)>& change);
  void changeCake(platform::Engine& engine, const std::function<void(Cake&)>& change);
  void changeRoom(platform::Engine& engine, const std::function<void(Room&)>& change);

  // A new play starts a new party: every part empty, in the file too.
  void startNew(platform::Engine& engine);

  bool empty() const { return outfit == Outfit{} && cake == Cake{} && room == Room{}; }

 private:
  std::optional<std::filesystem::path> file_;
};

}  // namespace party
