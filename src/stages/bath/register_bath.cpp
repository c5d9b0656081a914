#include "stages/bath/register_bath.h"

#include "platform/registry.h"

void registerBathComponents(platform::ComponentRegistry& r) { (void)r; }
