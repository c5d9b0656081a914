#include "input/drag/register_drags.h"

#include "input/drag/drag.h"
#include "input/drag/drag2.h"
#include "input/drag/drag3.h"
#include "platform/registry.h"

void registerDragComponents(platform::ComponentRegistry& r) {
  // The drags keep their state to themselves: scene files set no field.
  r.add<Drag>("Drag");
  r.add<Drag2>("Drag2");
  r.add<Drag3>("Drag3");
}
