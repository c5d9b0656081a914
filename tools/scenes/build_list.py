#!/usr/bin/env python3
"""The build list: the splash, the home menu ("Scene1") and the stages in play order."""
from scene_kit import write

STAGES = ["matching", "bath", "dressup", "mixing", "baking", "creaming", "decoration", "gift"]

write("build.json", {"scenes": [{"file": "scenes/splash.json", "name": "Splash"},
                                {"file": "scenes/home.json", "name": "Scene1"}] +
                               [{"file": "scenes/%s.json" % s, "name": s.capitalize()} for s in STAGES]})
