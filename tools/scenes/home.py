#!/usr/bin/env python3
"""The home menu: play, sound, rate, more games, privacy and quit, the two dialogs and the loading bar."""
from scene_kit import obj, sprite, audio, button, write, ease, bob, sway, pulse

def balloon(name, color, x, y, t, delay, scale=0.9):
    return obj(name, [x, y, 2], [sprite("splash/balloon_" + color, 5), bob(x, y + 0.5, t, delay), sway(6, t * 1.3, delay)],
               scale=scale)

def icon(name, art, x, y, action, scale=0.8, z=0, order=100, target="Menu"):
    return obj(name, [x, y, z], [sprite(art, order), button(target, action, art=art)], scale=scale)

def dim(order):
    # A soft shade over the menu that also catches presses meant for it.
    return obj("Shade", [0, 0, 0.5], [sprite("ui/dialog_panel", order, color="#3a2147a0"),
                                      {"type": "BoxCollider", "size": [8, 5, 0.1]}], scale=4)

def dialog(name, words, buttons):
    return obj(name, [0, 0, -2], active=False, children=[
        dim(200),
        obj("Panel", [0, 0, 0.2], [sprite("ui/dialog_panel", 201)]),
        obj("Words", [0, 1.35, 0], [{"type": "TextLabel", "text": words, "size": 0.62, "color": "#8a3f72",
                                     "sortingOrder": 205}]),
    ] + buttons)

stars = [obj("Star %d" % (k + 1), [-1.6 + 0.8 * k, 0.25, 0], [sprite("ui/star", 203)], scale=1.15) for k in range(5)]
rate_dialog = dialog("Rate Dialog", "Do you like the party?", stars + [
    icon("Rate", "ui/rate", -1.2, -1.35, "GoingToStore", 0.85, -0.5, 210),
    icon("Later", "ui/no", 1.2, -1.35, "HideAllPanel", 0.75, -0.5, 210),
    icon("Close", "ui/close", 3.55, 2.05, "HideAllPanel", 0.6, -0.5, 210)])
exit_dialog = dialog("Exit Dialog", "Leave the party?", [
    icon("Yes", "ui/yes", -1.3, -0.9, "ExitApplication", 0.9, -0.5, 210),
    icon("No", "ui/no", 1.3, -0.9, "HideAllPanel", 0.9, -0.5, 210)])

loading = obj("Loading", [0, 0, -5], [{"type": "loading_screen", "bar": "Loading/Bar", "ad_call": "Ad Call"}], children=[
    obj("Cover", [0, 0, 0.5], [sprite("backgrounds/splash", 500), {"type": "BoxCollider", "size": [24, 14, 0.1]}]),
    obj("Title", [0, 0.9, 0], [sprite("splash/title", 501), pulse(0.75, 0.6)], scale=0.7),
    obj("Bar Back", [-3, -2.6, 0], [sprite("ui/loading_bar_back", 502)]),
    obj("Bar", [-3, -2.6, -0.1], [{"type": "UIImage", "sprite": "ui/loading_bar_fill", "fillAmount": 0,
                                   "sortingOrder": 503}]),
])

home = {"name": "home", "objects": [
    obj("Background", [0, 0, 5], [sprite("backgrounds/home", -100)]),
    obj("Title", [1.9, 2.75, 1], [sprite("splash/title", 10), pulse(0.6, 1.1)], scale=0.57),
    obj("Friend", [-5.3, -4.3, 1], [sprite("character/character_happy", 20),
        {"type": "Toggle_Sprite", "spritesToToggle": ["character/character_happy", "character/character_wave"],
         "onOffRandomly": True, "minRange": 1.2, "maxRange": 2.4}], scale=0.95),
    balloon("Balloon Blue", "blue", 7.2, -1.4, 2.0, 0.2, 0.7),
    icon("Play", "ui/play", 1.9, -1.35, "playgame", 0.95, 0, 110),
    # The menu itself picks the sound button's picture: the button changes none.
    obj("Sound", [7.7, 4.1, 0], [sprite("ui/sound_on", 100), button("Menu", "Disable_Sound", buttonDownSprite="",
        buttonUpSprite="", buttonPressedSprite="")], scale=0.82),
    icon("Rate Button", "ui/rate", 6.1, 4.1, "RateUsShow", 0.82),
    icon("More Games", "ui/more_games", 4.5, 4.1, "MoreGames", 0.82),
    icon("Privacy", "ui/privacy", -7.7, 4.1, "PrivacyPolicy", 0.82),
    icon("Quit", "ui/close", -6.1, 4.1, "ExitPanelShow", 0.82),
    obj("Menu", comps=[{"type": "MainMenuButton", "ExistPanel": "Exit Dialog", "RateUs": "Rate Dialog",
                        "soundBtn": "Sound", "soundOn": "ui/sound_on", "soundOff": "ui/sound_off",
                        "Buttons": ["Play", "Sound", "Rate Button", "More Games", "Privacy", "Quit"]},
                       {"type": "AdsIds"}, {"type": "Links_Fun", "currentAccount": "Vantiq"}]),
    rate_dialog, exit_dialog, loading,
    # The loading bar's pause asks for an ad: never on the first visit of a run.
    obj("Ad Call", comps=[{"type": "PlenvoGeneric", "CallTypeName": "MainMenu"}], active=False),
    obj("BGS", comps=[audio("bgs_party", loop=True, playOnAwake=True, volume=0.5)]),
], "include": ["scenes/shared/camera.json", "scenes/shared/grown_up_gate.json"]}
write("scenes/home.json", home)
