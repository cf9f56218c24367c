"""What every content generator writes: the pieces of content documents (references, components,
objects, rect transforms, templates, configs, materials, sprites) and the writing of the files.

The generators in tools/ (every script there that runs through run() below) write the game's
content/, and fuzzseeds.py the fuzz corpus. Each runs on its own from anywhere and writes into the
repository:

    python3 tools/citygen.py               regenerates what citygen writes
    python3 tools/citygen.py --out DIR     writes it under DIR/content/ instead
    python3 tools/generate.py              runs every generator
    python3 tools/generate.py --check      fails, naming the files, when content/ is not what they write

After changing a generator, run it and commit what it writes with it; content a generator writes is
never edited by hand.

A generator's output must stay the same to the byte from one run to the next, so the key order of
every document below is fixed. The committed content lays some things out in more than one way (an
object with only the keys it needs, or a UI element with all of them; rect transforms with every
field or a few); each helper says which layout it writes.
"""
import argparse
import json
import os
import struct
import zlib

REPOSITORY = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

# Stands in for the repository's root while writing; run() points it elsewhere with --out.
_output_root = REPOSITORY


def run(main):
    """Runs a generator's main() with its command line: --out DIR sends its files under DIR."""
    module = main.__globals__
    parser = argparse.ArgumentParser(prog=os.path.basename(module.get("__file__", "")),
                                     description=module.get("__doc__"),
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", metavar="DIR", default=REPOSITORY,
                        help="the folder that stands for the repository's root (default: the repository)")
    global _output_root
    _output_root = os.path.abspath(parser.parse_args().out)
    main()


# ----------------------------------------------------------------------------------------------
# Files


def output_path(*parts):
    """The path in the output root of a file or folder given from the repository's root."""
    return os.path.join(_output_root, *parts)


def content_path(relative):
    """The path in the output root of a content file or folder (`relative` to content/)."""
    return output_path("content", relative)


