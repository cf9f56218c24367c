#!/usr/bin/env python3
"""Writes the small widget content: the collectable star sprite (sprites/ui/Star) and the item
templates that the price row and the star bar spawn:

  templates/ui/AdaptivePriceViewItem      an icon and an amount that refit to the text
  templates/ui/AdaptivePriceViewTextItem  an amount alone, for price texts that carry their
                                          currency's inline sprite (the priced buttons)
  templates/ui/CollectableProgressBarItem a dim star with the collected star over it

The star is drawn gold, so the item's icon keeps a white tint and tier sprites show as drawn.
Run from anywhere: python3 tools/widgetgen.py [--out DIR], and commit what it writes.
"""
import contentkit
import painting
from contentkit import asset, component, game_object, rect, ref, template

GOLD = (255, 204, 51, 255)
OUTLINE = (170, 110, 20, 255)


def draw_star():
    canvas = painting.Canvas()
    centre = canvas.size / 2
    canvas.fill(painting.star(centre, centre + 2, 31, 14), OUTLINE)
    canvas.fill(painting.star(centre, centre + 2, 26, 11), GOLD)
    contentkit.write_sprite("ui", "Star", canvas.size, canvas.size, canvas.pixels)


def price_item(with_icon):
    """An amount that refits to its text; the root spans it (and the icon), its height stays the
    row's. Without the icon the text's own "<sprite=N>" shows the currency, once."""
    children = []
    if with_icon:
        children.append(game_object("Icon", [component("Image", {
            "sprite": asset("sprites/currencies/Bills"), "preserveAspect": True, "raycastTarget": False}, "icon")],
            transform=rect((0, 0.5), size=(36, 36), pivot=(0, 0.5))))
    children.append(game_object("Text", [
        component("Label", {"fontSize": 28 if with_icon else 26, "alignment": 3 if with_icon else 4,
                            "enableWordWrapping": False, "raycastTarget": False}, "text"),
        component("FitToTextSize", {"orientation": 1}),
    ], transform=rect((0, 0.5), size=(48 if with_icon else 60, 40), pos=(40 if with_icon else 0, 0), pivot=(0, 0.5))))
    fields = {"icon": ref("icon"), "text": ref("text")} if with_icon else {"text": ref("text")}
    name = "AdaptivePriceViewItem" if with_icon else "AdaptivePriceViewTextItem"
    return template("templates/ui/" + name, game_object(name, [
        component("AdaptivePriceViewItem", fields),
        component("FitToChildrenSize", {"fitType": 0, "orientation": 1}),
    ], children, transform=rect(size=(84 if with_icon else 60, 40))))


def star_item():
    star = asset("sprites/ui/Star")
    return template("templates/ui/CollectableProgressBarItem", game_object("CollectableProgressBarItem", [
        component("CollectableProgressBarItem", {"icon": ref("icon")}),
    ], [
        game_object("Empty", [component("Image", {"sprite": star, "color": [0.15, 0.15, 0.2, 0.55],
                                                  "raycastTarget": False})], transform=rect(size=(40, 40))),
        game_object("Icon", [component("Image", {"sprite": star, "raycastTarget": False}, "icon")],
                    transform=rect(size=(40, 40))),
    ], transform=rect(size=(40, 40))))


def main():
    draw_star()
    for document in [price_item(with_icon=True), price_item(with_icon=False), star_item()]:
        contentkit.write_asset(document)


if __name__ == "__main__":
    contentkit.run(main)
