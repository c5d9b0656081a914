#pragma once
// Links in a browser: each opens in a new tab, so the game keeps its place.
// The grown-up gate in front of every link has been passed by then; the new
// tab gets no handle back on the game's page.

#include "platform/media/services.h"

namespace platform {
class Log;
}

namespace app {

class BrowserServices : public platform::Services {
 public:
  explicit BrowserServices(platform::Log& log) : log_(log) {}
  void openUrl(const std::string& url) override;

 private:
  platform::Log& log_;
};

}  // namespace app
