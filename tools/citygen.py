#!/usr/bin/env python3
"""Writes the city: the City template, its meshes and materials, and the map config.

The layout lives in AREAS below. Run from anywhere: python3 tools/citygen.py [--out DIR], and
commit what it writes.

Coordinates are world units on the ground (x east, z north). Every area owns a square of ground
AREA_SIZE wide; its grass mesh covers the square less GRASS_INSET on each side, and its blocks
keep BLOCK_MARGIN from the square's edge, so every block pixel lies well inside the walkable
ground (the navigation mesh keeps an agent's radius, 0.5, from its outer edge).
"""
import math
import sys

import contentkit
from contentkit import (BILLS, EXPERIENCE, GEMS, asset, component, cube, game_object, material, partial_rect, price,
                        prop_material,
                        ref, spanning_rect)

AREA_SIZE = 26.0
GRASS_INSET = 1.0
BLOCK_MARGIN = 2.0
# 8 pixels per unit: a mower's default brush (radius 0.4) is 3.2 pixels wide in radius.
PIXELS_PER_UNIT = 8
GRASS_PIXELS = int((AREA_SIZE - 2 * GRASS_INSET) * PIXELS_PER_UNIT)

# The city's files lay a value out on one line when it fits in this many columns.
WIDTH = 110
ANY, ONLY = 0, 1

