#include "stages/kit/friend_call.h"

namespace kit {

namespace {

// A friend that has no answer to a word (a scene's plain picture of it) takes no notice either.
bool answers(const platform::SceneObject& friendObject, std::string_view what) {
  for (const auto& c : friendObject.components())
    if (c->type() && c->type()->operation(what)) return true;
  return false;
}

}  // namespace

void tellFriend(platform::Engine& engine, std::string_view what) {
  if (platform::SceneObject* friendObject = engine.find("Friend"); friendObject && answers(*friendObject, what))
    engine.sendMessage(*friendObject, what);
}

}  // namespace kit
