#!/usr/bin/env python3
"""The creaming and piping stage: the plate with the baked cake, the cream
bowl and the spoon hop onto the table; the spoon spreads cream over the cake
(418 cream spots to take, a trail of smears that shows the cream where the
finger goes); then three icons open panels of piping cones, necklaces and
fruits, and "Next" rises once one of each is chosen.

Depth: the cream spots, the piping spots and the tools' trigger boxes lie far
behind the camera's reach for the trail (from z 91; the trail's ray stops at
z 90), so only the spoon in the finger makes smears, never a bare finger on
the cake. Pointer presses reach everything, but the tools stand in front. The
spots are deep boxes (z 91 to 291): spread over depth more than over the
cake, the physics would sweep for overlaps along z, where all of them meet."""
import math

from scene_kit import obj, sprite, audio, box, button, play_scene, party_friend, OFF_SCREEN
from names import creaming as N

from creamed_cake import PIPING_SPOTS, CONES, CHOICES

ART = "creaming/"

# ---------------------------------------------------------------- layout
# Where the things wait off screen before they hop in, level with where they land.
PLATE_FROM, BOWL_FROM, SPOON_FROM = ([OFF_SCREEN + 3, N.PLATE_REST[1], 0], [-OFF_SCREEN, N.BOWL_REST[1], 0],
                                     [-OFF_SCREEN, N.SPOON_REST[1], 0])
CONE_AWAY = [N.CONE_REST[0], -OFF_SCREEN, 0]
NEXT_FROM = [5.6, -OFF_SCREEN, -1]
FAR = 95  # depth of the trigger layer: the tools' trigger boxes
SPOT_DEPTH, SPOT_Z = 200, 96  # the spots' boxes: from z 91 on, deep (their objects stand at FAR)

# The cake on its plate, in the plate's own units (the cake pictures share one
# canvas and pivot): the top's ellipse, the base's ellipse and the sides.
TOP_C, TOP_R = (0.0, 2.0), (2.05, 0.52)
BASE_C, BASE_R = (0.0, -0.45), (2.05, 0.52)


def on_cake(x, y, inset):
    rx = TOP_R[0] - inset
    if abs(x) > rx:
        return False
    if BASE_C[1] <= y <= TOP_C[1]:
        return True
    c, r = (TOP_C, TOP_R) if y > TOP_C[1] else (BASE_C, BASE_R)
    return (x / rx) ** 2 + ((y - c[1]) / (r[1] - inset)) ** 2 <= 1


def rows_of_spots(spacing, inset):
    spots, y, row = [], TOP_C[1] + TOP_R[1] - inset, 0
    while y >= BASE_C[1] - BASE_R[1] + inset - 1e-9:
        x = -TOP_R[0] + inset + (spacing / 2 if row % 2 else 0)
        while x <= TOP_R[0] - inset + 1e-9:
            if on_cake(x, y, inset):
                spots.append((round(x, 3), round(y, 3)))
            x += spacing
        y -= spacing * 0.866
        row += 1
    return spots


def cream_spots(count=N.CREAM_SPOTS, inset=0.12):
    """`count` spots in staggered rows over the cake's face, as wide apart as fits."""
    lo, hi = 0.05, 0.5
    for _ in range(60):
        mid = (lo + hi) / 2
        lo, hi = (mid, hi) if len(rows_of_spots(mid, inset)) >= count else (lo, mid)
    spots = rows_of_spots(lo, inset)
    extra = len(spots) - count
    drop = set(int((k + 0.5) * len(spots) / extra) for k in range(extra)) if extra > 0 else set()
    spots = [s for i, s in enumerate(spots) if i not in drop]
    assert len(spots) == count
    return spots


# The sorting order of the first cone's piped layer; the others follow, then the necklace.
PIPED_ORDER = 5


def numbered_list(name):
    """A list indexed by an item number: element 0 is a spare copy of element 1."""
    return [ART + name % 1] + [ART + name % n for n in range(1, CHOICES + 1)]


