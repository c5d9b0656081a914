#include "stages/kit/friend_call.h"

namespace kit {

void tellFriend(platform::Engine& engine, std::string_view what) {
  if (platform::SceneObject* friendObject = engine.find("Friend")) engine.sendMessage(*friendObject, what);
}

}  // namespace kit
