#!/usr/bin/env python3
"""The gift stage, the end of the game: four presents on the party table,
their places on the toy shelf, the end buttons and the celebration."""
from scene_kit import obj, sprite, audio, box, button, play_scene, party_friend, OFF_SCREEN
from names import gift as N

from creamed_cake import PIPING_SPOTS, CONES, CHOICES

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
        # While its opened box waits for the lid, the present takes every tap on the box: a jiggle.
        obj(N.PRESENT + str(n), [0, 0, 0.5], [sprite("gift/" + toy, 29), box([1.5, 1.5, 0.2]),
                                       {"type": "TouchAnswer", "sound": "gift_" + toy},
                                       {"type": "WrappedBox", "wrapping": [2.3, 1.8, 0.2]},
                                       audio("gift_jiggle", volume=0.8)], tag=N.PRESENT_TAG + str(n)),
    ])


# ---------------------------------------------------------------- the party
# The room is the party the child made: the cake as it was creamed and piped,
# and the balloons, the banner and the birthday text as they were chosen (each
# waits here switched off; the party record says which show). After the last
# present the cake goes to the middle of the table, the presents gather round
# it and a camera flash takes the party's photo.
CREAMING, DECORATION = "creaming/", "decoration/"
# The cake stands on the table left of the boxes; at the party it moves to the
# middle, a little right, clear of the end buttons that come to x -3.55.
CAKE_AT, CAKE_PARTY, CAKE_SCALE = [-2.9, -1.0, 1], [0.8, -1.0, 1], 0.55
PLATE_ORDER = 11   # then the cake, its cream, a piped layer a cone, the necklace, the fruits
PIPED_ORDER = PLATE_ORDER + 3
NECKLACE_ORDER = PIPED_ORDER + len(CONES)
# Where the presents stand round the cake at the party (teddy, duck, rocket, drum):
# the two nearer it behind, the others in front.
AROUND = [[-1.1, -1.25, 0.8], [2.7, -1.25, 0.8], [-2.05, -1.5, 0.6], [3.65, -1.5, 0.6]]
ROUND = ["red", "blue", "yellow", "green"]      # the decoration stage's rows, by number
HEARTS = ["pink", "orange", "sky", "berry"]
BANNERS = ["flags", "stars", "pennants", "hearts"]
TEXTS = ["rainbow", "ribbon", "bubbles", "board"]
# Knots of the hung balloons: the round ones over the friend, below the pause
# corner and clear of the end buttons; the hearts right of the birthday text.
ROUND_KNOTS = [(-6.9, 1.1), (-6.15, 1.35), (-5.45, 1.05), (-6.45, 0.6)]
HEART_KNOTS = [(2.05, 1.2), (2.65, 1.45), (3.1, 0.95), (2.45, 0.7)]
BALLOON_SCALE = 0.7


def numbered(pictures):
    """A list read by a number from 1: element 0 is a spare copy of element 1."""
    return pictures[:1] + pictures


def party_cake():
    spots = [obj("Spot%d" % (k + 1), [x, y, 0], [{"type": "SpriteMask", "sprite": CREAMING + "spot", "enabled": False}])
             for k, (x, y) in enumerate(PIPING_SPOTS)]
    layers = [obj("Piped%d" % n, comps=[sprite(CREAMING + "layer_%d" % n, PIPED_ORDER + n - 1,
                                               maskInteraction="VisibleInsideMask")])
              for n in range(1, len(CONES) + 1)]
    return obj("PartyCake", CAKE_AT, [sprite(CREAMING + "plate", PLATE_ORDER), {
        "type": "PartyCake", "cream": "PartyCake/Cream", "pipingSpots": "PartyCake/PipingSpots",
        "pipedLayers": ["PartyCake/Piped/" + layer["name"] for layer in layers], "necklace": "PartyCake/Necklace",
        "necklaces": numbered([CREAMING + "necklace_%d" % n for n in range(1, CHOICES + 1)]),
        "fruits": numbered([CREAMING + "fruit_%d" % n for n in range(1, CHOICES + 1)]),
        "fruitOrder": NECKLACE_ORDER + 1}], scale=CAKE_SCALE, children=[
        obj("Cake", comps=[sprite(CREAMING + "cake", PLATE_ORDER + 1)]),
        obj("Cream", comps=[sprite(CREAMING + "cake_cream", PLATE_ORDER + 2, enabled=False)]),
        obj("Piped", children=layers),
        obj("Necklace", comps=[sprite(CREAMING + "necklace_1", NECKLACE_ORDER, enabled=False)]),
        obj("PipingSpots", children=spots),
    ])


def hung(prefix, shape, colours, knots):
    return [obj("%s%d" % (prefix, n), [x, y, 3], [sprite(DECORATION + "%s_%s_hung" % (shape, c), -36 + n,
                                                         enabled=False)], scale=BALLOON_SCALE)
            for n, ((x, y), c) in enumerate(zip(knots, colours), 1)]


def party_room():
    pictures = lambda kind, names: numbered([DECORATION + "%s_%s" % (kind, c) for c in names])
    return obj("PartyRoom", comps=[{
        "type": "PartyRoom", "balloons": ["PartyRoom/Balloons/Balloon%d" % n for n in range(1, 5)],
        "hearts": ["PartyRoom/Balloons/Heart%d" % n for n in range(1, 5)], "banner": "PartyRoom/Banner",
        "banners": pictures("banner", BANNERS), "text": "PartyRoom/BirthdayText", "texts": pictures("text", TEXTS)}],
        children=[
            obj("Banner", [0, 3.95, 3], [sprite(DECORATION + "banner_flags", -40, enabled=False)], scale=0.8),
            obj("BirthdayText", [0, 2.75, 3], [sprite(DECORATION + "text_rainbow", -38, enabled=False)], scale=0.55),
            obj("Balloons", children=hung("Balloon", "balloon", ROUND, ROUND_KNOTS) +
                hung("Heart", "heart", HEARTS, HEART_KNOTS)),
        ])


def party_time():
    return obj("Party", comps=[{"type": "PartyTime", "cake": "PartyCake", "cakeAt": CAKE_PARTY,
                                "presents": ["Places/%s%d" % (N.PLACE, n) for n in range(1, 5)],
                                "around": AROUND, "presentScale": 0.8, "flash": N.FLASH}])


def end_button(name, art, y, action, scale):
    return obj(name, [END_X, y, -1], [sprite(art, 85), button(STAGE, action, art=art)], scale=scale)


play_scene("gift", [
    obj("Background", [0, 0, 5], [sprite("backgrounds/gift", -100)]),
    obj("Shelf", SHELF, [sprite("gift/shelf", -50)]),
    party_room(),
    party_cake(),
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
    # The camera's flash: over everything on every window, clear until the photo.
    obj(N.FLASH, [0, 0, -8], [sprite("gift/flash", 400, color="#ffffff00", enabled=False),
                              audio("gift_shutter")], scale=40),
    party_time(),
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
