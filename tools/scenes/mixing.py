#!/usr/bin/env python3
"""The mixing stage: seven ingredients hop onto the kitchen table, the child
pours them into the bowl one after another (the one in turn shines), stirs
the batter with the wooden spoon and goes on to the oven.

Where things are (world units): the bowl stands at (-2.25, -0.9) on the
table top (its foot at y -2.0); the packets stand right of it, the egg and
the butter left of it. The bowl's trigger area lies behind the packets
(z 0.1..1.9) and clear of every resting thing, so only a carried packet
reaches it. The spoon waits off the screen (x 20) until the butter is in."""
from scene_kit import obj, sprite, audio, box, button, play_scene, party_friend, OFF_SCREEN
from names import mixing as N

BOWL = (-2.25, -0.9)
TABLE_Y = -1.95  # where the packets stand
OFF_RIGHT, OFF_LEFT = OFF_SCREEN, -OFF_SCREEN

SHINE = {"type": "ShineEffect", "period": 2.2, "duration": 0.7, "width": 0.3, "color": "#ffffffb3"}


def pour(pos, tilt, clip, particles, loop=False):
    """Child 0 of a poured ingredient: its stream and its sound. Turned
    against the packet's tilt, so the stream falls straight down."""
    fx = {"type": "ParticleSystem", "playOnAwake": False, "looping": False, "duration": 3.0,
          "direction": 270, "simulationSpace": "World", "sortingOrder": 27}
    fx.update(particles)
    return obj("Pour", pos, [fx, audio(clip, volume=0.9, loop=loop)], rotation=[0, 0, -tilt])


def stand_in(name, size, center=(0, 0)):
    """Takes a press of the packet while its turn has not come (its own box is
    off then): it shakes its head. In front of the packet, and in depth clear
    of the bowl's trigger area, so it never counts as something poured."""
    return obj("Asleep", [0, 0, -0.6], [box([size[0], size[1], 0.2], center=[center[0], center[1], 0]),
                                        {"type": "NotYet", "sound": "kit_not_yet", "thing": N.TABLE + "/" + name}])


def ingredient(name, tag, art, size, spot, start, stream, extra=None, first=False):
    w, h = size
    comps = [sprite("mixing/" + art, 30),
             box([w, h, 0.4], enabled=first),
             dict(SHINE, enabled=first),
             {"type": "Drag3"},
             {"type": "TouchAnswer", "sound": "mixing_pick", "squash": 0.1, "lift": 20}]
    # The pour stays child 0: the stage reaches it by its place.
    return obj(name, [start, spot[1], 0], comps + (extra or []), children=[stream, stand_in(name, size)], tag=tag)


def packet_y(height):
    return round(TABLE_Y + height / 2, 3)


# name, tag, picture, size, landing spot, where it waits, its pour
powder = ingredient(N.BAKING_POWDER, N.BAKING_POWDER_TAG, "baking_powder", (1.4, 1.6), (0.75, packet_y(1.6)), OFF_RIGHT,
                    pour([-0.58, 0.6, 0], 84.95, "mixing_powder", {
                        "rate": 80, "lifetime": [0.42, 0.55], "speed": [0.5, 1.1], "spread": 30, "gravity": [0, -7],
                        "startSize": [0.14, 0.24], "endSize": [0.08, 0.14], "startColor": "#ffffff",
                        "endColor": "#fff3d980", "sprite": "mixing/dot", "maxParticles": 60,
                        "emitterShape": "Circle", "emitterSize": [0.12, 0.12]}), first=True)
flour = ingredient(N.FLOUR, N.FLOUR_TAG, "flour", (1.5, 1.7), (2.45, packet_y(1.7)), OFF_RIGHT,
                   pour([-0.59, 0.75, 0], 84.95, "mixing_flour", {
                       "rate": 90, "lifetime": [0.4, 0.55], "speed": [0.3, 1.0], "spread": 35, "gravity": [0, -6],
                       "startSize": [0.16, 0.3], "endSize": [0.1, 0.18], "startColor": "#fffaf0",
                       "endColor": "#ffffff80", "sprite": "mixing/dot", "maxParticles": 100,
                       "emitterShape": "Box", "emitterSize": [0.3, 0.06]}))
