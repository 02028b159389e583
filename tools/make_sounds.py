#!/usr/bin/env python3
"""Makes the program's short notification sounds as 16-bit mono WAV files in resources/Sound/:
a rising two-tone chime when a logger is plugged in (Connected.wav) and a falling one when it is
pulled out (Diconnect.wav). Plain Python (wave module), so they can be regenerated anywhere.

Usage: tools/make_sounds.py [output folder]
"""
import math
import os
import struct
import sys
import wave

RATE = 22050


def tone(freq, seconds, volume=0.35):
    n = int(RATE * seconds)
    out = []
    for i in range(n):
        t = i / RATE
        # Short attack and an exponential fade, so the tone does not click.
        envelope = min(1.0, t / 0.005) * math.exp(-4.0 * t / seconds)
        value = volume * envelope * (math.sin(2 * math.pi * freq * t) + 0.3 * math.sin(4 * math.pi * freq * t))
        out.append(max(-1.0, min(1.0, value)))
    return out


def write(path, samples):
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b"".join(struct.pack("<h", int(s * 32767)) for s in samples))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "resources", "Sound")
    os.makedirs(folder, exist_ok=True)
    write(os.path.join(folder, "Connected.wav"), tone(660, 0.12) + tone(990, 0.18))
    write(os.path.join(folder, "Diconnect.wav"), tone(990, 0.12) + tone(660, 0.18))


if __name__ == "__main__":
    main()
