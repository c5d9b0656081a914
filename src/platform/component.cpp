/*
 * The component's side of its link to the engine: each call checks the component's own state, then
 * passes the work to the engine or its sequence runner. Most of it needs an object to reach the
 * engine through.
 */
#include "platform/component.h"

#include "platform/engine.h"

namespace platform {

std::string Component::typeName() const { return type_ ? type_->name : engine().registry().nameOf(typeid(*this)); }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Without an object only the flag changes; Engine::attachComponent() reads it later to decide
  // whether enabled() is due.
  if (object_) engine().componentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !removed_ && object_ && object_->activeInHierarchy() && !object_->removed();
}

void Component::startSequence(Sequence sequence) {
  if (removed_ || !object_ || !object_->activeInHierarchy()) return;  // as on an inactive object: nothing runs
  engine().sequences().start(*this, std::move(sequence));
}

void Component::startSequence(std::string_view name) {
  const SequenceInfo* info = type_ ? type_->sequence(name) : nullptr;
  if (!info) throw LookupError(typeName() + " has no sequence named '" + std::string(name) + "'");
  // The other overload checks for an active object, so an unknown name throws even where nothing
  // would have run.
  startSequence(info->make(*this));
}

void Component::stopSequences() {
  if (object_) engine().sequences().stopAll(*this);
}

void Component::invoke(std::string_view operation, float delaySeconds) {
  engine().invoke(*this, operation, delaySeconds);
}

void Component::cancelInvoke() { engine().cancelInvokes(*this); }

}  // namespace platform
