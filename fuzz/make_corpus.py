#!/usr/bin/env python3
"""Writes the seed corpora in fuzz/corpus/<target>/ from the test fixtures and
resources. Run again after a fixture or a wire format changes; files found by
fuzzing (crash inputs that were mended) live beside the seeds and are kept."""
import gzip
import hashlib
import pathlib
import struct

ROOT = pathlib.Path(__file__).resolve().parent.parent
CORPUS = ROOT / "fuzz" / "corpus"
FIXTURES = ROOT / "tests" / "fixtures"
RESOURCES = ROOT / "resources"


def write(target, name, data):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / ("seed-" + name)).write_bytes(data if isinstance(data, bytes) else data.encode())


def gz(data):
    return gzip.compress(data, mtime=0)


# Protocol buffer wire form, just what the seeds need.
def varint(n):
    out = bytearray()
    while True:
        b = n & 0x7F
        n >>= 7
        out.append(b | (0x80 if n else 0))
        if not n:
            return bytes(out)


def field_varint(num, value):
    return varint(num << 3) + varint(value)


def field_bytes(num, value):
    value = value if isinstance(value, bytes) else value.encode()
    return varint((num << 3) | 2) + varint(len(value)) + value


def profile(json_text, version):
    return field_bytes(1, json_text) + field_varint(2, version)


save_map = (FIXTURES / "storage" / "normal.json").read_bytes()
small_map = (FIXTURES / "storage" / "no-storagecook.json").read_bytes()

# Replies: flags byte, reply name, newline, body.
PLAIN, GZIP, HEADERS = 2, 1, 4
write("fuzz_reply", "get-profile", bytes([PLAIN]) + b"SGetProfile\n" + field_bytes(1, profile(small_map, 3)))
write("fuzz_reply", "get-profile-gzip", bytes([PLAIN | GZIP]) + b"SGetProfile\n" + gz(field_bytes(1, profile(save_map, 9))))
write("fuzz_reply", "login", bytes([PLAIN]) + b"SLogin\n" + field_varint(1, 77) + field_bytes(2, "tok") + field_varint(5, 1700000000000))
write("fuzz_reply", "heartbeat", bytes([PLAIN]) + b"SHeartBeat\n" + field_varint(1, 1700000000000))
write("fuzz_reply", "empty", bytes([0]) + b"SCreateProfile\n")
write("fuzz_reply", "headers", bytes([HEADERS]) + b"SHeartBeat\nx-errno: 50\nx-errmsg: conflict\nx-server-time: 1700000000000\nx-server-time: 12")

# Saves: path byte, then the bytes.
for fixture in sorted((FIXTURES / "storage").glob("*.json")):
    write("fuzz_save", "local-" + fixture.stem, b"\x00" + fixture.read_bytes() + b"\x0012")
write("fuzz_save", "stored-not-base64", b"\x01" + (FIXTURES / "storage" / "not-base64.txt").read_bytes())
write("fuzz_save", "stored-undecipherable", b"\x01" + (FIXTURES / "storage" / "undecipherable.txt").read_bytes())
write("fuzz_save", "server-normal", b"\x02" + save_map)
write("fuzz_save", "server-not-json", b"\x02" + (FIXTURES / "storage" / "not-json.txt").read_bytes())
for fixture in sorted((FIXTURES / "records").glob("*.json")):
    write("fuzz_save", "server-" + fixture.stem, b"\x02" + b'{"StorageCook":' + fixture.read_bytes() + b"}")

# Push packets: Engine.IO messages separated by 0x1E, "b" for binary frames.
RS = "\x1e"
write("fuzz_push_packet", "open", '0{"sid":"s1","upgrades":[],"pingInterval":300,"pingTimeout":200,"maxPayload":1000}')
write("fuzz_push_packet", "connect-event", "40{\"sid\":\"abc\"}" + RS + '42/admin,456["push",{"a":1}]' + RS + '437[0,"ok"]')
write("fuzz_push_packet", "refused", '444{"message":"Not authorized"}')
write("fuzz_push_packet", "binary-event",
      '451-4["CLogin",{"_placeholder":true,"num":0},false]' + RS + "b\x08\x01\x12\x03tok")
write("fuzz_push_packet", "binary-ack",
      '462-/admin,15[{"_placeholder":true,"num":0},{"b":{"_placeholder":true,"num":1}}]' + RS + "b\x01\x02" + RS + "b\x03")
write("fuzz_push_packet", "ping-noop", "2" + RS + "3" + RS + "6" + RS + "1")