# Areas in unlock order. Blocks: (id, tier, availability, corners in area-local x/z, reward per
# unit of area or None for the area's default).
AREAS = [
    {
        "id": 1, "name": "Green Park", "origin": (0.0, 0.0),
        "defaultReward": [(BILLS, 2)], "areaReward": [(BILLS, 500), (GEMS, 5)],
        "blocks": [
            (1, 1, ANY, [(2, 2), (9, 2), (9, 9), (2, 9)], None),
            (2, 1, ANY, [(10.5, 2), (16, 2), (16, 8.5), (10.5, 9)], None),
            (3, 2, ANY, [(17.5, 2), (24, 2), (24, 9), (20, 9.5), (17.5, 8)], None),
            (4, 2, ANY, [(2, 10.5), (9, 10.5), (9, 24), (2, 24)], None),
            (5, 3, ANY, [(17.5, 10.5), (24, 10.5), (24, 24), (17.5, 24)], None),
            (6, 1, ANY, [(10.5, 18), (16, 18), (16, 24), (10.5, 24)], None),
        ],
        "kiosks": [(10, 10), (16.5, 17)],
    },
    {
        "id": 2, "name": "Old Town", "origin": (AREA_SIZE, 0.0),
        "defaultReward": [(BILLS, 4)], "areaReward": [(BILLS, 1500), (GEMS, 10)],
        "blocks": [
            (1, 4, ANY, [(2, 2), (11, 2), (11, 8), (2, 8)], None),
            (2, 5, ANY, [(12.5, 2), (24, 2), (24, 8), (12.5, 8)], None),
            (3, 4, ANY, [(2, 9.5), (8, 9.5), (8, 24), (2, 24)], None),
            (4, 6, ONLY, [(17, 9.5), (24, 9.5), (24, 24), (17, 24)], [(BILLS, 8)]),
            (5, 5, ANY, [(9.5, 17.5), (15.5, 17.5), (12.5, 24)], None),
        ],
        "kiosks": [(9, 9), (16, 16.5)],
    },
    {
        "id": 3, "name": "Riverside", "origin": (0.0, AREA_SIZE),
        "defaultReward": [(BILLS, 8)], "areaReward": [(BILLS, 4000), (GEMS, 15)],
        "blocks": [
            (1, 4, ANY, [(2, 2), (8, 2), (8, 12), (2, 12)], None),
            (2, 4, ANY, [(9.5, 2), (16.5, 2), (16.5, 7), (9.5, 7)], None),
            (3, 5, ONLY, [(18, 2), (24, 2), (24, 12), (18, 12)], [(BILLS, 12)]),
            (4, 5, ANY, [(2, 13.5), (8, 13.5), (8, 24), (2, 24)], None),
            (5, 4, ANY, [(18, 13.5), (24, 13.5), (24, 24), (18, 24)], None),
            (6, 5, ANY, [(9.5, 16), (16.5, 16), (16.5, 24), (9.5, 24)], None),
        ],
        "kiosks": [(9, 8), (17, 15)],
    },
    {
        "id": 4, "name": "Hilltop", "origin": (AREA_SIZE, AREA_SIZE),
        "defaultReward": [(BILLS, 16)], "areaReward": [(BILLS, 10000), (GEMS, 25)],
        "blocks": [
            (1, 4, ANY, [(2, 2), (12, 2), (12, 9), (2, 9)], None),
            (2, 4, ANY, [(13.5, 2), (24, 2), (24, 9), (13.5, 9)], None),
            (3, 6, ONLY, [(2, 10.5), (8.5, 10.5), (8.5, 24), (2, 24)], [(BILLS, 24)]),
            (4, 6, ANY, [(17.5, 10.5), (24, 10.5), (24, 24), (17.5, 24)], None),
            (5, 4, ANY, [(10, 18), (13, 17), (16, 18), (16, 23), (13, 24), (10, 23)], None),
        ],
        "kiosks": [(9.5, 10), (16.5, 17)],
    },
]
# The worker offices, in the order their save entries are created (the first office of an area
# is the one its purchase unlocks; the others open through their global upgrades): (building id,
# area id, area-local x/z of the office's centre, area-local x/z of its spawn point, character
# id, income scale, level price scale). Area1's offices produce tiers 1-3 and its blocks take
# those tiers, Area2's tiers 4-6, so every worker finds grass in its own area. Green Park's offices
# cost what they earn; each Old Town office costs more than it earns (x2, x4, x6), so the late
# game is paced by what the city then brings in (docs/timeline.md).
#
# Areas 3 and 4 have no office: no global upgrade id can buy them. Each unlocks when the area
# before it is cleared and stays unlocked, the end of the city for now.
SMALL_LAWN_MOWER, BASKET_LAWN_MOWER, CART_LAWN_MOWER, RIDING_LAWN_MOWER = 1, 2, 3, 4
CART_LAWN_MOWER_2, BASKET_LAWN_MOWER_2 = 6, 7
OFFICES = [
    (1, 1, (11.0, 13.0), (11.0, 15.5), SMALL_LAWN_MOWER, 1, 1),
    (2, 1, (13.25, 13.0), (13.25, 15.5), BASKET_LAWN_MOWER, 3, 3),
    (3, 1, (15.5, 13.0), (15.5, 15.5), CART_LAWN_MOWER, 8, 8),
    (4, 2, (10.25, 11.5), (10.25, 14.0), RIDING_LAWN_MOWER, 25, 50),
    (5, 2, (12.5, 11.5), (12.5, 14.0), CART_LAWN_MOWER_2, 60, 240),
    (6, 2, (14.75, 11.5), (14.75, 14.0), BASKET_LAWN_MOWER_2, 150, 900),
]
# Office levels: the price of the next level and the income per reward step, both exponential
# in the level and multiplied by the office's price and income scales. Reaching a band's last
# level brings one more worker and Experience (flying to the level bar), the office's income
# scale times the band's amount.
LEVEL_PRICE, LEVEL_PRICE_GROWTH = 15, 1.3
LEVEL_INCOME, LEVEL_INCOME_GROWTH = 3, 1.12
BANDS = [5, 10, 15, 25]
BAND_EXPERIENCE = [100, 300, 900, 2700]
MAX_LEVEL = BANDS[-1]
OFFICE_SIZE = (1.8, 1.6, 1.8)
REWARD_PRICE, REWARD_CHARACTER = 0, 1
EXPONENTIAL_FORMULA = 4

# Area-local position of each booster point; the speed-up booster stands at the first.
BOOSTER_POINTS = [(1, (13.25, 9.75))]
LOCKED_GRASS_COLOR = [0.62, 0.66, 0.58, 1.0]
BLOCK_COLORS = [[0.42, 0.74, 0.3, 1.0], [0.36, 0.66, 0.27, 1.0], [0.48, 0.78, 0.34, 1.0]]


def signed_area(points):
    return sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(points, points[1:] + points[:1])) / 2.0


def centroid(points):
    a = signed_area(points)
    cx = sum((p[0] + q[0]) * (p[0] * q[1] - q[0] * p[1]) for p, q in zip(points, points[1:] + points[:1]))
    cz = sum((p[1] + q[1]) * (p[0] * q[1] - q[0] * p[1]) for p, q in zip(points, points[1:] + points[:1]))
    return (round(cx / (6 * a), 4), round(cz / (6 * a), 4))


