#!/usr/bin/env python3
"""Writes the user interface templates:

  content/templates/ui/UI.json       the UI root: a screen-space canvas laid out for a 540 x 960
                                     portrait screen, the HUD, the windows and the popups;
  content/templates/IntroSceneUI.json  the first-run intro overlay (title and tap-to-play button);
  content/animators/IntroSceneUI.json  the overlay's animator: the "FadeOut" trigger and its clip.

The art is flat: coloured panels and labels in the UI font. Decorative graphics of the HUD take no
pointer hits, so touches between the HUD's buttons reach the city below. Run from anywhere:
python3 tools/uigen.py, and commit what it writes.
"""
import json
import os

import tutorialgen

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
CONTENT = os.path.join(ROOT, "content")

REFERENCE = (540, 960)

# TextAnchor values.
UPPER_LEFT, UPPER_CENTER, MIDDLE_LEFT, MIDDLE_CENTER, MIDDLE_RIGHT = 0, 1, 3, 4, 5

WHITE = [1, 1, 1, 1]
CLEAR = [1, 1, 1, 0]
INK = [0.16, 0.18, 0.22, 1]
PANEL = [0.98, 0.97, 0.93, 1]
PANEL_DARK = [0.12, 0.15, 0.2, 0.82]
GREEN = [0.3, 0.72, 0.3, 1]
ORANGE = [0.98, 0.62, 0.16, 1]
BLUE = [0.22, 0.55, 0.92, 1]
PURPLE = [0.62, 0.36, 0.9, 1]
RED = [0.9, 0.25, 0.22, 1]
GREY = [0.55, 0.57, 0.6, 1]
DIM = [0, 0, 0, 0.6]

RED_MARK = "sprites/ui/RedMark"
SPEAKER = "sprites/ui/Speaker"

# The top bar: counters on the left, the experience bar and the settings button on the right, and
# between them the area panel. The narrowest canvas (a 9:21 phone) is 471 units wide.
COUNTER_WIDTH = 170
AREA_PANEL = (180, 64)


def ref(local_id):
    return {"$ref": local_id}


def asset(asset_id):
    return {"$asset": asset_id}


def rect(anchor_min=(0.5, 0.5), anchor_max=None, size=(0, 0), pos=(0, 0), pivot=(0.5, 0.5)):
    return {
        "type": "RectTransform",
        "anchorMin": list(anchor_min),
        "anchorMax": list(anchor_max if anchor_max is not None else anchor_min),
        "pivot": list(pivot),
        "anchoredPosition": list(pos),
        "sizeDelta": list(size),
    }


def stretch(inset=0):
    return rect((0, 0), (1, 1), size=(-2 * inset, -2 * inset))


def node(name, transform, components=(), children=(), active=True, object_id=None):
    data = {"name": name, "transform": transform, "components": list(components), "children": list(children)}
    if not active:
        data["active"] = False
    if object_id:
        data["id"] = object_id
    return data


def comp(kind, fields=None, component_id=None):
    data = {"type": kind}
    if component_id:
        data["id"] = component_id
    if fields:
        data["fields"] = fields
    return data


def image(color, component_id=None, hits=False):
    return comp("Image", {"color": color, "raycastTarget": hits}, component_id)


# Label overflow modes: what a label does with text its box cannot hold.
OVERFLOW, ELLIPSIS = 0, 1


def label(text, size, color=INK, alignment=MIDDLE_CENTER, component_id=None, wrap=False, fit=None,
          overflow=OVERFLOW, outline=None):
    """A label; `fit` is the smallest size it may shrink to so its text fits the box."""
    fields = {"text": text, "fontSize": size, "color": color, "alignment": alignment, "enableWordWrapping": wrap,
              "raycastTarget": False, "overflowMode": overflow}
    if fit is not None:
        fields.update({"enableAutoSizing": True, "fontSizeMin": fit})
    if outline is not None:
        fields.update({"outlineColor": outline[0], "outlineWidth": outline[1]})
    return comp("Label", fields, component_id)


def text_node(name, text, size, transform, color=INK, alignment=MIDDLE_CENTER, component_id=None, wrap=False,
              fit=None, overflow=OVERFLOW):
    return node(name, transform, [label(text, size, color, alignment, component_id, wrap, fit, overflow)])


def inset(left, top, right, bottom):
    """Stretched over the parent, less the given insets."""
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
            "anchoredPosition": [(left - right) / 2, (bottom - top) / 2], "sizeDelta": [-(left + right), -(top + bottom)]}


def sprite_image(sprite, color=WHITE, component_id=None):
    return comp("Image", {"sprite": asset(sprite), "color": color, "preserveAspect": True, "raycastTarget": False},
                component_id)


def canvas_group(component_id):
    return comp("CanvasGroup", {}, component_id)


class Tree:
    """Hands out the local ids of one template."""

    def __init__(self, prefix):
        self.prefix = prefix
        self.count = 0

    def id(self, what):
        self.count += 1
        return f"{self.prefix}{self.count}_{what}"


