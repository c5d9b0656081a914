#include "stages/gift/register_gift.h"

#include "platform/registry.h"

void registerGiftComponents(platform::ComponentRegistry& r) { (void)r; }