def is_convex(points):
    signs = set()
    n = len(points)
    for i in range(n):
        a, b, c = points[i], points[(i + 1) % n], points[(i + 2) % n]
        cross = (b[0] - a[0]) * (c[1] - b[1]) - (b[1] - a[1]) * (c[0] - b[0])
        if cross != 0:
            signs.add(cross > 0)
    return len(signs) == 1


def inside(point, polygon):
    x, z = point
    result = False
    for a, b in zip(polygon, polygon[1:] + polygon[:1]):
        if (z < b[1]) != (z < a[1]) and x < a[0] + (z - a[1]) / (b[1] - a[1]) * (b[0] - a[0]):
            result = not result
    return result


def check(area):
    low, high = BLOCK_MARGIN, AREA_SIZE - BLOCK_MARGIN
    ids = [b[0] for b in area["blocks"]]
    if len(set(ids)) != len(ids):
        sys.exit("area %d: repeated block ids" % area["id"])
    for block_id, _, _, corners, _ in area["blocks"]:
        for x, z in corners:
            if not (low <= x <= high and low <= z <= high):
                sys.exit("area %d block %d: corner (%g, %g) outside the margin" % (area["id"], block_id, x, z))
        if not is_convex(corners):
            sys.exit("area %d block %d: not convex" % (area["id"], block_id))
    # No ground point may belong to two blocks.
    steps = int(AREA_SIZE * 4)
    for i in range(steps):
        for j in range(steps):
            p = ((i + 0.5) / 4, (j + 0.5) / 4)
            owners = [b[0] for b in area["blocks"] if inside(p, b[3])]
            if len(owners) > 1:
                sys.exit("area %d: blocks %s overlap at %s" % (area["id"], owners, p))


def write(relative, document):
    contentkit.write_json(relative, document, width=WIDTH)


def mesh(vertices, triangles, uv=None):
    data = {"vertices": vertices, "triangles": triangles}
    if uv is not None:
        data["uv"] = uv
    return contentkit.document("Mesh", data)


def write_shared_assets():
    g0, g1 = GRASS_INSET, AREA_SIZE - GRASS_INSET
    # The grass texture lies over the mesh's ground extent: pixel x along world x, pixel y along
    # world z, both from the low corner (v = 0 is the texture's bottom row).
    write("meshes/city/AreaGrass.json",
          mesh([[g0, 0, g0], [g1, 0, g0], [g1, 0, g1], [g0, 0, g1]], [0, 2, 1, 0, 3, 2],
               [[0, 0], [1, 0], [1, 1], [0, 1]]))
    h = 0.5
    corners = [[-h, -h, -h], [h, -h, -h], [h, h, -h], [-h, h, -h], [-h, -h, h], [h, -h, h], [h, h, h], [-h, h, h]]
    faces = [0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4, 3, 7, 6, 3, 6, 2, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5]
    write("meshes/city/Cube.json", mesh(corners, faces))
    write("materials/city/Grass.json", material("Lawn/Grass", [
        ("_Color", [0.4, 0.72, 0.28, 1.0]), ("_GroundColor", [0.3, 0.55, 0.2, 1.0]),
        ("_SelfShadowColor", [0.22, 0.42, 0.16, 1.0]), ("_ProjectedShadowColor", [0.18, 0.34, 0.14, 1.0])]))
    write("materials/city/BlockGlow.json", material("Lawn/Glow", [("_Color", [1.0, 0.96, 0.6, 0.85])]))
    write("materials/city/LockedProp.json", prop_material([0.55, 0.55, 0.58, 1.0]))
    write("materials/city/Kiosk.json", prop_material([0.93, 0.52, 0.3, 1.0]))
    write("materials/city/Fence.json", prop_material([0.45, 0.33, 0.22, 1.0]))
    write("materials/city/SignLock.json", prop_material([0.85, 0.2, 0.2, 1.0]))
    write("materials/city/Office.json", prop_material([0.95, 0.85, 0.45, 1.0]))
    write("materials/city/SignPlaceholder.json", prop_material([0.25, 0.6, 0.9, 1.0]))


def box(name, position, scale, material_id, object_id=None):
    """A cube prop; its id, when it has one, comes last."""
    obj = cube(name, position, scale, material_id)
    if object_id:
        obj["id"] = object_id
    return obj


