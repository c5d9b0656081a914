#pragma once
// What the child made on this run, carried to the party at the end: the
// outfit the friend wears, the cake, the room. Each stage writes its own
// part as the child finishes it; the gift stage and the home menu read it.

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

class PartyRecord {
 public:
  // The one record of the run.
  static PartyRecord& current();

  Outfit outfit;
};

}  // namespace party
