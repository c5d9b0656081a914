#!/usr/bin/env python3
"""Writes the shell's scene files: the shared camera and feedback objects, the
splash, the home menu with its dialogs and loading bar, and the stand-in stage
scenes, plus the build list. Run it after changing a layout here; the JSON it
writes is what the game loads (python is not needed to build or play)."""
import json, os
A = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
os.makedirs(A + "/scenes/shared", exist_ok=True)

def obj(name, pos=None, comps=None, children=None, **kw):
    o = {"name": name}
    if pos is not None: o["position"] = pos
    o.update(kw)
    if comps: o["components"] = comps
    if children: o["children"] = children
    return o

def sprite(name, order=0, **kw):
    c = {"type": "SpriteRenderer", "sprite": name, "sortingOrder": order}
    c.update(kw); return c

def audio(clip, **kw):
    c = {"type": "AudioSource", "clip": clip}
    c.update(kw); return c

def button(target, up, down=None, art=None, **kw):
    c = {"type": "PivraButton", "targetObject": target, "ActionUp": up,
         "buttonDownSound": "button_down", "buttonPressedSound": "button_pressed"}
    if art:  # an icon button keeps its own picture; the grow shows the press
        short = art.split("/")[-1]
        c.update({"buttonDownSprite": short, "buttonUpSprite": short, "buttonPressedSprite": short})
    if down: c["ActionDown"] = down
    c.update(kw); return c

def write(path, doc):
    with open(A + "/" + path, "w") as f:
        json.dump(doc, f, indent=2); f.write("\n")

camera = obj("Main Camera", [0, 0, -10], [{"type": "Camera", "background": "#fde9f2"}], tag="MainCamera")
write("scenes/shared/camera.json", {"objects": [camera]})

# Everything the feedback set plays, in every scene whose code calls it.
clicks = [("click-%d" % k, "click_a%02d" % k) for k in range(1, 12)] + [("Click-12", "click_a12")] + \
         [("click_%d" % k, "click_b%d" % k) for k in range(1, 7)]
praise = [("Amazing", "amazing"), ("Amazing you did it", "amazing_you_did_it"), ("Fantastic", "fantastic"),
          ("Great job", "great_job"), ("Nice work", "nice_work"), ("Very good", "very_good"),
          ("Outstanding", "outstanding"), ("Splendid", "splendid")]
warm = ["#ff6fa8", "#ffd23f", "#5bd1a3", "#63b7ff", "#b28dff", "#ff9f45"]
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

# What every play scene shares: the camera, the tune and the feedback objects.
write("scenes/shared/play_scene.json", {
    "objects": [obj("BGS", comps=[audio("bgs_party", loop=True, playOnAwake=True)])],
    "include": ["scenes/shared/camera.json", "scenes/shared/feedback.json"]})

stages = ["matching", "bath", "dressup", "mixing", "baking", "creaming", "decoration", "gift"]
for i, s in enumerate(stages):
    write("scenes/%s.json" % s, {
        "name": s,
        "objects": [
            obj("Background", [0, 0, 5], [sprite("backgrounds/" + s, -100)]),
            obj("Guest", [-5.6, -1.6, 1], [sprite("character/character_wave", 10),
                 {"type": "Toggle_Sprite", "spritesToToggle": ["character/character_wave", "character/character_happy"],
                  "onOffAfterTime": 0.8}], scale=0.75),
            obj("Stage", comps=[{"type": "PlayingScene"}, {"type": "PlaceholderStage"}]),
            obj("Next", [7.3, -3.7, -1], [sprite("ui/next", 300), button("Stage", "nextStage", art="ui/next")], scale=0.85),
        ],
        "include": ["scenes/shared/play_scene.json"]})

build = {"scenes": [{"file": "scenes/splash.json", "name": "Splash"},
                    {"file": "scenes/home.json", "name": "Scene1"}] +
                   [{"file": "scenes/%s.json" % s, "name": s.capitalize()} for s in stages]}
write("build.json", build)