def button(tree, name, text, transform, color, kind="HyperCasualButton", extra_fields=None, extra_components=(),
           text_size=26, children=(), shake=False):
    """A game button: a transparent hit area on the button's own object, and a base rectangle that
    the button scales and tints, holding the colour and the caption."""
    base_id, base_image, text_id = tree.id("base"), tree.id("baseImage"), tree.id("text")
    fields = {"baseRect": ref(base_id), "images": [ref(base_image)], "Text": ref(text_id), "IsShakeEnabled": shake}
    fields.update(extra_fields or {})
    button_id = tree.id("button")
    caption = text_node("Text", text, text_size, stretch(), WHITE, component_id=text_id)
    base = node("Base", stretch(), [image(color, base_image)], [caption] + list(children), object_id=base_id)
    return button_id, node(name, transform, [image(CLEAR, hits=True), comp(kind, fields, button_id)] + list(extra_components),
                           [base])


def progress_bar(tree, name, transform, fill_color, text=None, extra_components=(), extra_children=()):
    """A bar whose fill rectangle the progress bar stretches from the left."""
    bar_id, fill_id = tree.id("bar"), tree.id("fill")
    children = [node("FillArea", stretch(3), [], [node("Fill", stretch(), [image(fill_color, fill_id)])])]
    fields = {"fill": ref(fill_id), "fillDuration": 0.4}
    if text is not None:
        text_id = tree.id("barText")
        children.append(text_node("Text", text, 20, stretch(), WHITE, component_id=text_id, fit=12))
        fields["text"] = ref(text_id)
    return bar_id, node(name, transform, [image(PANEL_DARK), comp("ProgressBar", fields, bar_id)] + list(extra_components),
                        children + list(extra_children))


def price_item_template(tree):
    """The row item the adaptive price views clone: an icon and an amount."""
    item_id, icon_id, text_id = tree.id("priceItem"), tree.id("priceIcon"), tree.id("priceText")
    return item_id, node("PriceItemTemplate", rect(size=(150, 44)), [
        comp("LayoutElement", {"preferredWidth": 150, "preferredHeight": 44}),
        comp("AdaptivePriceViewItem", {"icon": ref(icon_id), "text": ref(text_id)}, tree.id("priceItemView")),
    ], [
        node("Icon", rect((0, 0.5), size=(36, 36), pos=(20, 0)), [image(WHITE, icon_id)]),
        text_node("Text", "0", 28, rect((0, 0), (1, 1), size=(-44, 0), pos=(22, 0)), WHITE, MIDDLE_LEFT, text_id),
    ], active=False, object_id=item_id)


def exists(asset_id):
    return os.path.exists(os.path.join(CONTENT, asset_id + ".json"))


PRICE_ITEM = "templates/ui/AdaptivePriceViewItem"
# For texts that carry the currency's inline sprite (the priced buttons): no second icon.
PRICE_TEXT_ITEM = "templates/ui/AdaptivePriceViewTextItem"
TIMER_ACTIVE, TIMER_INACTIVE = "sprites/ui/TimerActive", "sprites/ui/TimerInactive"
TIMER_SIZE = (110, 30)
PARTICLES = "templates/ui/AttractableParticlesSystem"


def price_view(tree, name, transform, item_template=PRICE_ITEM):
    """An adaptive price view: its items come from the given price item template, or from an
    inactive item of its own beside its row while there is none."""
    view_id, row_id = tree.id("priceView"), tree.id("priceRow")
    if exists(item_template):
        item_ref, extra = asset(item_template), []
    else:
        item_id, item = price_item_template(tree)
        item_ref, extra = ref(item_id), [item]
    row = node("Row", stretch(), [comp("HorizontalLayoutGroup", {
        "spacing": 8, "childAlignment": MIDDLE_CENTER, "childControlWidth": False, "childControlHeight": False,
        "childForceExpandWidth": False, "childForceExpandHeight": False})], object_id=row_id)
    return view_id, node(name, transform, [comp("AdaptivePriceView", {"itemTemplate": item_ref, "content": ref(row_id)},
                                                view_id)], [row] + extra)


# ----------------------------------------------------------------------------------------------
# HUD


def currency_counter(tree, name, currency_id, icon_color, pos):
    view_id, text_id, icon_id = tree.id("counter"), tree.id("counterText"), tree.id("counterIcon")
    return view_id, node(name, rect((0, 1), size=(COUNTER_WIDTH, 54), pos=pos, pivot=(0, 1)), [
        image(PANEL_DARK),
        comp("CurrencyViewMono", {"currencyId": currency_id, "textField": ref(text_id), "icon": ref(icon_id)}, view_id),
    ], [
        node("Icon", rect((0, 0.5), size=(42, 42), pos=(28, 0)), [image(icon_color, icon_id)]),
        text_node("Text", "0", 30, rect((0, 0), (1, 1), size=(-62, 0), pos=(26, 0)), WHITE, MIDDLE_LEFT, text_id,
                  fit=20),
    ])


def experience_bar(tree):
    level_id, text_id, bar_fill = tree.id("level"), tree.id("xpText"), tree.id("xpFill")
    xp_id, icon_id = tree.id("xp"), tree.id("xpIcon")
    bar_id = tree.id("xpBar")
    # The level badge is the counter's icon: the bar puts the Experience sprite on it.
    children = [
        node("FillArea", stretch(3), [], [node("Fill", stretch(), [image(BLUE, bar_fill)])]),
        text_node("Text", "0/0", 20, stretch(), WHITE, component_id=text_id),
        node("Level", rect((0, 0.5), size=(50, 50), pos=(-8, 0)), [image(WHITE, icon_id)],
             [text_node("Text", "1", 24, stretch(), INK, component_id=level_id)]),
    ]
    return xp_id, node("ExperienceProgressBar", rect((1, 1), size=(200, 34), pos=(-16, -26), pivot=(1, 1)), [
        image(PANEL_DARK),
        comp("ProgressBar", {"fill": ref(bar_fill), "fillDuration": 0.4}, bar_id),
        comp("ExperienceProgressBar", {"textField": ref(text_id), "icon": ref(icon_id), "levelText": ref(level_id)},
             xp_id),
    ], children)


