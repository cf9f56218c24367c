#!/usr/bin/env python3
"""Synthesises the game's sound effects into content/audio/*.wav: a coin chime, a level-complete
arpeggio and a fireworks pop. Short and quiet, 16-bit mono at 44.1 kHz; the noise is seeded, so
the files come out the same every run. Run from anywhere: python3 tools/soundgen.py [--out DIR],
and commit what it writes.
"""
import io
import math
import random
import struct
import wave

import contentkit

RATE = 44100
PEAK = 0.35  # loudest sample of every sound, well below full scale


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def add(track, sound, at_seconds):
    start = int(at_seconds * RATE)
    if len(track) < start + len(sound):
        track.extend([0.0] * (start + len(sound) - len(track)))
    for i, value in enumerate(sound):
        track[start + i] += value


def bell(frequency, seconds, decay):
    """A struck tone: the fundamental with two soft overtones, dying away exponentially."""
    out = []
    for i in range(int(seconds * RATE)):
        t = i / RATE
        attack = min(1.0, t / 0.003)  # no click at the onset
        tone = (math.sin(2 * math.pi * frequency * t)
                + 0.35 * math.sin(2 * math.pi * 2 * frequency * t)
                + 0.12 * math.sin(2 * math.pi * 3 * frequency * t))
        out.append(attack * math.exp(-t / decay) * tone)
    return out


def coin():
    track = []
    add(track, bell(987.77, 0.12, 0.05), 0.0)   # B5
    add(track, bell(1318.51, 0.4, 0.12), 0.07)  # E6
    return track


def level_complete():
    track = []
    for n, frequency in enumerate([523.25, 659.25, 783.99, 1046.5]):  # C5 E5 G5 C6
        last = n == 3
        add(track, bell(frequency, 0.7 if last else 0.3, 0.25 if last else 0.1), n * 0.11)
    return track


def fireworks_pop(rng):
    out = []
    low = 0.0
    phase = 0.0
    for i in range(int(0.45 * RATE)):
        t = i / RATE
        # A thump falling from 180 Hz to 50 Hz under a burst of filtered noise.
        frequency = 50 + 130 * math.exp(-t / 0.04)
        phase += 2 * math.pi * frequency / RATE
        thump = math.sin(phase) * math.exp(-t / 0.08)
        low += 0.35 * (rng.uniform(-1.0, 1.0) - low)
        burst = low * math.exp(-t / 0.05)
        crackle = rng.uniform(-1.0, 1.0) * 0.5 if rng.random() < 0.02 * math.exp(-t / 0.2) else 0.0
        attack = min(1.0, t / 0.001)
        out.append(attack * (0.8 * thump + 1.2 * burst + crackle * math.exp(-t / 0.15)))
    return out


def normalised(track):
    loudest = max(abs(v) for v in track) or 1.0
    fade = int(0.01 * RATE)  # the tail ends at exactly zero
    out = [v * PEAK / loudest for v in track]
    for i in range(min(fade, len(out))):
        out[len(out) - 1 - i] *= i / fade
    return out


def write(name, track):
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, round(v * 32767)))) for v in normalised(track))
    data = io.BytesIO()
    with wave.open(data, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)
    contentkit.write_bytes("audio/" + name, data.getvalue())


def main():
    write("Coins.wav", coin())
    write("LevelComplete.wav", level_complete())
    write("Fireworks.wav", fireworks_pop(random.Random(20240601)))


if __name__ == "__main__":
    contentkit.run(main)
