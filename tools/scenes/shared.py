#!/usr/bin/env python3
"""The files every scene includes: the camera, the feedback objects, the
stage hint and what every play scene shares."""
from scene_kit import obj, sprite, audio, button, write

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

# The nudge: a hand over the stage (below the pause menus and the grown-up
# gate), hidden until a stage points at something.
hint = obj("Hint", [0, 0, -8], [{"type": "StageHint", "hand": "Hint/Hand", "idleSeconds": 6}], children=[
    obj("Hand", [0, 0, 0], [sprite("ui/hint_hand", 550)], active=False)])
write("scenes/shared/hint.json", {"objects": [hint]})

# What every play scene shares: the camera, the tune, the hint and the feedback objects.
write("scenes/shared/play_scene.json", {
    "objects": [obj("BGS", comps=[audio("bgs_party", loop=True, playOnAwake=True)])],
    "include": ["scenes/shared/camera.json", "scenes/shared/feedback.json", "scenes/shared/hint.json"]})


# ---- Leaving a stage and leaving the game: the pause menus and the grown-up
# gate. Both pause buttons stand in the top-left corner that every stage keeps
# free (x < -6.4, y > 2.9).

PAUSE_CORNER = [-7.6, 3.95, -4]


def shade(order):
    # A soft dim over the whole screen (20:9 and 4:3 too) that takes every
    # press meant for what lies behind it.
    return obj("Shade", [0, 0, 0.5], [sprite("ui/dialog_panel", order, color="#3a2147a0"),
                                      {"type": "BoxCollider", "size": [8, 5, 0.1]}], scale=3.5)


def panel_button(name, art, x, y, action, scale, target="Pause Panel", order=602, **kw):
    return obj(name, [x, y, -0.1], [sprite(art, order), button(target, action, art=art)], scale=scale, **kw)