def block_object(area, block):
    a, (block_id, _, _, corners, _) = area["id"], block
    prefix = "a%db%d" % (a, block_id)
    cx, cz = centroid(corners)
    points = [game_object("P%d" % i, transform={"position": [round(x - cx, 4), 0, round(z - cz, 4)]},
                          object_id="%sp%d" % (prefix, i)) for i, (x, z) in enumerate(corners)]
    ccw = signed_area(corners) > 0
    triangles = []
    for i in range(1, len(corners) - 1):
        triangles += [0, i + 1, i] if ccw else [0, i, i + 1]
    write("meshes/city/Area%dBlock%dGlow.json" % (a, block_id),
          mesh([[round(x - cx, 4), 0, round(z - cz, 4)] for x, z in corners], triangles))
    glow = game_object("Glow", [
        component("MeshFilter", {"mesh": asset("meshes/city/Area%dBlock%dGlow" % (a, block_id))}),
        component("MeshRenderer", {"material": asset("materials/city/BlockGlow")}, prefix + "GlowRenderer",
                  enabled=False),
        component("RendererFader", {"renderer": ref(prefix + "GlowRenderer")}, prefix + "Glow"),
    ], transform={"position": [0, 0.02, 0]})
    view = game_object("View", [component("BlockView", {"tierIcon": ref(prefix + "Icon")}, prefix + "View"),
                                component("SpriteRenderer", None, prefix + "Icon")],
                       transform={"position": [0, 0.6, 0]})
    fields = {"Id": block_id, "Points": [ref(p["id"]) for p in points], "Glow": ref(prefix + "Glow"),
              "Color": BLOCK_COLORS[(block_id - 1) % len(BLOCK_COLORS)], "view": ref(prefix + "View")}
    return game_object("Block%d" % block_id, [component("Block", fields, prefix)], points + [glow, view],
                       transform={"position": [cx, 0, cz]})


def placeholder_sign(a):
    """The sign of an area that can be bought: its board, and on its face a button that opens the
    global upgrades popup, where the area's unlock is sold."""
    prefix = "a%dUnlock" % a
    button = ui("UnlockButton", components=[
        image([0.3, 0.75, 0.3, 1.0], prefix + "Image"),
        component("HyperCasualButton", {"baseRect": ref(prefix + "ButtonObject"), "images": [ref(prefix + "Image")],
                                        "Text": ref(prefix + "Text")}, prefix + "Button"),
    ], children=[label("Label", ((0, 0), (1, 1)), 0.36, [1, 1, 1, 1], "BUY", object_id=prefix + "Text")],
        id=prefix + "ButtonObject")
    canvas = game_object("Canvas", [component("Canvas", {"renderMode": 2}), component("GraphicRaycaster")], [button],
                         transform=partial_rect([0, 1.2, -0.2], [1.3, 0.6]))
    board = box("Board", (0, 1, 0), (1.6, 2, 0.3), "materials/city/SignPlaceholder")
    return game_object("Placeholder", children=[board, canvas], object_id="a%dPlaceholder" % a)


def props(area):
    a = area["id"]
    c = AREA_SIZE / 2
    name = game_object("Canvas", [component("Canvas", {"renderMode": 2})], [
        game_object("Name", [component("Label", {"fontSize": 1, "alignment": 4}, "a%dName" % a)],
                    transform=spanning_rect()),
    ], transform=partial_rect([0, 2.6, 0], [8, 1.5]))
    sign = game_object("Sign", [component("AreaLockedView", {
        "hideType": 2, "lockGroup": ref("a%dLock" % a), "placeholderGroup": ref("a%dPlaceholder" % a),
        "areaNameText": ref("a%dName" % a), "unlockButton": ref("a%dUnlockButton" % a)}, "a%dSign" % a)],
        [box("Lock", (0, 1, 0), (1.6, 2, 0.3), "materials/city/SignLock", "a%dLock" % a), placeholder_sign(a), name],
        transform={"position": [c, 0, c]})
    e = AREA_SIZE
    fence = game_object("Fence", [component("AreaPropHideable", {"hideType": 2}, "a%dFence" % a)], [
        box("South", (c, 0.4, 0.25), (e, 0.8, 0.1), "materials/city/Fence"),
        box("North", (c, 0.4, e - 0.25), (e, 0.8, 0.1), "materials/city/Fence"),
        box("West", (0.25, 0.4, c), (0.1, 0.8, e), "materials/city/Fence"),
        box("East", (e - 0.25, 0.4, c), (0.1, 0.8, e), "materials/city/Fence")])
    kiosks = []
    for i, (x, z) in enumerate(area["kiosks"]):
        kiosk_id = "a%dKiosk%d" % (a, i + 1)
        k = box("Kiosk%d" % (i + 1), (x, 0.6, z), (1, 1.2, 1), "materials/city/Kiosk")
        k["components"][1]["id"] = kiosk_id + "Renderer"
        k["components"].append(component("AreaPropRecolorable", {
            "meshRenderer": ref(kiosk_id + "Renderer"), "lockedMaterial": asset("materials/city/LockedProp")},
            kiosk_id))
        kiosks.append(k)
    ids = ["a%dSign" % a, "a%dFence" % a] + ["a%dKiosk%d" % (a, i + 1) for i in range(len(kiosks))]
    return game_object("Props", children=[sign, fence] + kiosks), ids


