#include "platform/register_platform.h"

#include "platform/engine.h"
#include "platform/media/ad_networks.h"
#include "platform/physics/display.h"
#include "platform/physics/input.h"

namespace platform {

void registerPlatformComponents(ComponentRegistry& registry) {
  registerPhysicsComponents(registry);
  registerSpriteComponents(registry);
  registerMediaComponents(registry);
  registerAnimationComponents(registry);
  registerMotionComponents(registry);
}

void installPlatformSystems(Engine& engine) {
  // Assets first: the scene loader checks asset names against them.
  installSpriteSystems(engine);
  installMediaSystems(engine);
  installPhysicsSystems(engine);
  installMotionSystems(engine);
  installAnimationSystems(engine);

  // While an advertisement covers the screen, presses go to it, not to the game.
  Input* input = Input::find(engine);
  Display* display = engine.system<Display>();
  if (input && display) {
    AdOverlay& overlay = AdNetworks::of(engine).overlay();
    input->setGate([&overlay, display](bool down, Vec2 px) {
      if (!overlay.blocksInput()) return false;
      Vec2 size = display->size();
      Vec2 fraction{size.x > 0 ? px.x / size.x : 0, size.y > 0 ? px.y / size.y : 0};
      if (down)
        overlay.pointerDown(fraction);
      else
        overlay.pointerUp(fraction);
      return true;
    });
  }
}

}  // namespace platform
