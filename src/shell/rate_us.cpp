/*
 * Counts scene starts across the run and opens the prompt at intervals until the rated flag is
 * saved.
 */
#include "shell/rate_us.h"

#include <string>

#include "platform/engine.h"
#include "shell/ads_ids.h"
#include "shell/grown_up_gate.h"
#include "shell/links.h"
#include "shell/settings_keys.h"

std::int32_t RateUs::counter = 1;

void RateUs::start() {
  if (engine().settings().get(settings_keys::kRateUs) == 1) return;
  ++counter;
  engine().log().info(std::to_string(counter));
  // From 1 the counter goes 2, 3, 4 and shows; reset to 2, it shows again after 3, 4.
  if ((counter & 3) == 0) {
    counter = 2;
    oth->setActive(true);
  }
}

void RateUs::HideAllPanel() { oth->setActive(false); }

void RateUs::GoingToStore() {
  openLinkBehindGate(
      engine(), AdsIds::appId, [&e = engine()] { e.settings().set(settings_keys::kRateUs, 1); }, links::kStorePage);
}
