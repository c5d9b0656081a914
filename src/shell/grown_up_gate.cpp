/*
 * Decides whether a link may leave the game, and runs the sum that guards it. openLinkBehindGate
 * settles the cases that need no sum, then passes the address and callback to open, which keeps
 * them until the sum is solved. Key collects digits and ends in pass, which opens the link, or in
 * a wrong answer that update closes after a delay. open_ and answered_ decide which of these calls
 * have an effect; start must run before the first open, since it saves the card's full scale.
 */
#include "shell/grown_up_gate.h"

#include "platform/engine.h"
#include "platform/media/application.h"
#include "platform/media/audio_source.h"
#include "platform/physics/input.h"
#include "platform/sprites/ui.h"
#include "platform/tween/tween.h"
#include "shell/links.h"

using namespace platform;

namespace {
constexpr Color kDigit{0.357f, 0.231f, 0.333f, 1};  // outline plum
constexpr Color kWrong{0.8f, 0.231f, 0.282f, 1};    // cherry red, dark
}  // namespace

void openLinkBehindGate(Engine& engine, const std::string& url, std::function<void()> onPassed,
                        std::string_view linkName) {
  if (url.empty()) {
    // A press that opens nothing must say why, or nobody learns the setting is blank.
    engine.log().error(linkName.empty() ? std::string("a link with no address: nothing opens")
                                        : "the link '" + std::string(linkName) + "' has no address: nothing opens");
    return;
  }
  Application& app = Application::of(engine);
  if (!links::grownUpGateOn(engine)) {
    // The callback runs before the browser opens, in the same order as in pass.
    if (onPassed) onPassed();
    app.openURL(url);
    return;
  }
  if (!Application::isOpenableLink(url)) {
    app.openURL(url);  // refused, with its line; there is nothing for a grown-up to pass
    return;
  }
  GrownUpGate* gate = GrownUpGate::find(engine);
  if (!gate) {
    engine.log().error("no grown-up gate in this scene, so the link stays closed: " + url);
    return;
  }
  // If a sum is already on show, this request and its callback are dropped.
  gate->open(url, std::move(onPassed));
}

GrownUpGate* GrownUpGate::find(Engine& engine) { return engine.findComponent<GrownUpGate>(); }

bool GrownUpGate::holdsBackKey(Engine& engine) {
  // The frame number still claims the key when the gate's update ran before the menu's and has
  // already cleared open_.
  const GrownUpGate* gate = find(engine);
  return gate && (gate->open_ || gate->backFrame_ == engine.clock().frameCount);
}

void GrownUpGate::start() {
  // Saved once at full size, so reopening during the pop doesn't take a shrunken scale as the
  // target.
  if (auto* c = card.get()) cardScale_ = c->localScale();
  if ((openSound || wrongSound) && !object().findComponent<AudioSource>())
    object().addComponent<AudioSource>().playOnAwake = false;
}

void GrownUpGate::play(const ClipRef& clip) {
  if (clip) object().getComponent<AudioSource>().playOneShot(clip, 1);
}

void GrownUpGate::open(std::string url, std::function<void()> onPassed) {
  if (open_) return;
  // A new sum each time, never the last one again; two digits make the
  // answer, so a random pair of presses rarely finds it.
  const int lastFirst = first_, lastSecond = second_;
  Random& dice = engine().random();
  do {
    first_ = dice.range(2, 10);
    second_ = dice.range(2, 10);
  } while (first_ + second_ < 10 || (first_ == lastFirst && second_ == lastSecond));
  url_ = std::move(url);
  onPassed_ = std::move(onPassed);
  entry_.clear();
  answered_ = false;
  open_ = true;

  question->getComponent<TextLabel>().text = std::to_string(first_) + " + " + std::to_string(second_) + " =";
  showEntry();
  panel->setActive(true);
  if (auto* c = card.get()) {
    c->setLocalScale(cardScale_ * 0.85f);
    tween::scale(*c, cardScale_, 0.25f).ease(Ease::OutBack);
  }
  play(openSound);
  engine().log().info("grown-up gate: open");
}

void GrownUpGate::showEntry() {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    auto& label = slots[i]->getComponent<TextLabel>();
    label.text = i < entry_.size() ? std::string(1, entry_[i]) : std::string();
    label.color = answered_ ? kWrong : kDigit;
  }
}

void GrownUpGate::Key(int key) {
  if (!open_ || answered_ || key < 1 || key > 10) return;
  // Key 10 gives '0' through the remainder. For 7 + 5, key 1 leaves "1", shorter than "12", so the
  // gate waits; key 2 then completes the answer.
  entry_ += static_cast<char>('0' + key % 10);
  const std::string answerText = std::to_string(answer());
  if (entry_.size() < answerText.size()) {
    showEntry();
    return;
  }
  if (entry_ == answerText) {
    pass();
    return;
  }
  answered_ = true;
  closeAt_ = engine().clock().time + wrongAnswerSeconds;
  showEntry();
  play(wrongSound);
  if (auto* c = card.get()) tween::punchRotation(*c, {0, 0, 4}, 0.4f, 8, 0.5f);
  engine().log().info("grown-up gate: wrong answer");
}

void GrownUpGate::pass() {
  // Moved into locals first, so the callback finds the gate already closed and may open it again
  // without overwriting this link.
  std::string url = std::move(url_);
  std::function<void()> onPassed = std::move(onPassed_);
  open_ = false;
  panel->setActive(false);
  engine().log().info("grown-up gate: passed");
  if (onPassed) onPassed();
  Application::of(engine()).openURL(url);
}

void GrownUpGate::Close() {
  if (!open_) return;
  open_ = false;
  answered_ = false;
  url_.clear();
  onPassed_ = nullptr;
  panel->setActive(false);
  engine().log().info("grown-up gate: closed");
}

void GrownUpGate::update() {
  if (!open_) return;
  // The small margin absorbs rounding in the clock, so the close isn't put off by a frame.
  if (answered_ && engine().clock().time + 1e-6 >= closeAt_) {
    Close();
    return;
  }
  Input* input = Input::find(engine());
  if (input && input->backKeyReleased()) {
    backFrame_ = engine().clock().frameCount;
    Close();
  }
}
