#!/usr/bin/env python3
"""The gift stage, the end of the game: four presents on the party table,
their places on the toy shelf, the end buttons and the celebration."""
from scene_kit import obj, sprite, audio, box, button, play_scene, party_friend, OFF_SCREEN
from names import gift as N

STAGE = N.STAGE
TOYS = ["teddy", "duck", "rocket", "drum"]       # the presents, N.PRESENT+n
BOX_X, BOX_Y = 0.0, N.BOX_Y
WAITING_Y = OFF_SCREEN                             # boxes 2 to 4 wait above every window
SHELF = [5.5, 1.2, 2]
# Centres of the toys on the shelf: the top board first, then the lower one.
PLACES = [(4.45, 2.42), (6.55, 2.42), (4.45, 0.42), (6.55, 0.42)]
GHOST = "#ffffff70"   # a place shows its toy faintly while the toy is held
END_X = -OFF_SCREEN   # the end buttons wait off screen and slide to x -3.55


def gift_box(n, toy):
    y = BOX_Y if n == 1 else WAITING_Y
    press = button(STAGE, "BtnPress", art="gift/box_%d" % n, itemNumber=n, targetScale=1.06)
    if n == 1:
        press["ActionDown"] = "a"   # the first touch turns the lights on
    return obj(N.BOX + str(n), [BOX_X, y, 0], [sprite("gift/box_%d" % n, 30), press], children=[
        obj(N.LID + str(n), [-1.3, 0.73, -0.1], [sprite("gift/lid_%d" % n, 32)]),
        # Inside, behind the box's front: a greater z, so the box takes the press.
        obj(N.PRESENT + str(n), [0, 0, 0.5], [sprite("gift/" + toy, 29), box([1.5, 1.5, 0.2]),
                                       {"type": "TouchAnswer", "sound": "gift_" + toy}], tag=N.PRESENT_TAG + str(n)),
    ])


def end_button(name, art, y, action, scale):
    return obj(name, [END_X, y, -1], [sprite(art, 85), button(STAGE, action, art=art)], scale=scale)


play_scene("gift", [
    obj("Background", [0, 0, 5], [sprite("backgrounds/gift", -100)]),
    obj("Shelf", SHELF, [sprite("gift/shelf", -50)]),
    obj("Places", children=[
        obj(N.PLACE + str(n), [x, y, 1.5], [sprite("gift/" + toy, -45, color=GHOST, enabled=False)])
        for n, ((x, y), toy) in enumerate(zip(PLACES, TOYS), 1)]),
    # The friend, in the outfit the child chose, jumps at each present and cheers at the end.
    party_friend([-6.5, -4.55, 1], 0.72),
    obj("Boxes", children=[gift_box(n, toy) for n, toy in enumerate(TOYS, 1)]),
    # The lights are off until the first box is touched (GiftScene.a removes this layer).
    obj(N.SPOTLIGHT, [BOX_X, BOX_Y + 0.4, -3], [sprite("gift/spotlight", 60)], scale=2),
    end_button(N.REPLAY, "ui/restart", 2.0, "R", 1.1),
    end_button(N.NEXT, "ui/home", 0.0, "next", 1.1),
    end_button(N.RATE, "ui/rate", -1.9, "Rateus", 0.9),
    # The end of the game: confetti in the party's colours for a few seconds.
    obj("Celebration", [0, 7.2, -2], children=[
        obj("Confetti%d" % k, comps=[{"type": "ParticleSystem", "playOnAwake": False, "duration": 4.5, "rate": 26,
            "lifetime": [4.0, 5.5], "speed": [0.8, 2.2], "direction": 270, "spread": 50, "gravity": [0, -1.6],
            "startSize": [0.22, 0.36], "endSize": [0.18, 0.3], "startColor": a, "endColor": b,
            "rotationSpeed": [-320, 320], "sprite": "ui/confetti", "maxParticles": 160, "sortingOrder": 66,
            "emitterShape": "Box", "emitterSize": [23, 0.3]}])
        for k, (a, b) in enumerate([("#ff8fbd", "#ffd54d"), ("#62a9f5", "#86e3c3"), ("#ffd54d", "#ff6161")], 1)]),
    obj("GiftSounds", children=[
        obj(N.RATTLE_SOUND, comps=[audio("gift_rattle", volume=0.8)]),
        obj(N.LID_POP_SOUND, comps=[audio("gift_lid_pop")]),
        obj(N.BOX_LAND_SOUND, comps=[audio("gift_land", volume=0.9)]),
        obj(N.FANFARE_SOUND, comps=[audio("gift_fanfare")])]),
    # The tune and the shared counters of every play scene, on an object of
    # their own: its "next" must not answer the stage's "Next".
    obj("Play", comps=[{"type": "PlayingScene"}]),
    obj(STAGE, comps=[{"type": "GiftScene", "confetti": "Celebration", "giftRise": 1.5}]),
])