salt = ingredient(N.SALT, N.SALT_TAG, "salt", (1.3, 1.65), (4.1, packet_y(1.65)), OFF_RIGHT,
                  pour([0, 0.68, 0], 180, "mixing_salt", {
                      "rate": 32, "lifetime": [0.3, 0.45], "speed": [1.0, 2.0], "spread": 24, "gravity": [0, -9],
                      "startSize": [0.09, 0.13], "endSize": [0.07, 0.1], "startColor": "#ffffff",
                      "endColor": "#d4f2ffcc", "sprite": "mixing/crystal", "rotationSpeed": [-180, 180],
                      "maxParticles": 40, "emitterShape": "Box", "emitterSize": [0.6, 0.04]}, loop=True))
milk = ingredient(N.MILK, N.MILK_TAG, "milk", (1.3, 1.7), (5.7, packet_y(1.7)), OFF_RIGHT,
                  pour([-0.61, 0.51, 0], 84.95, "mixing_milk", {
                      "rate": 50, "lifetime": [0.35, 0.45], "speed": [1.4, 2.0], "spread": 6, "gravity": [0, -9],
                      "startSize": [0.15, 0.2], "endSize": [0.16, 0.22], "startColor": "#ffffff",
                      "endColor": "#fffaf0", "sprite": "mixing/drop", "maxParticles": 40}))
sugar = ingredient(N.SUGAR, N.SUGAR_TAG, "sugar", (1.4, 1.65), (7.3, packet_y(1.65)), OFF_RIGHT,
                   pour([-0.58, 0.72, 0], 84.95, "mixing_sugar", {
                       "rate": 60, "lifetime": [0.45, 0.6], "speed": [0.5, 1.2], "spread": 28, "gravity": [0, -7],
                       "startSize": [0.1, 0.16], "endSize": [0.08, 0.12], "startColor": "#ffffff",
                       "endColor": "#ffc6decc", "sprite": "mixing/crystal", "rotationSpeed": [-240, 240],
                       "maxParticles": 50, "emitterShape": "Circle", "emitterSize": [0.1, 0.1]}))

# The egg cracks where it swings in: a wobble, a tap on the rim, the crack,
# the halves apart, and it fades as its insides drop in.
EGG_AT = list(N.EGG_AT)
crack = {"type": "AnimationPlayer", "enabled": False, "defaultClip": "crack", "clips": [{
    "name": "crack", "duration": 1.3,
    "sprite": [{"time": 0, "value": "mixing/egg"}, {"time": 0.45, "value": "mixing/egg_crack"},
               {"time": 0.8, "value": "mixing/egg_open"}],
    "rotation": [{"time": 0, "value": 0}, {"time": 0.12, "value": 9}, {"time": 0.24, "value": -9},
                 {"time": 0.36, "value": 0}],
    "position": [{"time": 0.36, "value": EGG_AT}, {"time": 0.45, "value": [EGG_AT[0], EGG_AT[1] - 0.15]},
                 {"time": 0.6, "value": EGG_AT}],
    "alpha": [{"time": 1.0, "value": 1}, {"time": 1.3, "value": 0}],
    "events": [{"time": 1.3, "message": "StopEgg"}]}]}
egg = ingredient(N.EGG, N.EGG_TAG, "egg", (1.3, 1.6), (-5.2, packet_y(1.6)), OFF_LEFT,
                 obj("Shell", [0, 0, 0]), extra=[crack, {"type": "StopAni"}])
butter = ingredient(N.BUTTER_PLATE, N.BUTTER_TAG, "butter_plate", (1.7, 0.64), (-7.2, packet_y(0.64)), OFF_LEFT,
                    obj("Butter", [0.02, 0.1, 0], [sprite("mixing/butter", 31)]))
