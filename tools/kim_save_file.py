#!/usr/bin/env python3
"""Writes a save file holding one profile, "Kim", who may play every level.

    kim_save_file.py PATH SPEED

The record: 1056 bytes, little-endian. Slot 1 at byte 4 (104 bytes per slot): the name as a
length byte and 20 characters, MaxLevel (int32) at +24, the end boss at +28, Difficulty at
+100; the speed at 1044 and the eight key codes from 1045.
"""
import struct
import sys

path, speed = sys.argv[1], int(sys.argv[2])
record = bytearray(1056)
struct.pack_into("<H", record, 0, 100)           # version 1.00
slot = 4
name = b"Kim"
record[slot] = len(name)
record[slot + 1:slot + 1 + len(name)] = name
struct.pack_into("<i", record, slot + 24, 10)    # may play every level
record[slot + 28] = 1                            # end boss: the alien in its saucer
record[slot + 100] = 2                           # normal difficulty
record[1044] = speed                             # 1 slow, 2 normal, 3 fast
record[1045:1053] = bytes([38, 40, 37, 39, 17, 18, 16, 96])  # up down left right shoot jump change backwards
with open(path, "wb") as f:
    f.write(record)
