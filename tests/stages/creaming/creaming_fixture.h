/*
 * Builds a creaming stage in memory and loads it, so each test starts from the same scene after
 * one frame. The constructor first fills the file table with pictures and sounds, then assembles
 * the scene as JSON text, using loops for the objects that repeat, and loads the result. Tests
 * drive the controller by message and judge the outcome by looking objects up or by counting
 * entries in the audio event log. Object names are mostly literals in the JSON but constants in
 * the lookups, so a renamed object must be changed in both.
 */
#pragma once
// A small creaming stage: the controller with two choices of each kind (and
// the spare element 0), the plate with its layers (a piped one for each cone)
// and three piping spots, the tools, the icons and panels, "Next", and the
// feedback objects the stage plays. Pictures are plain squares named after
// what they stand for.

#include <gtest/gtest.h>

#include <string>

#include "feedback/zentiko.h"
#include "platform/media/audio_system.h"
#include "platform/sprites/sprite_renderer.h"
#include "stages/creaming/creaming_names.h"
#include "stages/creaming/creaming_script.h"
#include "support/game_fixture.h"

namespace creaming_test {

using namespace platform;
namespace names = creaming::names;

// Everything happens in the constructor, so declaring a CreamingGame is enough to have a running
// stage.
struct CreamingGame : testing_support::GameFixture {
  CreamingGame() {
    // Each name here is used in the scene text below as "t/" plus the name; a picture added there
    // needs an entry here too.
    for (const char* picture : {"plate", "cream", "outline", "layer1", "layer2", "cone1", "cone2", "necklace1",
                                "necklace2", "fruit1", "fruit2", "icon", "spot"})
      files[std::string("art/t/") + picture + ".svg"] = testing_support::squareSvg();
    // At 10 units against the 6-unit height of the list's window, 4 units are left to scroll.
    files["art/t/strip.svg"] = testing_support::squareSvg(1000);  // 10 units: the list scrolls in its window
    files["sounds/tick.wav"] = testing_support::tinyWav();
    // The raw strings need the `json` delimiter because names such as "cake (1)" contain a bracket
    // followed by a quote, which would end a plain raw string. The spoon's trigger box is centred
    // at depth 50, the same depth as "Upperlayer" with its piping spots, so the two meet there
    // although the spoon itself is drawn at depth 0. In each picture list, elements 1 and 2 are
    // the two choices.
    std::string s = R"json({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      {"name": "Stage", "components": [{"type": "creamingScript",
        "Layers": ["t/layer1", "t/layer1", "t/layer2"], "Connes": ["t/cone1", "t/cone1", "t/cone2"],
        "Paneels": ["P/List/Cones", "P/List/Necklaces", "P/List/Fruits"],
        "Necklaseeesss": ["t/necklace1", "t/necklace1", "t/necklace2"], "FruitPrefab": "Fruit",
        "phall": ["t/fruit1", "t/fruit1", "t/fruit2"], "Setscene": ["Icon1", "Icon2", "Icon3"]}]},
      {"name": "cake-plate", "position": [9, -1.06, 0], "components": [{"type": "SpriteRenderer", "sprite": "t/plate"}],
       "children": [
        {"name": "cake (1)", "components": [{"type": "SpriteRenderer", "sprite": "t/cream", "sortingOrder": 3,
          "maskInteraction": "VisibleInsideMask"}]},
        {"name": "Outline", "components": [{"type": "SpriteRenderer", "sprite": "t/outline", "enabled": false}]},
        {"name": "UpLayer", "children": [
          {"name": "Piped1", "components": [{"type": "SpriteRenderer", "sprite": null, "sortingOrder": 5,
            "maskInteraction": "VisibleInsideMask"}]},
          {"name": "Piped2", "components": [{"type": "SpriteRenderer", "sprite": null, "sortingOrder": 6,
            "maskInteraction": "VisibleInsideMask"}]}]},
        {"name": "Layer1", "components": [{"type": "SpriteRenderer", "sprite": "t/necklace1", "enabled": false}]},
        {"name": "Upperlayer", "position": [0, 0, 50], "children": [)json";
    // Places the spots at x -1, 0 and 1. With boxes 0.5 wide, half a unit stays free between
    // neighbours, so one can be reached without touching the next. Collider and mask both start
    // disabled. The comma goes before every spot but the first, to keep the list valid JSON.
    for (int k = 0; k < 3; ++k)
      s += std::string(k ? "," : "") + R"({"name": "Spot", "tag": "Tag2", "position": [)" + std::to_string(k - 1) +
           R"(, 1, 0], "components": [{"type": "BoxCollider", "size": [0.5, 0.5, 1], "enabled": false},
           {"type": "SpriteMask", "sprite": "t/spot", "enabled": false}]})";
    s += R"json(]}]},
      {"name": "cream-bowl", "position": [-9, -0.83, 0]},
      {"name": "Spoon1", "position": [-9, 0.07, 0], "components": [{"type": "creamColl"},
        {"type": "BoxCollider", "size": [1, 1, 1], "center": [0, 0, 50], "isTrigger": true}]},
      {"name": "AB"},
      {"name": "shave-cream_M1OjT9Nd", "components": [{"type": "AudioSource", "clip": "tick"}]},
      {"name": "face-1-piping", "position": [2.53, -1.44, 0],
       "components": [{"type": "SpriteRenderer", "sprite": "t/cone1"}]},
      {"name": "Icon1", "active": false, "components": [{"type": "TweenPreset", "id": "1", "kind": "PunchScale",
        "values": [0.2, 0.2, 0], "duration": 0.8}]},
      {"name": "Icon2", "active": false},
      {"name": "Icon3", "active": false},
      {"name": "P", "position": [-5, 0, 0], "components": [{"type": "ScrollView", "content": "P/List",
        "viewportSize": [2, 6], "horizontal": false}], "children": [{"name": "List", "children": [
          {"name": "Cones", "active": false, "components": [{"type": "SpriteRenderer", "sprite": "t/strip"}]},
          {"name": "Necklaces", "active": false, "components": [{"type": "SpriteRenderer", "sprite": "t/strip"}]},
          {"name": "Fruits", "active": false, "components": [{"type": "SpriteRenderer", "sprite": "t/strip"}]}]}]},
      {"name": "Next", "position": [5.6, -9, 0]},
      {"name": "Hit_03", "components": [{"type": "ParticleSystem", "playOnAwake": false}]},
      {"name": "Amazing", "components": [{"type": "AudioSource", "clip": "tick"}]},
      {"name": "particles_3", "components": [{"type": "AudioSource", "clip": "tick"}]},
      {"name": "last_2 (1)", "components": [{"type": "ParticleSystem", "playOnAwake": false}]})json";
    // One sound object for each click name. The range 1 to 18 must match the one in clicks(), or
    // some plays would go uncounted. Each entry can begin with a comma because other objects come
    // before it.
    for (int k = 1; k <= 18; ++k)
      s += std::string(R"(, {"name": ")") + zentiko_namespace::zentiko::clickName(k) +
           R"(", "components": [{"type": "AudioSource", "clip": "tick"}]})";
    // "Fruit" is a template, not an object of the scene; the controller's FruitPrefab field refers
    // to it by this name.
    s += R"(], "templates": [{"name": "Fruit", "position": [0, 8, 0],
      "components": [{"type": "SpriteRenderer", "sprite": "t/fruit1", "sortingOrder": 11}]}]})";
    // gtest's ASSERT macros return from the function and can't be used in a constructor, so a
    // failed load is reported with its error text and construction carries on.
    EXPECT_TRUE(load(s)) << lastError();
    frames(1);
  }

  SceneObject& at(const std::string& name) { return engine.require(name); }
  // Finds an object by its path, including one that is switched off, such as an icon not yet
  // shown. findPath gives null for an unknown path; throwing here names the path instead of
  // letting a test go on with a null pointer.
  SceneObject& path(const std::string& p) {
    SceneObject* o = engine.findPath(p);
    if (!o) throw LookupError("no object at " + p);
    return *o;
  }
  creamingScript& stage() { return at(names::kStage).getComponent<creamingScript>(); }
  // Calls a controller operation by its name with one number, as a scene button would, without
  // needing a tap.
  void send(const char* operation, int n) { engine.sendMessage(at(names::kStage), operation, n); }
  SpriteRenderer& renderer(const std::string& p) { return path(p).getComponent<SpriteRenderer>(); }
  // How often the feedback set's click sounds were played.
  int clicks() {
    // Adds up all eighteen names, so a test can ask whether a click was heard without knowing
    // which of the sounds was picked.
    int n = 0;
    for (int k = 1; k <= 18; ++k) n += plays(zentiko_namespace::zentiko::clickName(k));
    return n;
  }
  // How often a sound object was started.
  int plays(const std::string& object) {
    int n = 0;
    // The comparison adds 1 for each Play event of that object and 0 otherwise. The whole log is
    // read, so restarts count separately and a sound that has since stopped still counts; to
    // measure one step, take the difference of two calls.
    for (const auto& e : AudioSystem::of(engine).events()) n += e.object == object && e.kind == AudioEventKind::Play;
    return n;
  }
};

}  // namespace creaming_test