def ui(name, anchors=((0, 0), (1, 1)), size=(0, 0), position=(0, 0), components=(), children=(), **extra):
    """A UI rectangle; anchors are (min, max), size the sizeDelta, position the anchored position."""
    obj = {"name": name, "transform": {"type": "RectTransform", "anchorMin": list(anchors[0]),
                                       "anchorMax": list(anchors[1]), "sizeDelta": list(size),
                                       "anchoredPosition": list(position)},
           "components": list(components)}
    if children:
        obj["children"] = list(children)
    obj.update(extra)
    return obj


def label(name, anchors, font_size, color, text="", alignment=4, object_id=None, fit=None):
    """A one-line label; `fit` is the smallest size it may shrink to so its text fits the box."""
    fields = {"text": text, "fontSize": font_size, "alignment": alignment, "color": color, "enableWordWrapping": False}
    if fit is not None:
        fields.update({"enableAutoSizing": True, "fontSizeMin": fit, "overflowMode": 1})
    return ui(name, anchors, components=[component("Label", fields, object_id)])


def image(color, object_id=None, **fields):
    """An image of the city's canvases; its id, when it has one, comes last."""
    result = component("Image", dict(color=color, **fields))
    if object_id:
        result["id"] = object_id
    return result


# The building view: a world-space canvas above the roof, tilted to face the Player camera. Its
# sizes are world units at view scale 1 (a follow-offset height of 100); the default camera
# (height 30) shows it at 0.3.
VIEW_TILT = round(math.degrees(math.atan2(30.0, 20.0)), 2)
POPUP_SIZE = (24.0, 17.0)
# World canvases sort by this before distance: an open popup draws over everything else.
POPUP_SORTING = 10
# Screen fractions (left, top, right, bottom) the popup keeps clear: the HUD's bars and an edge.
POPUP_SCREEN_MARGINS = [0.02, 0.16, 0.02, 0.14]
STAR = asset("sprites/ui/Star")
STAR_EMPTY = [0.15, 0.15, 0.2, 0.55]
RED_MARK = asset("sprites/ui/RedMark")
POPUP_TEXT = [0.16, 0.16, 0.2, 1.0]
POPUP_MUTED = [0.35, 0.35, 0.4, 1.0]


