#pragma once
// Builds scene objects from scene files. Everything is checked before the
// scene is touched: one bad value refuses the whole file with a message that
// names the file, the object path and the field.
//
//   {
//     "objects": [
//       {"name": "Door", "tag": "Tag1", "active": true,
//        "position": [1, 2, 0], "rotation": [0, 0, 90], "scale": [1, 1, 1],
//        "components": [{"type": "Hinge", "enabled": true, "speed": 2}],
//        "children": [ ... ]}
//     ],
//     "templates": [ {"name": "Spark", ...} ],
//     "include": ["scenes/shared/feedback.json"]
//   }
//
// An included file has the same shape; its objects follow the including
// file's own, and its templates join the scene's.

#include <memory>
#include <string>
#include <vector>

#include "platform/fields.h"
#include "platform/object.h"
#include "platform/template.h"

namespace platform {

class Engine;

// Children of children... at most this deep; every later walk over the
// scene (frames, lookups, removal, dumps) recurses no deeper than this.
constexpr std::size_t kMaxObjectDepth = 64;
// Position, rotation (degrees) and scale values of a scene file, at most.
constexpr float kMaxTransformValue = 1e6f;

class SceneLoader {
 public:
  explicit SceneLoader(Engine& engine) : engine_(engine) {}

  // The scene's root objects, not yet part of the engine's scene. Throws LoadError.
  std::vector<std::shared_ptr<SceneObject>> loadScene(const std::string& text, const std::string& fileName);
  // A copy of a template, not yet part of the scene. Throws LookupError when
  // a reference of the template leads nowhere in the current scene.
  std::shared_ptr<SceneObject> buildTemplate(const Template& source);

 private:
  class Context;
  std::shared_ptr<SceneObject> buildObject(const Json& spec, Context& ctx, SceneObject* parent);
  void buildComponent(const Json& spec, SceneObject& object, Context& ctx);

  Engine& engine_;
};

}  // namespace platform
