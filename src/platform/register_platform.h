#pragma once
// The engine's own components and systems, one pair of functions per folder.

namespace platform {
class ComponentRegistry;
class Engine;

// Registers the engine's own components (cameras, sprites, colliders...).
void registerPlatformComponents(ComponentRegistry& registry);
// Adds the engine's systems to an engine, in frame order: input and
// pointer events, tweens, animation and particles, physics.
void installPlatformSystems(Engine& engine);

void registerPhysicsComponents(ComponentRegistry& registry);    // physics/: colliders, cameras, input
void registerSpriteComponents(ComponentRegistry& registry);     // sprites/: sprites, masks, UI, sprite effects
void registerMediaComponents(ComponentRegistry& registry);      // media/: audio, services, ad clients
void registerAnimationComponents(ComponentRegistry& registry);  // animation/: animation players, particles
void registerMotionComponents(ComponentRegistry& registry);     // tween/: tweens, eases, paths
void installPhysicsSystems(Engine& engine);
void installSpriteSystems(Engine& engine);
void installMediaSystems(Engine& engine);
void installAnimationSystems(Engine& engine);
void installMotionSystems(Engine& engine);
}  // namespace platform