def write_bytes(relative, data):
    """Writes a content file (`relative` to content/), making its folder."""
    path = content_path(relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(data)


def read_json(relative):
    """A committed content file, for a generator that fills in its part of a hand-written one."""
    with open(os.path.join(REPOSITORY, "content", relative), encoding="utf-8") as source:
        return json.load(source)


def json_text(value, indent=2, width=None):
    """`value` as JSON, indented `indent` columns a level; or, with a `width`, one line for any
    value that fits in that many columns and a line per member, two columns in, for a longer one."""
    return json.dumps(value, indent=indent) if width is None else _fitted(value, width, 0)


def _fitted(value, width, column):
    flat = json.dumps(value)
    if len(flat) + column <= width or not isinstance(value, (dict, list)) or not value:
        return flat
    pad = " " * (column + 2)
    if isinstance(value, dict):
        items = ["%s%s: %s" % (pad, json.dumps(k), _fitted(v, width, column + 2)) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * column + "}"
    items = [pad + _fitted(v, width, column + 2) for v in value]
    return "[\n" + ",\n".join(items) + "\n" + " " * column + "]"


def write_json(relative, data, indent=2, width=None):
    """Writes a content document as JSON (see json_text) ending in a newline."""
    write_bytes(relative, (json_text(data, indent, width) + "\n").encode("utf-8"))


def write_asset(data, indent=2):
    """Writes a document that carries its asset id at that id's path (see write_json)."""
    write_json(data["id"] + ".json", data, indent)


def png(width, height, rows, colour_type=6, depth=8):
    """A PNG file of the given rows of pixel bytes (colour type 6: RGBA)."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, depth, colour_type, 0, 0, 0)
    raw = b"".join(b"\x00" + row for row in rows)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def write_png(relative, width, height, pixels):
    """Writes RGBA pixels (one flat list of 0-255 values, rows top down) as a PNG content file."""
    stride = width * 4
    rows = [bytes(pixels[y * stride:(y + 1) * stride]) for y in range(height)]
    write_bytes(relative, png(width, height, rows))


def write_sprite(folder, name, width, height, pixels, indent=2):
    """Writes sprites/<folder>/<name>: the picture as a PNG and its Sprite asset beside it."""
    asset_id = "sprites/%s/%s" % (folder, name)
    write_png(asset_id + ".png", width, height, pixels)
    write_json(asset_id + ".json", {"id": asset_id, "type": "Sprite",
                                    "data": {"texture": asset(asset_id + ".png"), "pixelsPerUnit": 100.0}}, indent)


# ----------------------------------------------------------------------------------------------
# Documents


def ref(local_id):
    """A reference to the object or component with this local id in the same template or scene."""
    return {"$ref": local_id}


def asset(asset_id):
    """A reference to another asset by its id (its path under content/ without ".json")."""
    return {"$asset": asset_id}


def document(kind, data, asset_id=None, labels=None):
    """An asset of the given type; `labels` let the game load it by label."""
    result = {"id": asset_id} if asset_id else {}
    result["type"] = kind
    if labels:
        result["labels"] = labels
    result["data"] = data
    return result


def config(kind, data, asset_id=None):
    """A config asset, which the game loads with every other one by its "configs" label."""
    return document(kind, data, asset_id, ["configs"])


# CurrencyId values.
BILLS, GEMS, EXPERIENCE = 0, 1, 2


def price(entries):
    """A price (or a reward): its (currency id, amount) pairs."""
    return {"Currencies": [{"Id": currency, "Amount": amount} for currency, amount in entries]}


def template(asset_id, root):
    """A template: the object tree that the game copies into the scene."""
    return {"id": asset_id, "type": "Template", "root": root}


def component(kind, fields=None, component_id=None, enabled=True):
    """A component: its type, its local id if anything refers to it, whether it starts disabled,
    its fields if any."""
    result = {"type": kind}
    if component_id:
        result["id"] = component_id
    if not enabled:
        result["enabled"] = False
    if fields:
        result["fields"] = fields
    return result


def game_object(name, components=None, children=None, transform=None, object_id=None, active=True, layer=None):
    """An object with only the keys that say something: name, id, active, layer, transform,
    components, children (None leaves a list out, an empty list is written)."""
    result = {"name": name}
    if object_id:
        result["id"] = object_id
    if not active:
        result["active"] = False
    if layer is not None:
        result["layer"] = layer
    if transform is not None:
        result["transform"] = transform
    if components is not None:
        result["components"] = list(components)
    if children is not None:
        result["children"] = list(children)
    return result


def ui_element(name, transform, components=(), children=(), active=True, object_id=None):
    """An object as the UI root and the tutorials lay it out: name, transform, components and
    children always, then whether it starts inactive and its local id."""
    result = {"name": name, "transform": transform, "components": list(components), "children": list(children)}
    if not active:
        result["active"] = False
    if object_id:
        result["id"] = object_id
    return result


def rect(anchor_min=(0.5, 0.5), anchor_max=None, size=(0, 0), pos=(0, 0), pivot=(0.5, 0.5)):
    """A rect transform with every field: anchors (the maximum defaults to the minimum), pivot,
    anchored position and size delta."""
    return {"type": "RectTransform", "anchorMin": list(anchor_min),
            "anchorMax": list(anchor_max if anchor_max is not None else anchor_min), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch(inset=0):
    """A rect with every field over its whole parent, less `inset` on each side."""
    return rect((0, 0), (1, 1), size=(-2 * inset, -2 * inset))


def anchored_rect(anchor_min, anchor_max, size):
    """A rect transform of anchors and size delta alone."""
    return {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
            "sizeDelta": list(size)}


def spanning_rect():
    """A rect of anchors and size delta alone over its whole parent."""
    return anchored_rect((0, 0), (1, 1), (0, 0))


def partial_rect(position=None, size=None, anchor_min=None, anchor_max=None):
    """A rect transform of the given fields only, in the order local position, size delta, anchors."""
    result = {"type": "RectTransform"}
    if position is not None:
        result["position"] = position
    if size is not None:
        result["sizeDelta"] = size
    if anchor_min is not None:
        result["anchorMin"] = anchor_min
        result["anchorMax"] = anchor_max
    return result


def image(color, component_id=None, hits=False, sprite=None):
    """A UI image of one colour (and a sprite), which takes pointer hits only when asked."""
    fields = {"color": color, "raycastTarget": hits}
    if sprite:
        fields["sprite"] = asset(sprite)
    return component("Image", fields, component_id)


# ----------------------------------------------------------------------------------------------
# Meshes, materials and animators


CUBE = asset("meshes/city/Cube")


def material(shader, colors):
    """A material: its shader and its named colours, given as (name, RGBA) pairs."""
    return document("Material", {"shader": shader, "colors": [{"name": n, "value": v} for n, v in colors]})


def prop_material(color):
    """A material of the props' flat shader in one colour."""
    return material("Lawn/Prop", [("_Color", color)])


def cube_renderers(material_id, renderer_id=None):
    """The components that draw the unit cube in a material."""
    return [component("MeshFilter", {"mesh": CUBE}),
            component("MeshRenderer", {"material": asset(material_id)}, renderer_id)]


def cube(name, position, scale, material_id):
    """An object that is the unit cube placed, scaled and drawn in a material."""
    return game_object(name, cube_renderers(material_id), transform={"position": list(position), "scale": list(scale)})


def trigger_transition(state, trigger):
    """An animator transition from any state to `state` when `trigger` is set."""
    return {"to": state, "canTransitionToSelf": False, "conditions": [{"parameter": trigger, "mode": "Trigger"}]}