def ease(name):
    names = ["InQuad","OutQuad","InOutQuad","InCubic","OutCubic","InOutCubic","InQuart","OutQuart","InOutQuart",
             "InQuint","OutQuint","InOutQuint","InSine","OutSine","InOutSine","InExpo","OutExpo","InOutExpo","InCirc",
             "OutCirc","InOutCirc","Linear","spring","InBounce","OutBounce","InOutBounce","InBack","OutBack",
             "InOutBack","InElastic","OutElastic","InOutElastic","punch"]
    return names.index(name)

def bob(dx, dy, t, delay=0.0):
    return {"type": "ZwirlMoveHelperSplash", "toTransform": 0, "EndPoint": [dx, dy, 0], "time": t,
            "delay": delay, "EaseType": ease("InOutSine"), "loopType": 2}
def sway(deg, t, delay=0.0):
    return {"type": "ZwirlRotateHelperSplash", "toTransform": 0, "EndingRotation": [0, 0, deg], "time": t,
            "delay": delay, "EaseType": ease("InOutSine"), "loopType": 2}
def pulse(s, t, delay=0.0):
    return {"type": "ZwirlScaleHelperSplash", "toTransform": 0, "EndPoint": [s, s, 1], "time": t,
            "delay": delay, "EaseType": ease("InOutSine"), "loopType": 2}

def balloon(name, color, x, y, t, delay, scale=0.9):
    return obj(name, [x, y, 2], [sprite("splash/balloon_" + color, 5), bob(x, y + 0.5, t, delay), sway(6, t * 1.3, delay)],
               scale=scale)

splash = {"name": "splash", "objects": [
    obj("Background", [0, 0, 5], [sprite("backgrounds/splash", -100)]),
    balloon("Balloon Red", "red", -6.8, -1.6, 1.8, 0.0),
    balloon("Balloon Blue", "blue", 6.7, -0.8, 2.1, 0.3),
    balloon("Balloon Yellow", "yellow", -4.6, 1.6, 2.4, 0.6, 0.7),
    obj("Star", [5.4, 3.0, 1], [sprite("splash/star_big", 6), sway(14, 1.2), pulse(0.78, 0.9)], scale=0.7),
    obj("Title", [0, 0.4, 0], [sprite("splash/title", 20),
        {"type": "ZwirlMoveHelperSplash", "toTransform": 1, "EndPoint": [0, 9, 0], "time": 1.1,
         "EaseType": ease("OutBounce"), "loopType": 0},
        {"type": "ZwirlScaleHelperSplash", "toTransform": 0, "EndPoint": [1.05, 1.05, 1], "time": 0.8,
         "delay": 1.1, "EaseType": ease("InOutSine"), "loopType": 2},
        {"type": "Toggle_Sprite", "spritesToToggle": ["splash/title", "splash/title_blink"], "onOffAfterTime": 0.45}]),
    obj("Splash", comps=[{"type": "SceneSwitch", "time": 3}, {"type": "AdsIds"},
                         audio("splash_jingle", playOnAwake=True)]),
], "include": ["scenes/shared/camera.json"]}
write("scenes/splash.json", splash)

def icon(name, art, x, y, action, scale=0.8, z=0, order=100, target="Menu"):
    return obj(name, [x, y, z], [sprite(art, order), button(target, action, art=art)], scale=scale)

def dim(order):
    # A soft shade over the menu that also catches presses meant for it.
    return obj("Shade", [0, 0, 0.5], [sprite("ui/dialog_panel", order, color="#3a2147a0"),
                                      {"type": "BoxCollider", "size": [8, 5, 0.1]}], scale=4)

def dialog(name, words, buttons):
    return obj(name, [0, 0, -2], active=False, children=[
        dim(200),
        obj("Panel", [0, 0, 0.2], [sprite("ui/dialog_panel", 201)]),
        obj("Words", [0, 1.35, 0], [{"type": "TextLabel", "text": words, "size": 0.62, "color": "#8a3f72",
                                     "sortingOrder": 205}]),
    ] + buttons)

