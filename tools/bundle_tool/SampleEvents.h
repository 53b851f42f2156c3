#pragma once
// The sample events step: packs the resource folders of each sample event as
// its event bundle and writes the events file the loopback game server
// announces (its --activities file), with the times set around now.
//
// The template is the events file with three changes per entry:
//   "folders"        resource folders ("UI/SpringEvent") packed as the event's
//                    bundles, which become its "resourcePath" entries
//   "startHours", "endHours", "rewardEndHours"
//                    whole hours from now (negative: before now), which become
//                    "startTime", "endTime" and "rewardEndTime" in ms
// Every other key passes through as written ("activityId", "activityType",
// "activitySubType", "config", "enabled", ...).
//
// A folder's files (its subfolders too) become one bundle in the game's
// archive format, served as
//   <outDir>/android/activities/<activity id>/<entry>
// where <entry> is "<folder parts in lower case joined by _>_<tag>_<md5>.ab"
// (the name the event list reads apart: the bundle path is the parts joined
// by "/" plus ".ab", the tag is the md5's first eight digits, so changed
// content comes with a new tag). The activities folder is written anew.
//
// Refused (nothing written): an id that is not one bare name or is listed
// twice, a folder name that is not a safe path or holds "_", a missing or
// empty folder, times that are not whole hours or do not run start <= end <=
// reward end, and an entry that the protocol's event entry does not take.
#include <cstdint>
#include <string>
#include <vector>

namespace BundleTool {

struct SampleEventsOptions {
  std::string templatePath;
  std::string resourcesDir;
  std::string outDir;          // the served folder (its android/activities is written)
  std::string eventsFile;      // the events file written
  std::int64_t nowMs = 0;      // 0: the system clock
};

struct SampleEventsResult {
  bool ok = false;
  std::string error;
  std::vector<std::string> entries;  // every bundle entry written, in template order
};

SampleEventsResult BuildSampleEvents(const SampleEventsOptions& options);

}  // namespace BundleTool
