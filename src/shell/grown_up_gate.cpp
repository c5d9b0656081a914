#include "shell/grown_up_gate.h"

#include <algorithm>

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
constexpr int kWrongAnswersBeforeShut = 3;

// Wrong answers count across scenes: a shut gate stays shut when the child
// goes home and back. Game time may stand still under a pause menu, so the
// shut time is real time.
struct GateTries : EngineSystem {
  int wrongInARow = 0;
  double shutUntil = -1;
};

GateTries* triesOf(const Engine& engine) { return engine.system<GateTries>(); }

// A product of a number from 13 to 39 and one from 3 to 9 with three digits:
// beyond a child of seven, quick for a grown-up. Each answer once, sorted.
const std::vector<int>& gateAnswers() {
  static const std::vector<int> answers = [] {
    std::vector<int> out;
    for (int a = 13; a <= 39; ++a)
      for (int b = 3; b <= 9; ++b)
        if (a * b >= 100) out.push_back(a * b);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
  }();
  return answers;
}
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

void GrownUpGate::created() {
  // Here, while the scene is put together, and not at a press: a system added
  // while the engine walks its systems would pull the list from under it.
  if (!triesOf(engine())) engine().addSystem<GateTries>();
}

bool GrownUpGate::isShut() const {
  const GateTries* tries = triesOf(engine());
  return tries && engine().clock().realTime < tries->shutUntil;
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
  url_ = std::move(url);
  onPassed_ = std::move(onPassed);
  open_ = true;
  if (isShut()) {
    asking_ = false;
    if (auto* k = keypad.get()) k->setActive(false);
    if (auto* w = waitPicture.get()) w->setActive(true);
    engine().log().info("grown-up gate: shut for a while");
  } else {
    ask();
  }
  panel->setActive(true);
  if (auto* c = card.get()) {
    c->setLocalScale(cardScale_ * 0.85f);
    tween::scale(*c, cardScale_, 0.25f).ease(Ease::OutBack);
  }
  play(openSound);
  engine().log().info("grown-up gate: open");
}

void GrownUpGate::ask() {
  // Every answer as likely as any other, and never the last one again: no
  // fixed keys pass more than about one opening in a hundred. Then one of
  // the products that make it.
  const std::vector<int>& answers = gateAnswers();
  Random& dice = engine().random();
  const int last = answer();
  int pick = 0;
  do pick = answers[static_cast<std::size_t>(dice.range(0, static_cast<int>(answers.size())))];
  while (pick == last);
  std::vector<int> multipliers;
  for (int b = 3; b <= 9; ++b)
    if (pick % b == 0 && pick / b >= 13 && pick / b <= 39) multipliers.push_back(b);
  second_ = multipliers[static_cast<std::size_t>(dice.range(0, static_cast<int>(multipliers.size())))];
  first_ = pick / second_;

  entry_.clear();
  answered_ = false;
  asking_ = true;
  if (auto* w = waitPicture.get()) w->setActive(false);
  if (auto* k = keypad.get()) k->setActive(true);
  question->getComponent<TextLabel>().text = std::to_string(first_) + " \u00d7 " + std::to_string(second_) + " =";
  showEntry();
}

void GrownUpGate::showEntry() {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    auto& label = slots[i]->getComponent<TextLabel>();
    label.text = i < entry_.size() ? std::string(1, entry_[i]) : std::string();
    label.color = answered_ ? kWrong : kDigit;
  }
}

void GrownUpGate::Key(int key) {
  if (!open_ || !asking_ || answered_ || key < 1 || key > 10) return;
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
  wrongAnswer();
}

void GrownUpGate::wrongAnswer() {
  if (GateTries* tries = triesOf(engine()); tries && ++tries->wrongInARow >= kWrongAnswersBeforeShut) {
    tries->wrongInARow = 0;
    tries->shutUntil = engine().clock().realTime + static_cast<double>(shutSeconds);
    engine().log().info("grown-up gate: three wrong answers, shut for a while");
  }
  answered_ = true;
  closeAt_ = engine().clock().time + wrongAnswerSeconds;
  showEntry();
  play(wrongSound);
  if (auto* c = card.get()) tween::punchRotation(*c, {0, 0, 4}, 0.4f, 8, 0.5f);
  engine().log().info("grown-up gate: wrong answer");
}

void GrownUpGate::pass() {
  if (GateTries* tries = triesOf(engine())) tries->wrongInARow = 0;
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
  if (!asking_ && !isShut()) ask();  // the wait is over while the grown-up looks on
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
