#!/usr/bin/env python3
"""The home menu: play, sound, rate, more games, privacy and quit, the two
dialogs, and the party photos on the wall. It opens ready to play: the
loading bar ran on the splash."""
from scene_kit import obj, sprite, audio, box, button, write, bob, sway, pulse, party_friend


def answers(sound, size, center, squash=0.1):
    # A touch on something a child would tap gives a sound and a wobble.
    return [{"type": "BoxCollider", "size": size + [0.2], "center": center + [0]},
            {"type": "TouchAnswer", "sound": sound, "squash": squash}]


def balloon(name, color, x, y, t, delay, scale=0.9):
    return obj(name, [x, y, 2], [sprite("splash/balloon_" + color, 5), bob(x, y + 0.5, t, delay), sway(6, t * 1.3, delay)] +
               answers("matching_balloon", [1.9, 2.0], [0, 0.9]), scale=scale)


def icon(name, art, x, y, action, scale=0.95, z=0, order=100, target="Menu"):
    return obj(name, [x, y, z], [sprite(art, order), button(target, action, art=art)], scale=scale)


def dim(order):
    # A soft shade over the menu that also catches presses meant for it.
    return obj("Shade", [0, 0, 0.5], [sprite("ui/dialog_panel", order, color="#3a2147a0"),
                                      {"type": "BoxCollider", "size": [8, 5, 0.1]}], scale=4)


def dialog(name, words, buttons):
    return obj(name, [0, 0, -2], active=False, children=[
        dim(200),
        obj("Panel", [0, 0, 0.2], [sprite("ui/dialog_panel", 201)]),
        obj("Words", [0, 1.45, 0], [{"type": "TextLabel", "text": words, "size": 0.62, "color": "#8a3f72",
                                     "sortingOrder": 205}]),
    ] + buttons)


# One way to rate (the five stars are the button) and one way out (the cross).
rate_dialog = dialog("Rate Dialog", "Do you like the party?", [
    icon("Rate", "ui/rate_stars", -0.85, -0.45, "GoingToStore", 0.95, -0.5, 210),
    icon("Later", "ui/no", 2.6, -0.45, "HideAllPanel", 0.8, -0.5, 210)])
exit_dialog = dialog("Exit Dialog", "Leave the party?", [
    icon("Yes", "ui/yes", -1.3, -0.9, "ExitApplication", 0.9, -0.5, 210),
    icon("No", "ui/no", 1.3, -0.9, "HideAllPanel", 0.9, -0.5, 210)])

# The newest party photo hangs taped over the painted cake picture, which it
# covers whole, clear of the friend, the title, play and the corner buttons;
# without a photo the painted picture shows. A tap opens the viewer above
# everything: the photos bigger, one by one, with soft clicks. The photo
# sprites are the game's own, set as it runs.
PHOTO = 0.2  # a 1280 x 720 photo drawn 2.56 units wide in the frame
VIEWED = 0.8  # ... 10.24 in the viewer
SOFT_CLICK = {"buttonDownSound": "click_a10", "buttonPressedSound": None}


def viewer_button(name, art, x, y, action):
    return obj(name, [x, y, -0.2], [sprite(art, 305), button("Photo Wall", action, art=art, **SOFT_CLICK)], scale=0.95)


photo_frame = obj("Photo Frame", [5.52, 1.93, 1], [
    sprite("ui/photo_frame", 4), box([2.9, 2.3, 0.2], [0, -0.03, 0]),
    button("Photo Wall", "Open", art="ui/photo_frame", **SOFT_CLICK)], active=False, children=[
    obj("Photo", [0, 0.23, -0.01], [sprite(None, 5)], scale=PHOTO)])
