"""The names of the baking stage: what its scene script builds and its code
looks up by name or tag, and where the mould and the oven hop to."""

# The counter: the mould is its child, and the baked cake goes back to it.
TABLE = "GameObject"
# The mould, its tag (the oven takes only it) and the batter in it, which
# becomes the baked cake.
MOULD = "Mould"
MOULD_TAG = "Tag0"
BATTER = "Layer"
# The oven and its parts: the door, the light inside, the timer knob's dial
# and its knob, the smoke as it opens.
OVEN = "oven"
DOOR = "door"
LIGHT = "Light"
DIAL = "oven-roll"
KNOB = "Nob"
SMOKE = "Smoke"
# The hint hands: at the oven, then at the knob.
HAND = "hand"
KNOB_HAND = "hand1"
# On to the creaming.
NEXT = "Next"
# The timer's tick.
TICK_SOUND = "Tick"
# Where the mould and the oven hop to as the stage opens; they wait off
# screen at the same height.
MOULD_ON_TABLE = (-3.1, -1.1, 0)
OVEN_IN_PLACE = (1.3, 0, 0)
