"""What every scene script shares: small builders for objects and their
components, the eases by number, the looping decorations, and writers for
scene files. Each scene has its own script beside this one; run
tools/make_scenes.sh to write them all. The JSON they write is what the
game loads (python is not needed to build or play)."""
import json
import os

from stages import stage

ASSETS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets"))

# What waits off screen for its turn waits this far out, on x or on y: the
# widest window the game is made for (32:9) shows x -17.8..17.8, the tallest
# (1:2) y -17.8..17.8, and nothing waiting may be seen or touched on either.
OFF_SCREEN = 20


def obj(name, pos=None, comps=None, children=None, **kw):
    o = {"name": name}
    if pos is not None:
        o["position"] = pos
    o.update(kw)
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def sprite(name, order=0, **kw):
    c = {"type": "SpriteRenderer", "sprite": name, "sortingOrder": order}
    c.update(kw)
    return c


def audio(clip, **kw):
    c = {"type": "AudioSource", "clip": clip}
    c.update(kw)
    return c


def box(size, center=None, trigger=False, **kw):
    c = {"type": "BoxCollider", "size": size}
    if center is not None:
        c["center"] = center
    if trigger:
        c["isTrigger"] = True
    c.update(kw)
    return c


# How every button shows a press: a tint from the very frame of the touch
# (icon buttons have one picture for all three looks) and a grow big and slow
# enough to see on a quick tap, which still sends its message within 0.2 s.
PRESS = {"targetScale": 1.18, "scaleTime": 0.08, "pressedWaitTime": 0.3, "pressedColor": "#d8cad6"}


def button(target, up, down=None, art=None, **kw):
    """A toolkit button sending `up` (and `down`) to the target object. An icon
    button names its own picture as its down, up and pressed sprites."""
    c = {"type": "PivraButton", "targetObject": target, "ActionUp": up,
         "buttonDownSound": "button_down", "buttonPressedSound": "button_pressed"}
    c.update(PRESS)
    if art:
        short = art.split("/")[-1]
        c.update({"buttonDownSprite": short, "buttonUpSprite": short, "buttonPressedSprite": short})
    if down:
        c["ActionDown"] = down
    c.update(kw)
    return c


EASES = ["InQuad", "OutQuad", "InOutQuad", "InCubic", "OutCubic", "InOutCubic", "InQuart", "OutQuart",
         "InOutQuart", "InQuint", "OutQuint", "InOutQuint", "InSine", "OutSine", "InOutSine", "InExpo",
         "OutExpo", "InOutExpo", "InCirc", "OutCirc", "InOutCirc", "Linear", "spring", "InBounce", "OutBounce",
         "InOutBounce", "InBack", "OutBack", "InOutBack", "InElastic", "OutElastic", "InOutElastic", "punch"]


def ease(name):
    """The number the splash decorations take for an ease."""
    return EASES.index(name)


def bob(dx, dy, t, delay=0.0):
    return {"type": "ZwirlMoveHelperSplash", "toTransform": 0, "EndPoint": [dx, dy, 0], "time": t,
            "delay": delay, "EaseType": ease("InOutSine"), "loopType": 2}


def sway(deg, t, delay=0.0):
    return {"type": "ZwirlRotateHelperSplash", "toTransform": 0, "EndingRotation": [0, 0, deg], "time": t,
            "delay": delay, "EaseType": ease("InOutSine"), "loopType": 2}


def pulse(s, t, delay=0.0):
    return {"type": "ZwirlScaleHelperSplash", "toTransform": 0, "EndPoint": [s, s, 1], "time": t,
            "delay": delay, "EaseType": ease("InOutSine"), "loopType": 2}


def write(path, doc):
    """Writes a JSON file below assets/."""
    full = os.path.join(ASSETS, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(doc, f, indent=2)
        f.write("\n")


def play_scene(name, objects, templates=None):
    """Writes assets/scenes/<name>.json: a stage with the camera, the tune,
    the feedback objects, the hint and the pause menu stages.py gives it.

    Every stage keeps the top-left corner (x < -6.4, y > 2.9 in the 16:9
    area) free: the pause button stands there."""
    s = stage(name)
    includes = ["scenes/shared/play_scene.json", "scenes/shared/pause_%s.json" % s.pause_menu]
    doc = {"name": name, "objects": objects}
    if templates:
        doc["templates"] = templates
    doc["include"] = includes
    write(s.scene_file, doc)


# The friend's answers: the word a stage says (kit::reaction), its picture
# and its sound. "wave" is the friend's own, for a tap.
FRIEND_POSES = {
    "cheer": ("matching/character_cheer", "friend_cheer"),
    "oops": ("character/friend_oops", "friend_oops"),
    "giggle": ("character/friend_giggle", "dressup_giggle"),
    "sniff": ("character/friend_sniff", "friend_sniff"),
    "lick": ("character/friend_lick", "friend_lick"),
    "clap": ("character/friend_clap", "friend_clap"),
    "jump": ("character/friend_jump", "friend_jump"),
    "watch": ("character/friend_watch", "friend_watch"),
    "wave": ("character/character_wave", "friend_hello"),
}
# Where the outfit sits on the friend's canvas (the dress-up puppy's slots)
# and how far above the friend's picture each draws: shirt, eyes, brim, ear.
FRIEND_SLOTS = [("Pattern", "patternSlot", [0, 2.10, -0.01], 2), ("Glasses", "glassesSlot", [0, 4.0, -0.02], 11),
                ("Cap", "capSlot", [0, 4.74, -0.03], 12), ("Bow", "bowSlot", [0.82, 4.96, -0.04], 13)]


def friend(picture, pictures=None, **fields):
    """The PartyFriend component showing itself on the object at path
    `picture`. `pictures` replaces the pictures of some answers (a word
    mapped to None keeps the idle picture); `fields` sets any other field."""
    c = {"type": "PartyFriend", "picture": picture, "idle": "character/character_happy",
         "blink": "character/friend_blink"}
    c.update({word: {"picture": (pictures or {}).get(word, art), "sound": sound}
              for word, (art, sound) in FRIEND_POSES.items()})
    c.update(fields)
    return c


def party_friend(pos, scale, order=10, name="Friend"):
    """The friend, standing with its feet at `pos`: its picture, the slots it
    wears the run's outfit on, and a box a tap finds (pointer only, so it
    meets no trigger area of the stage), a finger and a half wide however
    small the friend stands."""
    slots = {field: "%s/%s" % (name, slot) for slot, field, _, _ in FRIEND_SLOTS}
    width = round(max(3.0, 1.45 / scale), 2)
    return obj(name, pos, [{"type": "BoxCollider2D", "size": [width, 5.4], "offset": [0, 2.8]},
                           friend(name + "/Picture", **slots), {"type": "AudioSource"}], scale=scale, children=[
        obj("Picture", [0, 0, 0], [sprite("character/character_happy", order)])] + [
        obj(slot, at, [sprite(None, order + lift, enabled=False)]) for slot, _, at, lift in FRIEND_SLOTS])
