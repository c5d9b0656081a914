"""The names of the creaming stage: what its scene script builds and its code
looks up by name or tag, and where things hop in to. Numbered names are a
prefix followed by the number (the icon Icon2, the piping effect P2 of the
second cone, the piped layer Piped2 it shows)."""

# The controller's object.
STAGE = "Stage"
# The plate with the cake, the cream that shows under the spoon's smears,
# the cake's outline, and the piped layers and the necklace on it.
PLATE = "cake-plate"
CREAM = "cake (1)"
OUTLINE = "Outline"
PIPED = "Piped"
NECKLACE = "Layer1"
# The cream spots the spoon takes, and their tag.
CREAM_SPOT_TAG = "Tag1"
# The piping spots' parent, and their tag.
PIPING_SPOTS = "Upperlayer"
PIPING_SPOT_TAG = "Tag2"
# The cream bowl and the spoon.
BOWL = "cream-bowl"
SPOON = "Spoon1"
# The piping cone, and its effect for each cone chosen.
CONE = "face-1-piping"
PIPING = "P"
# The smear the trail copies, and the trail, the smears' parent.
SMEAR = "DPM"
TRAIL = "AB"
# The icons that open the panels, and the window that shows a panel.
ICON = "Icon"
WINDOW = "P"
# The template a fruit is made from.
FRUIT = "Fruit"
# On to the decorating.
NEXT = "Next"
# The spoon's sound as it spreads cream.
SPREAD_SOUND = "shave-cream_M1OjT9Nd"
# The cream spots the spoon must take before decorating begins.
CREAM_SPOTS = 418
# Where the entry hops land; the things wait off screen at the same height.
PLATE_REST = (2.36, -1.06)
BOWL_REST = (-2.9, -0.83)
SPOON_REST = (-3.48, 0.07)
# The piping cone beside the cake; away, it waits below at the same x.
CONE_REST = (2.53, -1.44)
