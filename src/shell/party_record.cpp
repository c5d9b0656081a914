#include "shell/party_record.h"

namespace party {

PartyRecord& PartyRecord::current() {
  static PartyRecord record;
  return record;
}

}  // namespace party
