#!/usr/bin/env python3
"""Writes the user interface templates:

  content/templates/ui/UI.json       the UI root: a screen-space canvas laid out for a 540 x 960
                                     portrait screen, the HUD, the windows and the popups;
  content/templates/IntroSceneUI.json  the first-run intro overlay (title and tap-to-play button);
  content/animators/IntroSceneUI.json  the overlay's animator: the "FadeOut" trigger and its clip.

The art is flat: coloured panels and labels in the UI font. Decorative graphics of the HUD take no
pointer hits, so touches between the HUD's buttons reach the city below. Run from anywhere:
python3 tools/uigen.py [--out DIR], and commit what it writes.
"""
import contentkit
import painting
from contentkit import (BILLS, EXPERIENCE, GEMS, asset, component as comp, image, price, rect, ref, stretch,
                        trigger_transition, ui_element as node)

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
    return rect((0, 0), (1, 1), size=(-(left + right), -(top + bottom)), pos=((left - right) / 2, (bottom - top) / 2))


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


PRICE_ITEM = "templates/ui/AdaptivePriceViewItem"
# For texts that carry the currency's inline sprite (the priced buttons): no second icon.
PRICE_TEXT_ITEM = "templates/ui/AdaptivePriceViewTextItem"
TIMER_ACTIVE, TIMER_INACTIVE = "sprites/ui/TimerActive", "sprites/ui/TimerInactive"
TIMER_SIZE = (110, 30)
PARTICLES = "templates/ui/AttractableParticlesSystem"


def price_view(tree, name, transform, item_template=PRICE_ITEM):
    """An adaptive price view whose items come from the given price item template."""
    view_id, row_id = tree.id("priceView"), tree.id("priceRow")
    row = node("Row", stretch(), [comp("HorizontalLayoutGroup", {
        "spacing": 8, "childAlignment": MIDDLE_CENTER, "childControlWidth": False, "childControlHeight": False,
        "childForceExpandWidth": False, "childForceExpandHeight": False})], object_id=row_id)
    return view_id, node(name, transform, [comp("AdaptivePriceView", {"itemTemplate": asset(item_template),
                                                                      "content": ref(row_id)}, view_id)], [row])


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
# The level flow: the completed, game-over and loading windows and the area-opened window

# Where the swinging arrow stops picks the multiplier; the middle pays most.
TAP_ON_TIME_RANGES = [(0.0, 0.2, 2), (0.2, 0.4, 3), (0.4, 0.6, 5), (0.6, 0.8, 3), (0.8, 1.0, 2)]
ARC_START, ARC_STOP, ARC_HEIGHT = (-170.0, -30.0), (170.0, -30.0), 50.0


def arc_point(t):
    """The arrow's path (the view's parabola): a straight line lifted by 4 h t (1 - t)."""
    x = ARC_START[0] + (ARC_STOP[0] - ARC_START[0]) * t
    y = ARC_START[1] + (ARC_STOP[1] - ARC_START[1]) * t + 4 * ARC_HEIGHT * t * (1 - t)
    return x, y


def tap_on_time_view(tree):
    view_id, arrow_id = tree.id("tapOnTime"), tree.id("tapArrow")
    start_id, stop_id = tree.id("arcStart"), tree.id("arcStop")
    segments = []
    for low, high, multiplier in TAP_ON_TIME_RANGES:
        x, y = arc_point((low + high) / 2)
        colour = ORANGE if multiplier == 5 else (GREEN if multiplier == 3 else BLUE)
        segments.append(node("x%d" % multiplier, rect(size=(70, 36), pos=(x, y - 22)), [image(colour)],
                             [text_node("Text", "x%d" % multiplier, 22, stretch(), WHITE)]))
    ranges = [{"normalizedRange": [low, high], "multiplier": m} for low, high, m in TAP_ON_TIME_RANGES]
    return view_id, node("TapOnTimeView", rect(size=(420, 170), pos=(0, -40)), [
        comp("TapOnTimeView", {"arrow": ref(arrow_id), "arcStart": ref(start_id), "arcStop": ref(stop_id),
                               "speed": 0.8, "arcHeight": ARC_HEIGHT, "rotationOffset": 0.5,
                               "multipliers": ranges}, view_id),
    ], segments + [
        node("ArcStart", rect(pos=ARC_START), object_id=start_id),
        node("ArcStop", rect(pos=ARC_STOP), object_id=stop_id),
        # Stands on the band of multipliers, leaning with the arc.
        node("Arrow", rect(size=(12, 44), pos=arc_point(0.0), pivot=(0.5, 0)), [image(INK, arrow_id)]),
    ])


