#include "stages/decoration/register_decoration.h"

#include "platform/registry.h"

void registerDecorationComponents(platform::ComponentRegistry& r) { (void)r; }
