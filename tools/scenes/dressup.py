#!/usr/bin/env python3
"""The dress-up stage: the puppy stands on the podium; three category icons
open panels of glasses, bows and caps; a tapped item hops onto the puppy.
Once all three are on, "Next" slides in. A glasses throw after that brings
out the party popper."""
from scene_kit import obj, sprite, audio, button, play_scene, friend, OFF_SCREEN
from names import dressup as N

SCALE = 1.25            # the puppy's size; the flying copies grow to it
PUPPY = [-3.4, -3.4, 1]  # its feet on the podium's top
TRAY = [3.9, 0.5]        # the wardrobe tray the panels open on
COLUMNS = [-2.15, 0, 2.15]
ROWS = [1.05, -1.05]

# Each category: its icon, panel art, the operation its items call, the
# slot the items hop to, and how its pictures sit on a panel's cushion
# (scale, and the offset that centres the picture on the cushion).
CATEGORIES = [
    {"icon": N.GLASSES_ICON, "art": "icon_glasses", "panel": N.GLASSES_PANEL, "card": "panel_glasses",
     "op": "Glasses", "item": "glasses", "fit": 0.56, "shift": [0, 0.02]},
    {"icon": N.BOWS_ICON, "art": "icon_bow", "panel": N.BOWS_PANEL, "card": "panel_bows",
     "op": "Bow", "item": "bow", "fit": 0.82, "shift": [0, 0.02]},
    {"icon": N.CAPS_ICON, "art": "icon_cap", "panel": N.CAPS_PANEL, "card": "panel_caps",
     "op": "Cap", "item": "cap", "fit": 0.46, "shift": [0, -0.24]},
]
ITEMS = 6
PATTERNS = 3


def item_template(kind, n, fit):
    """A flying copy: the item's picture at the size it has on its cushion."""
    return obj("%s_%d" % (kind, n), comps=[sprite("dressup/%s_%d" % (kind, n), 50)], scale=fit)


def by_button(kind, count):
    """Templates by button number: element 0 is a spare copy of element 1."""
    return ["%s_1" % kind] + ["%s_%d" % (kind, n) for n in range(1, count + 1)]


