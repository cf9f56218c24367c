#!/usr/bin/env python3
"""Runs every content generator: each script in tools/ that runs through contentkit.run (see
contentkit.py for how one runs on its own).

    python3 tools/generate.py            regenerates all the content they write, in the repository
    python3 tools/generate.py --check    writes it into a temporary folder instead and fails, naming
                                         each file and the generator to run, where the repository's
                                         content/ or fuzz/corpus/ differs from what they write

Files nobody generates (hand-written configs, templates and pictures) are not compared.
"""
import argparse
import concurrent.futures
import os
import subprocess
import sys
import tempfile
import zlib

import contentkit

TOOLS = os.path.dirname(os.path.abspath(__file__))


def generators():
    """The names of the generators, found by their call of contentkit.run."""
    names = []
    for name in sorted(os.listdir(TOOLS)):
        if name.endswith(".py") and name != os.path.basename(__file__):
            with open(os.path.join(TOOLS, name), encoding="utf-8") as source:
                if "contentkit.run(main)" in source.read():
                    names.append(name[:-3])
    return names


def run(generator, out):
    """Runs one generator into `out`; None when it succeeds, else what it printed."""
    command = [sys.executable, os.path.join(TOOLS, generator + ".py"), "--out", out]
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    return None if result.returncode == 0 else result.stdout.strip() or "exit code %d" % result.returncode


def run_all(names, out_for):
    """Runs the generators side by side, each into out_for(generator); fails if any does."""
    with concurrent.futures.ThreadPoolExecutor(max_workers=6) as pool:
        failures = {name: pool.submit(run, name, out_for(name)) for name in names}
    for name, failure in failures.items():
        if failure.result() is not None:
            sys.exit("tools/%s.py failed:\n%s" % (name, failure.result()))


def written(root):
    """The files under `root`, as paths relative to it."""
    return sorted(os.path.relpath(os.path.join(folder, name), root)
                  for folder, _, names in os.walk(root) for name in names)


def pixels(data):
    """A PNG's header and decompressed image data: what it shows, whichever compressor packed it."""
    chunks, position = {}, 8
    while position + 8 <= len(data):
        length = int.from_bytes(data[position:position + 4], "big")
        kind = data[position + 4:position + 8]
        chunks[kind] = chunks.get(kind, b"") + data[position + 8:position + 8 + length]
        position += 12 + length
    return chunks.get(b"IHDR"), zlib.decompress(chunks.get(b"IDAT", b""))


def same(generated, committed):
    with open(generated, "rb") as a, open(committed, "rb") as b:
        new, old = a.read(), b.read()
    if new == old:
        return True
    if not committed.endswith(".png"):
        return False
    try:
        return pixels(new) == pixels(old)
    except zlib.error:
        return False


def check():
    """Regenerates everything into a temporary folder and names every file that differs."""
    names = generators()
    with tempfile.TemporaryDirectory(prefix="content-check-") as scratch:
        run_all(names, lambda generator: os.path.join(scratch, generator))
        owners, problems = {}, []
        for generator in names:
            for relative in written(os.path.join(scratch, generator)):
                if relative in owners:
                    problems.append("%s is written by both tools/%s.py and tools/%s.py"
                                    % (relative, owners[relative], generator))
                    continue
                owners[relative] = generator
                committed = os.path.join(contentkit.REPOSITORY, relative)
                if not os.path.exists(committed):
                    problems.append("%s is missing (run python3 tools/%s.py)" % (relative, generator))
                elif not same(os.path.join(scratch, generator, relative), committed):
                    problems.append("%s differs from what tools/%s.py writes (run it)" % (relative, generator))
    if problems:
        sys.exit("content check: the repository is not what the generators write:\n  " + "\n  ".join(problems) +
                 "\nRegenerate (python3 tools/<generator>.py, or python3 tools/generate.py for all) and commit "
                 "the result; never edit generated content by hand.")
    print("content check: the %d files the generators write match the repository" % len(owners))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="compare with the repository instead of writing into it")
    if parser.parse_args().check:
        check()
    else:
        run_all(generators(), lambda generator: contentkit.REPOSITORY)


if __name__ == "__main__":
    main()