def grass_bar(tree):
    """The current area's name and its cleared blocks, on a backing of its own in the top bar,
    between the counters and the settings button: never printed over the city's area signs."""
    name_id = tree.id("areaName")
    bar_id, bar = progress_bar(tree, "Bar", rect((0.5, 0), (0.5, 0), size=(AREA_PANEL[0] - 20, 20), pos=(0, 9),
                                                  pivot=(0.5, 0)), GREEN, text="")
    return node("GrassProgressBar", rect((1, 1), size=AREA_PANEL, pos=(-88, -72), pivot=(1, 1)), [
        image(PANEL_DARK),
        comp("GrassProgressBarHandler", {"progressBar": ref(bar_id), "areaNameTextField": ref(name_id)}),
    ], [text_node("AreaName", "", 22, rect((0.5, 1), size=(AREA_PANEL[0] - 16, 30), pos=(0, -3), pivot=(0.5, 1)),
                  WHITE, component_id=name_id, fit=14, overflow=ELLIPSIS), bar])


def completion_sparks(effect_id, pos):
    """A burst of gold and green sparks, drawn with the HUD's canvas and simulated in its space, so
    it moves with the HUD: positions, speeds and sizes are canvas units."""
    fields = {
        "duration": 0.6, "loop": False, "playOnAwake": False, "useUnscaledTime": True,
        "startLifetime": {"mode": 3, "constantMin": 0.45, "constantMax": 0.8},
        "startSpeed": {"mode": 3, "constantMin": 160.0, "constantMax": 320.0},
        "startSize": {"mode": 3, "constantMin": 7, "constantMax": 13},
        "startColor": {"mode": 2, "colorMin": [1.0, 0.82, 0.25, 1.0], "colorMax": [0.45, 0.9, 0.35, 1.0]},
        "gravityModifier": 30.0, "maxParticles": 60, "simulationSpace": 0,
        "rateOverTime": {"mode": 0, "constantMin": 0, "constantMax": 0},
        "bursts": [{"time": 0.0, "minCount": 24, "maxCount": 32, "cycleCount": 1, "repeatInterval": 0.01}],
        "shapeType": 0, "shapeRadius": 12.0,
    }
    return node("CompleteEffect", rect(pos=pos), [comp("ParticleSystem", fields, effect_id),
                                                  comp("ParticleSystemRenderer")])


def missions_view(tree):
    view_id, group_id = tree.id("missions"), tree.id("missionsGroup")
    icon_id, text_id = tree.id("missionIcon"), tree.id("missionText")
    cover_id, cover_group = tree.id("missionCover"), tree.id("missionCoverGroup")
    effect_id = tree.id("missionEffect")
    bar_id, bar = progress_bar(tree, "Progress", rect((0, 0), (1, 0), size=(-86, 20), pos=(35, 12), pivot=(0.5, 0)),
                               ORANGE, text="")
    button_id, hit = button(tree, "MissionsButton", "", stretch(), [1, 1, 1, 0])
    cover = node("SuccessCover", stretch(), [canvas_group(cover_group), image(GREEN),
                                             comp("AttractAnimationCanvasGroupFadePop", {"canvasGroup": ref(cover_group),
                                                                                         "autoPlay": False}, cover_id)],
                 [text_node("Text", "DONE!", 30, stretch(), WHITE)])
    return view_id, node("MissionsView", rect((0, 1), size=(300, 86), pos=(16, -214), pivot=(0, 1)), [
        canvas_group(group_id),
        comp("MissionsView", {"canvasGroup": ref(group_id), "icon": ref(icon_id), "description": ref(text_id),
                              "progressBar": ref(bar_id), "button": ref(button_id), "successCover": ref(cover_id),
                              "effect": ref(effect_id)},
             view_id),
    ], [
        hit,
        node("Panel", stretch(), [image(PANEL_DARK)]),
        node("Icon", rect((0, 0.5), size=(56, 56), pos=(38, 0)), [image(ORANGE, icon_id)]),
        text_node("Description", "", 20, rect((0, 1), (1, 1), size=(-86, 44), pos=(35, -6), pivot=(0.5, 1)), WHITE,
                  MIDDLE_LEFT, text_id, wrap=True, fit=14, overflow=ELLIPSIS),
        bar,
        cover,
        completion_sparks(effect_id, (-112, 0)),
    ])


def splash(tree):
    """A ring that swells out from behind a button and fades, again and again while it plays; it
    shows itself when started and hides when stopped."""
    image_id = tree.id("splashImage")
    return node("Splash", stretch(), [
        image([1.0, 0.8, 0.3, 0.8], image_id),
        comp("AttractAnimationSplash", {"image": ref(image_id), "autoPlay": False, "finalScale": 1.35,
                                        "duration": 0.9, "delay": 0.2}),
    ], active=False)


