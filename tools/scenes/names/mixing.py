"""The names of the mixing stage: what its scene script builds and its code
looks up by name or tag. Each ingredient carries a tag of its own (Tag0 the
baking powder ... Tag7 the butter); the bowl grows a layer for some of them."""

# The table: the ingredients are its children, in the order they hop in.
TABLE = "GameObject"
# The ingredients, by name.
BAKING_POWDER = "BakingPowder"
FLOUR = "Flour"
SALT = "Salt"
MILK = "Milk"
SUGAR = "Sugar"
EGG = "Egg"
BUTTER_PLATE = "ButterPlate"
# The ingredients' tags, which the bowl tells them apart by.
BAKING_POWDER_TAG = "Tag0"
FLOUR_TAG = "Tag1"
SALT_TAG = "Tag3"
SUGAR_TAG = "Tag4"
MILK_TAG = "Tag5"
EGG_TAG = "Tag6"
BUTTER_TAG = "Tag7"
# The bowl, and what grows in it: a layer for each of some ingredients, the
# butter, and the batter the spoon stirs.
BOWL = "bowl"
BAKING_POWDER_LAYER = "BakingL"
FLOUR_LAYER = "FlourL"
SALT_LAYER = "SaltL"
EGG_LAYER = "EggL"
MILK_LAYER = "MilkL"
BUTTER_IN_BOWL = "Butters"
BATTER = "Mix"
# The wooden spoon, and its tag.
SPOON = "spoon"
SPOON_TAG = "Spoon"
# On to the oven.
NEXT = "Next"
# The stage's sounds: the egg cracking, the stirring.
CRACK_SOUND = "break"
STIR_SOUND = "MS"
# Where the egg swings in over the bowl and cracks.
EGG_AT = (-2.17, 0.8)
