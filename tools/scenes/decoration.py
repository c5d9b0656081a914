#!/usr/bin/env python3
"""The decoration stage: the party room, the air pump, the two balloon rows
and their places on the wall, the banners and the birthday texts."""
from scene_kit import obj, sprite, audio, box, button, play_scene, party_friend, OFF_SCREEN
from names import decoration as N

STAGE = N.STAGE
ROUND = ["red", "blue", "yellow", "green"]      # first row, N.ROUND_BALLOON+n
HEARTS = ["pink", "orange", "sky", "berry"]     # second row, N.HEART_BALLOON+n
BANNERS = ["flags", "stars", "pennants", "hearts"]
TEXTS = ["rainbow", "ribbon", "bubbles", "board"]

TRAY_X, TRAY_Y = 0.9, -3.7
SLOT_XS = [TRAY_X - 3.0, TRAY_X - 1.0, TRAY_X + 1.0, TRAY_X + 3.0]   # four things in the tray
PUMP = [-6.75, -2.35, 0]
GHOST = "#ffffff70"   # a place shows its balloon faintly while a balloon is held

# Knots of the hung balloons: a bunch each side of the birthday text.
LEFT_BUNCH = [(-5.55, 1.0), (-4.6, 1.05), (-3.75, 0.45), (-4.9, 0.05)]
RIGHT_BUNCH = [(5.55, 1.0), (4.6, 1.05), (3.75, 0.45), (4.9, 0.05)]


def not_yet(wobble=9):
    return {"type": "NotYet", "sound": "kit_not_yet", "wobble": wobble}


def quiet_button(action, n):
    # The balloons change pictures as they are blown up: the button leaves the picture alone.
    return button(STAGE, action, itemNumber=n, buttonDownSprite="", buttonUpSprite="", buttonPressedSprite="")


def balloon_row(name, prefix, tag, shape, colours, action):
    return obj(name, [0, 0, 0], children=[
        obj("%s%d" % (prefix, n), [x, TRAY_Y - 0.65, -0.2],
            # The touch answer wakes once the balloon is blown up (the button answers before);
            # while its row is locked, or on the nozzle before the pump is pressed, it shakes its head.
            # Its box is its own, the limp picture's: a row locked in its hidden panel has a box
            # to shake its head with once shown.
            [sprite("decoration/%s_%s_limp" % (shape, c), 76), box([2.1, 1.6, 0.2], center=[0.97, 0, 0]),
             quiet_button(action, n),
             {"type": "TouchAnswer", "sound": "decoration_rub", "squash": 0, "enabled": False}, not_yet()],
            tag="%s%d" % (tag, n), rotation=[0, 0, 90])
        for n, (x, c) in enumerate(zip(SLOT_XS, colours), 1)])


def cards(prefix, kind, names, action):
    return [obj("%s%d" % (prefix, n), [x, TRAY_Y, -0.2],
                [sprite("decoration/%s_%s_card" % (kind, c), 76),
                 button(STAGE, action, itemNumber=n, art="decoration/%s_%s_card" % (kind, c))])
            for n, (x, c) in enumerate(zip(SLOT_XS, names), 1)]


def places(prefix, shape, colours, knots):
    return [obj("%s%d" % (prefix, n), [x, y, 2], [sprite("decoration/%s_%s_hung" % (shape, c), -30 + n, color=GHOST,
                                                         enabled=False)])
            for n, ((x, y), c) in enumerate(zip(knots, colours), 1)]


icons = [("balloons", 2.55), ("hearts", 0.85), ("banner", -0.85), ("text", -2.55)]
tool_bar = [obj("Toolbar", [7.45, 0, 0.5], [sprite("decoration/toolbar", 70)])] + [
    obj(N.ICON + str(n), [7.45, y, 0], [sprite("decoration/icon_" + art, 75),
                                       button(STAGE, "Iconss", art="decoration/icon_" + art, itemNumber=n)])
    for n, (art, y) in enumerate(icons, 1)] + [
    obj(N.ICON_RING, [7.45, icons[0][1], 0.2], [sprite("decoration/icon_ring", 74)])]

panels = [
    obj("Panel1", children=[balloon_row(N.ROUND_ROW, N.ROUND_BALLOON, N.ROUND_TAG, "balloon", ROUND, "Btn")]),
    obj("Panel2", active=False, children=[
        balloon_row(N.HEART_ROW, N.HEART_BALLOON, N.HEART_TAG, "heart", HEARTS, "BtnA")]),
    obj("Panel3", active=False, children=cards("BannerCard", "banner", BANNERS, "TopBanner")),
    obj("Panel4", active=False, children=cards("TextCard", "text", TEXTS, "Bdaytexts")),
]

# The pump: press it to blow up the balloon on its nozzle. Locked (a gentle head-shake)
# until a balloon is picked.
pump = obj(N.PUMP, PUMP, [
    sprite("decoration/pump", 20),
    box([1.9, 4.0, 0.2], center=[0, 0.7, 0]),
    button(STAGE, "", down="Cylynder", enabled=False, targetScale=1.04),
    {"type": "AirPump", "handle": N.PUMP + "/Handle", "depth": 0.7}, not_yet(4)], children=[
    obj("Handle", [0, 0.8, 0.05], [sprite("decoration/pump_handle", 19)]),
    obj(N.BALLOON_ON_SOUND, comps=[audio("decoration_stretch", volume=0.8)])])

pictures = lambda kind, names: ["decoration/%s_%s" % (kind, names[0])] + ["decoration/%s_%s" % (kind, c) for c in names]

play_scene("decoration", [
    obj("Background", [0, 0, 5], [sprite("backgrounds/decoration", -100)]),
    # The friend stands on the floor right of the pump, below where the balloons are blown.
    party_friend([-4.4, -4.75, 1], 0.42),
    obj(N.BANNER, [0, 3.95, 3], [sprite("decoration/banner_flags", -40, enabled=False),
                                 audio("decoration_flutter", volume=0.9)]),
    obj(N.BIRTHDAY_TEXT, [0, 1.85, 3], [sprite("decoration/text_rainbow", -38, enabled=False),
                                audio("decoration_chime", volume=0.8)], scale=0.9),
    obj("Places", children=places(N.ROUND_PLACE, "balloon", ROUND, LEFT_BUNCH) +
        places(N.HEART_PLACE, "heart", HEARTS, RIGHT_BUNCH)),
    pump,
    obj(N.PUMP_SOUND, comps=[audio("decoration_pump")]),
    obj("Tray", [TRAY_X, TRAY_Y, 0.5], [sprite("decoration/tray", 70)], scale=[1, 0.9, 1]),
    obj("Panels", children=panels),
] + tool_bar + [
    # The tune and the shared counters of every play scene, on an object of
    # their own: its "next" must not answer the stage's "Next".
    obj("Play", comps=[{"type": "PlayingScene"}]),
    obj(STAGE, comps=[{
        "type": "DecorationScene",
        "BaloonssA": ["decoration/balloon_" + c for c in ROUND],
        "BaloonssB": ["decoration/heart_" + c for c in HEARTS],
        # Read by a button's number from 1: element 0 is a spare copy of element 1.
        "Bannersssss": pictures("banner", BANNERS),
        "Textsssss": pictures("text", TEXTS),
        "Paneelsss": ["Panels/Panel1", "Panels/Panel2", "Panels/Panel3", "Panels/Panel4"]}]),
    obj(N.NEXT, [OFF_SCREEN, -1.45, -1], [sprite("ui/next", 85), button(STAGE, "next", art="ui/next")], scale=0.85),
])