def hud(tree):
    bills_id, bills = currency_counter(tree, "CurrencyViewBills", 0, GREEN, (0, 0))
    gems_id, gems = currency_counter(tree, "CurrencyViewGems", 1, PURPLE, (0, -62))
    xp_id, xp = experience_bar(tree)
    missions_id, missions = missions_view(tree)
    red_dot = tree.id("redDot")
    upgrades_id, upgrades = button(
        tree, "PlayerUpgradesButton", "UPGRADES", rect((0, 0), size=(220, 96), pos=(20, 24), pivot=(0, 0)), ORANGE,
        extra_components=[comp("GlobalUpgradesButtonClickHandler"),
                          comp("RedIndicatorGlobalUpgradesUpdater", {"icon": ref(red_dot)})],
        text_size=30, shake=True,
        children=[node("RedIndicator", rect((1, 1), size=(38, 38), pos=(-4, -4)), [sprite_image(RED_MARK)],
                       object_id=red_dot)])
    upgrades["children"].insert(0, splash(tree))
    shop_id, shop = button(tree, "ShopButton", "SHOP", rect((1, 0), size=(150, 96), pos=(-20, 24), pivot=(1, 0)), BLUE,
                           text_size=30)
    active_text, timer_text, timer_bg = tree.id("speedActive"), tree.id("speedTimer"), tree.id("speedTimerBg")
    speed_id, speed = button(
        tree, "SpeedUpButton", "x2 SPEED", rect((1, 0), size=(150, 96), pos=(-20, 140), pivot=(1, 0)), GREEN,
        kind="HyperCasualButtonCoolingTimer",
        extra_fields={"activeText": ref(active_text), "timerText": ref(timer_text), "timerBg": ref(timer_bg),
                      "timerActiveBg": asset(TIMER_ACTIVE), "timerInactiveBg": asset(TIMER_INACTIVE)},
        text_size=26,
        children=[
            text_node("ActiveText", "ACTIVE", 20, rect((0.5, 1), size=(150, 26), pos=(0, 16)), WHITE,
                      component_id=active_text),
            node("Timer", rect((0.5, 0), size=TIMER_SIZE, pos=(0, -4)), [image(WHITE, timer_bg)],
                 [text_node("Text", "", 20, stretch(), WHITE, component_id=timer_text)]),
        ])
    # The handler shows and hides its own object with the booster's unlock.
    speed["components"].append(comp("SpeedUpButtonHandler", {"button": ref(speed_id)}))
    settings_button_id, settings_button = button(
        tree, "SettingsOpenButton", "II", rect((1, 1), size=(64, 64), pos=(-16, -72), pivot=(1, 1)), GREY,
        extra_components=[], text_size=28)
    settings_button["components"].append(comp("SettingsOpenButtonClickHandler", {"button": ref(settings_button_id)}))
    hud_id, group_id = tree.id("hud"), tree.id("hudGroup")
    top = node("TopBar", rect((0, 1), (1, 1), size=(0, 160), pos=(0, 0), pivot=(0.5, 1)), [], [
        node("Currencies", rect((0, 1), size=(COUNTER_WIDTH, 116), pos=(16, -16), pivot=(0, 1)), [], [bills, gems]),
        xp,
    ])
    return hud_id, node("HUD", stretch(), [
        canvas_group(group_id),
        comp("HUD", {"CurrencyViewBills": ref(bills_id), "CurrencyViewGems": ref(gems_id),
                     "ExperienceProgressBar": ref(xp_id), "PlayerUpgradesButton": ref(upgrades_id),
                     "ShopButton": ref(shop_id), "MissionsView": ref(missions_id), "SpeedUpButton": ref(speed_id)},
             hud_id),
    ], [top, grass_bar(tree), missions, settings_button, upgrades, shop, speed])


# ----------------------------------------------------------------------------------------------
# Windows


def panel(size, children, pos=(0, 0)):
    return node("Panel", rect(size=size, pos=pos), [image(PANEL, hits=True)], children)


def toggle(tree, name, pos):
    fill_id, handle_id, handle_text = tree.id("toggleFill"), tree.id("toggleHandle"), tree.id("toggleText")
    toggle_id = tree.id("toggle")
    base_id, base_image = tree.id("toggleBase"), tree.id("toggleBaseImage")
    base = node("Base", stretch(), [image(GREY, base_image)], [
        node("Fill", stretch(), [image(GREEN, fill_id)]),
        node("Handle", rect(size=(60, 52), pos=(-32, 0)), [image(WHITE)],
             [text_node("Text", "OFF", 18, stretch(), INK, component_id=handle_text)], object_id=handle_id),
    ], object_id=base_id)
    return toggle_id, node(name, rect((1, 0.5), size=(130, 60), pos=pos, pivot=(1, 0.5)), [
        image(CLEAR, hits=True),
        comp("Toggle", {"baseRect": ref(base_id), "images": [ref(base_image)], "fill": ref(fill_id),
                        "handle": ref(handle_id), "handleText": ref(handle_text)}, toggle_id),
    ], [base])


def window(tree, name, kind, fields, panel_node, component_id=None):
    group_id = tree.id(name + "Group")
    component_id = component_id or tree.id(name)
    return component_id, node(name, stretch(), [canvas_group(group_id), comp(kind, fields, component_id)],
                              [node("Dim", stretch(), [image(DIM, hits=True)]), panel_node])