def leaderboard_row(tree, name, transform, highlight=False):
    """One row of the fake leaderboard: a rank counter, a flag and a name over a backing."""
    item_id, content_id = tree.id("lbRow"), tree.id("lbRowContent")
    icon_id, name_id, rank_id, rank_text = tree.id("lbFlag"), tree.id("lbName"), tree.id("lbRank"), tree.id("lbRankText")
    backing = ORANGE if highlight else [0.9, 0.88, 0.82, 1]
    content = node("Content", stretch(), [], [
        node("Back", stretch(2), [image(backing)]),
        node("Rank", rect((0, 0.5), size=(96, 40), pos=(56, 0)), [
            label("0", 24, INK, MIDDLE_LEFT, rank_text),
            comp("Counter", {"label": ref(rank_text), "format": "#{0}"}, rank_id)]),
        node("Flag", rect((0, 0.5), size=(44, 44), pos=(132, 0)), [sprite_image("sprites/results/FlagA", component_id=icon_id)]),
        text_node("Name", "", 24, rect((0, 0.5), size=(200, 40), pos=(268, 0)), INK, MIDDLE_LEFT, name_id),
    ], object_id=content_id)
    return item_id, node(name, transform, [
        comp("FakeLeaderboardItem", {"content": ref(content_id), "icon": ref(icon_id), "username": ref(name_id),
                                     "RankCounter": ref(rank_id)}, item_id),
    ], [content])


LEADERBOARD_ROWS, LEADERBOARD_ROW_HEIGHT, LEADERBOARD_VISIBLE_ROWS = 7, 60, 5


def fake_leaderboard(tree, group_id):
    """The leaderboard group: a clipped list that scrolls past the player's row, and the front row
    that counts the player's rank above it, where the player's row ends up (third from the top)."""
    board_id, scroll_id, viewport_id, rows_id = tree.id("leaderboard"), tree.id("lbScroll"), tree.id("lbViewport"), \
        tree.id("lbRows")
    rows, row_ids = [], []
    for i in range(LEADERBOARD_ROWS):
        row_id, row = leaderboard_row(tree, "Row%d" % (i + 1), rect((0, 1), (1, 1), size=(0, LEADERBOARD_ROW_HEIGHT),
                                                                    pos=(0, -LEADERBOARD_ROW_HEIGHT * i), pivot=(0.5, 1)))
        rows.append(row)
        row_ids.append(row_id)
    height = LEADERBOARD_ROW_HEIGHT * LEADERBOARD_VISIBLE_ROWS
    front_id, front = leaderboard_row(tree, "FrontRow", stretch(), highlight=True)
    list_node = node("List", rect(size=(400, height), pos=(0, -50)), [
        comp("ScrollRect", {"content": ref(rows_id), "viewport": ref(viewport_id), "horizontal": False,
                            "vertical": True, "movementType": 2, "inertia": False}, scroll_id),
    ], [
        node("Viewport", stretch(), [image(PANEL_DARK), comp("RectMask2D")], [
            node("Rows", rect((0, 1), (1, 1), size=(0, LEADERBOARD_ROW_HEIGHT * LEADERBOARD_ROWS), pivot=(0.5, 1)), [], rows,
                 object_id=rows_id),
        ], object_id=viewport_id),
        node("Front", rect((0, 0.5), (1, 0.5), size=(16, LEADERBOARD_ROW_HEIGHT + 8)), [], [front]),
    ])
    return board_id, node("LeaderboardGroup", stretch(), [
        canvas_group(group_id),
        comp("FakeLeaderboard", {"data": asset("configs/LeaderBoardData"), "items": [ref(i) for i in row_ids],
                                 "frontPlayerItem": ref(front_id), "scrollRect": ref(scroll_id)}, board_id),
    ], [text_node("Caption", "LEADERBOARD", 28, rect((0.5, 1), size=(400, 40), pos=(0, -130), pivot=(0.5, 1)), GREY),
        list_node])


