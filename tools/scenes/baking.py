#!/usr/bin/env python3
"""The baking stage: the mould and the oven hop in, a hand shows the oven;
the oven opens at a tap, the child carries the mould in, the door shuts, the
timer knob is turned and ticks back, the oven rings and rattles until it is
tapped again, and out comes the baked cake.

Where things are (world units): the oven stands at (1.3, 0) on the counter
(its body from x -1.5 to 4.9, y -2.1 to 2.1), its door hinged on the right
of the baking space so that it swings open towards the child over the knob
panel; the mould waits on the counter at (-3.1, -1.1). The oven's box is
both its button and the trigger area the mould is carried into; it lies
behind the mould (z 0.1..1.9)."""
from scene_kit import obj, sprite, audio, box, play_scene, party_friend, OFF_SCREEN
from names import baking as N

OVEN_FROM = [OFF_SCREEN + 2.5, N.OVEN_IN_PLACE[1], 0]  # off every window until it hops in (it reaches 2.8 to its left)
MOULD_FROM = [-OFF_SCREEN, N.MOULD_ON_TABLE[1], 0]


def press(action, **kw):
    """The oven's and the knob's buttons: they answer on the press itself."""
    c = {"type": "PivraButton", "targetObject": "Baking", "ActionDown": action}
    c.update(kw)
    return c


def tapping(name, visible):
    """A hint hand that taps where it stands, over and over; hidden ones
    come in with their animation (alpha) or their renderer."""
    keys = {"name": "tap", "duration": 1.0, "loop": True,
            "scale": [{"time": 0, "value": [1, 1, 1]}, {"time": 0.3, "value": [0.85, 0.85, 1]},
                      {"time": 0.6, "value": [1, 1, 1]}]}
    if not visible:
        keys["alpha"] = [{"time": 0, "value": 1}]
    return {"type": "AnimationPlayer", "enabled": visible, "defaultClip": "tap", "clips": [keys]}


door = obj(N.DOOR, [1.85, -0.4, -0.3], [
    sprite("baking/door", 38),
    {"type": "AudioSource"},
    {"type": "SwingSound", "openSound": "baking_door_open", "closeSound": "baking_door_close"}])

light = obj(N.LIGHT, [-0.25, -0.4, -0.1], [
    sprite("baking/oven_light", 29, color="#ffffff00"),
    {"type": "AnimationPlayer", "enabled": False, "defaultClip": "glow", "clips": [{
        "name": "glow", "duration": 1.2, "loop": True,
        "alpha": [{"time": 0, "value": 0.7}, {"time": 0.6, "value": 1}, {"time": 1.2, "value": 0.7}]}]}])

knob = obj(N.DIAL, [2.7, 0.35, -0.5], [
    sprite("baking/dial", 36),
    press("Btn", enabled=False, buttonDownSound="baking_wind", targetScale=1.08),
    box([1.5, 1.5, 0.2])], children=[
    obj(N.KNOB, [0, 0, -0.01], [sprite("baking/knob", 37)])])

smoke = obj(N.SMOKE, [-0.25, 1.0, -0.6], [{
    "type": "ParticleSystem", "playOnAwake": False, "looping": False, "duration": 1.2, "rate": 22,
    "bursts": [{"time": 0, "count": 10}], "lifetime": [1.2, 1.8], "speed": [0.8, 1.6], "direction": 90,
    "spread": 70, "gravity": [0, 0.4], "startSize": [0.5, 0.8], "endSize": [1.1, 1.6],
    "startColor": "#ffffffe6", "endColor": "#fffaf000", "rotationSpeed": [-30, 30], "sprite": "baking/puff",
    "maxParticles": 60, "sortingOrder": 60, "emitterShape": "Box", "emitterSize": [3.2, 0.3]}])

# The oven's window while the cake bakes: a tap turns the lamp up for a peek.
# Its box is on only during the bake, in front of the oven's own.
window = obj("OvenWindow", [-0.14, -0.4, -0.4], [
    box([3.2, 2.0, 0.1], enabled=False),
    {"type": "OvenWindow", "rising": N.TABLE + "/" + N.MOULD + "/" + N.BATTER + "/RisingBatter",
     "glow": N.OVEN + "/OvenWindow/LampUp", "click": "baking_light_click", "glowAlpha": 0.7},
    {"type": "AudioSource"}], children=[
    obj("LampUp", [-0.11, 0, 0], [sprite("baking/oven_peek", 33, color="#ffffff00")])])

oven = obj(N.OVEN, OVEN_FROM, [
    sprite("baking/oven", -10),
    box([6.2, 4.0, 1.8], center=[0.4, 0.1, 1], trigger=True),
    press("OvenBtn", targetScale=1.04),
    audio("baking_ring", loop=True),
    {"type": "Rigidbody"},
    {"type": "ovenCol"}], children=[door, light, knob, smoke, window])

mould = obj(N.MOULD, MOULD_FROM, [
    sprite("baking/mould", 30),
    box([2.0, 1.1, 0.4], enabled=False),
    {"type": "Drag3"},
    {"type": "TouchAnswer", "sound": "baking_pick", "squash": 0.1, "lift": 20}], children=[
    obj(N.BATTER, [0, 0.25, -0.01], [sprite("baking/batter", 31)], children=[
        # The batter rising as it bakes, seen through the oven's window.
        obj("RisingBatter", [0, 0, -0.005], [sprite("baking/batter_rising", 32)], active=False)]),
    # Before the oven is open the mould cannot be taken: a press shakes its
    # head. Only on the counter: in the oven the oven's own press must win.
    obj("Asleep", [0, 0, -0.6], [box([2.0, 1.1, 0.2]),
                                 {"type": "NotYet", "sound": "kit_not_yet", "thing": N.TABLE + "/" + N.MOULD,
                                  "home": N.TABLE}])], tag=N.MOULD_TAG)

play_scene("baking", [
    obj("Background", [0, 0, 5], [sprite("backgrounds/baking", -100)]),
    # The friend stands on the counter right of the oven, to watch the cake bake.
    party_friend([6.75, -1.55, 1], 0.55),
    obj("Stage", comps=[{"type": "PlayingScene"}]),
    obj("Baking", comps=[{"type": "BakingScript", "change": "baking/cake"},
                         {"type": "BakingGuide", "mould": N.TABLE + "/" + N.MOULD, "oven": N.OVEN, "next": N.NEXT}]),
    obj(N.TABLE, [0, 0, 0], children=[mould]),
    oven,
    obj(N.HAND, [-0.4, 0.1, -2], [sprite("ui/hint_hand", 90, enabled=False), tapping(N.HAND, True)]),
    obj(N.KNOB_HAND, [3.95, 0.05, -2], [sprite("ui/hint_hand", 90, color="#ffffff00"), tapping(N.KNOB_HAND, False)]),
    obj(N.TICK_SOUND, comps=[audio("baking_tick")]),
    obj(N.NEXT, [-OFF_SCREEN, 1.4, -1], [sprite("ui/next", 85),
                                   {"type": "PivraButton", "targetObject": "Baking", "ActionUp": "next",
                                    "buttonDownSound": "button_down", "buttonPressedSound": "button_pressed",
                                    "buttonDownSprite": "next", "buttonUpSprite": "next",
                                    "buttonPressedSprite": "next"}], scale=0.85),
])