def cushion(category, n):
    col, row = COLUMNS[(n - 1) % 3], ROWS[(n - 1) // 3]
    picture = "dressup/%s_%d" % (category["item"], n)
    return obj("%s %d" % (category["op"], n), [col, row, -0.1],
               [sprite("dressup/tile", -18),
                button(N.PUPPY, category["op"], itemNumber=n, buttonDownSprite="tile_down", buttonUpSprite="tile",
                       buttonPressedSprite="tile", buttonPressedSound="dressup_whoosh")],
               children=[obj("Picture", category["shift"] + [-0.05], [sprite(picture, -17)],
                             scale=category["fit"])])


def panel(category):
    return obj(category["panel"], [0, 0, -0.1], [sprite("dressup/" + category["card"], -19), {"type": "PanelPop"}],
               active=False, children=[cushion(category, n) for n in range(1, ITEMS + 1)])


def icon(category, k):
    x = TRAY[0] + COLUMNS[k]
    return obj(category["icon"], [x, 3.85, 0],
               [sprite("dressup/" + category["art"], 75),
                button(N.STAGE, "Btn", art="dressup/" + category["art"], itemNumber=k + 1)])


puppy = obj(N.PUPPY, PUPPY, [
    # Pressing the puppy answers with a giggle; it also runs the dresser's press step.
    {"type": "BoxCollider", "center": [0, 2.9, 0], "size": [3.0, 5.6, 0.2]},
    {"type": "ToppingScript",
     "topping1": by_button("glasses", ITEMS), "topping2": by_button("bow", ITEMS),
     "topping3": by_button("cap", ITEMS), "topping4": by_button("pattern", PATTERNS)},
    # The puppy is the friend, dressed here by the child: it answers a tap and
    # cheers at each thing put on, and wears what the stage puts on its slots.
    friend(N.PUPPY + "/Body", wearsOutfit=False),
    # Its own voice from the start, so a tap in the very first frame is answered too.
    {"type": "AudioSource"},
], scale=SCALE, children=[
    obj("Body", [0, 0, 0], [sprite("character/character_happy", 4)]),
    # The slots, on the puppy's canvas: the shirt's middle, the eyes, the
    # brim line of the head, and the right ear's root.
    obj(N.PATTERN_SLOT, [0, 2.10, -0.01], [sprite("dressup/pattern_1", 6, enabled=False)]),
    obj(N.GLASSES_SLOT, [0, 4.0, -0.02], [sprite("dressup/glasses_1", 15, enabled=False)]),
    obj(N.CAP_SLOT, [0, 4.74, -0.03], [sprite("dressup/cap_1", 16, enabled=False)]),
    # The bow's renderer is on from the start, showing nothing until a bow lands.
    obj(N.BOW_SLOT, [0.82, 4.96, -0.04], [sprite("dressup/bow_none", 17)]),
])

popper_mouth = [-6.86, -1.87, -1]
confetti = {"type": "ParticleSystem", "playOnAwake": False, "duration": 0.3,
            "bursts": [{"time": 0, "count": 60}], "lifetime": [1.8, 2.6], "speed": [8, 13], "direction": 60,
            "spread": 45, "gravity": [0, -8], "startSize": [0.35, 0.5], "endSize": [0.3, 0.4],
            "startColor": "#ffffff", "endColor": "#ffffff00", "rotationSpeed": [-400, 400],
            "sprite": "dressup/confetti_mix", "maxParticles": 80, "sortingOrder": 62}
stars = {"type": "ParticleSystem", "playOnAwake": False, "duration": 0.5, "rate": 50,
         "bursts": [{"time": 0, "count": 16}], "lifetime": [0.9, 1.5], "speed": [6, 10], "direction": 58,
         "spread": 55, "gravity": [0, -4], "startSize": [0.3, 0.5], "endSize": 0.05, "startColor": "#fff6a8",
         "endColor": "#ff8fbd00", "rotationSpeed": [-200, 200], "sprite": "ui/star", "maxParticles": 60,
         "sortingOrder": 63}

objects = [
    obj("Background", [0, 0, 5], [sprite("backgrounds/dressup", -100)]),
    # Its own object: beside the controller, its `next` would answer "Next" too.
    obj("Play", comps=[{"type": "PlayingScene"}]),
    obj(N.STAGE, comps=[
        {"type": "DressingScript", "Panelsss": [N.WARDROBE + "/" + c["panel"] for c in CATEGORIES]},
        {"type": "DressupGuide", "icons": [c["icon"] for c in CATEGORIES]},
    ]),
    puppy,
    # The copies fly in here; its scale is the puppy's, so a copy grown to
    # (1, 1) is the size of the slot it lands on.
    obj(N.FLYING_COPIES, [0, 0, -2], scale=SCALE),
    obj(N.WARDROBE, TRAY + [2], [sprite("dressup/tray", -20)], children=[panel(c) for c in CATEGORIES]),
] + [icon(c, k) for k, c in enumerate(CATEGORIES)] + [
    # The party popper hides at scale 0 until it grows.
    obj(N.POPPER, [-7.1, -2.3, 0], [sprite("dressup/popper", 30),
        button(N.PUPPY, "crea", art="dressup/popper")], scale=[0, 0, 0]),
    obj(N.POPPER_CONFETTI, popper_mouth, [confetti]),
    obj(N.POPPER_STARS, popper_mouth, [stars]),
    obj(N.POPPER_SOUND, comps=[audio("dressup_popper")]),
    obj(N.PATTERN_SOUND, comps=[audio("dressup_pop", volume=0.8)]),
    obj(N.NEXT, [OFF_SCREEN, -3.1, -1], [sprite("ui/next", 85), button(N.STAGE, "next", art="ui/next")],
        scale=0.85),
]

templates = [item_template(c["item"], n, c["fit"]) for c in CATEGORIES for n in range(1, ITEMS + 1)] + \
            [item_template("pattern", n, 0.6) for n in range(1, PATTERNS + 1)]

play_scene("dressup", objects, templates)
