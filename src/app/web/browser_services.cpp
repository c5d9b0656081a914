#include "app/web/browser_services.h"

#include <emscripten/emscripten.h>

#include "platform/log.h"

namespace app {

namespace {
// 1 when the tab opened; 0 when the browser refused it (a pop-up blocker
// that no longer counts the gate's touch as the player's).
EM_JS(int, openInNewTab, (const char* url), {
  const tab = window.open(UTF8ToString(url), '_blank');
  if (!tab) return 0;
  tab.opener = null;
  return 1;
});
}  // namespace

void BrowserServices::openUrl(const std::string& url) {
  if (!openInNewTab(url.c_str())) log_.error("the browser did not open a tab for the link " + url);
}

}  // namespace app
