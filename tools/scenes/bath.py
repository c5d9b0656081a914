#!/usr/bin/env python3
"""The bath stage: the pup sits dirty in its tub; a tool bar of four icons
hands out the shampoo (rinsed off with the shower), the soap (rinsed off with
the shower), the towel and the toys, which are thrown into the tub.

Depths: the camera looks along +z from z -10, and pointer rays take the
nearest box. The tools lie at z 0 with deep boxes (z -1.5..1.5); the areas
they are dropped on (foam, soap spots, drops) lie at z 1 behind them; the tool
bar, the toy shelf and "Next" stand in front at z -3 and nearer."""
from scene_kit import obj, sprite, audio, box, button, play_scene, friend, OFF_SCREEN
from names import bath as N

STAGE = N.STAGE          # the object that carries the controller
HAND_OUT = [4.9, -1.0]   # where every tool jumps to when its icon is pressed
PUP_X = 0.2
OFF_RIGHT = OFF_SCREEN   # waiting off stage, beyond the widest screen

# The eight soap spots on the pup (ears, cheeks, chest, arms, forehead): the
# mud splats of the face and the body are drawn under them.
SPOTS = [(-1.2, 1.75), (1.6, 1.75), (-0.5, 0.95), (0.9, 0.95), (0.2, 0.0), (-0.65, 0.2), (1.05, 0.2), (0.2, 2.2)]
# Ten drops on the pup after the rinse, spread so that towel strokes pass several at once.
DROPS = [(-1.0, 2.3), (0.0, 2.75), (1.2, 2.45), (-1.45, 1.1), (1.85, 1.15), (-0.3, 0.5), (0.75, 0.45),
         (0.2, -0.2), (-1.1, -0.3), (1.55, -0.3)]
TOYS = ["duck", "boat", "fish", "whale", "octopus", "turtle", "ball", "starfish"]
TOY_PITCH = 1.8


def bath_comp(kind, **fields):
    c = {"type": kind}
    c.update(fields)
    return c


def drag():
    return {"type": "Drag"}


def squash(sound=None):
    c = {"type": "TouchAnswer", "squash": 0.1}
    if sound:
        c["sound"] = sound
    return c


def wobble():
    """An icon's attention animation: it lights up and gives a little shake every two seconds.
    It leaves the scale alone, which the button grows and shrinks on a press."""
    return {"type": "AnimationPlayer", "playOnStart": True, "enabled": False, "defaultClip": "wake",
            "clips": [{"name": "wake", "duration": 2.0, "loop": True,
                       "alpha": [{"time": 0, "value": 1}],
                       "rotation": [{"time": 0, "value": 0}, {"time": 1.2, "value": 0}, {"time": 1.35, "value": -12},
                                    {"time": 1.5, "value": 10}, {"time": 1.65, "value": -6},
                                    {"time": 1.8, "value": 3}, {"time": 2.0, "value": 0}]}]}


def icon(n, art, y):
    awake = n == 1
    anim = wobble()
    anim["enabled"] = awake
    # Its own box: a sleeping icon (or one used up) still answers a press, softly.
    return obj(N.ICON + str(n), [7.45, y, -3.2], [
        sprite("bath/" + art, 75, color="#ffffffff" if awake else "#ffffff73"),
        box([1.5, 1.5, 0.2]),
        button(STAGE, "Btn", art="bath/" + art, itemNumber=n, enabled=awake),
        {"type": "NotYet", "sound": "kit_not_yet"},
        anim])


def spot(k, x, y):
    """Soap spot and bubble in one: the lather stays hidden under its own mask
    until the soap rubs the spot; the shower then rinses the bubble away."""
    order = 10 + k
    return obj("Bubble%d" % k, [x, y, 0], [
        sprite("bath/lather", order, maskInteraction="VisibleOutsideMask"),
        box([0.7, 0.7, 1], trigger=True),
        bath_comp("bubleCollide")], children=[
        obj("Spot", [0, 0, 0], [sprite("bath/spot", 7),
                                {"type": "SpriteMask", "sprite": "bath/lather", "customRange": True,
                                 "backSortingOrder": order - 1, "frontSortingOrder": order}])])


def water_drop(k, x, y):
    return obj("Drop%d" % k, [x, y, 0], [sprite("bath/drop", 19), box([0.6, 0.7, 1], trigger=True, enabled=False),
                                         bath_comp("bubleCollide")], rotation=[0, 0, (k * 37) % 30 - 15])


def toy_button(k, name):
    x = -TOY_PITCH * (len(TOYS) - 1) / 2 + TOY_PITCH * (k - 1)
    return obj(N.TOY_BUTTON + str(k), [x, 0, 0], [sprite("bath/toy_" + name, 77),
                                        # Each tap throws a toy of its own.
                                        button(STAGE, "Khelonay", art="bath/toy_" + name, itemNumber=k,
                                               takesEveryTap=True)],
               children=[obj("Back", [0, 0, 0.05], [sprite("bath/toy_back", 76)])])


