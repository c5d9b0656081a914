#pragma once
// The decoration stage: the child blows up balloons of two rows with the air
// pump and hangs them on the wall, and picks a banner and a birthday text.
// "Next" comes in once a balloon of each row, a banner and a text have been
// chosen (hanging the balloons is the balloon role of the drag, in
// decoration_drag.cpp, which counts them in A and B).
//
// The tool bar's icons open the four panels: 1 and 2 the balloon rows, 3 the
// banners, 4 the birthday texts. The nozzle takes one balloon at a time: the
// pump blows the one on it whatever panel is open, and both rows wait until
// it hangs on the wall.

#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/sprites/sprite_library.h"
#include "platform/tween/tween.h"
#include "stages/decoration/decoration_drag.h"

class DecorationScene : public decoration::BalloonsPlaced {
 public:
  std::vector<platform::SpriteRef> BaloonssA;    // blown first-row balloons: element n - 1 is balloon n
  std::vector<platform::SpriteRef> BaloonssB;    // the same for the second row
  std::vector<platform::SpriteRef> Bannersssss;  // by button number; element 0 a spare copy of 1
  std::vector<platform::SpriteRef> Textsssss;    // by button number; element 0 a spare copy of 1
  std::vector<platform::ObjectRef> Paneelsss;    // the panels of icons 1 to 4
  bool AA = false;                               // a second-row balloon has been picked
  bool BB = false;                               // a banner has been chosen
  bool CC = false;                               // a birthday text has been chosen
  bool DD = false;                               // a first-row balloon has been picked

  static constexpr float kNextX = 3.66f;
  // Where a picked balloon sits on the pump, in the pump's own space.
  static constexpr platform::Vec3 kNozzle{1.59f, 0.99f, 0};

  void start() override;
  void update() override;

  void Iconss(int Select);
  void Btn(int Select);
  void BtnA(int Select);
  void Cylynder();
  void CylynderA();
  void TopBanner(int Select);
  void Bdaytexts(int Select);
  void next();

 private:
  // The two balloon rows differ only in names: their balloons, their row of
  // buttons, their places on the wall and the pump's message for them.
  struct Row {
    int index;            // 0 first, 1 second
    const char* balloon;  // the prefix of its balloons' numbered names
    const char* list;     // the row of balloon buttons
    const char* slot;     // the same for their places on the wall
    const char* message;  // the pump's press message while a balloon of this row is on it
  };
  static const Row kFirst;
  static const Row kSecond;

  const Row& row(int index) const { return index == 0 ? kFirst : kSecond; }
  void pick(const Row& row, int select, std::int32_t placed, std::int32_t& chosen, bool& picked);
  // A balloon is on the nozzle, picked or blown, and not yet hung.
  bool nozzleTaken() const;
  void setRowAwake(const Row& row, bool awake);
  void blow(const Row& row, int n, const std::vector<platform::SpriteRef>& pictures, const char* listName);
  void show(const char* name, const std::vector<platform::SpriteRef>& pictures, int select, const char* listName);
  // Points the hint at the next thing worth touching.
  void guide();
  platform::SceneObject* firstFreeButton(int panel) const;

  // Per row: the balloon picked and not yet blown, the blown one not yet hung.
  platform::ObjectRef onNozzle_[2];
  platform::ObjectRef blown_[2];
  int blownNumber_[2] = {0, 0};
  bool waiting_[2] = {false, false};  // blown_ was set: its removal means it was hung
  platform::TweenHandle hop_;         // the picked balloon's hop onto the nozzle
  bool nextShown_ = false;
};