def settings_window(tree):
    sounds_id, sounds = toggle(tree, "SoundsToggle", (-30, 0))
    vibro_id, vibro = toggle(tree, "VibroToggle", (-30, 0))
    close_id, close = button(tree, "SettingsCloseButton", "CLOSE", rect((0.5, 0), size=(220, 80), pos=(0, 30),
                                                                          pivot=(0.5, 0)), GREEN, text_size=30)
    close["components"].append(comp("SettingsCloseButtonClickHandler", {"button": ref(close_id)}))
    body = panel((440, 440), [
        text_node("Title", "SETTINGS", 40, rect((0.5, 1), size=(400, 60), pos=(0, -24), pivot=(0.5, 1))),
        node("Sounds", rect((0, 1), (1, 1), size=(0, 80), pos=(0, -120), pivot=(0.5, 1)), [], [
            text_node("Label", "Sound", 30, rect((0, 0.5), size=(220, 60), pos=(30, 0), pivot=(0, 0.5)),
                      alignment=MIDDLE_LEFT),
            sounds]),
        node("Vibration", rect((0, 1), (1, 1), size=(0, 80), pos=(0, -210), pivot=(0.5, 1)), [], [
            text_node("Label", "Vibration", 30, rect((0, 0.5), size=(220, 60), pos=(30, 0), pivot=(0, 0.5)),
                      alignment=MIDDLE_LEFT),
            vibro]),
        close,
    ])
    return window(tree, "SettingsWindow", "SettingsWindow",
                  {"closeButton": ref(close_id), "soundsButton": ref(sounds_id), "vibroButton": ref(vibro_id)}, body)


def quest_target_window(tree):
    next_id, next_button = button(tree, "QuestNextButton", "NEXT", rect((0.5, 0), size=(220, 80), pos=(0, 30),
                                                                        pivot=(0.5, 0)), GREEN, text_size=30)
    body = panel((440, 360), [
        text_node("Title", "NEW QUEST", 40, rect((0.5, 1), size=(400, 60), pos=(0, -24), pivot=(0.5, 1))),
        text_node("Text", "", 28, rect((0.5, 0.5), size=(380, 120), pos=(0, 20)), wrap=True),
        next_button,
    ])
    return window(tree, "QuestTargetWindow", "QuestTargetWindow", {"NextButton": ref(next_id)}, body)


def simple_window(tree, name, title):
    body = panel((440, 300), [text_node("Title", title, 40, stretch())])
    return window(tree, name, name, {}, body)


# ----------------------------------------------------------------------------------------------
# Popups


def popup(tree, name, kind, fields, content_children, size=None, dim=DIM, content_pos=(0, 0), extra_children=(),
          content_transform=None):
    """A popup over a dimmed screen; its content panel is `size` big, or placed by
    `content_transform`."""
    group_id, content_id, popup_id = tree.id(name + "Group"), tree.id(name + "Content"), tree.id(name)
    base = {"canvasGroup": ref(group_id), "content": ref(content_id)}
    base.update(fields)
    transform = content_transform or rect(size=size, pos=content_pos)
    content = node("Content", transform, [image(PANEL, hits=True)], content_children, object_id=content_id)
    children = [node("Dim", stretch(), [image(dim, hits=True)])] if dim else []
    return popup_id, node(name, stretch(), [canvas_group(group_id), comp(kind, base, popup_id)],
                          children + [content] + list(extra_children))


def close_cross(tree, name, pos=(-10, -10), size=64):
    return button(tree, name, "X", rect((1, 1), size=(size, size), pos=pos, pivot=(1, 1)), RED, text_size=30)


def area_cleared_popup(tree):
    name_id = tree.id("areaName")
    view_id, view = price_view(tree, "Reward", rect((0.5, 0.5), size=(380, 60), pos=(0, -10)))
    get_id, get = button(tree, "AreaClearedGetButton", "GET", rect((0.5, 0), size=(220, 84), pos=(0, 30),
                                                                      pivot=(0.5, 0)), GREEN, text_size=34)
    return popup(tree, "AreaClearedPopup", "AreaClearedPopup",
                 {"areaNameText": ref(name_id), "rewardView": ref(view_id), "getButton": ref(get_id)}, [
                     text_node("Title", "AREA CLEARED!", 40, rect((0.5, 1), size=(400, 60), pos=(0, -24),
                                                                  pivot=(0.5, 1)), fit=28),
                     text_node("AreaName", "", 30, rect((0.5, 1), size=(400, 44), pos=(0, -88), pivot=(0.5, 1)),
                               GREY, component_id=name_id, fit=20, overflow=ELLIPSIS),
                     node("RewardBack", rect(size=(380, 70), pos=(0, -10)), [image(PANEL_DARK)]),
                     view,
                     get,
                 ], (440, 400))


# The speech bubble: across the top of the screen, over the top bar, so that the city's middle and
# the bottom buttons stay free for what it explains.
BUBBLE_HEIGHT = 160
PORTRAIT = 104