def grown_up_gate():
    """A product and a keypad in front of every link that leaves the game; a
    calm picture in their place while three wrong answers keep it shut."""
    gate = "Grown-up Gate"
    card = gate + "/Gate Panel/Card"
    keypad = card + "/Keypad"
    digit = {"type": "TextLabel", "text": "", "size": 0.95, "color": "#5b3b55", "sortingOrder": 705}
    keys = []
    for k, d in enumerate([1, 2, 3, 4, 5, 6, 7, 8, 9, 0]):
        x, y = -3.4 + 1.7 * (k % 5), -0.2 - 1.65 * (k // 5)
        keys.append(obj("Key %d" % d, [x, y, -0.1], [
            sprite("ui/gate_key", 704),
            # "111" typed fast is three ones.
            button(gate, "Key", art="ui/gate_key", itemNumber=d if d else 10, takesEveryTap=True)], children=[
            obj("Digit", [0, 0.02, 0], [dict(digit, text=str(d), size=0.85)])]))
    # One slot for each digit of the answer, clear of the badge on the left
    # and the close button above.
    slots = [obj("Slot %d" % (k + 1), [1.6 + 1.05 * k, 1.89, -0.1], [sprite("ui/gate_slot", 703)], scale=0.9,
                 children=[obj("Digit", [0, 0.05, 0], [dict(digit)])]) for k in range(3)]
    return obj(gate, [0, 0, -7], [{"type": "GrownUpGate", "panel": gate + "/Gate Panel", "card": card,
                                   "keypad": keypad, "waitPicture": card + "/Wait",
                                   "question": keypad + "/Question",
                                   "slots": [keypad + "/Slot %d/Digit" % (k + 1) for k in range(3)],
                                   "openSound": "dialog_open", "wrongSound": "wrong", "shutSeconds": 30}],
               children=[
        obj("Gate Panel", active=False, children=[
            shade(700),
            obj("Card", [0, 0, -0.2], [sprite("ui/gate_panel", 701)], scale=0.95, children=[
                panel_button("Close", "ui/close", 4.7, 3.0, "Close", 0.9, target=gate, order=704),
                obj("Keypad", children=[
                    obj("Question", [-0.9, 1.89, -0.1], [dict(digit, text="23 \u00d7 7 =", size=1.1)])] +
                    slots + keys),
                obj("Wait", [0, -0.4, -0.1], [sprite("ui/gate_wait", 703)], active=False)])])])


write("scenes/shared/grown_up_gate.json", {"objects": [grown_up_gate()]})

# The pause panel: the pause button shows it; resume in the middle, the ways
# out below it, and the grown-ups' row (sound, rate, more games) at the bottom.
panel_buttons = ["Resume", "Close", "Home", "Back", "Restart", "Sound On", "Sound Off", "Rate", "More Games"]
pause_panel = obj("Pause Panel", [0, 0, -6], [
    {"type": "Paused_Menu", "Buttons": ["Pause Panel/Card/" + b for b in panel_buttons],
     "soundOn": "Pause Panel/Card/Sound On", "soundOff": "Pause Panel/Card/Sound Off", "card": "Pause Panel/Card"},
    audio("dialog_open", playOnAwake=True)], active=False, children=[
    shade(600),
    obj("Card", [0, -0.2, -0.1], [sprite("ui/pause_panel", 601)], scale=0.9, children=[
        panel_button("Resume", "ui/play", 0, 1.6, "PanelOff", 0.55),
        panel_button("Close", "ui/close", 4.15, 2.85, "PanelOff", 0.95),
        panel_button("Home", "ui/home", -2.3, -0.4, "Home_Fun", 1.1),
        panel_button("Back", "ui/back", 0, -0.4, "Back_Fun", 1.1),
        panel_button("Restart", "ui/restart", 2.3, -0.4, "Restart_Fun", 1.1),
        # The switch shows the sound as it is: the speaker with waves while it plays.
        panel_button("Sound Off", "ui/sound_on", -2.0, -2.3, "Disable_sounds", 0.95),
        panel_button("Sound On", "ui/sound_off", -2.0, -2.3, "enable_sounds", 0.95, active=False),
        panel_button("Rate", "ui/rate", 0, -2.3, "GoingToStore", 0.95),
        panel_button("More Games", "ui/more_games", 2.0, -2.3, "More_Page", 0.95)])])
# The grown-ups' pause controls stay out of the party photo (its tag).
LEFT_OUT_OF_PHOTOS = "LeftOutOfPhotos"
pause_button = obj("Pause Button", PAUSE_CORNER, [
    sprite("ui/pause", 580), button("Pause Button", "Show", art="ui/pause"),
    {"type": "ShowHide", "target": "Pause Panel"}, {"type": "PauseBackKey", "panel": "Pause Panel"}],
    tag=LEFT_OUT_OF_PHOTOS)
write("scenes/shared/pause_panel.json", {"objects": [pause_button, pause_panel],
                                         "include": ["scenes/shared/grown_up_gate.json"]})


# The fan: five buttons slide out of the pause button and back in. The pause
# button is scaled by two so that the fan's steps keep a finger's width
# between its buttons; the pictures under it are scaled back down.
def fan_button(name, art, sound="button_pressed", pos=None, **kw):
    return obj(name, pos or [0, 0, -0.05], [
        sprite(art, 584), {"type": "BoxCollider", "size": [1.6, 1.6, 0.2], "enabled": False},
        {"type": "Pause_Menu_Get_Name"}, {"type": "TouchAnswer", "sound": sound}], scale=0.43, **kw)


pause_fan = obj("PauseBtn", PAUSE_CORNER, [
    {"type": "BoxCollider", "size": [0.8, 0.8, 0.1]}, {"type": "Pause_Menu_Get_Name"},
    {"type": "Pause_Menu_New", "Right": False}, {"type": "PauseBackKey"},
    {"type": "TouchAnswer", "sound": "dialog_open", "squash": 0}], scale=[2, 2, 1], tag=LEFT_OUT_OF_PHOTOS, children=[
    obj("Pause Face", [0, 0, -0.1], [sprite("ui/pause", 586)], scale=0.43),
    fan_button("restart", "ui/restart"),
    fan_button("back", "ui/back"),
    fan_button("rate", "ui/rate"),
    fan_button("close", "ui/close", sound="dialog_close"),
    fan_button("home", "ui/home"),
    # The publisher's page pops up beside "rate" while the fan is open.
    fan_button("fb", "ui/social", pos=[0.86, -2.31, -0.05], active=False)])
write("scenes/shared/pause_fan.json", {"objects": [
    pause_fan, obj("Pause Links", comps=[{"type": "Links_Fun", "currentAccount": "Vantiq"}])],
    "include": ["scenes/shared/grown_up_gate.json"]})