def office_view(prefix):
    """The office's view: its popup (title, level, stars, band bar, reward, income, upgrade
    button, tier icon) and its red mark, with the inactive templates of a star and a price entry."""
    # A dim star with the gold one over it once the band is done; the sprite is drawn gold.
    star = ui("Star", size=(1.9, 1.9), components=[
        image(STAR_EMPTY, sprite=STAR, preserveAspect=True),
        component("CollectableProgressBarItem", {"icon": ref(prefix + "StarIcon")}),
    ], children=[ui("Icon", components=[image([1, 1, 1, 1], prefix + "StarIcon", sprite=STAR, preserveAspect=True)])],
        id=prefix + "StarTemplate")
    price_item = ui("PriceItem", size=(9, 2.4), components=[
        component("AdaptivePriceViewItem", {"icon": ref(prefix + "PriceIcon"), "text": ref(prefix + "PriceText")}),
    ], children=[
        ui("Icon", ((0, 0.05), (0.25, 0.95)),
           components=[image([1, 1, 1, 1], prefix + "PriceIcon", preserveAspect=True)]),
        label("Text", ((0.28, 0), (1, 1)), 2.0, POPUP_TEXT, alignment=3, object_id=prefix + "PriceText", fit=1.3),
    ], id=prefix + "PriceItemTemplate")
    templates = ui("Templates", children=[star, price_item], active=False)
    button = ui("UpgradeButton", ((0.2, 0.04), (0.8, 0.25)), components=[
        image([0.3, 0.75, 0.3, 1.0], prefix + "ButtonImage"),
        component("HyperCasualButton", {"baseRect": ref(prefix + "UpgradeButtonObject"),
                                        "images": [ref(prefix + "ButtonImage")], "Text": ref(prefix + "ButtonText")},
                  prefix + "UpgradeButton"),
    ], children=[label("Label", ((0, 0), (1, 1)), 2.2, [1, 1, 1, 1], object_id=prefix + "ButtonText", fit=1.4)],
        id=prefix + "UpgradeButtonObject")
    bar = ui("LevelsBar", ((0.05, 0.46), (0.8, 0.58)), components=[
        image([0.22, 0.22, 0.26, 1.0]),
        component("ProgressBar", {"fill": ref(prefix + "LevelsFill"), "text": ref(prefix + "LevelsText"), "type": 1,
                                  "highlightColor": [0.75, 1.0, 0.55, 1.0]}, prefix + "LevelsBar"),
    ], children=[
        ui("Fill", components=[image([0.45, 0.85, 0.3, 1.0], prefix + "LevelsFill", type=3, fillMethod=0, fillOrigin=0,
                                     fillAmount=0.0)]),
        label("Text", ((0, 0), (1, 1)), 1.7, [1, 1, 1, 1], object_id=prefix + "LevelsText", fit=1.1),
    ])
    unforced = {"childForceExpandWidth": False, "childForceExpandHeight": False, "childControlWidth": False,
                "childControlHeight": False}
    stars = ui("Stars", ((0.6, 0.64), (0.96, 0.8)), components=[
        component("HorizontalLayoutGroup", dict({"spacing": 0.3, "childAlignment": 5}, **unforced)),
        component("CollectableProgressBar", {"itemTemplate": ref(prefix + "StarTemplate"), "maxItems": 4},
                  prefix + "Stars"),
    ])
    income = ui("Income", ((0.34, 0.28), (0.95, 0.43)), id=prefix + "IncomeContent", components=[
        component("HorizontalLayoutGroup", dict({"childAlignment": 3}, **unforced)),
        component("AdaptivePriceView", {"itemTemplate": ref(prefix + "PriceItemTemplate"),
                                        "content": ref(prefix + "IncomeContent")}, prefix + "Income"),
    ])
    popup_fields = {"canvasGroup": ref(prefix + "PopupGroup"), "popupRectTransform": ref(prefix + "PopupObject"),
                    "levelTextField": ref(prefix + "Level"), "titleTextField": ref(prefix + "Title"),
                    "starsProgressBar": ref(prefix + "Stars"), "levelsProgressBar": ref(prefix + "LevelsBar"),
                    "rewardIcon": ref(prefix + "Reward"), "incomePriceView": ref(prefix + "Income"),
                    "upgradeButton": ref(prefix + "UpgradeButton"), "tierIcon": ref(prefix + "Tier")}
    # The popup is a world canvas of its own that sorts above every other (the marks of the
    # neighbouring offices, signs, owners' bubbles), and it slides to stay clear of the screen's
    # edges and of the HUD's top and bottom bars.
    popup = ui("Popup", anchors=((0.5, 0), (0.5, 0)), size=POPUP_SIZE, position=(0, POPUP_SIZE[1] / 2),
               id=prefix + "PopupObject", active=False, components=[
                   component("Canvas", {"renderMode": 2, "sortingOrder": POPUP_SORTING}),
                   component("GraphicRaycaster"),
                   component("CanvasGroup", None, prefix + "PopupGroup"),
                   image([0.98, 0.97, 0.92, 0.95]),
                   component("UpgradeableBuildingPopup", popup_fields, prefix + "Popup"),
                   component("KeepOnScreen", {"margins": POPUP_SCREEN_MARGINS}),
               ], children=[
                   label("Title", ((0.04, 0.82), (0.96, 0.98)), 2.4, POPUP_TEXT, object_id=prefix + "Title", fit=1.6),
                   ui("TierIcon", ((0.04, 0.62), (0.16, 0.8)),
                      components=[image([1, 1, 1, 1], prefix + "Tier", preserveAspect=True)]),
                   label("Level", ((0.19, 0.64), (0.58, 0.8)), 2.0, POPUP_TEXT, alignment=3, object_id=prefix + "Level",
                         fit=1.4),
                   stars, bar,
                   ui("RewardIcon", ((0.83, 0.44), (0.96, 0.6)),
                      components=[image([1, 1, 1, 1], prefix + "Reward", preserveAspect=True)]),
                   label("IncomeCaption", ((0.05, 0.28), (0.34, 0.43)), 1.7, POPUP_MUTED, "Income", alignment=3),
                   income, button, templates,
               ])
    mark = ui("RedMark", ((0.5, 0), (0.5, 0)), size=(3.6, 3.6), position=(0, 1.8), id=prefix + "RedMarkObject",
              components=[component("CanvasGroup", None, prefix + "RedMarkGroup"),
                          image([1, 1, 1, 1], sprite=RED_MARK, preserveAspect=True, raycastTarget=False),
                          component("CanvasGroupFader", {"canvasGroup": ref(prefix + "RedMarkGroup")},
                                    prefix + "RedMark")])
    canvas = game_object("Canvas", [
        component("Canvas", {"renderMode": 2}),
        component("UpgradeableBuildingRedIndicatorUpdater", {"building": ref(prefix),
                                                             "redIndicatorFader": ref(prefix + "RedMark")}),
    ], [mark], transform={"type": "RectTransform", "sizeDelta": list(POPUP_SIZE), "pivot": [0.5, 0]})
    view = component("UpgradeableBuildingView", {"Popup": ref(prefix + "Popup")}, prefix + "View")
    return game_object("View", [view], [canvas, popup],
                       transform={"position": [0, OFFICE_SIZE[1] + 0.3, 0], "euler": [VIEW_TILT, 0, 0]})