def completed_window(tree):
    reward_group, board_group = tree.id("rewardGroup"), tree.id("leaderboardGroup")
    level_id, view_id, text_id, icon_id = tree.id("levelText"), tree.id("rewardView"), tree.id("rewardText"), \
        tree.id("rewardIcon")
    tap_id, tap = tap_on_time_view(tree)
    claim_id, claim = button(tree, "ClaimButton", "Claim x2", rect((0.5, 0), size=(260, 90), pos=(0, 36),
                                                                   pivot=(0.5, 0)), GREEN, text_size=32, shake=True)
    reward = node("RewardGroup", stretch(), [canvas_group(reward_group)], [
        node("RewardView", rect(size=(300, 70), pos=(0, 120)), [
            image(PANEL_DARK),
            comp("CurrencyView", {"textField": ref(text_id), "icon": ref(icon_id)}, view_id),
        ], [
            node("Icon", rect((0, 0.5), size=(52, 52), pos=(44, 0)), [sprite_image("sprites/currencies/Bills", component_id=icon_id)]),
            text_node("Text", "0", 40, rect((0, 0), (1, 1), size=(-90, 0), pos=(40, 0)), WHITE, MIDDLE_LEFT, text_id),
        ]),
        tap,
        claim,
    ])
    board_id, board = fake_leaderboard(tree, board_group)
    body = panel((460, 640), [
        text_node("Title", "LEVEL COMPLETED!", 40, rect((0.5, 1), size=(440, 60), pos=(0, -24), pivot=(0.5, 1)), GREEN),
        text_node("Level", "LEVEL 1", 28, rect((0.5, 1), size=(400, 40), pos=(0, -84), pivot=(0.5, 1)), GREY,
                  component_id=level_id),
        reward,
        board,
    ])
    return window(tree, "CompletedWindow", "CompletedWindow", {
        "groups": [ref(reward_group), ref(board_group)], "levelText": ref(level_id), "rewardView": ref(view_id),
        "multiRewardButton": ref(claim_id), "fakeLeaderboard": ref(board_id), "tapOnTimeView": ref(tap_id),
        "delayAfterRewardReceived": 0.5, "reward": price([(BILLS, 1000)])}, body)


def game_over_window(tree):
    next_id, next_button = button(tree, "NextButton", "NEXT", rect((0.5, 0), size=(240, 90), pos=(0, 36),
                                                                   pivot=(0.5, 0)), GREEN, text_size=34)
    body = panel((440, 380), [
        text_node("Title", "LEVEL FAILED", 42, rect((0.5, 1), size=(420, 60), pos=(0, -30), pivot=(0.5, 1)), RED),
        text_node("Text", "The grass grew back faster this time. Try the next one!", 26,
                  rect((0.5, 0.5), size=(380, 110), pos=(0, 30)), INK, wrap=True),
        next_button,
    ])
    return window(tree, "GameOverWindow", "GameOverWindow", {"nextButton": ref(next_id)}, body)


# The map's squares follow the city: Area1 at the south-west, Area2 east of it, Area3 north of
# it, Area4 north-east.
AREA_MAP_ITEMS = [(1, (-70, -70), GREEN), (2, (70, -70), BLUE), (3, (-70, 70), ORANGE), (4, (70, 70), PURPLE)]