# Layouts.
write("fuzz_layout", "scene-main", (RESOURCES / "Scenes" / "Main.json").read_bytes())
write("fuzz_layout", "badge", '{"name":"Badge","components":[{"type":"Label","text":"3"}],'
      '"children":[{"name":"Dot"},{"name":"Glow","active":false}]}')
write("fuzz_layout", "panel", '{"name":"Panel","tag":"Untagged","layer":5,"active":true,'
      '"rect":{"anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[50,20]},'
      '"transform":{"position":[0,0,0],"rotation":[0,0,0],"scale":[1,1,1]},'
      '"components":[{"type":"PositionFollower","enabled":true},{"type":"DistanceWatcher"}],'
      '"children":[{"name":"Sign","components":[{"type":"Spinner"}]}]}')
write("fuzz_layout", "bad-transform", '{"name":"X","transform":{"position":["a","b"]}}')

# Settings: object byte (even: deployment settings, odd: atlas table), then JSON.
write("fuzz_settings", "configuration", b"\x00" + (RESOURCES / "Settings" / "ConfigurationController.json").read_bytes())
write("fuzz_settings", "configuration-wrong-types", b'\x00{"version":"x","API_Server_Timeout_Release":"15","Rijndael_Key":"!!"}')
write("fuzz_settings", "atlas", b"\x01" + (RESOURCES / "Settings" / "AtlasConfigController.json").read_bytes())
write("fuzz_settings", "atlas-list", b'\x01{"AtlasPathNodeList":[{"AtlasName":"Common","HdPath":"UI/Common","SdPath":"UI/Common.SD"},{"AtlasName":1}]}')

# Game server: requests of header byte, 16-bit little-endian length, body.
def request(kind, body, flags=0):
    return bytes([kind | flags]) + struct.pack("<H", len(body)) + body


LOGIN, GET, CREATE, UPDATE, HEARTBEAT, EVENTS = range(6)
login = field_bytes(1, "fuzz-device-2") + field_bytes(2, "0" * 40)
write("fuzz_game_server", "create-get-update",
      request(CREATE, field_bytes(1, profile(small_map, 2))) + request(GET, field_varint(2, 2)) +
      request(UPDATE, field_bytes(1, profile(save_map, 3)) + field_varint(2, 2) + field_varint(3, 2)))
write("fuzz_game_server", "update-gzip", request(CREATE, gz(field_bytes(1, profile(save_map, 2))), 0x40))
write("fuzz_game_server", "login-refresh", request(LOGIN, login) + request(LOGIN, field_bytes(3, "refresh"), 0x20))
write("fuzz_game_server", "heartbeat-events", request(HEARTBEAT, b"") + request(EVENTS, field_varint(2, 1700000000000)))
write("fuzz_game_server", "unknown", request(6, b"") + request(7, b"\x08\x01"))

# URL cache entries: header (magic, 64-bit little-endian length, MD5) and body.
def entry(body):
    return b"CKHC" + struct.pack("<Q", len(body)) + hashlib.md5(body).digest() + body


png = b"\x89PNG\r\n\x1a\n" + b"\x00" * 24
write("fuzz_url_cache", "entry", entry(png))
write("fuzz_url_cache", "empty-body", entry(b""))
write("fuzz_url_cache", "cut-short", entry(png)[:-5])
write("fuzz_url_cache", "wrong-length", b"CKHC" + struct.pack("<Q", 1 << 62) + hashlib.md5(png).digest() + png)

# Text and number parsers: parser byte, then the text.
texts = [
    (0, "1,234"), (0, "12.00"), (0, " -42 "), (0, "true"), (0, "18446744073709551615"), (0, "none"),
    (1, "(1,234.5)"), (1, "1.5e-3"), (1, "\u00a4 12.5-"),
    (2, "FF8800"), (2, "ff8800cc"), (2, "GG"),
    (3, "\x10\x0e\x00\x00\x00\x00\x00\x00"),
    (4, "1a2b3c"), (4, "ffffffffffffffffff"),
    (5, "?a=1&b=%20x&c&=d"),
    (6, "chef\u200b\ud7ff name\x01"), (7, "emoji \U0001f600 text"),
    (8, '{"a":[1,2,{"b":null}]}'), (9, "aGVsbG8=\n"),
    (10, "\x3d\x0e\x00\x00%hh:%mm:%ss %ms"), (11, "  +1,000.50e2  "),
]
for i, (parser, text) in enumerate(texts):
    write("fuzz_text", "%02d" % i, bytes([parser]) + text.encode("utf-8", "surrogatepass"))
