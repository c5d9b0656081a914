#include "stages/dressup/register_dressup.h"

#include "platform/registry.h"

void registerDressupComponents(platform::ComponentRegistry& r) { (void)r; }
