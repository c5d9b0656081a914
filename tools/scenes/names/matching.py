"""The names of the matching stage: what its scene script builds and its code
looks up by name or tag. Numbered names are a prefix followed by the number
(the thing tagged Tag2, its picture on the shelf Item2)."""

# The controller's object: the guide and the playing scene.
STAGE = "Stage"
# The tag of a party thing, numbered 0 to 4.
THING_TAG = "Tag"
# A thing's faint picture on the wall shelf, numbered as its thing.
PICTURE = "Item"
# The stage's Next, brought in by the fifth match.
NEXT = "Next"
# Where the fifth match slides Next in to (x): on the wainscot below the shelf
# and above the rug.
NEXT_IN_X = 4.17
