"""The names of the gift stage: what its scene script builds and its code
looks up by name or tag. Numbered names are a prefix followed by the number
(the box Front2, its lid Top2, its present Gift2 tagged I2, the present's
place Item2)."""

# The controller's object.
STAGE = "Stage"
# The boxes in turn on the table.
BOX = "Front"
# A box's lid, a child of the box.
LID = "Top"
# The present inside a box, and its tag.
PRESENT = "Gift"
PRESENT_TAG = "I"
# A present's place on the toy shelf.
PLACE = "Item"
# The spotlight that lights the first box; the room is lit once it goes.
SPOTLIGHT = "bg"
# Where the box in turn stands on the table; each next one drops in to there.
BOX_Y = -0.97
# The end buttons: home, play again, rate.
NEXT = "Next"
REPLAY = "Reply"
RATE = "Rate"
# The camera's flash that takes the party's photo, with the shutter's sound.
FLASH = "Flash"
# The stage's sounds.
RATTLE_SOUND = "Rattle"
LID_POP_SOUND = "LidPop"
BOX_LAND_SOUND = "BoxLand"
FANFARE_SOUND = "Fanfare"
