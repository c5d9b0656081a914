"""The names of the dress-up stage: what its scene script builds and its code
looks up by name. The three category icons keep the names they were first
given, all three "glasses-icon"."""

# The stage's controller (the wardrobe's icons and Next) and the dresser on
# the puppy (the items' buttons and the popper).
STAGE = "Stage"
PUPPY = "Puppy"
# The category icons, glasses, bows and caps, in button order.
GLASSES_ICON = "glasses-icon"
BOWS_ICON = "glasses-icon (1)"
CAPS_ICON = "glasses-icon (2)"
# The wardrobe tray and its panels, one a category, opened by its icon.
WARDROBE = "Wardrobe"
GLASSES_PANEL = "Glasses Panel"
BOWS_PANEL = "Bows Panel"
CAPS_PANEL = "Caps Panel"
# The slots on the puppy an item lands on, the shirt pattern's included.
GLASSES_SLOT = "Glasses"
BOW_SLOT = "Bow"
CAP_SLOT = "Cap"
PATTERN_SLOT = "GM3"
# Where the thrown copies fly, at the puppy's scale.
FLYING_COPIES = "ToppingParent"
# The party popper (hidden at scale 0 until it grows), its two bursts and its
# sound.
POPPER = "Button"
POPPER_CONFETTI = "particles22"
POPPER_STARS = "particles23"
POPPER_SOUND = "P2"
# The shirt pattern's throw sound.
PATTERN_SOUND = "click"
# The stage's Next, brought in once glasses, bow and cap are on.
NEXT = "Next"
