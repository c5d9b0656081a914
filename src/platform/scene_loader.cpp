/*
 * Builds scene objects from JSON text and refuses bad input with an error that names the file,
 * object path and field. A scene load first gathers the specs and templates of the file and its
 * includes, then builds each object tree, and binds references between objects last, when all
 * their targets exist. A Context travels through the building calls, carrying the current place
 * for messages and the references still to be bound. Templates are built the same way, once as a
 * trial during the scene load and again for each copy.
 */
#include "platform/scene_loader.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/json_read.h"

namespace platform {

// The state of one build. The building functions keep file, objectPath and field up to date as
// they descend, because where() makes the error text from them; pending collects references until
// resolve().
class SceneLoader::Context : public LoadContext {
 public:
  Context(Engine& engine, std::shared_ptr<const TemplateLibrary> templates)
      : engine_(engine), templates_(std::move(templates)) {}

  Engine& engine() override { return engine_; }
  // Only scene sources set file; while a template is built it stays empty and the library's file
  // is named instead.
  std::string fileName() const { return !file.empty() ? file : templates_ ? templates_->file : std::string("?"); }
  std::string where() const override {
    std::string w = fileName();
    if (!objectPath.empty()) w += ": " + objectPath;
    if (!field.empty()) w += ": " + field;
    return w;
  }
  void defer(PendingReference ref) override { pending.push_back(std::move(ref)); }
  std::shared_ptr<const TemplateLibrary> templates() override { return templates_; }

  // Binds every reference: first inside the objects being built, then in the
  // scene's survivors (or, for a template copy, the current scene).
  void resolve(const std::vector<std::shared_ptr<SceneObject>>& built, bool searchScene) {
    // The first segment picks a built root and the rest is looked up below it: "Door/Handle" finds
    // the root Door, then its child Handle. Roots may share a name, so one without the child does
    // not end the search.
    for (auto& ref : pending) {
      SceneObject* target = nullptr;
      std::string_view path = ref.path;
      auto slash = path.find('/');
      std::string_view first = path.substr(0, slash);
      for (const auto& r : built) {
        if (r->name() != first) continue;
        target = slash == std::string_view::npos ? r.get() : r->findChild(path.substr(slash + 1));
        if (target) break;
      }
      if (!target && searchScene) target = engine_.findPath(path);
      if (!target) fail(ref, "reference '" + ref.path + "' leads nowhere");
      if (!ref.bind(target)) fail(ref, "'" + ref.path + "' lacks the part this field needs");
    }
    pending.clear();
  }

  // Uses the place carried by the reference, because the context's own path and field have been
  // reset by the time references are bound.
  [[noreturn]] void fail(const PendingReference& ref, const std::string& why) const {
    throw LoadError(ref.where + ": " + why);
  }

  std::string file;  // the file the object being read comes from
  std::string objectPath;
  std::string field;
  std::vector<PendingReference> pending;

