/*
 * Keeps the outfit, cake and room in memory and writes each part to the party file as it is set.
 * open decides whether there is a file at all; every later change ends in one of the three set
 * methods, which update memory first and write only when file_ is known.
 */
#include "shell/party_record.h"

#include <algorithm>

#include "platform/engine.h"
#include "shell/party_file.h"

namespace party {

void Cake::pipe(int spot, int cone) {
  for (PipedSpot& s : piped)
    if (s.spot == spot) {
      s.cone = cone;
      return;
    }
  piped.push_back({spot, cone});
}

void Cake::addFruit(Fruit fruit) {
  // At 40 fruits this erases one and leaves 39, so the push makes 40 again; a list of 45 would
  // lose its first 6 and end at 40 too.
  if (fruits.size() >= kMostFruits) fruits.erase(fruits.begin(), fruits.end() - (kMostFruits - 1));
  fruits.push_back(fruit);
}

void Room::hang(int row, int n) {
  std::vector<int>& hung = row == 0 ? balloons : hearts;
  // lower_bound finds the first number not below n, so the list stays ascending without
  // duplicates: with 2 and 5 hung, 4 goes in before 5, and 5 changes nothing.
  const auto at = std::lower_bound(hung.begin(), hung.end(), n);
  if (at == hung.end() || *at != n) hung.insert(at, n);
}

PartyRecord& PartyRecord::current() {
  static PartyRecord record;
  return record;
}

void PartyRecord::open(platform::Engine& engine) {
  const auto& settings = engine.settings().file();
  if (!settings) {
    file_.reset();
    return;
  }
  file_ = settings->parent_path() / kPartyFileName;
  // The parts are copied one by one because assigning the whole record would also overwrite file_,
  // set just above.
  const PartyRecord stored = readPartyFile(*file_, engine.log());
  outfit = stored.outfit;
  cake = stored.cake;
  room = stored.room;
}

void PartyRecord::setOutfit(platform::Engine& engine, const Outfit& made) {
  outfit = made;
  if (file_) writePartyPart(*file_, *this, Part::kOutfit, engine.log());
}

void PartyRecord::setCake(platform::Engine& engine, const Cake& made) {
  cake = made;
  if (file_) writePartyPart(*file_, *this, Part::kCake, engine.log());
}

void PartyRecord::setRoom(platform::Engine& engine, const Room& made) {
  room = made;
  if (file_) writePartyPart(*file_, *this, Part::kRoom, engine.log());
}

void PartyRecord::changeOutfit(platform::Engine& engine, const std::function<void(Outfit&)>& change) {
  // The change works on a copy, so the record itself is touched only once change has returned, and
  // setOutfit then updates memory and file together.
  Outfit changed = outfit;
  change(changed);
  setOutfit(engine, changed);
}

void PartyRecord::changeCake(platform::Engine& engine, const std::function<void(Cake&)>& change) {
  Cake changed = cake;
  change(changed);
  setCake(engine, changed);
}

void PartyRecord::changeRoom(platform::Engine& engine, const std::function<void(Room&)>& change) {
  Room changed = room;
  change(changed);
  setRoom(engine, changed);
}

void PartyRecord::startNew(platform::Engine& engine) {
  setOutfit(engine, {});
  setCake(engine, {});
  setRoom(engine, {});
}

}  // namespace party
