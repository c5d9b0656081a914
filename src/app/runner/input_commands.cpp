#include "app/runner/input_commands.h"

namespace app {

void addInputCommands(ScriptCommands& commands) { (void)commands; }

}  // namespace app
