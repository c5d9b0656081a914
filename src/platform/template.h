#pragma once
// A template: a scene-file object that is not part of the scene but is copied
// into it at run time, children and components included.

#include <map>
#include <memory>
#include <string>

#include "platform/fields.h"

namespace platform {

// The templates of one scene file, shared by every Template taken from it.
struct TemplateLibrary {
  std::string file;
  std::map<std::string, Json, std::less<>> sources;
};

struct Template {
  std::string name;
  std::shared_ptr<const TemplateLibrary> library;

  explicit operator bool() const { return library && library->sources.count(name) > 0; }
  const Json& source() const { return library->sources.find(name)->second; }
};

template <>
struct FieldCodec<Template> {
  static void read(const Json& j, Template& v, LoadContext& ctx);
  static Json write(const Template& v) { return v ? Json(v.name) : Json(nullptr); }
};

}  // namespace platform
