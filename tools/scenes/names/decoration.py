"""The names of the decoration stage: what its scene script builds and its
code looks up by name or tag. Numbered names are a prefix followed by the
number (the round balloon Ballon2 tagged T2 hangs in its place b2; the heart
BallonA2 tagged A2 in C2; the icon Icon2 opens panel 2)."""

# The controller's object.
STAGE = "Stage"
# The first row: the round balloons, their row of buttons and their places on the wall.
ROUND_BALLOON = "Ballon"
ROUND_TAG = "T"
ROUND_ROW = "ScroolBallons"
ROUND_PLACE = "b"
# The second row: the hearts, the same for them.
HEART_BALLOON = "BallonA"
HEART_TAG = "A"
HEART_ROW = "ScroolBallons1"
HEART_PLACE = "C"
# The tool bar's icons, and the ring that marks the open panel's icon.
ICON = "Icon"
ICON_RING = "IconRing"
# The air pump, which blows up the balloon on its nozzle.
PUMP = "air-calnder"
# The banner and the birthday text on the wall, each with its sound.
BANNER = "Banner"
BIRTHDAY_TEXT = "B.Day"
# Comes in once a balloon of each row, a banner and a text are chosen.
NEXT = "Next"
# The stage's sounds: the pump's puff, and the squeak of a balloon slipped onto the nozzle.
PUMP_SOUND = "BS"
BALLOON_ON_SOUND = "BalloonOn"
