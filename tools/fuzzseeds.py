#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets (fuzz/corpus/): a few valid inputs of each kind the
game reads from outside its code, and a few of the damaged ones it must refuse. The fuzzers start
from these and mutate them; scripts/test runs each briefly from here.

Run from anywhere: python3 tools/fuzzseeds.py [--out DIR], and commit what it writes.
"""
import json
import math
import os
import struct

import contentkit


# ---- CBOR, as the save file stores the record (nlohmann's encoding of the same values) ----

def cbor_head(major, n):
    if n < 24:
        return bytes([major << 5 | n])
    for extra, fmt in ((24, ">B"), (25, ">H"), (26, ">I"), (27, ">Q")):
        if n < 1 << (8 * struct.calcsize(fmt)):
            return bytes([major << 5 | extra]) + struct.pack(fmt, n)
    raise ValueError(n)


def cbor(value):
    if value is None:
        return b"\xf6"
    if value is True:
        return b"\xf5"
    if value is False:
        return b"\xf4"
    if isinstance(value, int):
        return cbor_head(0, value) if value >= 0 else cbor_head(1, -1 - value)
    if isinstance(value, float):
        single = struct.pack(">f", value)
        if math.isnan(value) or struct.unpack(">f", single)[0] == value:
            return b"\xfa" + single
        return b"\xfb" + struct.pack(">d", value)
    if isinstance(value, str):
        data = value.encode()
        return cbor_head(3, len(data)) + data
    if isinstance(value, list):
        return cbor_head(4, len(value)) + b"".join(cbor(v) for v in value)
    if isinstance(value, dict):
        return cbor_head(5, len(value)) + b"".join(cbor(k) + cbor(v) for k, v in sorted(value.items()))
    raise TypeError(value)


def record(workers=0, bills=0):
    worker = lambda i: {"Id": i, "IsUnboxed": True, "Position": [1.5 * i, 0.0, -2.25], "BrushColor": [0.9, 0.2, 0.1, 1.0],
                        "CurrentPaintedPixelsCountPerReward": 17 * i}
    return {
        "CurrentLevelNumber": 1, "CurrentLevelIndex": 0, "IsVibroEnabled": True, "IsSoundEnabled": True,
        "IsIntroPlayed": workers > 0, "UniqueColorGeneratorHue": 0.25,
        "Currencies": {"BillsAmount": bills, "IntelAmount": 0, "GemsAmount": 10, "ExperienceAmount": 2500},
        "Tutorials": {"CompletedTutorials": [0, 1, 2]},
        "GlobalUpgrades": {"UpgradesData": [{"Id": 1, "IsBought": True}, {"Id": 2, "IsBought": False}]},
        "Areas": {"AreasDataList": [
            {"Id": 1, "CurrentState": 2, "CharactersFactoriesData": [
                {"Id": 1, "UpgradeLevel": 4, "WorkersData": [worker(i + 1) for i in range(workers)]}],
             "RewardedBlocks": [1, 3, 4], "ClearsCount": 1},
            {"Id": 2, "CurrentState": 1, "CharactersFactoriesData": [], "RewardedBlocks": [], "ClearsCount": 0}],
            "IsFirstAreaStarted": True},
        "Missions": {"MissionsDataList": [{"Id": 0, "CompletedSteps": 1}]},
        "Boosters": {"Boosters": [{"Id": 1, "IsUnlocked": True, "ActiveTime": 12.5, "RecoveryTime": 0.0,
                                   "RecoveryStartTime": {"Ticks": 638000000000000000, "Kind": 2}}]},
    }


def save_records():
    nan_position = record(workers=1)
    nan_position["Areas"]["AreasDataList"][0]["CharactersFactoriesData"][0]["WorkersData"][0]["Position"][0] = float("nan")
    bad_state = record()
    bad_state["Areas"]["AreasDataList"][1]["CurrentState"] = 77
    return {
        "fresh.cbor": cbor(record()),
        "played.cbor": cbor(record(workers=3, bills=123456789012)),
        "nan-position.cbor": cbor(nan_position),
        "area-state-77.cbor": cbor(bad_state),
        "huge-array.cbor": bytes.fromhex("9B7FFFFFFFFFFFFFFF"),
        "deep.cbor": b"\x81" * 80 + b"\xf6",
    }


# ---- grass entries: PNG images of a 24 x 16 texture (the fuzzer stores each as base64) ----

def grass_entries():
    w, h = 24, 16
    def pixel(x, y):
        painted = (x - 8) ** 2 + (y - 6) ** 2 < 20
        return (200, 30, 40, 255) if painted else (255, 255, 255, 255)
    rgba = [bytes(c for x in range(w) for c in pixel(x, y)) for y in range(h)]
    rgb = [bytes(c for x in range(w) for c in pixel(x, y)[:3]) for y in range(h)]
    rgba16 = [b"".join(struct.pack(">H", c * 257) for x in range(w) for c in pixel(x, y)) for y in range(h)]
    return {
        "painted.png": contentkit.png(w, h, rgba, 6, 8),
        "rgb.png": contentkit.png(w, h, rgb, 2, 8),
        "sixteen-bit.png": contentkit.png(w, h, rgba16, 6, 16),
        "too-large.png": contentkit.png(48, 32, rgba + rgba, 6, 8)[:60],
        "sixteen-bit.ppm": b"P6\n24 16\n65535\n",
    }


# ---- content files ----

def content():
    fields = {"flag": True, "count": 3, "mask": 7, "big": -9000000000, "amount": 18446744073709551615, "speed": 1.5,
              "factor": "NaN", "title": "Green Park", "kind": 1, "cell": [2, 3], "offset": [1, 2, 3],
              "plane": [0, 1, 0, 4], "turn": [0, 0, 0, 1], "tint": [1, 0.5, 0, 1], "paint": [255, 128, 0, 255],
              "area": [0, 0, 10, 5], "curve": [[0, 0, 0, 1], [1, 1, 1, 0]],
              "entries": [{"id": 1, "name": "a", "values": [0.5, 2], "point": [1, 1]}],
              "grid": [[1, 2], [3]], "switches": [True, False], "other": {"$asset": "other"},
              "prefab": {"$asset": "other"}}
    component = lambda local, peer: {"type": "FuzzComponent", "id": local, "fields": {
        "speed": 2, "label": "mower", "entries": [{"id": 2}], "target": {"$ref": "child"}, "anchor": {"$ref": "child"},
        "peer": {"$ref": peer}, "raw": {"$ref": peer}, "many": [{"$ref": local}], "config": {"$asset": "other"},
        "prefab": None}}
    tree = {"name": "Root", "id": "root", "active": True, "layer": 0,
            "transform": {"position": [0, 1, 0], "euler": [0, 90, 0], "scale": [1, 1, 1]},
            "components": [component("c1", "c2")],
            "children": [{"name": "Child", "id": "child", "components": [component("c2", "c1")],
                          "children": [{"name": "Leaf", "active": False}]}]}
    return {
        "config.json": {"id": "fuzz/config", "type": "FuzzConfig", "labels": ["configs"], "data": fields},
        "template.json": {"id": "fuzz/template", "type": "Template", "root": tree},
        "scene.json": {"id": "fuzz/scene", "type": "Scene", "name": "FuzzScene",
                       "roots": [tree, {"name": "Second", "components": [{"type": "FuzzComponent",
                                                                          "fields": {"target": {"$ref": "root"}}}]}]},
    }


def write(folder, files):
    path = contentkit.output_path("fuzz", "corpus", folder)
    os.makedirs(path, exist_ok=True)
    for name, data in files.items():
        if isinstance(data, dict):
            data = json.dumps(data, indent=1).encode()
        with open(os.path.join(path, name), "wb") as out:
            out.write(data)


def main():
    write("save_record", save_records())
    write("grass_entry", grass_entries())
    write("content", content())


if __name__ == "__main__":
    contentkit.run(main)