def text_bubble_popup(tree):
    dimmer_id, icon_id, text_id = tree.id("dimmer"), tree.id("speaker"), tree.id("speakerText")
    close_id, close = close_cross(tree, "TextBubbleCloseButton", (-8, -8), size=46)
    group_id, content_id, popup_id = tree.id("bubbleGroup"), tree.id("bubbleContent"), tree.id("bubble")
    bubble = node("Content", rect((0, 1), (1, 1), size=(-28, BUBBLE_HEIGHT), pos=(0, -12), pivot=(0.5, 1)),
                  [image(PANEL)], [
        node("SpeakerIcon", rect((0, 0.5), size=(PORTRAIT, PORTRAIT), pos=(14 + PORTRAIT / 2, 0)),
             [sprite_image(SPEAKER, component_id=icon_id)]),
        text_node("SpeakerText", "", 23, inset(PORTRAIT + 26, 14, 60, 14), INK, MIDDLE_LEFT, text_id, wrap=True,
                  fit=15, overflow=ELLIPSIS),
        close,
    ], object_id=content_id)
    # The dimmer never takes hits: while the bubble explains something, taps go to what it explains.
    return popup_id, node("TextBubblePopup", stretch(), [
        canvas_group(group_id),
        comp("TextBubblePopup", {"canvasGroup": ref(group_id), "content": ref(content_id), "closeButton": ref(close_id),
                                 "dimmer": ref(dimmer_id), "speakerIcon": ref(icon_id), "speakerText": ref(text_id)},
             popup_id),
    ], [node("Dimmer", stretch(), [image([0, 0, 0, 0], dimmer_id)]), bubble])


# An upgrade row: the icon, then the title across the row and the description beside the price
# button. Sized for the longest shipped texts at the narrowest canvas; each label shrinks a little
# and then ends in an ellipsis before it could spill.
ROW_HEIGHT = 122
ROW_TEXT_LEFT = 88
PRICE_BUTTON = (116, 54)
ROW_BG = [1, 1, 1, 1]
ROW_BG_LOCKED = [0.87, 0.87, 0.89, 1]
ROW_TITLE = [0.12, 0.13, 0.17, 1]
ROW_TEXT = [0.27, 0.29, 0.34, 1]
# A locked price button turns slate, so the red price on it stays readable.
PRICE_LOCKED = [0.2, 0.22, 0.27, 1]


def click_effect(component_id):
    """The burst a purchase sets off at the price button: discs in canvas units and unscaled
    time, since the popup may pause the game."""
    return node("ClickEffect", {"position": [0, 0, 0]}, [
        comp("ParticleSystem", {
            "duration": 0.4, "loop": False, "playOnAwake": False, "useUnscaledTime": True, "simulationSpace": 0,
            "startLifetime": {"mode": 3, "constantMin": 0.45, "constantMax": 0.8},
            "startSpeed": {"mode": 3, "constantMin": 140, "constantMax": 320},
            "startSize": {"mode": 3, "constantMin": 9, "constantMax": 16},
            "startColor": {"mode": 2, "colorMin": [1.0, 0.82, 0.2, 1.0], "colorMax": [0.45, 0.9, 0.35, 1.0]},
            "gravityModifier": 45, "maxParticles": 60,
            "rateOverTime": {"mode": 0, "constantMin": 0, "constantMax": 0},
            "bursts": [{"time": 0.0, "minCount": 26, "maxCount": 32, "cycleCount": 1, "repeatInterval": 0.01}],
            "shapeType": 0, "shapeRadius": 14}, component_id),
        comp("ParticleSystemRenderer"),
    ])


def upgrades_item_template(tree):
    item_id, item_object = tree.id("upgradeItem"), tree.id("upgradeItemObject")
    icon_id, bg_id, title_id, desc_id = tree.id("uIcon"), tree.id("uBg"), tree.id("uTitle"), tree.id("uDesc")
    highlight_id, effect_id = tree.id("uHighlight"), tree.id("uEffect")
    view_id, view = price_view(tree, "Price", stretch(), PRICE_TEXT_ITEM)
    price_id, price = button(tree, "PriceButton", "", rect((1, 0), size=PRICE_BUTTON, pos=(-12, 12), pivot=(1, 0)),
                             GREEN, kind="HyperCasualButtonPrice",
                             extra_fields={"priceView": ref(view_id), "inactiveColor": PRICE_LOCKED},
                             extra_components=[comp("HyperCasualButtonScrollRectDetector")],
                             children=[view, click_effect(effect_id)])
    description_right = 12 + PRICE_BUTTON[0] + 10
    # Pivot in the middle: the tutorials' hole centres on the row they point at.
    return item_id, node("ItemTemplate", rect((0, 1), (1, 1), size=(0, ROW_HEIGHT)), [
        comp("LayoutElement", {"preferredHeight": ROW_HEIGHT}),
        comp("GlobalUpgradesPopupItem", {"icon": ref(icon_id), "bg": ref(bg_id), "title": ref(title_id),
                                         "description": ref(desc_id), "priceButton": ref(price_id),
                                         "clickEffect": ref(effect_id), "highlight": ref(highlight_id),
                                         "inactiveBgColor": ROW_BG_LOCKED}, item_id),
    ], [
        node("Highlight", stretch(-4), [image(ORANGE, highlight_id)], active=False),
        node("Bg", stretch(), [image(ROW_BG, bg_id)]),
        node("Icon", rect((0, 0.5), size=(64, 64), pos=(44, 0)), [image(WHITE, icon_id)]),
        text_node("Title", "", 22, inset(ROW_TEXT_LEFT, 10, 12, ROW_HEIGHT - 40), ROW_TITLE, MIDDLE_LEFT, title_id,
                  fit=16, overflow=ELLIPSIS),
        text_node("Description", "", 17, inset(ROW_TEXT_LEFT, 44, description_right, 10), ROW_TEXT, UPPER_LEFT,
                  desc_id, wrap=True, fit=13, overflow=ELLIPSIS),
        price,
    ], active=False, object_id=item_object)


