#pragma once
// The seam to the phone's own services: opening a page in its browser or
// store. The front end implements it; a run without one only logs the link.
// Links reach it only after Application has checked them.

#include <string>

namespace platform {

class Services {
 public:
  virtual ~Services() = default;
  // An http or https address, already checked.
  virtual void openUrl(const std::string& url) = 0;
};

}  // namespace platform
