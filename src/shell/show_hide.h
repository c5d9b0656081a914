#pragma once
// Lets a button show or hide another object: a toolkit button sends `Show`,
// `Hide` or `Toggle` to the object that carries this (the pause button shows
// its pause panel this way).

#include "platform/component.h"

class ShowHide : public platform::Component {
 public:
  platform::ObjectRef target;

  void Show();
  void Hide();
  void Toggle();

 private:
  platform::SceneObject& requireTarget() const;
};
