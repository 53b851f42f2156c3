#!/usr/bin/env python3
"""Writes the bundle groups of the asset settings from a build's packed bundles.

    python3 tools/bundle_tool/write_settings_groups.py BUILD_DIR [SETTINGS]

BUILD_DIR is a build tree (build/test); its bundles/android/Version.*.txt lists
every bundle packed from resources/, the painted pictures and the music
clips, by group. Each
becomes a state of its group in SETTINGS (default
resources/Settings/AssetConfigController.json) with the folder's own case and
InInitialPacket set: the whole packed set ships with the app and is copied to
the download folder at the first start. The other fields stay as they are,
and the file is only written when its groups change. The build runs this after
packing, so a new resource folder joins the initial set; a test checks that
the shipped settings list exactly the packed bundles.
"""
import glob
import json
import os
import sys


def folders_by_key(roots):
    """Lower-case bundle key -> the folder's path as written on disk."""
    out = {}
    for root, below in roots:
        top = os.path.join(root, below)
        if not os.path.isdir(top):
            continue
        for dirpath, _, files in os.walk(top):
            if not files:
                continue
            rel = os.path.relpath(dirpath, root).replace(os.sep, "/")
            if rel == ".":
                continue
            out.setdefault(rel.lower() + ".ab", rel)
    return out


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    build = sys.argv[1]
    here = os.path.dirname(os.path.abspath(__file__))
    source = os.path.normpath(os.path.join(here, "..", ".."))
    settings_path = sys.argv[2] if len(sys.argv) == 3 else os.path.join(
        source, "resources", "Settings", "AssetConfigController.json")
    versions = sorted(glob.glob(os.path.join(build, "bundles", "android", "Version.*.txt")))
    if not versions:
        sys.exit("no version file below " + os.path.join(build, "bundles", "android"))
    with open(versions[0], encoding="utf-8") as f:
        version = json.load(f)
    folders = folders_by_key([(os.path.join(source, "resources"), ""), (os.path.join(build, "pictures"), "SpriteAtlas"),
                              (os.path.join(build, "sounds"), os.path.join("Audios", "BGM"))])
    groups = []
    for index, (name, group) in enumerate(version["ResGroups"].items()):
        paths = []
        for key in group["AssetBundles"]:
            folder = folders.get(key)
            if folder is None:
                sys.exit("no folder for the bundle " + key)
            paths.append({"Path": folder, "InInitialPacket": True, "FromOutside": False, "NameOutside": "",
                          "GroupOutside": "", "PathOutside": ""})
        groups.append({"GroupName": name, "Version": group.get("Version") or version.get("Version", ""),
                       "GroupIndex": index, "UpdateWholeAB": bool(group.get("UpdateWholeGroup")), "Paths": paths})
    with open(settings_path, encoding="utf-8") as f:
        settings = json.load(f)
    count = sum(len(g["Paths"]) for g in groups)
    if settings.get("Groups") == groups:
        return
    settings["Groups"] = groups
    with open(settings_path, "w", encoding="utf-8") as f:
        json.dump(settings, f, ensure_ascii=False, indent=2)
        f.write("\n")
    print("%s: %d groups, %d bundles" % (settings_path, len(groups), count))


if __name__ == "__main__":
    main()
