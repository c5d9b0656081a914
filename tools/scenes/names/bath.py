"""The names of the bath stage: what its scene script builds and its code
looks up by name or tag. Numbered names are a prefix followed by the number
(the tool bar's icons Icon1 to Icon4, the toy shelf's buttons Toy1 to Toy8).
The shower changes its tag when it comes back for the rinse."""

# The controller's object: the cleaning script and the guide.
STAGE = "BathStage"
# The tool bar's icons, numbered from the top: shampoo, soap, towel, toys.
ICON = "Icon"
# The tools, and the tags their roles go by.
SHAMPOO = "Shampo"
SHAMPOO_TAG = "Tag5"
# The shampoo's pour, a child of the bottle: it makes the foam grow.
POUR_TAG = "Tag1"
SHOWER = "shower"
# The shower's first role rinses the foam, its second the soap's bubbles.
SHOWER_FOAM_TAG = "Tag6"
SHOWER_BUBBLES_TAG = "Tag8"
SOAP = "Soap"
SOAP_TAG = "Tag7"
TOWEL = "towel"
TOWEL_TAG = "Tag9"
# The mud on the pup: in the hair (rinsed with the foam), on the face and the
# body (rinsed with the bubbles).
HAIR_MUD = "Dirt1"
FACE_MUD = "Dirt2"
BODY_MUD = "Dirt3"
# The parents of the soap spots and of the drops the towel wipes.
BUBBLES = "BubblesObj"
DROPS = "WaterObj"
# The toy shelf, its scroll view, and its buttons (numbered).
TOY_SHELF = "Panelsss"
TOY_SCROLL = "P"
TOY_BUTTON = "Toy"
# A thrown toy (the template), and the object the thrown toys gather under.
THROWN_TOY = "Toy"
THROWN_TOYS = "Obj"
# Where the shampoo's pour is left when the bottle goes.
LEFT_POUR = "GameObject"
# The rinsed bubble's burst and pop.
POP = "Pop"
# The stage's sounds.
RUB_SOUND = "FaceRub"
SPLASH_SOUND = "Splash"
# The stage's Next, brought in by the third landed toy.
NEXT = "Next"
# Where the shower rests while in play: x when it comes in, and its height.
SHOWER_IN_X = -7.6
SHOWER_REST_Y = 1.0
# How far the bottle tilts to pour (degrees, clockwise); its pour is turned
# the other way, so that it falls straight down while the bottle is tilted.
POUR_TILT = 47.4