def empty_placeholder(placeholder_id):
    """What the list shows when nothing is on offer."""
    return node("EmptyPlaceholder", inset(24, 110, 24, 40), [], [
        node("Icon", rect((0.5, 0.5), size=(96, 96), pos=(0, 70)), [sprite_image("sprites/ui/Worker")]),
        text_node("Text", "Nothing to buy right now.\nYour mowers are earning: come back soon!", 24,
                  rect((0, 0.5), (1, 0.5), size=(0, 110), pos=(0, -40)), ROW_TEXT, wrap=True, fit=16,
                  overflow=ELLIPSIS),
    ], active=False, object_id=placeholder_id)


# Below the speech bubble, which the tutorials show while the popup is open.
POPUP_TOP = 12 + BUBBLE_HEIGHT + 12


def global_upgrades_popup(tree):
    container_id, viewport_id, placeholder_id = tree.id("upgradesList"), tree.id("upgradesViewport"), tree.id("empty")
    close_id, close = close_cross(tree, "GlobalUpgradesCloseButton", (-12, -12), size=56)
    item_id, item = upgrades_item_template(tree)
    items = node("Items", rect((0, 1), (1, 1), size=(0, 0), pivot=(0.5, 1)), [
        comp("VerticalLayoutGroup", {"spacing": 8, "padding": {"left": 0, "right": 0, "top": 0, "bottom": 8},
                                     "childAlignment": UPPER_CENTER, "childControlWidth": True,
                                     "childControlHeight": False, "childForceExpandWidth": True,
                                     "childForceExpandHeight": False}),
        comp("ContentSizeFitter", {"verticalFit": 2}),
    ], object_id=container_id)
    # The rows scroll in a clipped view; a drag anywhere on the list (a row's price button hands
    # its drag on) moves them.
    viewport = node("Viewport", stretch(), [image(CLEAR, hits=True), comp("RectMask2D")], [items],
                    object_id=viewport_id)
    scroll = node("List", inset(12, 92, 12, 14), [
        comp("ScrollRect", {"content": ref(container_id), "viewport": ref(viewport_id), "horizontal": False,
                            "vertical": True, "movementType": 1, "elasticity": 0.1, "inertia": True,
                            "decelerationRate": 0.135}),
    ], [viewport])
    # The panel follows the canvas with fixed margins, so it fits every phone from 3:4 to 9:21.
    return popup(tree, "GlobalUpgradesPopup", "GlobalUpgradesPopup",
                 {"closeButton": ref(close_id), "itemTemplate": ref(item_id), "itemsContainer": ref(container_id),
                  "currentEmptyPlaceholderItem": ref(placeholder_id)}, [
                     text_node("Title", "UPGRADES", 40, rect((0.5, 1), size=(300, 60), pos=(0, -20), pivot=(0.5, 1)),
                               fit=28),
                     scroll,
                     empty_placeholder(placeholder_id),
                     close,
                 ], content_transform=inset(18, POPUP_TOP, 18, 72), extra_children=[item])


# ----------------------------------------------------------------------------------------------
# The root


