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
write("fuzz_save", "copy-not-whole", b"\x03save-copy 1\nAAAA\nBBBB\n")
write("fuzz_save", "copy-undecipherable", b"\x03save-copy 1\nAAAA\nBBBB\nCCCC\n" +
      (FIXTURES / "storage" / "undecipherable.txt").read_bytes().strip() + b"\n")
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

# Game server feature handlers: file byte, file text (16-bit length), then
# requests of header byte (request index, bit 5 second player, bit 6 gzip),
# 16-bit length, body.
FEATURES = ["CGetSegmentationConfig", "CGetPersonas", "CUpdatePersonas", "CGetConfig", "CGetTestGroups",
            "CGetResActivities", "CPreparePayment", "CFulfillPayment", "CListUnfulfilledPayments", "CBindFirebase",
            "CListMail", "CClaimMail", "CClaimCoupon", "CCheckDeleteAccount", "CDeleteAccount",
            "CAutoSendUserComplainMessage", "CListGifts", "CSendGifts", "CAskGifts", "CClaimGifts", "CReplyGifts",
            "CBindFacebook", "CUnbindFacebook", "CBindApple", "CUnbindApple", "CSendEmailVerify",
            "CBindEmailVerify", "CUnbindEmailVerify"]


def feature(name, body=b"", second=False):
    return request(FEATURES.index(name) | (0x20 if second else 0), body)


def feature_file(kind, text):
    text = text.encode() if isinstance(text, str) else text
    return bytes([kind]) + struct.pack("<H", len(text)) + text


NO_FILE = feature_file(0, b"")
write("fuzz_game_server_features", "every-request-empty", NO_FILE + b"".join(feature(n) for n in FEATURES) +
      b"".join(feature(n, second=True) for n in FEATURES))
write("fuzz_game_server_features", "mail-file",
      feature_file(2, '[{"id":"m1","title":"Hi","rewards":[{"id":1,"count":5}]},{"id":7}]') +
      feature("CListMail") + feature("CClaimMail", field_bytes(1, "m1")) + feature("CClaimMail", field_bytes(1, "m1")))
write("fuzz_game_server_features", "coupon-file",
      feature_file(3, '[{"id":"C1","rewards":[{"id":1,"count":2}]},{"id":""}]') +
      feature("CClaimCoupon", field_bytes(1, "C1")) + feature("CClaimCoupon", field_bytes(1, "C1"), True))
write("fuzz_game_server_features", "activities-file",
      feature_file(1, '[{"activity_id":"a1","activity_type":"OPS_EVENT_TYPE_SPRING","start_time":1,'
                      '"end_time":99999999999999,"resource_path":["ui_main_1_aa.ab","../x_1_aa.ab"]}]') +
      feature("CGetResActivities"))
write("fuzz_game_server_features", "gifts-between-players",
      NO_FILE + feature("CSendGifts", field_bytes(1, "fb2")) + feature("CListGifts", second=True) +
      feature("CClaimGifts", field_bytes(1, "1"), True) + feature("CAskGifts", field_bytes(1, "fb1"), True) +
      feature("CReplyGifts", field_bytes(1, "2")))
write("fuzz_game_server_features", "accounts-file",
      feature_file(5, '[{"kind":"facebook","token":"tok","id":"fb1","name":"Cook"}]') +
      feature("CBindFacebook", field_bytes(1, "tok")) + feature("CBindFacebook", field_bytes(1, "tok"), True) +
      feature("CUnbindFacebook") + feature("CBindApple", field_bytes(1, "x")))
write("fuzz_game_server_features", "payments-deletion",
      NO_FILE + feature("CPreparePayment", field_bytes(1, "com.pack.1")) + feature("CFulfillPayment", field_bytes(1, "1")) +
      feature("CListUnfulfilledPayments") + feature("CAutoSendUserComplainMessage", field_varint(1, 5)) +
      feature("CCheckDeleteAccount") + feature("CDeleteAccount", field_varint(1, 1)))

# Configuration tables: file index byte (fuzz_config_tables.cpp's kFiles), then the file.
CONFIG_FILES = ["CommonConfig/game", "CommonConfig/moreguestbundle", "CommonConfig/contactus",
                "CommonConfig/buyenergybundle", "CommonConfig/conflict", "LocaleConfig/locale_en",
                "Map1Config/minimumdemandconfigs", "Map1Config/otherconfigs", "Map2Config/minimumdemandconfigs",
                "Map2Config/otherconfigs", "MapConfigHub/levelgroupconfig", "WorldConfig/world", "NPCConfig/npc",
                "GalleryConfig/gallery", "GuideConfig/gameguide", "IdleGuideConfig/idleguide", "UserGroup/level",
                "UserGroup/ad", "WorldCheckConfig/worldcheck", "SpecialOfferConfig/specialoffer"]
