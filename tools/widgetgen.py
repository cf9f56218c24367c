#!/usr/bin/env python3
"""Writes the small widget content: the collectable star sprite (sprites/ui/Star) and the item
templates that the price row and the star bar spawn:

  templates/ui/AdaptivePriceViewItem      an icon and an amount that refit to the text
  templates/ui/AdaptivePriceViewTextItem  an amount alone, for price texts that carry their
                                          currency's inline sprite (the priced buttons)
  templates/ui/CollectableProgressBarItem a dim star with the collected star over it

The star is drawn gold, so the item's icon keeps a white tint and tier sprites show as drawn.
Run from the repository root: python3 tools/widgetgen.py
"""
import json
import os

import icongen

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
GOLD = (255, 204, 51, 255)
OUTLINE = (170, 110, 20, 255)


def ref(local_id):
    return {"$ref": local_id}


def rect(size, anchor=(0.5, 0.5), pivot=(0.5, 0.5), position=(0, 0)):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": list(position), "sizeDelta": list(size)}


def draw_star():
    canvas = icongen.Canvas()
    centre = icongen.SIZE / 2
    canvas.fill(icongen.star(centre, centre + 2, 31, 14), OUTLINE)
    canvas.fill(icongen.star(centre, centre + 2, 26, 11), GOLD)
    canvas.save("Star")


def price_item(with_icon):
    """An amount that refits to its text; the root spans it (and the icon), its height stays the
    row's. Without the icon the text's own "<sprite=N>" shows the currency, once."""
    text_at = 40 if with_icon else 0
    children = []
    if with_icon:
        children.append({
            "name": "Icon",
            "transform": rect((36, 36), anchor=(0, 0.5), pivot=(0, 0.5)),
            "components": [{"type": "Image", "id": "icon", "fields": {
                "sprite": {"$asset": "sprites/currencies/Bills"}, "preserveAspect": True, "raycastTarget": False}}],
        })
    children.append({
        "name": "Text",
        "transform": rect((48 if with_icon else 60, 40), anchor=(0, 0.5), pivot=(0, 0.5), position=(text_at, 0)),
        "components": [
            {"type": "Label", "id": "text", "fields": {
                "fontSize": 28 if with_icon else 26, "alignment": 3 if with_icon else 4, "enableWordWrapping": False,
                "raycastTarget": False}},
            {"type": "FitToTextSize", "fields": {"orientation": 1}},
        ],
    })
    fields = {"icon": ref("icon"), "text": ref("text")} if with_icon else {"text": ref("text")}
    name = "AdaptivePriceViewItem" if with_icon else "AdaptivePriceViewTextItem"
    return {
        "id": "templates/ui/" + name,
        "type": "Template",
        "root": {
            "name": name,
            "transform": rect((84 if with_icon else 60, 40)),
            "components": [
                {"type": "AdaptivePriceViewItem", "fields": fields},
                {"type": "FitToChildrenSize", "fields": {"fitType": 0, "orientation": 1}},
            ],
            "children": children,
        },
    }


def star_item():
    return {
        "id": "templates/ui/CollectableProgressBarItem",
        "type": "Template",
        "root": {
            "name": "CollectableProgressBarItem",
            "transform": rect((40, 40)),
            "components": [{"type": "CollectableProgressBarItem", "fields": {"icon": ref("icon")}}],
            "children": [
                {
                    "name": "Empty",
                    "transform": rect((40, 40)),
                    "components": [{"type": "Image", "fields": {
                        "sprite": {"$asset": "sprites/ui/Star"}, "color": [0.15, 0.15, 0.2, 0.55],
                        "raycastTarget": False}}],
                },
                {
                    "name": "Icon",
                    "transform": rect((40, 40)),
                    "components": [{"type": "Image", "id": "icon", "fields": {
                        "sprite": {"$asset": "sprites/ui/Star"}, "raycastTarget": False}}],
                },
            ],
        },
    }


def write(template):
    path = os.path.join(ROOT, template["id"] + ".json")
    with open(path, "w") as f:
        json.dump(template, f, indent=2)
        f.write("\n")


def main():
    draw_star()
    write(price_item(with_icon=True))
    write(price_item(with_icon=False))
    write(star_item())


if __name__ == "__main__":
    main()