BUILDINGS_LAYER = 8


def office_object(office):
    building, area, (x, z), (sx, sz), _, _, _ = office
    prefix = "office%d" % building
    model = box("Model", (0, OFFICE_SIZE[1] / 2, 0), OFFICE_SIZE, "materials/city/Office")
    model["components"][1]["id"] = prefix + "Model"
    # Played by a tap on the office.
    model["components"].append(component("AttractAnimationPopup", {"autoPlay": False, "duration": 0.3}))
    lock_icon = game_object("LockIcon", [component("SpriteRenderer", None, prefix + "LockIcon")],
                            transform={"position": [0, OFFICE_SIZE[1] + 0.8, 0]})
    spawn = game_object("SpawnPoint", transform={"position": [sx - x, 0, sz - z]}, object_id=prefix + "Spawn")
    fields = {"Id": building, "Area": ref("area%d" % area), "View": ref(prefix + "View"),
              "spawnPoint": ref(prefix + "Spawn"), "model": ref(prefix + "Model"),
              "lockedMaterial": asset("materials/city/LockedProp"), "lockIcon": ref(prefix + "LockIcon")}
    # The tap target on the buildings layer.
    collider = component("BoxCollider", {"center": [0, OFFICE_SIZE[1] / 2, 0], "size": list(OFFICE_SIZE)})
    return game_object("LawnMowersOffice%d" % building, [component("CharactersFactory", fields, prefix), collider],
                       [model, lock_icon, spawn, office_view(prefix)], transform={"position": [x, 0, z]},
                       layer=BUILDINGS_LAYER)


def office_config(office):
    building, _, _, _, character, scale, price_scale = office
    groups = [{"ToLevel": level,
               "Rewards": [{"Type": REWARD_CHARACTER},
                           {"Type": REWARD_PRICE, "Price": price([(EXPERIENCE, experience * scale)])}]}
              for level, experience in zip(BANDS, BAND_EXPERIENCE)]
    rule = lambda start, multiplier, s: {"rules": [{"Type": EXPONENTIAL_FORMULA,
                                                  "ValueMin": price([(BILLS, round(start * s))]),
                                                  "Multiplier": multiplier, "LevelOffset": 1.0, "ToLevel": MAX_LEVEL}],
                                       "MaxLevel": MAX_LEVEL}
    return {"BuildingId": building, "BuildingName": "Mowers Office %d" % building, "UpgradesGroups": groups,
            "Price": rule(LEVEL_PRICE, LEVEL_PRICE_GROWTH, price_scale),
            "Income": rule(LEVEL_INCOME, LEVEL_INCOME_GROWTH, scale),
            "CharacterIds": [character]}