def area_opened_window(tree):
    empty_group, map_group, gate_group = tree.id("emptyGroup"), tree.id("mapGroup"), tree.id("gateGroup")
    map_id, marker_id = tree.id("areasMap"), tree.id("mapMarker")
    items, item_ids = [], []
    for area_id, pos, colour in AREA_MAP_ITEMS:
        item_id, image_id = tree.id("mapItem"), tree.id("mapItemImage")
        items.append(node("Area%d" % area_id, rect(size=(130, 130), pos=pos), [
            image(colour, image_id),
            comp("AreasMapItem", {"Id": area_id, "image": ref(image_id), "animationDuration": 0.15}, item_id),
        ], [text_node("Text", str(area_id), 40, stretch(), WHITE)]))
        item_ids.append(item_id)
    marker = node("Marker", rect(size=(48, 48)), [sprite_image("sprites/ui/Star", component_id=marker_id)])
    map_next_id, map_next = button(tree, "MapNextButton", "NEXT", rect((0.5, 0), size=(220, 80), pos=(0, 30),
                                                                       pivot=(0.5, 0)), GREEN, text_size=30)
    gate_next_id, gate_next = button(tree, "GateNextButton", "NEXT", rect((0.5, 0), size=(220, 80), pos=(0, 30),
                                                                         pivot=(0.5, 0)), GREEN, text_size=30)
    body = panel((460, 560), [
        text_node("Title", "NEW AREA OPENED!", 36, rect((0.5, 1), size=(440, 60), pos=(0, -24), pivot=(0.5, 1)), GREEN),
        node("EmptyGroup", stretch(), [canvas_group(empty_group)]),
        node("MapGroup", stretch(), [canvas_group(map_group)], [
            node("Map", rect(size=(280, 280), pos=(0, 20)), [
                comp("AreasMap", {"areaItems": [ref(i) for i in item_ids], "markerIcon": ref(marker_id)}, map_id),
            ], items + [marker]),
            map_next,
        ]),
        node("GateGroup", stretch(), [canvas_group(gate_group)], [
            text_node("Text", "The gate to the next area is open.", 28, rect(size=(400, 120), pos=(0, 40)), INK,
                      wrap=True),
            gate_next,
        ]),
    ])
    return window(tree, "AreaOpenedWindow", "AreaOpenedWindow", {
        "groups": [ref(empty_group), ref(map_group), ref(gate_group)], "AreasMap": ref(map_id),
        "MapNextButton": ref(map_next_id), "GateNextButton": ref(gate_next_id)}, body)


# ----------------------------------------------------------------------------------------------
# The choices popup: a choice's answers as rows, then the picked answer's outcome


def choice_row(tree, name, colour, rv):
    """An answer row: a wide button showing the answer; the popup copies it once per answer. The
    row, answer and reward templates wait outside the lists, which the popup empties."""
    item_id, text_id = tree.id("choiceItem"), tree.id("choiceText")
    button_id, row = button(tree, name, "", rect((0, 1), (1, 1), size=(0, 76), pivot=(0.5, 1)), colour, text_size=22)
    row["children"][0]["children"].append(
        text_node("Description", "", 22, stretch(8), WHITE, component_id=text_id, wrap=True))
    row["components"] += [comp("LayoutElement", {"preferredHeight": 76}),
                          comp("ChoicesPopupItem", {"description": ref(text_id), "button": ref(button_id), "isRV": rv},
                               item_id)]
    row["active"] = False
    return item_id, row


