#!/usr/bin/env python3
"""The splash: balloons, a star and the bouncing title, and the game's one
loading bar; then the home menu, ready to play."""
from scene_kit import obj, sprite, audio, write, ease, bob, sway, pulse


def balloon(name, color, x, y, t, delay, scale=0.9):
    # A child taps what floats: the balloon squeaks and wobbles.
    return obj(name, [x, y, 2], [sprite("splash/balloon_" + color, 5), bob(x, y + 0.5, t, delay), sway(6, t * 1.3, delay),
                                 {"type": "BoxCollider", "size": [1.9, 2.0, 0.2], "center": [0, 0.9, 0]},
                                 {"type": "TouchAnswer", "sound": "matching_balloon", "squash": 0.1}],
               scale=scale)


# The bar fills by frames from a quarter: at 60 frames a second it pauses at
# three quarters (the ad trigger's moment) and is full just before the splash's
# three seconds are up, so the home menu opens ready to play.
loading = obj("Loading", [0, -2.75, 0], [{"type": "loading_screen", "bar": "Loading/Bar", "ad_call": "Ad Call"}],
              children=[
    obj("Bar Back", [-3, 0, 0], [sprite("ui/loading_bar_back", 30)]),
    obj("Bar", [-3, 0, -0.1], [{"type": "UIImage", "sprite": "ui/loading_bar_fill", "fillAmount": 0.15,
                                "sortingOrder": 31}]),
])

splash = {"name": "splash", "objects": [
    obj("Background", [0, 0, 5], [sprite("backgrounds/splash", -100)]),
    balloon("Balloon Red", "red", -6.8, -1.6, 1.8, 0.0),
    balloon("Balloon Blue", "blue", 6.7, -0.8, 2.1, 0.3),
    balloon("Balloon Yellow", "yellow", -4.6, 1.6, 2.4, 0.6, 0.7),
    obj("Star", [5.4, 3.0, 1], [sprite("splash/star_big", 6), sway(14, 1.2), pulse(0.78, 0.9)], scale=0.7),
    obj("Title", [0, 0.4, 0], [sprite("splash/title", 20),
        {"type": "ZwirlMoveHelperSplash", "toTransform": 1, "EndPoint": [0, 9, 0], "time": 1.1,
         "EaseType": ease("OutBounce"), "loopType": 0},
        {"type": "ZwirlScaleHelperSplash", "toTransform": 0, "EndPoint": [1.05, 1.05, 1], "time": 0.8,
         "delay": 1.1, "EaseType": ease("InOutSine"), "loopType": 2},
        {"type": "Toggle_Sprite", "spritesToToggle": ["splash/title", "splash/title_blink"], "onOffAfterTime": 0.45}]),
    loading,
    # The bar's pause asks for the home-menu interstitial: never at launch (the
    # first time in a run shows nothing), so only on the way home from a stage's fan menu.
    obj("Ad Call", comps=[{"type": "PlenvoGeneric", "CallTypeName": "MainMenu"}], active=False),
    obj("Splash", comps=[{"type": "SceneSwitch", "time": 3}, {"type": "AdsIds"},
                         audio("splash_jingle", playOnAwake=True)]),
], "include": ["scenes/shared/camera.json"]}
write("scenes/splash.json", splash)