for i, name in enumerate(CONFIG_FILES):
    write("fuzz_config_tables", "table-%02d" % i,
          bytes([i]) + (RESOURCES / "Configs" / (name + ".json")).read_bytes())
write("fuzz_config_tables", "game-wrong-types", bytes([0]) + b'{"shop":{"Id":1},"global":[5,"x",{"MaxUserEnergy":"5"}],'
      b'"rewards":[{"Id":1e40}],"boosts":null,"round":[{"Id":-1,"Levels":"1,2,x"}]}')
write("fuzz_config_tables", "world-cut-short", bytes([11]) + (RESOURCES / "Configs" / "WorldConfig" / "world.json").read_bytes()[:97])
write("fuzz_config_tables", "map-not-object", bytes([7]) + b"[1,2,3]")

# Live events: mode byte (0 reply, 1 configuration text, 2 bundle archive), then the bytes.
def activity(activity_id, kind, resources=(), config="", start=1, end=4102444800000):
    body = field_bytes(1, activity_id) + field_bytes(2, kind) + field_varint(3, start) + field_varint(4, end) + \
        field_varint(5, end + 1000)
    if config:
        body += field_bytes(6, config)
    for r in resources:
        body += field_bytes(8, r)
    return field_bytes(1, body)


write("fuzz_activity", "list", b"\x00" + activity("s1", "OPS_EVENT_TYPE_SPRING", ["ui_main_1_aa.ab", "ui_map_2_bb.ab"]) +
      activity("x9", "OPS_EVENT_TYPE_UNKNOWN_KIND", ["a_b_3_cc.ab"]))
write("fuzz_activity", "list-unsafe-names", b"\x00" + activity("s2", "OPS_EVENT_TYPE_SPRING",
      [".._.._etc_1_aa.ab", "_1_aa.ab", "a/b_1_aa.ab", "ui_main_..__aa.ab", "x", ""]))
write("fuzz_activity", "list-ended-and-changed", b"\x00" + activity("s1", "OPS_EVENT_TYPE_SPRING", end=2) +
      activity("s1", "OPS_EVENT_TYPE_SPRING", ["ui_main_1_aa.ab"], config='{"stage":[{"Id":1}]}'))
write("fuzz_activity", "config",
      b'\x01{"activityconfig":[{"Id":3,"OpenType":[1,2],"OpenTypeParam":[10,20],"FreeBell":9,'
      b'"IsOpenTokenBundle":1,"TokenBundleOpenTime":60}],"stage":[{"Id":1}],"i18n":[{"Key":"&key.UI_t","En":"T"}]}')
write("fuzz_activity", "config-token-bundle",
      b'\x01{"activityconfig":[{"Id":7,"IsOpenTokenBundle":1,"TokenBundleOpenTime":60}],'
      b'"tokenbundle":[{"Id":1,"ShopItemId":900,"RewardItemList":[4001],"RewardItemCountList":[30]}],'
      b'"rewards":[{"Id":4001,"Type":6,"Name":"token_30"}]}')
write("fuzz_activity", "config-bad-sections", b'\x01{"stage":5,"cardconfig":[7,{"CardID":3}],"prizepool":"x"}')


def bundle(entries):
    names = b""
    data = b""
    for name, content in entries:
        n = name.encode()
        names += struct.pack("<H", len(n)) + n + struct.pack("<QQ", len(data), len(content)) + hashlib.md5(content).digest()
        data += content
    return b"CVAB" + struct.pack("<II", 1, len(entries)) + names + data


write("fuzz_activity", "bundle", b"\x02" + bundle([("UI/Main.json", b'{"name":"Main"}'), ("Configs/a.json", b"[]")]))
write("fuzz_activity", "bundle-unsafe-name", b"\x02" + bundle([("../escape.json", b"{}")]))
write("fuzz_activity", "bundle-cut-short", b"\x02" + bundle([("UI/Main.json", b'{"name":"Main"}')])[:-4])

# Hot patches: mode byte (0 the file as stored, 1 a payload the target signs, 2 the patch list).
write("fuzz_hot_patch", "config-text-payload",
      b'\x01{"changes":[{"point":"config.text","key":"GameConfig","text":"patched"}]}')
write("fuzz_hot_patch", "unknown-point-payload",
      b'\x01{"changes":[{"point":"no.such.point","key":"k","text":"t"},{"point":"config.text"}]}')
write("fuzz_hot_patch", "unsigned-file", b'\x00CKPATCH1 AAAA\n{"changes":[]}')
write("fuzz_hot_patch", "no-header", b'\x00{"changes":[]}')
write("fuzz_hot_patch", "list", b"\x02good.patch\n\nplain.patch\n../Settings/PatchSettings.json\nmissing.patch\n")
