"""A stage whose play is still to come: its background, the guest, and a
"Next" that slides in at once."""
from scene_kit import obj, sprite, button, play_scene


def write_standin(name):
    play_scene(name, [
        obj("Background", [0, 0, 5], [sprite("backgrounds/" + name, -100)]),
        obj("Guest", [-5.6, -1.6, 1], [sprite("character/character_wave", 10),
             {"type": "Toggle_Sprite", "spritesToToggle": ["character/character_wave", "character/character_happy"],
              "onOffAfterTime": 0.8}], scale=0.75),
        obj("Stage", comps=[{"type": "PlayingScene"}, {"type": "PlaceholderStage"}]),
        obj("Next", [7.3, -3.7, -1], [sprite("ui/next", 300), button("Stage", "nextStage", art="ui/next")],
            scale=0.85),
    ])
