/*
 * Adds a one-word script command that judges success by the album's count. The count is read
 * before the photo and again once writing has finished; an unchanged count, or no album at all,
 * logs an error and marks the run failed.
 */
#include "app/runner/photo_command.h"

#include "platform/engine.h"
#include "platform/photo_album.h"
#include "shell/party_photo.h"

namespace app {

void addPhotoCommand(ScriptCommands& commands) {
  ScriptCommand photo;
  photo.check = [](const ScriptLine& line) -> std::string {
    return line.words.size() == 1 ? "" : "photo takes nothing after it";
  };
  photo.start = [](const ScriptLine& line, ScriptContext&) {
    return instant([text = line.text](ScriptContext& ctx) {
      platform::PhotoAlbum* album = platform::PhotoAlbum::find(ctx.engine);
      const long long before = album ? album->written() : 0;
      party::takePartyPhoto(ctx.engine);
      // Pending writes must end before the count is compared.
      if (album) album->finishWriting();
      if (!album || album->written() == before) {
        ctx.engine.log().error("expect failed: " + text + ": no photo was kept");
        ctx.failed = true;
      }
    });
  };
  commands.add("photo", std::move(photo));
}

}  // namespace app
