#pragma once
// Which event bundles are on the device.
//
// Every server event entry names its bundles as entries of the form
// "<path parts joined by _>_<tag>_<md5>" plus a three-character suffix; the
// bundle path is the parts joined by "/" plus ".ab". A bundle counts as
// present once its marker file "<download folder>/<bundle path>.<tag>" exists
// (an empty file written after a successful download). Markers are never
// deleted, so bundles of earlier runs count; a new bundle version comes with a
// new tag and is fetched again.
//
// Per event id the component keeps the entry list and a flag "all present";
// the flag is recomputed only by CheckActivityResState (after an applied list
// and after downloads), never at the moment a marker is written.
//
// Entries are outside input: an entry whose path or tag is not a safe name
// inside the download folder is malformed; it is logged, counts as missing
// and is never fetched. Main thread only.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace Corvane {

// One bundle entry read apart.
struct ActivityResEntry {
  std::string bundlePath;  // "x/y.ab"
  std::string tag;
  std::string md5;

  // nullopt for a malformed or unsafe entry.
  static std::optional<ActivityResEntry> Parse(std::string_view fileNameWithMd5);
  // "<download folder>/<bundle path>.<tag>".
  std::string MarkerPath() const;
};

class ActivityResHotUpdate : public engine::Behaviour {
 public:
  // False when the entry's marker exists; true (logged) otherwise, and for a
  // malformed entry.
  bool IsFileNeedDownload(const std::string& fileNameWithMd5) const;
  // Writes the entry's empty marker unless it exists.
  void DownLoadPost(const std::string& fileNameWithMd5);
  // Every entry of the event has its marker (an empty list: true); no list:
  // false. Reads the stored flag only for its warnings.
  bool IsActivityDownloadAllRes(const std::string& activityId) const;
  // Recomputes every known event's flag.
  void CheckActivityResState();
  // The stored flag; false for an empty or unknown id.
  bool IsActivityResourcesDownloaded(const std::string& activityId) const;

  // Event id -> its bundle entries in the server's order.
  std::map<std::string, std::vector<std::string>> m_ActivityResDict;
  // Event id -> all bundles present.
  std::map<std::string, bool> m_ActivityResDownloadedDict;
};

}  // namespace Corvane
