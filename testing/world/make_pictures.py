#!/usr/bin/env python3
"""Draws the world's pictures: each game type's logo, a tile of its colour with its
initial in a 5x7 pixel font, and the players' uploaded pictures. Run from anywhere;
it writes beside world.json."""
import json, os, struct, zlib

D = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'data')
world = json.load(open(D + '/world.json'))
types = world['game_types']

# Logos: a tile of the type's colour with its initial, drawn from a 5×7 pixel font.
FONT = {
 'A': ["01110","10001","10001","11111","10001","10001","10001"], 'B': ["11110","10001","11110","10001","10001","10001","11110"],
 'C': ["01111","10000","10000","10000","10000","10000","01111"], 'D': ["11110","10001","10001","10001","10001","10001","11110"],
 'F': ["11111","10000","11110","10000","10000","10000","10000"], 'G': ["01111","10000","10000","10011","10001","10001","01111"],
 'K': ["10001","10010","10100","11000","10100","10010","10001"], 'L': ["10000","10000","10000","10000","10000","10000","11111"],
 'R': ["11110","10001","10001","11110","10100","10010","10001"], 'S': ["01111","10000","10000","01110","00001","00001","11110"],
 'T': ["11111","00100","00100","00100","00100","00100","00100"], 'V': ["10001","10001","10001","10001","10001","01010","00100"],
 'Z': ["11111","00001","00010","00100","01000","10000","11111"],
}
def png(path, rgb, letter, W=96, r=18):
    rows = []
    glyph = FONT[letter]
    s, ox, oy = 8, (W - 5 * 8) // 2, (W - 7 * 8) // 2
    for y in range(W):
        row = bytearray([0])
        for x in range(W):
            # Rounded corners, radius 18.
            cx = min(max(x, r), W - 1 - r); cy = min(max(y, r), W - 1 - r)
            inside = (x - cx) ** 2 + (y - cy) ** 2 <= r * r
            gx, gy = (x - ox) // s, (y - oy) // s
            ink = 0 <= gx < 5 and 0 <= gy < 7 and x >= ox and y >= oy and glyph[gy][gx] == '1'
            if not inside: row += bytes([0, 0, 0, 0])
            elif ink: row += bytes([255, 255, 255, 255])
            else: row += bytes(rgb) + b'\xff'
        rows.append(bytes(row))
    raw = zlib.compress(b''.join(rows), 9)
    chunk = lambda t, d: struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    open(path, 'wb').write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', W, W, 8, 6, 0, 0, 0)) +
                           chunk(b'IDAT', raw) + chunk(b'IEND', b''))
COLOURS = [(0x2f,0x9a,0x68),(0xc8,0x55,0x3b),(0xb8,0x8a,0x1c),(0x3f,0x75,0xd6),(0x8a,0x4f,0xc4),(0x1f,0x8a,0x9a),(0xa8,0x3f,0x6f)]
os.makedirs(D + '/logos', exist_ok=True)
os.makedirs(D + '/pictures', exist_ok=True)
for i, (k, g) in enumerate(types.items()):
    png(D + '/logos/%s.png' % k, COLOURS[i % len(COLOURS)], g['name'][0].upper())
# Round pictures of the players world.json gives one ("/pictures/NAME.png"), each with
# the initial of its player's name: the radius is half the side.
pictured = [p for p in world['players'] if p.get('picture')]
for i, p in enumerate(sorted(pictured, key=lambda p: p['name'], reverse=True)):
    name = os.path.splitext(os.path.basename(p['picture']))[0]
    png(D + '/pictures/%s.png' % name, COLOURS[(i + 3) % len(COLOURS)], p['name'][0].upper(), W=96, r=48)