# The butter's box takes in the butter on it too, so a finger on the butter lifts the plate.
butter["components"][1] = box([1.7, 1.2, 0.4], center=[0, 0.25, 0], enabled=False)
butter["children"][1] = stand_in(N.BUTTER_PLATE, (1.7, 1.2), (0, 0.25))

packets = [powder, flour, salt, milk, sugar, egg, butter]
landing = {N.BAKING_POWDER: 0.75, N.FLOUR: 2.45, N.SALT: 4.1, N.MILK: 5.7, N.SUGAR: 7.3, N.EGG: -5.2,
           N.BUTTER_PLATE: -7.2}
itpst = [[landing[p["name"]], p["position"][1]] for p in packets]
names = [N.TABLE + "/" + p["name"] for p in packets]


def layer(name, art, pos, order, grown=False):
    return obj(name, pos, [sprite("mixing/" + art, order)], scale=[1, 1, 0] if grown else [0, 0, 0])


# The batter: eight pictures as the ingredients turn round and melt into one,
# 4 s of held stirring in all; its end hands the stage to "Next".
stir_keys = [{"time": round(0.5 * k, 2), "value": "mixing/mix_%d" % (k + 1)} for k in range(8)]
batter = obj(N.BATTER, [0, 0.74, 0], [
    sprite("mixing/mix_1", 26, color="#ffffff00"),
    {"type": "AnimationPlayer", "enabled": False, "defaultClip": "stir", "clips": [{
        "name": "stir", "duration": 4.0, "sprite": stir_keys, "alpha": [{"time": 0, "value": 1}],
        "events": [{"time": 4.0, "message": "StopMixing"}]}]},
    {"type": "JellyEffect", "enabled": False, "amplitude": 0.06, "frequency": 2.5},
    {"type": "StopAni"}])

# The spoon: its pivot is the neck above its bowl, which the stirring keeps
# over the batter. Its box covers the whole spoon and is flat: it only
# catches the finger, so stirring never counts as something falling in.
spoon = obj(N.SPOON, [OFF_RIGHT - BOWL[0], 0.5, 0], [
    sprite("mixing/spoon", 27),
    {"type": "BoxCollider2D", "size": [1.5, 1.9], "offset": [0.1, 0.25]},
    {"type": "Drag3"},
    {"type": "TouchAnswer", "sound": "mixing_pick", "squash": 0.08}], tag=N.SPOON_TAG)

butters = obj(N.BUTTER_IN_BOWL, [-0.46, 0.55, 0], [sprite("mixing/butter_in_bowl", 25),
                                            audio("mixing_butter", playOnAwake=True)], active=False)

# While a packet pours the bowl answers a tap (on it, or on the packet over
# it): what is inside splashes up, and the stream twinkles.
splash = obj("BatterSplash", [0, 0, 0], [
    {"type": "ParticleSystem", "playOnAwake": False, "looping": False, "duration": 0.3, "rate": 0,
     "bursts": [{"time": 0, "count": 14}], "lifetime": [0.45, 0.7], "speed": [3.6, 5.2], "direction": 90,
     "spread": 60, "gravity": [0, -10], "startSize": [0.45, 0.65], "endSize": [0.3, 0.45],
     "startColor": "#ffe0b0", "endColor": "#fff3d9", "sprite": "mixing/splash_drop", "simulationSpace": "World",
     "maxParticles": 40, "sortingOrder": 27},
    audio("mixing_splash", volume=0.8)])
sparkle = obj("PourSparkle", [0, 0, 0], [
    {"type": "ParticleSystem", "playOnAwake": False, "looping": False, "duration": 0.3, "rate": 0,
     "bursts": [{"time": 0, "count": 10}], "lifetime": [0.5, 0.8], "speed": [1.2, 2.2], "direction": 90,
     "spread": 360, "gravity": [0, 0], "startSize": [0.34, 0.52], "endSize": [0.06, 0.1],
     "startColor": "#ffffff", "endColor": "#fff1a6", "sprite": "mixing/sparkle", "rotationSpeed": [-200, 200],
     "simulationSpace": "World", "maxParticles": 40, "sortingOrder": 40},
    audio("mixing_sparkle", volume=0.7)])

