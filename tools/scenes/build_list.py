#!/usr/bin/env python3
"""The build list: the splash, the home menu ("Scene1") and the stages in play order."""
from scene_kit import write
from stages import FIRST_STAGE_INDEX, STAGES

OPENING = [{"file": "scenes/splash.json", "name": "Splash"}, {"file": "scenes/home.json", "name": "Scene1"}]
assert len(OPENING) == FIRST_STAGE_INDEX, "the stages' places in the build list follow the opening scenes"

write("build.json", {"scenes": OPENING + [{"file": s.scene_file, "name": s.title} for s in STAGES]})