def choices_popup(tree):
    title_id, group_id, outcome_id, fitter_id = tree.id("choiceTitle"), tree.id("choicesGroup"), \
        tree.id("choiceOutcome"), tree.id("choiceFitter")
    chosen_id, description_id, size_id = tree.id("chosenText"), tree.id("outcomeText"), tree.id("outcomeSize")
    rewards_id, reward_item_id, reward_text = tree.id("outcomeRewards"), tree.id("rewardItem"), tree.id("rewardText")
    close_id, close = close_cross(tree, "ChoicesCloseButton")
    item_id, item = choice_row(tree, "ItemTemplate", BLUE, False)
    rv_id, rv_item = choice_row(tree, "ItemRVTemplate", ORANGE, True)
    ok_id, ok = button(tree, "ChoicesOkButton", "OK", rect((0.5, 0), size=(200, 80), pos=(0, 24), pivot=(0.5, 0)),
                       GREEN, text_size=30)
    column = {"spacing": 10, "childAlignment": UPPER_CENTER, "childControlWidth": True, "childControlHeight": False,
              "childForceExpandWidth": True, "childForceExpandHeight": False}
    reward_item = node("RewardItemTemplate", rect((0, 1), (1, 1), size=(0, 36), pivot=(0.5, 1)), [
        comp("LayoutElement", {"preferredHeight": 36}),
        comp("RewardItem", {"rewardText": ref(reward_text), "positiveColor": GREEN, "negativeColor": RED},
             reward_item_id)],
        [text_node("Text", "", 26, stretch(), INK, component_id=reward_text)], active=False)
    outcome = node("OutcomeGroup", stretch(), [
        comp("ChoicesOutcomeGroup", {"rewardItemTemplate": ref(reward_item_id), "rewardItemsContainer": ref(rewards_id),
                                     "chosenRewardText": ref(chosen_id), "description": ref(description_id),
                                     "descriptionSizeFitter": ref(size_id), "okButton": ref(ok_id)}, outcome_id),
    ], [
        text_node("Chosen", "", 26, rect((0.5, 1), size=(420, 60), pos=(0, -90), pivot=(0.5, 1)), GREY,
                  component_id=chosen_id, wrap=True),
        node("Outcome", rect((0.5, 1), size=(420, 80), pos=(0, -160), pivot=(0.5, 1)), [
            label("", 24, INK, component_id=description_id, wrap=True),
            comp("FitToTextSize", {"orientation": 2, "autoUpdate": True}, size_id)]),
        node("Rewards", rect((0.5, 0), size=(300, 140), pos=(0, 120), pivot=(0.5, 0)),
             [comp("VerticalLayoutGroup", column)], object_id=rewards_id),
        ok,
    ], active=False)
    return popup(tree, "ChoicesPopup", "ChoicesPopup", {
        "closeButton": ref(close_id), "itemTemplate": ref(item_id), "itemRVTemplate": ref(rv_id),
        "choicesGroup": ref(group_id), "outcomeGroup": ref(outcome_id), "contentSizeFitterUpdater": ref(fitter_id),
        "titleText": ref(title_id)}, [
        text_node("Title", "", 28, rect((0.5, 1), size=(370, 60), pos=(-30, -24), pivot=(0.5, 1)), component_id=title_id),
        node("Choices", rect((0, 0), (1, 1), size=(-40, -130), pos=(0, -45)),
             [comp("VerticalLayoutGroup", column), comp("ContentSizeFitterUpdater", {}, fitter_id)], object_id=group_id),
        outcome,
        close,
    ], (460, 560), extra_children=[item, rv_item, reward_item])


# ----------------------------------------------------------------------------------------------
# The debug menu

# ScreenCorner values (0 bottom left, 1 bottom right, 2 top left, 3 top right) and key codes
# (letters are their lower-case ASCII codes): three fingers in the top-left, top-right and
# bottom-left corners, or D, E and V held together.
DEBUG_CORNERS = [2, 3, 0]
DEBUG_KEYS = [ord("d"), ord("e"), ord("v")]
DEBUG_REWARDS = [("AddBillsButton", (BILLS, 10000), GREEN), ("AddGemsButton", (GEMS, 100), PURPLE),
                 ("AddExperienceButton", (EXPERIENCE, 1000), BLUE)]


def stock_button(tree, name, text, transform, color, calls=(), text_size=24):
    """A stock button of the canvas: the image it tints, its caption, and the calls its click makes
    (pairs of a local id and a method name)."""
    button_id = tree.id("stockButton")
    fields = {"onClick": [{"target": ref(target), "method": method} for target, method in calls]}
    return button_id, node(name, transform, [image(color, hits=True), comp("Button", fields, button_id)],
                           [text_node("Text", text, text_size, stretch(), WHITE)])


def debug_column(column):
    return -116 if column == 0 else 116