def particles(**kw):
    c = {"type": "ParticleSystem", "playOnAwake": False, "looping": True, "duration": 1,
         "simulationSpace": "World", "sprite": "bath/spray_drop", "sortingOrder": 62}
    c.update(kw)
    return c


shampoo = obj(N.SHAMPOO, [OFF_RIGHT, 0.2, 0], [sprite("bath/shampoo", 30), box([1.4, 2.3, 3]), drag(), squash()],
              tag=N.SHAMPOO_TAG, children=[
    # The pour: it turns with the bottle, and is upright while the bottle is tilted to pour.
    obj("Pour", [0, 1.1, 0], [
        particles(rate=80, lifetime=[0.55, 0.75], speed=[0.6, 1.2], direction=270, spread=8, gravity=[0, -8],
                  startSize=[0.22, 0.32], endSize=[0.14, 0.2], startColor="#ff8fbd", endColor="#ffc6dec0",
                  maxParticles=80, emitterShape="Circle", emitterSize=[0.08, 0.08]),
        audio("bath_pour", loop=True, volume=0.9),
        box([0.9, 2.6, 0.4], center=[0, -1.3, 0])], tag=N.POUR_TAG, rotation=[0, 0, N.POUR_TILT])])

shower = obj(N.SHOWER, [-OFF_SCREEN, N.SHOWER_REST_Y, 0], [sprite("bath/shower", 30), box([1.5, 4.3, 3], center=[0, -0.45, 0]),
                                       drag(), squash()], tag=N.SHOWER_FOAM_TAG, children=[
    obj("Spray", [0, -0.3, 0], [
        particles(rate=110, lifetime=[0.35, 0.55], speed=[3.5, 5], direction=270, spread=30, gravity=[0, -6],
                  startSize=[0.16, 0.26], endSize=[0.1, 0.16], startColor="#62c4f2", endColor="#9ee0ff60",
                  maxParticles=80, emitterShape="Box", emitterSize=[0.9, 0.1]),
        audio("shower", loop=True, volume=0.8)])])

soap = obj(N.SOAP, [OFF_RIGHT, -0.6, 0], [sprite("bath/soap", 30), box([1.5, 1.0, 3]), drag(), squash("bath_soap")],
           tag=N.SOAP_TAG)
towel = obj(N.TOWEL, [OFF_RIGHT, -1.4, 0], [sprite("bath/towel_folded", 30), box([1.8, 1.4, 3]), drag(),
                                     audio("bath_towel", volume=0.9), squash()], tag=N.TOWEL_TAG)

foam = obj("Foam", [PUP_X, 2.75, 1], [sprite("bath/foam", 9), box([5, 3, 2], trigger=True), bath_comp("coliddebath")],
           scale=[0.06, 0.06, 1])

# The pup's faces for the friend's answers: only its face shows them.
BATH_FACES = {"cheer": "bath/pup_giggle", "giggle": "bath/pup_giggle", "jump": "bath/pup_giggle",
              "clap": "bath/pup_giggle", "lick": None, "sniff": None, "watch": None, "wave": None,
              "oops": "bath/pup_better"}

pup = [
    obj("TubBack", [PUP_X, -0.6, 3], [sprite("bath/tub_back", -10)]),
    # The pup is the friend: its face goes from muddy-glum to clean-happy as
    # the mud goes, and it giggles at the bubbles. It sits still in its tub.
    obj("Pup", [PUP_X, -0.95, 2.5], [sprite("bath/pup_glum", 0), {"type": "BoxCollider2D", "size": [3.6, 3.4],
                                                                    "offset": [0, 2.4]},
        friend("Pup", BATH_FACES, idle="bath/pup", blink=None, moves=False, wearsOutfit=False,
               moods=["bath/pup_glum", "bath/pup_better", "bath/pup"], dirt=[N.HAIR_MUD, N.FACE_MUD, N.BODY_MUD]),
        {"type": "AudioSource"}]),
    obj("TubFront", [PUP_X, -3.75, 2], [sprite("bath/tub_front", 2)]),
    obj("Paws", [PUP_X, -0.5, 2], [sprite("bath/pup_paws", 3)]),
    obj(N.HAIR_MUD, [PUP_X, 2.6, 1.5], [sprite("bath/dirt_head", 6)]),
    obj(N.FACE_MUD, [PUP_X, 1.55, 1.5], [sprite("bath/dirt_face", 6)]),
    obj(N.BODY_MUD, [PUP_X, 0.1, 1.5], [sprite("bath/dirt_body", 6)]),
    foam,
    obj(N.BUBBLES, [0, 0, 1], active=False, children=[spot(k + 1, x, y) for k, (x, y) in enumerate(SPOTS)]),
    obj(N.DROPS, [0, 0, 1], active=False, children=[water_drop(k + 1, x, y) for k, (x, y) in enumerate(DROPS)]),
    # A tap on the tub splashes its water: something to do while a tool hops
    # in. Its box lies behind every trigger area and clear of them in depth.
    obj("TubWater", [PUP_X, -1.4, 2.2], [box([5.4, 3.4, 0.1]),
                                         {"type": "TubSplash", "splash": "TubWater/Paddle", "rimY": -0.2}],
        children=[obj("Paddle", [0, 0, 0], [particles(looping=False, duration=0.4, rate=0,
                                                       bursts=[{"time": 0, "count": 16}], lifetime=[0.45, 0.7],
                                                       speed=[3, 4.6], direction=90, spread=100, gravity=[0, -10],
                                                       startSize=[0.34, 0.5], endSize=0.18, startColor="#62c4f2",
                                                       endColor="#9ee0ff40", maxParticles=48, sortingOrder=8),
                                             audio("bath_paddle", volume=0.8)])]),
]

