#!/usr/bin/env python3
"""The files every scene includes: the camera, the feedback objects, the
stage hint and what every play scene shares."""
from scene_kit import obj, sprite, audio, write

camera = obj("Main Camera", [0, 0, -10], [{"type": "Camera", "background": "#fde9f2"}], tag="MainCamera")
write("scenes/shared/camera.json", {"objects": [camera]})

# Everything the feedback set plays, in every scene whose code calls it.
clicks = [("click-%d" % k, "click_a%02d" % k) for k in range(1, 12)] + [("Click-12", "click_a12")] + \
         [("click_%d" % k, "click_b%d" % k) for k in range(1, 7)]
praise = [("Amazing", "amazing"), ("Amazing you did it", "amazing_you_did_it"), ("Fantastic", "fantastic"),
          ("Great job", "great_job"), ("Nice work", "nice_work"), ("Very good", "very_good"),
          ("Outstanding", "outstanding"), ("Splendid", "splendid")]
feedback = [obj("Feedback", children=
    [obj(n, comps=[audio(c, volume=0.8)]) for n, c in clicks] +
    [obj(n, comps=[audio(c)]) for n, c in praise] +
    [obj("particle_1", comps=[audio("sparkle", volume=0.7)]),
     obj("particles_3", comps=[audio("whoosh_sparkle", volume=0.7)]),
     obj("Hit_03", [0, 0, -1], [{"type": "ParticleSystem", "playOnAwake": False, "duration": 0.3,
          "bursts": [{"time": 0, "count": 14}], "lifetime": [0.4, 0.7], "speed": [3, 6], "spread": 360,
          "gravity": [0, -4], "startSize": [0.35, 0.55], "endSize": 0.05, "startColor": "#ffffff",
          "endColor": "#ffd23f00", "rotationSpeed": 220, "sprite": "ui/star", "maxParticles": 40,
          "sortingOrder": 400}]),
     obj("particles_set_1", [0, 6, -1], [{"type": "ParticleSystem", "playOnAwake": False, "duration": 1.5,
          "rate": 80, "lifetime": [2.2, 3.2], "speed": [1, 2.5], "direction": 270, "spread": 40,
          "gravity": [0, -2], "startSize": [0.18, 0.3], "endSize": [0.15, 0.25], "startColor": "#ff6fa8",
          "endColor": "#63b7ffcc", "rotationSpeed": 300, "sprite": "ui/confetti", "maxParticles": 300,
          "sortingOrder": 410, "emitterShape": "Box", "emitterSize": [18, 0.2]}]),
     obj("particles_set_2", [0, -5.5, -1], [{"type": "ParticleSystem", "playOnAwake": False, "duration": 1.0,
          "rate": 60, "lifetime": [1.2, 1.8], "speed": [4, 7], "direction": 90, "spread": 50,
          "gravity": [0, -5], "startSize": [0.3, 0.5], "endSize": 0.1, "startColor": "#fff6a8",
          "endColor": "#ff9f4500", "sprite": "ui/sparkle", "maxParticles": 200, "sortingOrder": 410,
          "emitterShape": "Box", "emitterSize": [12, 0.2]}]),
     obj("last_2 (1)", [0, 0, -1], [{"type": "ParticleSystem", "playOnAwake": False, "duration": 0.4,
          "bursts": [{"time": 0, "count": 36}, {"time": 0.2, "count": 24}], "lifetime": [0.8, 1.4],
          "speed": [4, 9], "spread": 360, "gravity": [0, -3], "startSize": [0.3, 0.6], "endSize": 0.05,
          "startColor": "#ffffff", "endColor": "#b28dff00", "rotationSpeed": 180, "sprite": "ui/sparkle",
          "maxParticles": 120, "sortingOrder": 420}]),
     obj("Sounds", children=[obj("cheer_%d" % k, comps=[audio("cheer_%d" % k)]) for k in range(1, 10)])])]
write("scenes/shared/feedback.json", {"objects": feedback})

# The nudge: a hand over everything, hidden until a stage points at something.
hint = obj("Hint", [0, 0, -8], [{"type": "StageHint", "hand": "Hint/Hand", "idleSeconds": 6}], children=[
    obj("Hand", [0, 0, 0], [sprite("ui/hint_hand", 900)], active=False)])
write("scenes/shared/hint.json", {"objects": [hint]})

# What every play scene shares: the camera, the tune, the hint and the feedback objects.
write("scenes/shared/play_scene.json", {
    "objects": [obj("BGS", comps=[audio("bgs_party", loop=True, playOnAwake=True)])],
    "include": ["scenes/shared/camera.json", "scenes/shared/feedback.json", "scenes/shared/hint.json"]})
