#!/usr/bin/env python3
"""The splash: balloons, a star and the bouncing title, then the home menu."""
from scene_kit import obj, sprite, audio, button, write, ease, bob, sway, pulse


def balloon(name, color, x, y, t, delay, scale=0.9):
    return obj(name, [x, y, 2], [sprite("splash/balloon_" + color, 5), bob(x, y + 0.5, t, delay), sway(6, t * 1.3, delay)],
               scale=scale)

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
    obj("Splash", comps=[{"type": "SceneSwitch", "time": 3}, {"type": "AdsIds"},
                         audio("splash_jingle", playOnAwake=True)]),
], "include": ["scenes/shared/camera.json"]}
write("scenes/splash.json", splash)
