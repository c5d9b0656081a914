"""The stages in play order, the one list of them: the build list, each
stage's scene file and the pause menu it carries follow it, and the game's
tests that go through every stage read the build list written from it.

A new stage is one line here, a script of its own beside this one that calls
play_scene() with its name, and a folder src/stages/<name>/ (CMake registers
its components from the folder)."""
from collections import namedtuple

# The build list opens with the splash and the home menu; the stages follow.
FIRST_STAGE_INDEX = 2

# Which pause menu a stage carries: "panel" (the pause panel) or "fan" (the
# fan of buttons out of the pause button). The fan keeps more of the stage in
# sight: it goes to the stages with the most dragging.
PAUSE_MENUS = ("panel", "fan")

# name: the stage's script, scene file and source folder; title: the name the
# build list knows it by; index: its place in the build list.
Stage = namedtuple("Stage", "name title index pause_menu scene_file")

_PLAY_ORDER = [
    ("matching", "panel"),
    ("bath", "fan"),
    ("dressup", "panel"),
    ("mixing", "fan"),
    ("baking", "panel"),
    ("creaming", "fan"),
    ("decoration", "fan"),
    ("gift", "panel"),
]

STAGES = [Stage(name, name.capitalize(), FIRST_STAGE_INDEX + k, menu, "scenes/%s.json" % name)
          for k, (name, menu) in enumerate(_PLAY_ORDER)]

for _stage in STAGES:
    if _stage.pause_menu not in PAUSE_MENUS:
        raise ValueError("stage %r: the pause menu is %r, not one of %s" % (_stage.name, _stage.pause_menu, PAUSE_MENUS))


def stage(name):
    """The stage of that name; a script whose stage is not listed here stops."""
    for s in STAGES:
        if s.name == name:
            return s
    raise KeyError("%r is not in the list of stages (tools/scenes/stages.py)" % name)
