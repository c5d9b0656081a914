#include "feedback/register_feedback.h"

#include "platform/registry.h"

void registerFeedbackComponents(platform::ComponentRegistry& registry) { (void)registry; }