tool_bar = [obj("ToolBar", [7.45, 0.02, -3], [sprite("bath/toolbar", 70)])] + [
    icon(n + 1, art, y) for n, (art, y) in enumerate(
        [("icon_shampoo", 2.5), ("icon_soap", 0.85), ("icon_towel", -0.8), ("icon_toys", -2.45)])]

content_width = TOY_PITCH * len(TOYS)
toy_shelf = obj(N.TOY_SHELF, [0.2, 3.95, -3], active=False, children=[
    obj("Card", [0, 0, 0.1], [sprite("bath/toy_panel", 70)]),
    obj(N.TOY_SCROLL, [0, 0, 0], [{"type": "ScrollView", "content": "%s/%s/List" % (N.TOY_SHELF, N.TOY_SCROLL),
                                   "viewportSize": [11.0, 1.8], "contentSize": [content_width, 1.6],
                                   "horizontal": True, "vertical": True, "horizontalNormalizedPosition": 1}],
        children=[
        obj("List", [0, 0, 0], children=[toy_button(k + 1, t) for k, t in enumerate(TOYS)])])])

toys = ["bath/toy_" + t for t in TOYS]
stage = obj(STAGE, comps=[
    bath_comp("cleaningScript", Pst=[HAND_OUT], BubbObj=N.BUBBLES, Toys=[toys[0]] + toys, toyinst=N.THROWN_TOY,
              drops=N.DROPS, Panelsss=N.TOY_SHELF, Change=["bath/towel_held", "bath/towel_folded"]),
    bath_comp("BathGuide")])
# Its own object: beside the controller, its `next` would answer "Next" too.
play = obj("Play", comps=[{"type": "PlayingScene"}])

objects = [obj("Background", [0, 0, 5], [sprite("backgrounds/bath", -100)])] + pup + [
    shampoo, shower, soap, towel,
    obj(N.RUB_SOUND, comps=[audio("bath_rub", volume=0.9)]),
    obj(N.SPLASH_SOUND, comps=[audio("splash_water", volume=0.7)]),
    # Where a rinsed bubble was: a little burst of bubbles and a pop.
    obj(N.POP, [0, 0, 0.5], [particles(looping=False, duration=0.3, rate=0, bursts=[{"time": 0, "count": 8}],
                                       lifetime=[0.35, 0.6], speed=[1.2, 2.4], direction=90, spread=360,
                                       gravity=[0, 1.5], startSize=[0.16, 0.3], endSize=0.05,
                                       startColor="#ffffff", endColor="#d4f2ff00", sprite="bath/bubble",
                                       maxParticles=24),
                             audio("bath_pop", volume=0.8)]),
    obj(N.LEFT_POUR, [0, 0, 0]),
    obj(N.THROWN_TOYS, [0, 0, 0]),
] + tool_bar + [
    toy_shelf,
    obj(N.NEXT, [-OFF_SCREEN, -3.2, -4], [sprite("ui/next", 85), button(STAGE, "next", art="ui/next")]),
    stage, play,
]

# A thrown toy: its picture is set when it is thrown; it flies in front of the
# pup but behind the front of the tub, and lands in front of it.
templates = [obj(N.THROWN_TOY, [0.2, 3.6, 0], [sprite(None, 1)], scale=0.8, children=[
    # Its splash, timed to the landing a second after the throw.
    obj("Splash", [0, -0.3, 0], [particles(playOnAwake=True, looping=False, duration=1.2, rate=0,
                                           bursts=[{"time": 1.0, "count": 14}], lifetime=[0.4, 0.7],
                                           speed=[2, 3.5], direction=90, spread=110, gravity=[0, -9],
                                           startSize=[0.12, 0.2], endSize=0.06, startColor="#9ee0ff",
                                           endColor="#d4f2ff00", maxParticles=20, sortingOrder=5)])])]

play_scene("bath", objects, templates)
