#!/usr/bin/env python3
"""Writes the global upgrades: one config asset per GlobalUpgradeId in content/configs/globalupgrades/
and their list, content/configs/GlobalUpgradesConfig.json.

Every id does what its name says: UnlockOfficeN opens office N once its area is bought,
UnlockArea2 buys Area2 while it is unlocked, and the six upgrades of office N multiply that
office's move speed, brush size or income (X1 the first step, X2 the second; the office keeps the
largest of a kind). OFFERS below gives the order the popup lists them in, cheapest first, and
their prices. Run from anywhere: python3 tools/upgradegen.py [--out DIR], and commit what it
writes.
"""
import os
import re
import sys

import contentkit
from contentkit import BILLS, asset, document, price

ID_HEADER = os.path.join(contentkit.REPOSITORY, "game", "progression", "GlobalUpgradeId.h")
FOLDER = "configs/globalupgrades"

AREA_UNLOCKED, AREA_BOUGHT = 1, 2
TARGET_BUILDING = 2
# The area each office stands in (tools/citygen.py places them).
OFFICE_AREA = {1: 1, 2: 1, 3: 1, 4: 2, 5: 2, 6: 2}
MULTIPLIERS = {("MoveSpeed", 1): 1.25, ("MoveSpeed", 2): 1.5, ("BrushSize", 1): 1.25, ("BrushSize", 2): 1.5,
               ("Income", 2): 2.0, ("Income", 3): 3.0}

# (id name, price in Bills), in the order the game offers them, cheapest first. Through Buy Old
# Town the prices pace the first minutes in Green Park. The upgrades of the Old Town offices
# cost more with each office (x2, x3 and x6 of their first prices, in step with the offices' own
# level prices in tools/citygen.py), so that each takes a while of the income it is bought from
# and the late game lasts; the whole game's timeline is in docs/timeline.md.
OFFERS = [
    ("MoveSpeedOffice1X1", 60),
    ("BrushSizeOffice1X1", 90),
    ("IncomeOffice1X2", 130),
    ("UnlockOffice2", 180),
    ("MoveSpeedOffice2X1", 250),
    ("BrushSizeOffice2X1", 330),
    ("IncomeOffice2X2", 420),
    ("MoveSpeedOffice1X2", 520),
    ("UnlockOffice3", 650),
    ("BrushSizeOffice1X2", 800),
    ("MoveSpeedOffice3X1", 950),
    ("BrushSizeOffice3X1", 1100),
    ("IncomeOffice3X2", 1300),
    ("UnlockArea2", 1600),
    ("IncomeOffice1X3", 2000),
    ("MoveSpeedOffice2X2", 2400),
    ("BrushSizeOffice2X2", 2800),
    ("IncomeOffice2X3", 3700),
    ("MoveSpeedOffice3X2", 4800),
    ("BrushSizeOffice3X2", 6300),
    ("MoveSpeedOffice4X1", 6400),
    ("IncomeOffice3X3", 8200),
    ("BrushSizeOffice4X1", 8400),
    ("IncomeOffice4X2", 11000),
    ("UnlockOffice5", 14400),
    ("MoveSpeedOffice4X2", 24800),
    ("MoveSpeedOffice5X1", 28200),
    ("BrushSizeOffice5X1", 32400),
    ("BrushSizeOffice4X2", 32600),
    ("IncomeOffice5X2", 42600),
    ("IncomeOffice4X3", 43000),
    ("UnlockOffice6", 56100),
    ("MoveSpeedOffice5X2", 97800),
    ("BrushSizeOffice5X2", 129000),
    ("MoveSpeedOffice6X1", 148200),
    ("IncomeOffice5X3", 148500),
    ("BrushSizeOffice6X1", 170400),
    ("IncomeOffice6X2", 225000),
    ("MoveSpeedOffice6X2", 342000),
    ("BrushSizeOffice6X2", 393000),
    ("IncomeOffice6X3", 450000),
]

