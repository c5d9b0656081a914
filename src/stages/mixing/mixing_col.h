#pragma once
// The bowl. Each ingredient that reaches it leaves the child's hands and
// plays its own little scene: it swings over the bowl and pours (or cracks,
// or slides its butter in), its layer grows in the bowl, the bowl cheers, and
// the next ingredient starts to shine. One timed sequence per entering
// collider; several may run at once.
#include "platform/component.h"
#include "platform/sequence.h"
#include "platform/sprites/sprite_library.h"

class MixingCol : public platform::Component {
 public:
  platform::SpriteRef powder;       // the flour while it pours
  platform::SpriteRef MilkOpen;     // the milk while it pours
  platform::SpriteRef SugarOpen;    // the sugar while it pours
  platform::ObjectRef Butteeeerss;  // the butter in the bowl, shown once it has slid in

  void triggerEnter(platform::Collider& other) override;

  // The stream of the ingredient pouring now; nullptr between pours.
  platform::SceneObject* pouring() const { return pouring_.get(); }
  // Whether anything has gone into the bowl yet.
  bool holdsSomething() const { return holdsSomething_; }

  // How one poured ingredient plays; the table of them is in the source.
  struct Pour;

 private:
  platform::Sequence take(platform::ObjectRef item);
  platform::Sequence pour(platform::SceneObject& item, const Pour& how);
  platform::Sequence shakeSalt(platform::SceneObject& item);
  platform::Sequence crackEgg(platform::SceneObject& item);
  platform::Sequence slideButter(platform::SceneObject& item);

  void startPour(platform::SceneObject& item);
  void cheer(int count = 9);
  void sendOff(platform::SceneObject& item, const char* next);

  platform::ObjectRef pouring_;
  bool holdsSomething_ = false;
};
