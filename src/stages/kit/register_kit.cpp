/*
 * Registers the kit's components under text names with their adjustable fields. The state NotYet
 * keeps between frames, such as its shake's start, is left out.
 */
#include "stages/kit/register_kit.h"

#include "platform/registry.h"
#include "stages/kit/not_yet.h"
#include "stages/kit/stage_hint.h"
#include "stages/kit/touch_answer.h"

void registerKitComponents(platform::ComponentRegistry& r) {
  r.add<kit::StageHint>("StageHint")
      .field("hand", &kit::StageHint::hand)
      .field("idleSeconds", &kit::StageHint::idleSeconds);
  r.add<kit::TouchAnswer>("TouchAnswer")
      .field("sound", &kit::TouchAnswer::sound)
      .field("squash", &kit::TouchAnswer::squash)
      .field("volume", &kit::TouchAnswer::volume)
      .field("lift", &kit::TouchAnswer::lift);
  // Both references may stay unset; home counts only when thing is set.
  r.add<kit::NotYet>("NotYet")
      .field("sound", &kit::NotYet::sound)
      .field("volume", &kit::NotYet::volume)
      .field("wobble", &kit::NotYet::wobble)
      .field("thing", &kit::NotYet::thing)
      .field("home", &kit::NotYet::home);
}