def debug_menu(tree):
    menu_id, content_id = tree.id("debugMenu"), tree.id("debugContent")
    counter_object, counter_text = tree.id("fpsCounterObject"), tree.id("fpsCounterText")
    close_id, close = stock_button(tree, "CloseButton", "X", rect((1, 1), size=(64, 64), pos=(-10, -10), pivot=(1, 1)),
                                   RED, text_size=30)
    children = [
        text_node("Title", "DEBUG", 40, rect((0.5, 1), size=(300, 60), pos=(0, -20), pivot=(0.5, 1))),
        close,
        text_node("LevelsLabel", "LEVEL", 22, rect((0.5, 1), size=(440, 30), pos=(0, -92), pivot=(0.5, 1)), GREY),
    ]
    actions = [("NextLevelButton", "NEXT LEVEL", "ChooseNextLevel"), ("RestartLevelButton", "RESTART", "RestartLevel"),
               ("CompleteLevelButton", "COMPLETE", "CompleteLevel"), ("LoseLevelButton", "LOSE", "LoseLevel")]
    for i, (name, text, method) in enumerate(actions):
        transform = rect((0.5, 1), size=(216, 64), pos=(debug_column(i % 2), -128 - 76 * (i // 2)), pivot=(0.5, 1))
        children.append(stock_button(tree, name, text, transform, BLUE, calls=[(menu_id, method)])[1])

    def family(name, text, column, color, text_size=24):
        return button(tree, name, text, rect((0.5, 1), size=(216, 64), pos=(debug_column(column), -324),
                                             pivot=(0.5, 1)), color, text_size=text_size)
    clear_id, clear = family("ClearSavesButton", "CLEAR SAVES", 0, RED)
    # The running city still holds what was cleared; a fresh game needs a restart.
    done_id, done = family("SavesClearedButton", "CLEARED: RESTART", 0, GREY, text_size=19)
    show_id, show = family("ShowFPSButton", "SHOW FPS", 1, ORANGE)
    hide_id, hide = family("HideFPSButton", "HIDE FPS", 1, GREY)
    children += [text_node("ToolsLabel", "SAVES AND FRAME RATE", 22, rect((0.5, 1), size=(440, 30), pos=(0, -288),
                                                                           pivot=(0.5, 1)), GREY),
                 clear, done, show, hide,
                 text_node("RewardsLabel", "REWARDS", 22, rect((0.5, 1), size=(440, 30), pos=(0, -408),
                                                               pivot=(0.5, 1)), GREY)]
    for i, (name, entry, color) in enumerate(DEBUG_REWARDS):
        view_id, view = price_view(tree, "Reward", stretch(), PRICE_TEXT_ITEM)
        button_id, reward = button(tree, name, "", rect((0.5, 1), size=(140, 64), pos=(-150 + 150 * i, -444),
                                                        pivot=(0.5, 1)), color, children=[view])
        reward["components"].append(comp("DebugButtonAddPrice", {"button": ref(button_id), "adaptivePriceView": ref(view_id),
                                                                 "debugReward": price([entry])}))
        children.append(reward)
    children.append(text_node(
        "Hint", "Opens with three fingers in the top-left, top-right and bottom-left corners, or D+E+V held.", 18,
        rect((0.5, 0), size=(440, 72), pos=(0, 12), pivot=(0.5, 0)), GREY, wrap=True))
    content = node("Content", stretch(), [], [
        node("Dim", stretch(), [image(DIM, hits=True)]),
        node("Panel", rect(size=(460, 600)), [image(PANEL, hits=True)], children),
    ], object_id=content_id)
    # The counter stays on screen after the panel closes, at the top middle between the balances
    # and the level bar.
    counter = node("FPSCounter", rect((0.5, 1), size=(120, 34), pos=(0, -12), pivot=(0.5, 1)), [image(PANEL_DARK)], [
        node("Text", stretch(), [label("", 20, WHITE, component_id=counter_text),
                                 comp("FrameRateCounter", {"label": ref(counter_text)})]),
    ], active=False, object_id=counter_object)
    return node("DebugMenu", stretch(), [comp("DebugMenu", {
        "closeButton": ref(close_id), "content": ref(content_id), "clearSavesButton": ref(clear_id),
        "clearSavesDoneButton": ref(done_id), "showFPSButton": ref(show_id), "hideFPSButton": ref(hide_id),
        "FPSCounter": ref(counter_object), "openingCorners": DEBUG_CORNERS, "openingKeys": DEBUG_KEYS}, menu_id)],
        [content, counter])


# ----------------------------------------------------------------------------------------------
# The root


def ui_template():
    tree = Tree("ui")
    hud_id, hud_node = hud(tree)
    settings_id, settings = settings_window(tree)
    quest_id, quest = quest_target_window(tree)
    # The level flow's windows and the debug menu number their ids apart, so that the rest keep theirs.
    flow = Tree("flow")
    completed_id, completed = completed_window(flow)
    over_id, over = game_over_window(flow)
    loading_id, loading = simple_window(tree, "LevelLoadingWindow", "LOADING...")
    area_opened_id, area_opened = area_opened_window(flow)
    choices_id, choices = choices_popup(Tree("choices"))
    upgrades_id, upgrades = global_upgrades_popup(tree)
    cleared_id, cleared = area_cleared_popup(tree)
    bubble_id, bubble = text_bubble_popup(tree)
    vignette_image, vignette_id = tree.id("vignetteImage"), tree.id("vignette")
    particles_id = tree.id("particles")
    canvas_id, raycaster_id = tree.id("canvas"), tree.id("raycaster")
    content_id, tutorials_id, banner_id = tree.id("content"), tree.id("tutorials"), tree.id("banner")

    content = node("Content", stretch(), [], [
        node("AreaClearedPopupOpenHandler", stretch(), [comp("AreaClearedPopupOpenHandler")]),
        hud_node, settings, quest, completed, over, loading, area_opened, upgrades, cleared, choices,
    ], object_id=content_id)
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
            comp("CurrencyAttractableParticlesPlayer", {"attractableParticlesSystemTemplate": asset(PARTICLES)},
                 particles_id)]),
        node("Banner", rect((0, 0), (1, 0), size=(0, 100), pivot=(0.5, 0)), [image([0.1, 0.1, 0.1, 1])],
             [text_node("Text", "", 24, stretch(), WHITE)], active=False, object_id=banner_id),
        # Above everything, so that it can be opened and used over any screen.
        debug_menu(Tree("debug")),
    ], object_id=tree.id("canvasObject"))
    root = node("UI", rect(), [comp("UI", {
        "graphicRaycaster": ref(raycaster_id), "Canvas": ref(canvas_id), "Content": ref(content_id),
        "TutorialsContent": ref(tutorials_id), "CurrencyAttractableParticlesPlayer": ref(particles_id),
        "DamageVignette": ref(vignette_id), "HUD": ref(hud_id), "CompletedWindow": ref(completed_id),
        "GameOverWindow": ref(over_id), "SettingsWindow": ref(settings_id), "LevelLoadingWindow": ref(loading_id),
        "QuestTargetWindow": ref(quest_id), "GlobalUpgradesPopup": ref(upgrades_id),
        "AreaClearedPopup": ref(cleared_id), "ChoicesPopup": ref(choices_id), "TextBubblePopup": ref(bubble_id),
        "banner": ref(banner_id),
        "showBannerOnStart": False, "bannerOffset": 100,
    })], [canvas])
    return contentkit.template("templates/ui/UI", root)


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
    return contentkit.template("templates/IntroSceneUI", root)