bowl = obj(N.BOWL, [BOWL[0], BOWL[1], 0], [
    sprite("mixing/bowl_back", 18),
    {"type": "MixingCol", "powder": "mixing/flour_open", "MilkOpen": "mixing/milk_open",
     "SugarOpen": "mixing/sugar_open", "Butteeeerss": N.BOWL + "/" + N.BUTTER_IN_BOWL},
    box([3.35, 2.4, 1.8], center=[-0.075, 1.8, 1], trigger=True),
    # The bowl's body below the trigger area, for a finger only: as deep in
    # the scene as the trigger area, behind everything that rests or is carried.
    box([3.2, 1.7, 0.2], center=[-0.075, -0.25, 1]),
    {"type": "BowlSplash", "splash": N.BOWL + "/BatterSplash", "sparkle": N.BOWL + "/PourSparkle",
     "batter": N.BOWL + "/" + N.BATTER, "surface": [0, 0.8, 0], "halfWidth": 1.1}], children=[
    layer(N.MILK_LAYER, "milk_layer", [0, 0.72, 0], 19),
    layer(N.BAKING_POWDER_LAYER, "powder_layer", [-0.72, 0.58, 0], 21),
    layer(N.FLOUR_LAYER, "flour_layer", [-0.13, 0.52, 0], 22),
    layer(N.SALT_LAYER, "salt_layer", [-0.2, 1.05, 0], 23),
    layer(N.EGG_LAYER, "egg_layer", [0.08, 0.95, 0], 24),
    butters,
    batter,
    obj("BowlFront", [0, 0, 0], [sprite("mixing/bowl_front", 28)]),
    spoon,
    splash,
    sparkle])

# A glow that pulses twice behind the bowl as the stage opens: things go in here.
glow = obj("BowlGlow", [BOWL[0], BOWL[1] + 0.3, 0.5], [
    sprite("mixing/glow", 17, color="#ffffff00"),
    {"type": "AnimationPlayer", "defaultClip": "pulse", "clips": [{
        "name": "pulse", "duration": 1.2, "loop": True,
        "alpha": [{"time": 0, "value": 0}, {"time": 0.5, "value": 0.9}, {"time": 1.2, "value": 0}],
        "scale": [{"time": 0, "value": [0.85, 0.85, 1]}, {"time": 1.2, "value": [1.15, 1.15, 1]}],
        "events": [{"time": 1.2, "message": "Stop1Ani"}]}]},
    {"type": "StopAni"}])

play_scene("mixing", [
    obj("Background", [0, 0, 5], [sprite("backgrounds/mixing", -100)]),
    # The friend stands in front of the counter, left of the bowl, below what
    # lies on it: on a step stool, which taller screens show.
    obj("Friend Stool", [-6.1, -4.85, 1.1], [sprite("character/step_stool", 8)]),
    party_friend([-6.1, -4.85, 1], 0.42),
    obj("Stage", comps=[{"type": "PlayingScene"}]),
    obj("Mixing", comps=[{"type": "MixingScript", "Items": names, "Itpst": itpst},
                         {"type": "MixingGuide", "ingredients": names, "spoon": N.BOWL + "/" + N.SPOON, "bowl": N.BOWL,
                          "next": N.NEXT, "intoBowl": [0, 1.3, 0]}]),
    glow,
    bowl,
    obj(N.TABLE, [0, 0, 0], children=packets),
    obj(N.CRACK_SOUND, comps=[audio("mixing_crack")]),
    obj(N.STIR_SOUND, comps=[audio("stir", loop=True, volume=0.9)]),
    obj(N.NEXT, [OFF_LEFT, -0.9, -1], [sprite("ui/next", 85), button("Mixing", "next", art="ui/next")], scale=0.85),
])