def ui_template():
    tree = Tree("ui")
    hud_id, hud_node = hud(tree)
    settings_id, settings = settings_window(tree)
    quest_id, quest = quest_target_window(tree)
    completed_id, completed = simple_window(tree, "CompletedWindow", "LEVEL COMPLETED")
    over_id, over = simple_window(tree, "GameOverWindow", "GAME OVER")
    loading_id, loading = simple_window(tree, "LevelLoadingWindow", "LOADING...")
    upgrades_id, upgrades = global_upgrades_popup(tree)
    cleared_id, cleared = area_cleared_popup(tree)
    bubble_id, bubble = text_bubble_popup(tree)
    vignette_image, vignette_id = tree.id("vignetteImage"), tree.id("vignette")
    particles_id = tree.id("particles")
    canvas_id, raycaster_id = tree.id("canvas"), tree.id("raycaster")
    content_id, tutorials_id, banner_id = tree.id("content"), tree.id("tutorials"), tree.id("banner")

    content = node("Content", stretch(), [], [
        node("AreaClearedPopupOpenHandler", stretch(), [comp("AreaClearedPopupOpenHandler")]),
        hud_node, settings, quest, completed, over, loading, upgrades, cleared,
    ], object_id=content_id)
    particles_fields = {"attractableParticlesSystemTemplate": asset(PARTICLES)} if exists(PARTICLES) else {}
    canvas = node("Canvas", rect(), [
        # Drawn through the UI camera (the root hands it over at start-up), so that world points
        # and UI points convert to canvas points the same way; until then it draws as an overlay.
        comp("Canvas", {"renderMode": 1, "planeDistance": 10.0, "sortingOrder": 10}, canvas_id),
        comp("CanvasScaler", {"uiScaleMode": 1, "referenceResolution": list(REFERENCE), "screenMatchMode": 0,
                              "matchWidthOrHeight": 0.5}),
        comp("GraphicRaycaster", {}, raycaster_id),
    ], [
        content,
        node("TutorialsContent", stretch(), [], object_id=tutorials_id),
        bubble,
        node("DamageVignette", stretch(), [
            image([0.9, 0.1, 0.1, 0], vignette_image),
            comp("AttractAnimationTransparencyPop", {"image": ref(vignette_image), "autoPlay": False}, vignette_id),
        ]),
        node("CurrencyAttractableParticlesPlayer", stretch(), [
            comp("CurrencyAttractableParticlesPlayer", particles_fields, particles_id)]),
        node("Banner", rect((0, 0), (1, 0), size=(0, 100), pivot=(0.5, 0)), [image([0.1, 0.1, 0.1, 1])],
             [text_node("Text", "", 24, stretch(), WHITE)], active=False, object_id=banner_id),
    ], object_id=tree.id("canvasObject"))
    root = node("UI", rect(), [comp("UI", {
        "graphicRaycaster": ref(raycaster_id), "Canvas": ref(canvas_id), "Content": ref(content_id),
        "TutorialsContent": ref(tutorials_id), "CurrencyAttractableParticlesPlayer": ref(particles_id),
        "DamageVignette": ref(vignette_id), "HUD": ref(hud_id), "CompletedWindow": ref(completed_id),
        "GameOverWindow": ref(over_id), "SettingsWindow": ref(settings_id), "LevelLoadingWindow": ref(loading_id),
        "QuestTargetWindow": ref(quest_id), "GlobalUpgradesPopup": ref(upgrades_id),
        "AreaClearedPopup": ref(cleared_id), "TextBubblePopup": ref(bubble_id), "banner": ref(banner_id),
        "showBannerOnStart": False, "bannerOffset": 100,
    })], [canvas])
    return {"id": "templates/ui/UI", "type": "Template", "root": root}


# ----------------------------------------------------------------------------------------------
# The intro overlay


def intro_template():
    tree = Tree("intro")
    animator_id = tree.id("animator")
    button_id, play = button(tree, "IntroPlayButton", "TAP TO PLAY", rect((0.5, 0), size=(320, 100), pos=(0, 160),
                                                                          pivot=(0.5, 0)), GREEN, text_size=36,
                             shake=True)
    root = node("IntroSceneUI", stretch(), [
        comp("CanvasGroup"),
        comp("Animator", {"controller": asset("animators/IntroSceneUI")}, animator_id),
        comp("IntroSceneUI", {"animator": ref(animator_id), "button": ref(button_id)}),
    ], [
        node("Backdrop", stretch(), [image([0.16, 0.42, 0.2, 0.88], hits=True)]),
        text_node("Title", "LawnCity", 84, rect((0, 0.5), (1, 0.5), size=(-40, 120), pos=(0, 160)), WHITE, fit=48),
        text_node("Subtitle", "Mow the whole city green", 30, rect((0, 0.5), (1, 0.5), size=(-40, 60), pos=(0, 70)),
                  [0.9, 1, 0.9, 1], fit=20),
        play,
    ])
    return {"id": "templates/IntroSceneUI", "type": "Template", "root": root}


def intro_animator():
    # The overlay waits in Idle; FadeOut raises InvokeOnFadedOut as the fade ends and
    # InvokeOnFadeOutFinished when the clip ends.
    return {
        "id": "animators/IntroSceneUI",
        "type": "RuntimeAnimatorController",
        "data": {
            "parameters": [{"name": "FadeOut", "type": "Trigger"}],
            "defaultState": "Idle",
            "states": [
                {"name": "Idle", "clip": {"name": "IntroIdle", "length": 1, "loop": True}},
                {"name": "FadeOut", "clip": {"name": "IntroFadeOut", "length": 0.5, "events": [
                    {"time": 0.35, "function": "InvokeOnFadedOut"},
                    {"time": 0.5, "function": "InvokeOnFadeOutFinished"}]}},
            ],
            "anyStateTransitions": [
                {"to": "FadeOut", "canTransitionToSelf": False,
                 "conditions": [{"parameter": "FadeOut", "mode": "Trigger"}]},
            ],
        },
    }


def write(relative, data):
    path = os.path.join(CONTENT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")
    print("wrote", os.path.relpath(path, ROOT))


def timer_sprites():
    """The speed-up timer's backgrounds at twice the timer's size: a bright pill while the boost
    runs, a dim one while it recovers."""
    width, height = TIMER_SIZE[0] * 2, TIMER_SIZE[1] * 2

    def pill(x, y):
        return tutorialgen.rounded_box(x, y, width / 2, height / 2, width / 2 - 2, height / 2 - 2, height / 2 - 2)

    for name, fill, edge in [("TimerActive", [70, 190, 80], [255, 255, 255]), ("TimerInactive", [70, 76, 88], [150, 156, 166])]:
        tutorialgen.write_sprite(name, width, height, tutorialgen.draw(width, height, pill, fill, edge, 3), folder="ui")


def main():
    timer_sprites()
    write(os.path.join("templates", "ui", "UI.json"), ui_template())
    write(os.path.join("templates", "IntroSceneUI.json"), intro_template())
    write(os.path.join("animators", "IntroSceneUI.json"), intro_animator())


if __name__ == "__main__":
    main()
