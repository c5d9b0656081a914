#pragma once
// zentiko: the game's one-call feedback operations. Stateless: every
// operation is static and needs no instance. Each group lives in its own
// source file:
//   zentiko_motion.cpp   eased moves, scales, rotations, shakes, pulses, path moves
//
// Two forms of every motion operation: the name form finds the first active
// object with that name at the call (a LookupError when there is none); the
// object form takes the object. The motions run through the argument-table
// tween library, ease Linear, and belong to their object.

#include <string>

#include "platform/object.h"
#include "platform/sequence.h"

namespace zentiko_namespace {

class zentiko {
 public:
  zentiko() = delete;

  // ---------------------------------------------------------------- motion

  // World x and y (z keeps its value) in t seconds.
  static void move(const std::string& str, float val_1, float val_2, float t);
  static void move(platform::SceneObject& str, float val_1, float val_2, float t);
  static void move_x(const std::string& str, float val, float t);
  static void move_x(platform::SceneObject& str, float val, float t);
  static void move_y(const std::string& str, float val, float t);
  static void move_y(platform::SceneObject& str, float val, float t);

  // The z angle (degrees) the shorter way.
  static void rotate(const std::string& str, float val, float t);
  static void rotate(platform::SceneObject& str, float val, float t);
  // Spins by val full turns about z, forever, at 700 degrees a second.
  static void rotate_by(const std::string& str, float val);
  static void rotate_by(platform::SceneObject& str, float val);

  // Local x and y scale (z keeps its value).
  static void scale(const std::string& str, float val_1, float val_2, float t);
  static void scale(platform::SceneObject& str, float val_1, float val_2, float t);
  static void scale_x(const std::string& str, float val, float t);
  static void scale_x(platform::SceneObject& str, float val, float t);
  static void scale_y(const std::string& str, float val, float t);
  static void scale_y(platform::SceneObject& str, float val, float t);

  // Turns to the angles in t seconds, jumps back and repeats forever.
  static void shake(const std::string& str, float val_1, float val_2, float t);
  static void shake(platform::SceneObject& str, float val_1, float val_2, float t);
  static void shake_x(const std::string& str, float val, float t);
  static void shake_x(platform::SceneObject& str, float val, float t);
  static void shake_y(const std::string& str, float val, float t);
  static void shake_y(platform::SceneObject& str, float val, float t);
  static void shake_z(const std::string& str, float val, float t);
  static void shake_z(platform::SceneObject& str, float val, float t);

  // Pulses x and y scale to 0.8 and back, 0.5 s each way, forever; pop_Stop
  // ends the pulse and brings them to 1 in 0.1 s.
  static void pop_up(const std::string& str);
  static void pop_up(platform::SceneObject& str);
  static void pop_Stop(const std::string& str);
  static void pop_Stop(platform::SceneObject& str);

  // Along the named path (a TweenPath, name matched without regard to case) in t seconds.
  static void move_path(const std::string& obj, const std::string& path_name, float t);
  static void move_path(platform::SceneObject& obj, const std::string& path_name, float t);
  // Straight to where ob2 stands at the call.
  static void move_to(const std::string& ob, const std::string& ob2, float t);
  static void move_to(platform::SceneObject& ob, platform::SceneObject& ob2, float t);

  // Springs obj to world y 1, holds it a second, springs it to y 4. Run it
  // on one of the caller's own components.
  static platform::Sequence call_out_fun(platform::ObjectRef obj);

  // ---- sounds, praise, particles and switches (zentiko_sounds.cpp). Each
  // finds its objects by name at the moment of the call.
  static void col_on(const std::string& str);
  static void col_on(platform::SceneObject& str);
  static void col_off(const std::string& str);
  static void col_off(platform::SceneObject& str);
  static void but_on(const std::string& str);
  static void but_on(platform::SceneObject& str);
  static void but_off(const std::string& str);
  static void but_off(platform::SceneObject& str);
  static void sprite_on(const std::string& str);
  static void sprite_on(platform::SceneObject& str);
  static void sprite_off(const std::string& str);
  static void sprite_off(platform::SceneObject& str);
  static void layer(const std::string& str, int n);
  static void layer(platform::SceneObject& str, int n);

  static void particles_1();
  static void particles_2();
  static void particles_3();

  static void amazing();
  static void amazing_u();
  static void fantastic();
  static void good_job();
  static void nice();
  static void very_good();
  static void outstanding();
  static void splendid();

  // One of the 18 click sounds, at random.
  static void click();
  // Moves the one hit burst to the target and starts it.
  static void hit(const std::string& ob);
  static void hit(platform::SceneObject& ob);
  // The name `click` plays for a draw k of 1..18.
  static const char* clickName(int k);
};

}  // namespace zentiko_namespace