 private:
  Engine& engine_;
  std::shared_ptr<const TemplateLibrary> templates_;
};

namespace {

const char* const kObjectKeys[] = {"name", "tag", "active", "position", "rotation", "scale", "components", "children"};

bool isObjectKey(const std::string& key) {
  for (const char* k : kObjectKeys)
    if (key == k) return true;
  return false;
}

}  // namespace

namespace {

// Points into a parsed document without owning it, so the documents must stay alive until the
// objects are built.
struct SceneSource {
  std::string file;
  const Json* spec;
};

// Reads a scene file and the files it includes: their objects follow the
// including file's own, their templates join the same library.
void collectSources(Engine& engine, const std::string& text, const std::string& fileName, TemplateLibrary& library,
                    std::vector<std::unique_ptr<Json>>& docs, std::vector<SceneSource>& objects,
                    std::vector<std::string>& chain) {
  // On entry the chain holds the files above this one: a file eight includes below the scene still
  // loads, one at nine is refused.
  if (chain.size() > 8) throw LoadError(fileName + ": includes nest too deep");
  // Only files still being read are in the chain, so this catches cycles, direct or through other
  // files, but lets two siblings include the same file. Its objects are then listed twice, and a
  // template in it is refused as a duplicate.
  for (const auto& f : chain)
    if (f == fileName) throw LoadError(fileName + ": includes itself");
  chain.push_back(fileName);

  auto doc = std::make_unique<Json>();
  try {
    *doc = parseJsonDocument(text);
  } catch (const JsonError& e) {
    throw LoadError(fileName + ": " + e.what());
  }
  const Json& d = *doc;
  // Each document has its own heap allocation, so d and the spec pointers stay valid while the
  // vector grows during nested includes.
  docs.push_back(std::move(doc));
  if (!d.is_object()) throw LoadError(fileName + ": expected an object with \"objects\"");
  for (auto it = d.begin(); it != d.end(); ++it)
    if (it.key() != "objects" && it.key() != "templates" && it.key() != "name" && it.key() != "include")
      throw LoadError(fileName + ": unknown key '" + it.key() + "'");

  if (d.contains("templates")) {
    const Json& templates = d["templates"];
    if (!templates.is_array()) throw LoadError(fileName + ": \"templates\" must be an array");
    for (const Json& t : templates) {
      if (!t.is_object() || !t.contains("name") || !t["name"].is_string())
        throw LoadError(fileName + ": every template needs a \"name\"");
      std::string name = t["name"].get<std::string>();
      // Names are shared by the scene and all its includes, so a clash between two files is
      // refused as well.
      if (!library.sources.emplace(name, t).second)
        throw LoadError(fileName + ": template '" + name + "' defined twice");
    }
  }
  if (d.contains("objects")) {
    const Json& list = d["objects"];
    if (!list.is_array()) throw LoadError(fileName + ": \"objects\" must be an array");
    for (const Json& spec : list) objects.push_back({fileName, &spec});
  }
  if (d.contains("include")) {
    const Json& includes = d["include"];
    if (!includes.is_array()) throw LoadError(fileName + ": \"include\" must be an array of file names");
    for (const Json& inc : includes) {
      if (!inc.is_string()) throw LoadError(fileName + ": \"include\" must be an array of file names");
      std::string file = inc.get<std::string>();
      auto included = engine.readAsset(file);
      if (!included) throw LoadError(fileName + ": included file '" + file + "' cannot be read");
      collectSources(engine, *included, file, library, docs, objects, chain);
    }
  }
  chain.pop_back();
}

}  // namespace

std::vector<std::shared_ptr<SceneObject>> SceneLoader::loadScene(const std::string& text, const std::string& fileName) {
  auto library = std::make_shared<TemplateLibrary>();
  library->file = fileName;
  std::vector<std::unique_ptr<Json>> docs;
  std::vector<SceneSource> sources;
  std::vector<std::string> chain;
  collectSources(engine_, text, fileName, *library, docs, sources, chain);

  Context ctx(engine_, library);
  std::vector<std::shared_ptr<SceneObject>> roots;
  for (const SceneSource& source : sources) {
    ctx.file = source.file;
    roots.push_back(buildObject(*source.spec, ctx, nullptr));
  }
  // Runs after the last root is built, so an object can refer to one that comes later or from
  // another included file.
  ctx.resolve(roots, false);

  // Each template is built once now, so a bad one refuses the scene at load
  // rather than failing when it is first copied.
  for (const auto& [name, source] : library->sources) {
    // A context of its own keeps the template's references apart from the scene's. The copy goes
    // first in the search, so its own paths win over scene roots of the same name; the copy is
    // then discarded.
    Context tctx(engine_, library);
    auto copy = buildObject(source, tctx, nullptr);
    std::vector<std::shared_ptr<SceneObject>> search{copy};
    search.insert(search.end(), roots.begin(), roots.end());
    tctx.resolve(search, false);
  }
  return roots;
}

// Here the current scene is searched too, after the copy itself. Load failures reach the caller as
// a LookupError that names the template.
std::shared_ptr<SceneObject> SceneLoader::buildTemplate(const Template& source) {
  Context ctx(engine_, source.library);
  std::shared_ptr<SceneObject> copy;
  try {
    copy = buildObject(source.source(), ctx, nullptr);
    ctx.resolve({copy}, true);
  } catch (const LoadError& e) {
    throw LookupError(std::string("template '") + source.name + "': " + e.what());
  }
  return copy;
}

// Builds one object and, by recursion, everything below it. The result is linked to its parent
// through parent_, but it is the caller that adds it to a list of children or roots.
std::shared_ptr<SceneObject> SceneLoader::buildObject(const Json& spec, Context& ctx, SceneObject* parent) {
  std::string parentPath = ctx.objectPath;
  auto whereHere = [&](const std::string& what) { return ctx.where() + (what.empty() ? "" : ": " + what); };
  if (!spec.is_object()) throw LoadError(whereHere("expected an object, found " + jsonTypeName(spec)));
  if (!spec.contains("name") || !spec["name"].is_string())
    throw LoadError(whereHere("an object needs a \"name\" text"));
  std::string name = spec["name"].get<std::string>();
  ctx.objectPath = parentPath.empty() ? name : parentPath + "/" + name;
  ctx.field.clear();

  std::size_t depth = 1;
  // A root has depth 1 and its child 2. The walk works during building because parent_ is set
  // before any children are built.
  for (const SceneObject* p = parent; p; p = p->parent_) ++depth;
  if (depth > kMaxObjectDepth) {
    const std::string root = ctx.objectPath.substr(0, ctx.objectPath.find('/'));
    throw LoadError(ctx.fileName() + ": " + root + "/.../" + name + ": objects nest more than " +
                    std::to_string(kMaxObjectDepth) + " levels deep");
  }

  auto object = std::make_shared<SceneObject>(engine_, name);
  object->parent_ = parent;
  // Unknown keys are refused rather than skipped, so a misspelt one is reported instead of
  // silently leaving a default.
  for (auto it = spec.begin(); it != spec.end(); ++it)
    if (!isObjectKey(it.key())) throw LoadError(whereHere("unknown key '" + it.key() + "'"));

  // Returns false and leaves the value alone when the key is absent, which keeps the object's
  // default. On an error ctx.field stays set, so the message names the field.
  auto readField = [&](const char* key, auto& value) {
    if (!spec.contains(key)) return false;
    ctx.field = key;
    try {
      FieldCodec<std::decay_t<decltype(value)>>::read(spec[key], value, ctx);
    } catch (const FieldError& e) {
      throw LoadError(ctx.where() + ": " + e.what());
    }
    ctx.field.clear();
    return true;
  };

  std::string tag;
  if (readField("tag", tag)) object->tag_ = tag;
  bool active = true;
  if (readField("active", active)) object->active_ = active;
  // A transform far beyond any screen is a slip of the keyboard; past a
  // float it would be infinity and the scene would draw nothing.
  auto checkTransform = [&](const char* key, Vec3 t) {
    // The negated comparison also refuses NaN, for which every ordering test is false.
    for (float c : {t.x, t.y, t.z})
      if (!(std::fabs(c) <= kMaxTransformValue))
        throw LoadError(ctx.where() + ": " + key + ": expected values from -" +
                        std::to_string(int(kMaxTransformValue)) + " to " + std::to_string(int(kMaxTransformValue)) +
                        ", found " + spec[key].dump());
    return t;
  };
  Vec3 v;
  if (readField("position", v)) object->localPosition_ = checkTransform("position", v);
  if (readField("rotation", v)) object->localRotation_ = Quat::fromEuler(checkTransform("rotation", v));
  // A single number means a uniform scale: 2 becomes (2, 2, 2). Any other form is read as a vector
  // below.
  if (spec.contains("scale") && spec["scale"].is_number()) {
    ctx.field = "scale";
    float s = 0;
    try {
      s = readFloat(spec["scale"]);
    } catch (const FieldError& e) {
      throw LoadError(ctx.where() + ": " + e.what());
    }
    ctx.field.clear();
    object->localScale_ = checkTransform("scale", {s, s, s});
  } else if (readField("scale", v)) {
    object->localScale_ = checkTransform("scale", v);
  }

  if (spec.contains("components")) {
    const Json& comps = spec["components"];
    if (!comps.is_array()) throw LoadError(whereHere("\"components\" must be an array"));
    for (const Json& c : comps) buildComponent(c, *object, ctx);
  }
  if (spec.contains("children")) {
    const Json& children = spec["children"];
    if (!children.is_array()) throw LoadError(whereHere("\"children\" must be an array"));
    std::string here = ctx.objectPath;
    for (const Json& c : children) {
      ctx.objectPath = here;
      object->children_.push_back(buildObject(c, ctx, object.get()));
    }
  }
  // Gives the caller its path back, so the next sibling is not reported as if it lay inside this
  // object.
  ctx.objectPath = parentPath;
  return object;
}

// Creates a component by its registered type name and fills its fields in the order the document
// yields them. References that were deferred are still unbound when it is attached.
void SceneLoader::buildComponent(const Json& spec, SceneObject& object, Context& ctx) {
  ctx.field.clear();
  if (!spec.is_object() || !spec.contains("type") || !spec["type"].is_string())
    throw LoadError(ctx.where() + ": a component needs a \"type\" text");
  std::string typeName = spec["type"].get<std::string>();
  const ComponentType* type = engine_.registry().find(typeName);
  if (!type) throw LoadError(ctx.where() + ": unknown component '" + typeName + "'");
  auto component = type->create();
  component->type_ = type;
  for (auto it = spec.begin(); it != spec.end(); ++it) {
    const std::string& key = it.key();
    if (key == "type") continue;
    ctx.field = typeName + "." + key;
    // Handled here for every type, ahead of the registered fields, so a registered field of this
    // name would never be read.
    if (key == "enabled") {
      if (!it->is_boolean()) throw LoadError(ctx.where() + ": expected true or false");
      component->enabled_ = it->get<bool>();
      continue;
    }
    const FieldInfo* field = type->field(key);
    // The place already ends in type and key, such as "BoxCollider.size", so the text need not
    // repeat them.
    if (!field) throw LoadError(ctx.where() + ": unknown field");
    try {
      field->read(*component, *it, ctx);
    } catch (const FieldError& e) {
      throw LoadError(ctx.where() + ": " + e.what());
    }
  }
  ctx.field.clear();
  // Attached only once all fields have been read, so a component that fails to load never joins
  // the object.
  engine_.attachComponent(object, std::move(component));
}

}  // namespace platform