# ---------------------------------------------------------------- the cake
def cake_plate():
    cream = [obj("Cream", [x, y, 0], [box([0.08, 0.08, SPOT_DEPTH], center=[0, 0, SPOT_Z])], tag=N.CREAM_SPOT_TAG)
             for x, y in cream_spots()]
    piping = [obj("Spot%d" % (k + 1), [x, y, 0],
                  [box([0.5, 0.5, SPOT_DEPTH], center=[0, 0, SPOT_Z], enabled=False),
                   {"type": "SpriteMask", "sprite": ART + "spot", "customRange": True,
                    "frontSortingOrder": PIPED_ORDER, "backSortingOrder": PIPED_ORDER - 1, "enabled": False}],
                  tag=N.PIPING_SPOT_TAG)
              for k, (x, y) in enumerate(PIPING_SPOTS)]
    return obj(N.PLATE, PLATE_FROM, [sprite(ART + "plate", 1)], children=[
        obj("cake", comps=[sprite(ART + "cake", 2)]),
        # The cream shows only under the spoon's smears until the cake is done.
        obj(N.CREAM, comps=[sprite(ART + "cake_cream", 3, maskInteraction="VisibleInsideMask")]),
        obj(N.OUTLINE, comps=[sprite(ART + "outline", 4, enabled=False)]),
        # A piped layer for each cone, shown only where a spot was piped with
        # that cone: a piped spot's mask reaches its cone's layer alone.
        obj("UpLayer", children=[obj(N.PIPED + str(n), comps=[sprite(None, PIPED_ORDER + n - 1,
                                                                  maskInteraction="VisibleInsideMask")])
                                 for n in range(1, len(CONES) + 1)]),
        obj(N.NECKLACE, comps=[sprite(ART + "necklace_1", PIPED_ORDER + len(CONES), enabled=False)]),
        obj(N.PIPING_SPOTS, [0, 0, FAR], children=piping),
        obj("CreamSpots", [0, 0, FAR], children=cream),
    ])


# ---------------------------------------------------------------- the tools
def spoon():
    return obj(N.SPOON, SPOON_FROM, [
        sprite(ART + "spoon", 25),
        box([1.45, 1.6, 0.5], center=[0, -0.25, 0]),
        # What the spoon's head reaches on the cake: a little wider than the smear it leaves.
        box([1.9, 1.9, 1], center=[0, -0.4, FAR], trigger=True),
        {"type": "Drag3"}, {"type": "creamColl"},
        {"type": "TouchAnswer", "sound": "creaming_spoon_pick", "squash": 0.08}], rotation=[0, 0, -12])


def piping_effect(n, colour):
    return obj(N.PIPING + str(n), [0, -1.27, -0.2], [
        {"type": "ParticleSystem", "playOnAwake": False, "looping": True, "duration": 1, "rate": 28,
         "lifetime": [0.4, 0.65], "speed": [0.6, 1.3], "direction": 270, "spread": 40, "gravity": [0, -5],
         "startSize": [0.4, 0.55], "endSize": 0.15, "startColor": colour, "endColor": colour + "00",
         "rotationSpeed": [-90, 90], "sprite": ART + "dollop", "maxParticles": 40, "sortingOrder": 46},
        audio("creaming_pipe_%d" % n, loop=True, volume=0.5)])


def cone():
    return obj(N.CONE, CONE_AWAY, [
        sprite(ART + "cone_1", 45),
        box([1.4, 2.3, 0.5], center=[0, 0.05, 0]),
        # The nozzle: the piping spots it touches are piped.
        box([0.55, 0.55, 1], center=[0, -1.15, FAR], trigger=True),
        {"type": "Drag3"}, {"type": "pipingcol"},
        {"type": "TouchAnswer", "sound": "creaming_cone_pick", "squash": 0.08}],
        children=[piping_effect(n, colour) for n, (_, colour) in enumerate(CONES, 1)])


# ---------------------------------------------------------------- icons and panels
# The decorating controls appear when the cake is creamed: the tray of three
# icons at the left, and beside it the window whose list shows an icon's choices.
TOOLS_AT, LIST_AT = [-7.4, 0.05, -1], [-5.0, 0.2, -1]
ICONS = ["icon_cone", "icon_necklace", "icon_fruit"]


