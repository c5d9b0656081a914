#!/usr/bin/env python3
"""The matching stage: five party things lie on the rug and their faint
pictures wait on the wall shelf. The child drags each thing onto its own
picture; a match lights the picture up, the fifth brings "Next" in.

The match is the dragged thing's centre strictly inside its picture's box,
so each picture on the shelf is the thing's own sprite at the thing's size.
"""
from scene_kit import obj, sprite, box, button, play_scene, party_friend, OFF_SCREEN
from names import matching as N

SHELF_TOP = 0.55   # world y of the line things stand on along the shelf
FAINT = "#ffffff66"  # a picture still waiting for its thing (alpha 0.4)

# name, art, how far its centre sits above the line it stands on, where its
# picture waits on the shelf (x), where it lies on the rug (x, y, turn),
# and its collider (size, centre) fitted to the picture
THINGS = [
    ("Hat", "hat", 0.98, -3.7, (1.3, -3.22, 8), [1.5, 2.05], [0, 0]),
    ("Balloon", "balloon", 1.19, -1.2, (3.9, -3.46, -6), [1.45, 1.95], [0, 0.22]),
    ("Present", "present", 0.88, 1.3, (6.6, -3.42, 4), [1.8, 1.7], [0, -0.05]),
    ("Cupcake", "cupcake", 0.93, 3.8, (-3.9, -3.22, -5), [1.6, 1.9], [0, 0]),
    ("Horn", "horn", 0.56, 6.3, (-1.3, -3.8, 6), [2.3, 1.25], [0, 0]),
]


def outline(n, thing):
    _, art, lift, shelf_x, _, _, _ = thing
    # No collider: a press must always reach the thing, wherever it lies.
    return obj(N.PICTURE + str(n), [shelf_x, SHELF_TOP + lift, 1], [sprite("matching/" + art, 20, color=FAINT)])


def party_thing(n, thing):
    name, art, _, _, (x, y, turn), size, centre = thing
    return obj(name, [x, y, 0], [
        sprite("matching/" + art, 30),
        box(size + [0.2], centre + [0]),
        {"type": "Drag"},
        {"type": "TouchAnswer", "sound": "matching_" + art, "lift": 50},
    ], tag=N.THING_TAG + str(n), rotation=[0, 0, turn])


# The friend watches from the rug: a cheer for a match, an "oops" for a thing
# let go on another's picture.
guest = party_friend([-6.85, -4.2, 1], 0.72)

play_scene("matching", [
    obj("Background", [0, 0, 5], [sprite("backgrounds/matching", -100)]),
    obj("Shelf", [1.3, SHELF_TOP, 4], [sprite("matching/shelf", -20)]),
    guest,
    obj(N.STAGE, comps=[{"type": "PlayingScene"}, {"type": "MatchingGuide"}]),
] + [outline(n, t) for n, t in enumerate(THINGS)] + [party_thing(n, t) for n, t in enumerate(THINGS)] + [
    # Waits beyond every window, the widest included; the fifth match slides it in to
    # x N.NEXT_IN_X, on the wainscot below the shelf and above the rug.
    obj(N.NEXT, [OFF_SCREEN, -1.1, -1], [sprite("ui/next", 300), button(N.STAGE, "next", art="ui/next")], scale=0.8),
])
