#pragma once
// Links open in the system's browser.

#include "platform/media/services.h"

namespace platform {
class Log;
}

namespace app {

class SdlServices : public platform::Services {
 public:
  explicit SdlServices(platform::Log& log) : log_(log) {}
  void openUrl(const std::string& url) override;

 private:
  platform::Log& log_;
};

}  // namespace app