def icon(n, picture):
    comps = [sprite(ART + picture, 230), button(N.STAGE, "Btn", art=ART + picture, itemNumber=n)]
    if n == 1:
        # Played when the decorating begins: "start here".
        comps += [{"type": "TweenPreset", "id": "1", "kind": "PunchScale", "values": [0.25, 0.25, 0],
                   "duration": 0.8, "vibrato": 4, "elasticity": 0.6, "loops": 3, "delay": 0.4},
                  {"type": "TweenPreset", "id": "1", "kind": "PunchRotation", "values": [0, 0, 14],
                   "duration": 0.8, "vibrato": 4, "elasticity": 0.6, "loops": 3, "delay": 0.4}]
    return obj(N.ICON + str(n), [0, 1.75 * (2 - n), -0.1], comps)


def tools():
    return obj("Tools", TOOLS_AT, [sprite(ART + "tools_tray", 228)], active=False,
               children=[icon(n, picture) for n, picture in enumerate(ICONS, 1)])


def panel(name, strip, operation, pictures, picture_scale):
    items = [obj("%s%d" % (name[:-1], k), [0, 3.8 - 1.9 * (k - 1), -0.1],
                 [sprite(ART + "card", 241), button(N.STAGE, operation, art=ART + "card", itemNumber=k)],
                 children=[obj("Picture", [0, 0, -0.05], [sprite(ART + pictures % k, 242)],
                               scale=[picture_scale, picture_scale, 1])])
             for k in range(1, CHOICES + 1)]
    return obj(name, active=False, children=[obj("Strip", comps=[sprite(ART + strip, 240)])] + items)


def shelf():
    """The list's window: empty until an icon is pressed, its frame over the list's cut ends."""
    return obj("Shelf", LIST_AT, [sprite(ART + "shelf_back", 238)], active=False,
               children=[obj("Frame", [0, 0, -0.3], [sprite(ART + "shelf_frame", 246)])])


def panels():
    return obj(N.WINDOW, LIST_AT, [{"type": "ScrollView", "content": N.WINDOW + "/List", "viewportSize": [2.3, 6.8],
                               "horizontal": False, "vertical": True}], active=False, children=[
        obj("List", children=[
            panel("Cones", "strip_cones", "ConeSelect", "cone_%d", 0.55),
            panel("Necklaces", "strip_necklaces", "Necklase", "necklace_icon_%d", 1.0),
            panel("Fruits", "strip_fruits", "Fruits", "fruit_%d", 1.35),
        ])])


# ---------------------------------------------------------------- the scene
def stage():
    return obj(N.STAGE, comps=[
        {"type": "creamingScript",
         "Layers": numbered_list("layer_%d"), "Connes": numbered_list("cone_%d"),
         "Paneels": [N.WINDOW + "/List/" + name for name in ("Cones", "Necklaces", "Fruits")],
         "Necklaseeesss": numbered_list("necklace_%d"), "FruitPrefab": N.FRUIT,
         "phall": numbered_list("fruit_%d"), "Setscene": ["Tools", "Shelf", N.WINDOW]}])


play_scene("creaming", [
    obj("Background", [0, 0, 5], [sprite("backgrounds/creaming", -100)]),
    # The friend stands on the table right of the cake, to watch it creamed.
    party_friend([7.05, -1.6, 1], 0.5),
    # The smear the trail copies, far off screen, and the trail's parent: the
    # trail runs on "AB" itself, so it ends the moment creaming does.
    obj(N.SMEAR, [40, 40, 0], [{"type": "SpriteMask", "sprite": ART + "stamp", "customRange": True,
                              "frontSortingOrder": 3, "backSortingOrder": 2}]),
    obj(N.TRAIL, comps=[{"type": "RaycastCheck6"}]),
    stage(),
    # Its own object: beside the controller, its `next` would answer "Next" too.
    obj("Play", comps=[{"type": "PlayingScene"}]),
    cake_plate(),
    obj(N.BOWL, BOWL_FROM, [sprite(ART + "bowl", 20)], children=[
        obj("BowlFront", comps=[sprite(ART + "bowl_front", 28)])]),
    spoon(),
    obj(N.SPREAD_SOUND, comps=[audio("creaming_spread", volume=0.8)]),
    cone(),
    tools(), shelf(), panels(),
    obj(N.NEXT, NEXT_FROM, [sprite("ui/next", 300), button(N.STAGE, "next", art="ui/next")], scale=0.85),
], templates=[obj(N.FRUIT, [0, 8, -0.5], [sprite(ART + "fruit_1", 11)])])
