/*
 * Hands out one function-local static, constructed on the first call.
 */
#include "shell/game_manager.h"

GameManager& GameManager::Instance() {
  static GameManager record;
  return record;
}
