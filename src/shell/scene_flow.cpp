/*
 * Moves play from scene to scene and does the small jobs around a change, such as restoring the
 * stored sound choice, resetting counters or keeping an object alive. Going on means the current
 * scene index plus one, so the build order is the play order; the splash goes to the fixed index 1
 * instead.
 */
#include "shell/scene_flow.h"

#include "platform/engine.h"
#include "platform/media/audio_source.h"
#include "platform/media/audio_system.h"
#include "shell/game_manager.h"
#include "shell/links.h"
#include "shell/settings_keys.h"

using platform::Engine;
using platform::SceneObject;

void loadNextScene(Engine& engine) { engine.loadScene(engine.sceneIndex() + 1); }

void SceneSwitch::created() {
  platform::SettingsStore& settings = engine().settings();
  // The default is stored before the read below, so a missing key ends in full volume while a
  // stored 0 stays 0.
  if (!settings.has(settings_keys::kSounds)) settings.set(settings_keys::kSounds, 1);
  platform::AudioSystem::of(engine()).setGlobalVolume(settings.get(settings_keys::kSounds) == 0 ? 0.0f : 1.0f);
}

void SceneSwitch::start() { invoke("Switch", static_cast<float>(time)); }

void SceneSwitch::Switch() { engine().loadScene(1); }

void Main::Next() { loadNextScene(engine()); }

void Main::P() { openLink(engine(), links::documentLink(engine()), links::kDocument); }

void PlayingScene::start() {
  GameManager::Instance().Count = 0;
  GameManager::Instance().PlayScene = 0;
  engine().require("BGS").getComponent<platform::AudioSource>().volume = 0.3f;
}

void PlayingScene::next() { loadNextScene(engine()); }

// A scene load keeps whole trees only: on an object below a root, the root
// is marked, so the object survives with the tree it hangs in.
void dont::start() {
  SceneObject* root = &object();
  while (root->parent()) root = root->parent();
  root->setSurviveSceneLoad(true);
}

// The method is named by text here, so a rename of _delay has to change this string too.
void HidePanel::PanelOff() { invoke("_delay", 0.2f); }

void HidePanel::_delay() { object().setActive(false); }

void finalscene::Fin() { engine().destroy(engine().require("bg")); }
