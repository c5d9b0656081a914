/*
 * Makes the sprite and UI components known to the registry by name and adds the two sprite systems
 * to an engine. Each component gets a text name, and its settings are tied to member pointers or
 * to getter and setter pairs.
 */
#include "platform/engine.h"
#include "platform/register_platform.h"
#include "platform/sprites/render_list.h"
#include "platform/sprites/sprite_effects.h"
#include "platform/sprites/sprite_library.h"
#include "platform/sprites/sprite_renderer.h"
#include "platform/sprites/ui.h"

namespace platform {

// The quoted names are separate from the C++ identifiers: renaming a member leaves its text name
// alone, while changing a string changes the name that data has to use. A new member stays unknown
// to the registry until it gets a line here.
void registerSpriteComponents(ComponentRegistry& registry) {
  registry.add<SpriteRenderer>("SpriteRenderer")
      .field("sprite", &SpriteRenderer::sprite)
      .field("color", &SpriteRenderer::color)
      .field("sortingOrder", &SpriteRenderer::sortingOrder)
      .field("maskInteraction", &SpriteRenderer::maskInteraction)
      .field("flipX", &SpriteRenderer::flipX)
      .field("flipY", &SpriteRenderer::flipY);
  // The range switch and the two orders are registered independently; no rule between them is
  // applied here.
  registry.add<SpriteMask>("SpriteMask")
      .field("sprite", &SpriteMask::sprite)
      .field("customRange", &SpriteMask::customRange)
      .field("frontSortingOrder", &SpriteMask::frontSortingOrder)
      .field("backSortingOrder", &SpriteMask::backSortingOrder);

  // fillAmount is a property, so writing it goes through setFillAmount instead of straight into a
  // member as with the other entries.
  registry.add<UIImage>("UIImage")
      .field("sprite", &UIImage::sprite)
      .field("color", &UIImage::color)
      .field("sortingOrder", &UIImage::sortingOrder)
      .field("size", &UIImage::size)
      .field("fillHorizontal", &UIImage::fillHorizontal)
      .property("fillAmount", &UIImage::fillAmount, &UIImage::setFillAmount);
  registry.add<TextLabel>("TextLabel")
      .field("text", &TextLabel::text)
      .field("size", &TextLabel::size, 0.0f, 100.0f)  // world units: ten screens high is already no label
      .field("color", &TextLabel::color)
      .field("alignment", &TextLabel::alignment)
      .field("sortingOrder", &TextLabel::sortingOrder);
  registry.add<UIButton>("UIButton").field("interactable", &UIButton::interactable);
  // Both normalized positions go through accessors, whereas content and the sizes are plain
  // members.
  registry.add<ScrollView>("ScrollView")
      .field("content", &ScrollView::content)
      .field("viewportSize", &ScrollView::viewportSize)
      .field("contentSize", &ScrollView::contentSize)
      .field("horizontal", &ScrollView::horizontal)
      .field("vertical", &ScrollView::vertical)
      .field("decelerationRate", &ScrollView::decelerationRate)
      .property("horizontalNormalizedPosition", &ScrollView::horizontalNormalizedPosition,
                &ScrollView::setHorizontalNormalizedPosition)
      .property("verticalNormalizedPosition", &ScrollView::verticalNormalizedPosition,
                &ScrollView::setVerticalNormalizedPosition);

  registry.add<ShineEffect>("ShineEffect")
      .field("period", &ShineEffect::period)
      .field("duration", &ShineEffect::duration)
      .field("width", &ShineEffect::width)
      .field("color", &ShineEffect::color);
  registry.add<JellyEffect>("JellyEffect")
      .field("amplitude", &JellyEffect::amplitude)
      .field("frequency", &JellyEffect::frequency)
      .field("damping", &JellyEffect::damping);
}

// The library is added before the render system, and both are handed the same engine.
void installSpriteSystems(Engine& engine) {
  engine.addSystem<SpriteLibrary>(engine);
  engine.addSystem<RenderSystem>(engine);
}

}  // namespace platform