photo_viewer = obj("Photo Viewer", [0, 0, -3], active=False, children=[
    obj("Shade", [0, 0, 0.5], [sprite("ui/cover", 300, color="#3a2147c8"), box([1, 1, 0.1])], scale=[40, 40, 1]),
    obj("Card", [0, -0.25, 0.2], [sprite("ui/photo_viewer_card", 301)]),
    obj("Photo", [0, 0.13, 0.1], children=[obj("Picture", [0, 0, 0], [sprite(None, 302)], scale=VIEWED)]),
    viewer_button("Previous", "ui/photo_previous", -6.85, 0.13, "Previous"),
    viewer_button("Next", "ui/photo_next", 6.85, 0.13, "Next"),
    viewer_button("Close", "ui/close", 7.62, 4.0, "Close"),
])
photo_wall = obj("Photo Wall", comps=[{
    "type": "PhotoWall", "frame": "Photo Frame", "framePhoto": "Photo Frame/Photo", "frameWidth": 1280 * PHOTO / 100,
    "viewer": "Photo Viewer", "viewerPhoto": "Photo Viewer/Photo/Picture", "viewerWidth": 1280 * VIEWED / 100,
    "steps": ["Photo Viewer/Previous", "Photo Viewer/Next"],
    "openSound": "dialog_open", "closeSound": "dialog_close"}])

# The grown-ups' buttons stand in the top corners, flat and quiet, well away
# from the big candy play button in the middle that is the child's.
TOP = 4.0
home = {"name": "home", "objects": [
    obj("Background", [0, 0, 5], [sprite("backgrounds/home", -100)]),
    obj("Title", [1.9, 2.75, 1], [sprite("splash/title", 10), pulse(0.6, 1.1)], scale=0.57),
    # The friend, in the outfit of the last party, answers a tap.
    party_friend([-5.3, -4.3, 1], 0.95, order=20),
    balloon("Balloon Blue", "blue", 7.2, -1.4, 2.0, 0.2, 0.7),
    photo_frame,
    icon("Play", "ui/play", 1.9, -1.35, "playgame", 0.95, 0, 110),
    # The menu itself picks the sound button's picture: the button changes none.
    obj("Sound", [7.62, TOP, 0], [sprite("ui/grownup_sound_on", 100), button("Menu", "Disable_Sound", buttonDownSprite="",
        buttonUpSprite="", buttonPressedSprite="")], scale=0.95),
    icon("Rate Button", "ui/grownup_rate", 6.0, TOP, "RateUsShow"),
    icon("More Games", "ui/grownup_more_games", 4.38, TOP, "MoreGames"),
    icon("Privacy", "ui/grownup_privacy", -7.62, TOP, "PrivacyPolicy"),
    icon("Quit", "ui/grownup_quit", -6.0, TOP, "ExitPanelShow"),
    obj("Menu", comps=[{"type": "MainMenuButton", "ExistPanel": "Exit Dialog", "RateUs": "Rate Dialog",
                        "soundBtn": "Sound", "soundOn": "ui/grownup_sound_on", "soundOff": "ui/grownup_sound_off",
                        "Buttons": ["Play", "Sound", "Rate Button", "More Games", "Privacy", "Quit", "Photo Frame"],
                        "dialogOpenSound": "dialog_open", "dialogCloseSound": "dialog_close",
                        "leaveCover": "Leave Cover"},
                       {"type": "AdsIds"}, {"type": "Links_Fun", "currentAccount": "Vantiq"}]),
    rate_dialog, exit_dialog, photo_wall, photo_viewer,
    # Play fades the menu to the pink of the curtain between scenes, so the
    # curtain closes unseen and opens on the first stage.
    obj("Leave Cover", [0, 0, -6], [sprite("ui/cover", 900, color="#ff8fbd")], scale=[25, 15, 1], active=False),
    obj("BGS", comps=[audio("bgs_party", loop=True, playOnAwake=True, volume=0.5)]),
], "include": ["scenes/shared/camera.json", "scenes/shared/grown_up_gate.json"]}
write("scenes/home.json", home)