def intro_animator():
    # The overlay waits in Idle; FadeOut raises InvokeOnFadedOut as the fade ends and
    # InvokeOnFadeOutFinished when the clip ends.
    return contentkit.document("RuntimeAnimatorController", {
        "parameters": [{"name": "FadeOut", "type": "Trigger"}],
        "defaultState": "Idle",
        "states": [
            {"name": "Idle", "clip": {"name": "IntroIdle", "length": 1, "loop": True}},
            {"name": "FadeOut", "clip": {"name": "IntroFadeOut", "length": 0.5, "events": [
                {"time": 0.35, "function": "InvokeOnFadedOut"},
                {"time": 0.5, "function": "InvokeOnFadeOutFinished"}]}},
        ],
        "anyStateTransitions": [trigger_transition("FadeOut", "FadeOut")],
    }, "animators/IntroSceneUI")


def timer_sprites():
    """The speed-up timer's backgrounds at twice the timer's size: a bright pill while the boost
    runs, a dim one while it recovers."""
    width, height = TIMER_SIZE[0] * 2, TIMER_SIZE[1] * 2
    pill = painting.box(width / 2, height / 2, width / 2 - 2, height / 2 - 2, height / 2 - 2)
    for name, fill, edge in [("TimerActive", [70, 190, 80], [255, 255, 255]), ("TimerInactive", [70, 76, 88], [150, 156, 166])]:
        contentkit.write_sprite("ui", name, width, height, painting.outlined(width, height, pill, fill, edge, 3))


def main():
    timer_sprites()
    for document in [ui_template(), intro_template(), intro_animator()]:
        contentkit.write_asset(document, indent=1)


if __name__ == "__main__":
    contentkit.run(main)
