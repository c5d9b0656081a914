/*
 * Visits the engine's objects and builds one JSON entry for each, with its components nested
 * inside, then adds the scene and the clock time around them. It only reads from the engine.
 */
#include "app/runner/dump.h"

#include "platform/engine.h"
#include "platform/physics/collider.h"

namespace app {

using platform::Json;

namespace {
Json vec(platform::Vec3 v) { return Json::array({v.x, v.y, v.z}); }
}  // namespace

nlohmann::json dumpScene(const platform::Engine& engine) {
  Json objects = Json::array();
  engine.forEachObject([&](platform::SceneObject& o) {
    Json entry;
    entry["path"] = o.path();
    entry["name"] = o.name();
    entry["tag"] = o.tag();
    entry["active"] = o.activeSelf();
    entry["activeInHierarchy"] = o.activeInHierarchy();
    entry["position"] = vec(o.position());
    entry["rotation"] = vec(o.eulerAngles());
    entry["scale"] = vec(o.localScale());
    Json comps = Json::array();
    for (const auto& c : o.components()) {
      // A component can be marked removed while it is still in the object's list; it is left out
      // of the dump.
      if (c->removed()) continue;
      Json ce;
      ce["type"] = c->typeName();
      ce["enabled"] = c->isEnabled();
      // Starts as an empty object, so a component without a registered type still has a "fields"
      // entry.
      Json fields = Json::object();
      if (c->type())
        for (const auto& f : c->type()->fields) fields[f.name] = f.write(*c);
      ce["fields"] = fields;
      // A collider's box in the world: how big a target is for a finger.
      if (const auto* collider = dynamic_cast<const platform::Collider*>(c.get())) {
        const platform::OrientedBox box = collider->worldBox();
        // The box stores half extents: a half of 0.5 is written as a size of 1. Sizes run along
        // the box's own axes, which may be turned.
        ce["world"] = {{"center", vec(box.center)}, {"size", vec(box.half * 2.0f)}};
      }
      comps.push_back(ce);
    }
    entry["components"] = comps;
    objects.push_back(entry);
  });
  Json out;
  out["scene"] = {{"index", engine.sceneIndex()}, {"name", engine.sceneName()}};
  out["time"] = engine.clock().time;
  out["objects"] = objects;
  return out;
}

}  // namespace app