stars = [obj("Star %d" % (k + 1), [-1.6 + 0.8 * k, 0.25, 0], [sprite("ui/star", 203)], scale=1.15) for k in range(5)]
rate_dialog = dialog("Rate Dialog", "Do you like the party?", stars + [
    icon("Rate", "ui/rate", -1.2, -1.35, "GoingToStore", 0.85, -0.5, 210),
    icon("Later", "ui/no", 1.2, -1.35, "HideAllPanel", 0.75, -0.5, 210),
    icon("Close", "ui/close", 3.55, 2.05, "HideAllPanel", 0.6, -0.5, 210)])
exit_dialog = dialog("Exit Dialog", "Leave the party?", [
    icon("Yes", "ui/yes", -1.3, -0.9, "ExitApplication", 0.9, -0.5, 210),
    icon("No", "ui/no", 1.3, -0.9, "HideAllPanel", 0.9, -0.5, 210)])

loading = obj("Loading", [0, 0, -5], [{"type": "loading_screen", "bar": "Loading/Bar", "ad_call": "Ad Call"}], children=[
    obj("Cover", [0, 0, 0.5], [sprite("backgrounds/splash", 500), {"type": "BoxCollider", "size": [24, 14, 0.1]}]),
    obj("Title", [0, 0.9, 0], [sprite("splash/title", 501), pulse(0.75, 0.6)], scale=0.7),
    obj("Bar Back", [-3, -2.6, 0], [sprite("ui/loading_bar_back", 502)]),
    obj("Bar", [-3, -2.6, -0.1], [{"type": "UIImage", "sprite": "ui/loading_bar_fill", "fillAmount": 0,
                                   "sortingOrder": 503}]),
])

home = {"name": "home", "objects": [
    obj("Background", [0, 0, 5], [sprite("backgrounds/home", -100)]),
    obj("Title", [1.9, 2.75, 1], [sprite("splash/title", 10), pulse(0.6, 1.1)], scale=0.57),
    obj("Friend", [-5.3, -4.3, 1], [sprite("character/character_happy", 20),
        {"type": "Toggle_Sprite", "spritesToToggle": ["character/character_happy", "character/character_wave"],
         "onOffRandomly": True, "minRange": 1.2, "maxRange": 2.4}], scale=0.95),
    balloon("Balloon Blue", "blue", 7.2, -1.4, 2.0, 0.2, 0.7),
    icon("Play", "ui/play", 1.9, -1.35, "playgame", 0.95, 0, 110),
    # The menu itself picks the sound button's picture: the button changes none.
    obj("Sound", [7.7, 4.1, 0], [sprite("ui/sound_on", 100), button("Menu", "Disable_Sound", buttonDownSprite="",
        buttonUpSprite="", buttonPressedSprite="")], scale=0.72),
    icon("Rate Button", "ui/rate", 6.1, 4.1, "RateUsShow", 0.72),
    icon("More Games", "ui/more_games", 4.5, 4.1, "MoreGames", 0.72),
    icon("Privacy", "ui/privacy", -7.7, 4.1, "PrivacyPolicy", 0.72),
    icon("Quit", "ui/close", -6.1, 4.1, "ExitPanelShow", 0.72),
    obj("Menu", comps=[{"type": "MainMenuButton", "ExistPanel": "Exit Dialog", "RateUs": "Rate Dialog",
                        "soundBtn": "Sound", "soundOn": "ui/sound_on", "soundOff": "ui/sound_off",
                        "Buttons": ["Play", "Sound", "Rate Button", "More Games", "Privacy", "Quit"]},
                       {"type": "AdsIds"}, {"type": "Links_Fun", "currentAccount": "Vantiq"}]),
    rate_dialog, exit_dialog, loading,
    obj("Ad Call", active=False),
    obj("BGS", comps=[audio("bgs_party", loop=True, playOnAwake=True, volume=0.5)]),
], "include": ["scenes/shared/camera.json"]}
write("scenes/home.json", home)
print("scenes written")