TEXTS = {
    "MoveSpeed": ("GlobalUpgradeWorkersMoveSpeedConfig", "MoveSpeed", {
        "titleAll": "Faster mowers everywhere", "titleArea": "Faster mowers in {1}",
        "titleBuilding": "Faster mowers: {1}", "descriptionAll": "The mowers of every office drive x{2} faster.",
        "descriptionArea": "The mowers of every office in {1} drive x{2} faster.",
        "descriptionBuilding": "The mowers of {1} drive x{2} faster."}),
    "BrushSize": ("GlobalUpgradeBrushSizeConfig", "BrushSize", {
        "titleAll": "Wider brushes everywhere", "titleArea": "Wider brushes in {1}",
        "titleBuilding": "Wider brushes: {1}",
        "descriptionAll": "The mowers of every office mow a x{2} wider strip.",
        "descriptionArea": "The mowers of every office in {1} mow a x{2} wider strip.",
        "descriptionBuilding": "The mowers of {1} mow a x{2} wider strip."}),
    "Income": ("GlobalUpgradeIncomeConfig", "Income", {
        "titleAll": "Bigger pay everywhere", "titleArea": "Bigger pay in {1}", "titleBuilding": "Bigger pay: {1}",
        "descriptionAll": "The mowers of every office earn x{2} Bills.",
        "descriptionArea": "The mowers of every office in {1} earn x{2} Bills.",
        "descriptionBuilding": "The mowers of {1} earn x{2} Bills."}),
}


def read_ids():
    """Name to value of every member of GlobalUpgradeId but None."""
    with open(ID_HEADER) as header:
        text = header.read()
    return {name: int(value) for name, value in re.findall(r"^\s*(\w+) = (\d+),", text, re.M) if name != "None"}


def icon(name):
    return asset("sprites/globalupgrades/%s.png" % name)


def head(value, condition, area, icon_name, amount):
    return {"Id": value, "UnlockCondition": condition, "UnlocksWithArea": area, "Icon": icon(icon_name),
            "Price": price([(BILLS, amount)])}


def config(name, value, amount):
    multiplier = re.fullmatch(r"(MoveSpeed|BrushSize|Income)Office(\d)X(\d)", name)
    if multiplier:
        kind, office, step = multiplier.group(1), int(multiplier.group(2)), int(multiplier.group(3))
        type_name, icon_name, texts = TEXTS[kind]
        data = head(value, AREA_BOUGHT, OFFICE_AREA[office], icon_name, amount)
        data["TargetType"] = TARGET_BUILDING
        data.update(texts)
        data.update({"BuildingId": office, "AreaId": 0, "Multiplier": MULTIPLIERS[(kind, step)]})
        return document(type_name, data)
    office = re.fullmatch(r"UnlockOffice(\d)", name)
    if office:
        building = int(office.group(1))
        data = head(value, AREA_BOUGHT, OFFICE_AREA[building], "UnlockOffice", amount)
        data.update({"title": "Open {0}", "description": "{0} opens its doors and sends out its first mower.",
                     "BuildingId": building})
        return document("GlobalUpgradeBuildingUnlockConfig", data)
    area = re.fullmatch(r"UnlockArea(\d)", name)
    if area:
        area_id = int(area.group(1))
        data = head(value, AREA_UNLOCKED, area_id, "UnlockArea", amount)
        data.update({"title": "Buy {0}", "description": "{0} joins the city: fresh lawns and a new office.",
                     "AreaId": area_id})
        return document("GlobalUpgradeAreaUnlockConfig", data)
    sys.exit("no rule for the upgrade id " + name)


def main():
    ids = read_ids()
    names = [name for name, _ in OFFERS]
    if sorted(names) != sorted(ids) or len(set(names)) != len(names):
        sys.exit("OFFERS must list every GlobalUpgradeId but None once")
    if [amount for _, amount in OFFERS] != sorted(amount for _, amount in OFFERS):
        sys.exit("OFFERS must list the upgrades cheapest first")
    folder = contentkit.content_path(FOLDER)
    for stale in os.listdir(folder) if os.path.isdir(folder) else []:
        if stale.endswith(".json") and stale[:-5] not in ids:
            os.remove(os.path.join(folder, stale))
    for name, amount in OFFERS:
        contentkit.write_json("%s/%s.json" % (FOLDER, name), config(name, ids[name], amount))
    listing = contentkit.config("GlobalUpgradesConfig", {"Configs": [asset(FOLDER + "/" + name) for name in names]})
    contentkit.write_json("configs/GlobalUpgradesConfig.json", listing)


if __name__ == "__main__":
    contentkit.run(main)