def area_object(area):
    a = area["id"]
    grass = game_object("Grass", [
        component("MeshFilter", {"mesh": asset("meshes/city/AreaGrass")}),
        component("MeshRenderer", {"material": asset("materials/city/Grass")}, "a%dGrassRenderer" % a),
        component("Paint.PaintableTexture", {"textureWidth": GRASS_PIXELS, "textureHeight": GRASS_PIXELS},
                  "a%dPaint" % a),
        component("RenderTextureDataProvider", {"updateEachFrame": 1}, "a%dReader" % a),
        component("Grass", {"PaintableTexture": ref("a%dPaint" % a), "MeshRenderer": ref("a%dGrassRenderer" % a),
                            "RenderTextureDataProvider": ref("a%dReader" % a)}, "a%dGrass" % a),
    ])
    blocks = [block_object(area, b) for b in area["blocks"]]
    prop_tree, prop_ids = props(area)
    offices = [office_object(o) for o in OFFICES if o[1] == a]
    children = [grass, game_object("Blocks", children=blocks), game_object("Buildings", children=offices), prop_tree]
    points = [p for p in BOOSTER_POINTS if p[0] == a]
    if points:
        children.append(game_object("BoosterPoints", children=[
            game_object("BoosterPoint%d" % (i + 1), transform={"position": [p[1][0], 0, p[1][1]]},
                        object_id="boosterPoint%d" % BOOSTER_POINTS.index(p)) for i, p in enumerate(points)]))
    c = AREA_SIZE / 2
    return game_object("Area%d" % a, [
        component("Area", {"Id": a, "Grass": ref("a%dGrass" % a),
                           "Blocks": [ref("a%db%d" % (a, b[0])) for b in area["blocks"]],
                           "areaProps": [ref(i) for i in prop_ids],
                           "buildings": [ref("office%d" % o[0]) for o in OFFICES if o[1] == a]}, "area%d" % a),
        component("NavMeshSource", {"shape": 0, "walkable": True, "center": [c, -0.05, c],
                                    "size": [AREA_SIZE, 0.1, AREA_SIZE]}),
    ], children, transform={"position": [area["origin"][0], 0, area["origin"][1]]})


def write_city():
    root = game_object("City", [
        component("Map", {"Areas": [ref("area%d" % a["id"]) for a in AREAS], "UniqueColorGenerator": ref("colors"),
                          "BoostersPoints": [ref("boosterPoint%d" % i) for i in range(len(BOOSTER_POINTS))]}),
        component("UniqueColorGenerator", None, "colors"),
        component("NavMeshSurface", {"collectObjects": 1}),
        component("LawnOwnersSpawner"),
    ], [area_object(a) for a in AREAS])
    write("templates/City.json", contentkit.template("templates/City", root))


def write_map_config():
    configs = []
    for area in AREAS:
        values = []
        for _, tier, availability, _, reward in area["blocks"]:
            entry = {"Tier": tier, "Availability": availability}
            if reward:
                entry["CompletionReward"] = price(reward)
            values.append(entry)
        configs.append({"Id": area["id"], "Name": area["name"],
                        "CharactersFactoriesConfigs": [office_config(o) for o in OFFICES if o[1] == area["id"]],
                        "Blocks": {"keyData": [b[0] for b in area["blocks"]], "valueData": values},
                        "DefaultRewardPerBlock": price(area["defaultReward"]),
                        "RewardPerArea": price(area["areaReward"]),
                        "rewardPerAreaBillsFromIncome": 100.0})
    write("configs/MapConfig.json", contentkit.config("MapConfig", {
        "Configs": configs, "LockedAreaGrassColor": LOCKED_GRASS_COLOR,
        "defaultBlockRewardCurrentIncomePercentage": 25.0}))


def main():
    for area in AREAS:
        check(area)
    write_shared_assets()
    write_city()
    write_map_config()


if __name__ == "__main__":
    contentkit.run(main)
