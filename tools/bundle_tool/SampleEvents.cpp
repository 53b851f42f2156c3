/*
 * Turns a template of events into packed bundles and a finished events file. BuildSampleEvents
 * works in two phases: MakeEntry first checks and rewrites each entry in the parsed JSON, calling
 * FillTime for the times and PackFolder for the folders, while the packed bytes stay in memory.
 * Only when the whole template has passed does it clear the activities folder, write the bundles
 * and finally the events file. The checking helpers return false with a reason, to which the
 * caller adds the template path and the entry's index.
 */
#include "bundle_tool/SampleEvents.h"

#include <google/protobuf/util/json_util.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <system_error>

#include "protocol/activity.proto.h"
#include "assets/AssetBundleFile.h"
#include "assets/AssetUtils.h"
#include "assets/DownloadInfo.h"
#include "assets/SafeNames.h"

namespace BundleTool {
namespace fs = std::filesystem;
using namespace CorvaneKit::Asset;
using Json = nlohmann::json;

namespace {

constexpr std::int64_t kHourMs = 3'600'000;
// This is 87,600 hours, ten years without leap days. In milliseconds that is about 3.2e11, far
// below the 64-bit limit, so the product in FillTime cannot overflow once the range is checked.
constexpr std::int64_t kMaxHours = 10LL * 365 * 24;

// A finished bundle held until the whole template has been checked. On writing, activityId names
// its folder and entry its file.
struct PackedBundle {
  std::string activityId;
  std::string entry;
  std::vector<std::uint8_t> bytes;
};

std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// Reads the bytes untranslated, so it serves PackFolder for binary files as well as the template.
bool ReadText(const fs::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  out = text.str();
  return !in.bad();
}

// An error from making the folders is not looked at here, because the open then fails and the
// result is false. Closing before the test flushes the buffer, so a write that fails only at the
// end is noticed too.
bool WriteBytes(const fs::path& path, const void* data, std::size_t size) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  out.close();
  return static_cast<bool>(out);
}

// The folder's files (subfolders too) as one bundle; false with the reason.
bool PackFolder(const fs::path& resources, const std::string& folder, std::vector<std::uint8_t>& bytes,
                std::string& error) {
  std::error_code ec;
  const fs::path dir = resources / folder;
  if (!fs::is_directory(dir, ec)) {
    error = "no resource folder " + folder;
    return false;
  }
  std::vector<std::string> files;
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::end(it); it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    // Named from the resource root, not from the packed folder: a file of "UI/SpringEvent" is
    // stored as "UI/SpringEvent/a.png".
    const std::string rel = fs::relative(it->path(), resources).generic_string();
    if (!IsSafeRelativePath(rel)) {
      error = "unsafe resource path " + rel;
      return false;
    }
    files.push_back(rel);
  }
  if (ec) {
    error = "cannot list " + folder + ": " + ec.message();
    return false;
  }
  if (files.empty()) {
    error = "resource folder " + folder + " holds no file";
    return false;
  }
  // The bundle's md5 becomes part of its entry name, so a varying file order could give unchanged
  // content a new name.
  std::sort(files.begin(), files.end());
  std::vector<BundleEntry> entries;
  for (const std::string& rel : files) {
    BundleEntry entry{rel, {}};
    std::string text;
    if (!ReadText(resources / rel, text)) {
      error = "cannot read " + rel;
      return false;
    }
    entry.bytes.assign(text.begin(), text.end());
    entries.push_back(std::move(entry));
  }
  auto built = AssetBundleFile::Build(entries, error);
  if (!built) return false;
  bytes = std::move(*built);
  return true;
}

// Replaces "<name>Hours" by "<name>Time", `now` plus that many hours.
bool FillTime(Json& item, const std::string& name, std::int64_t now, std::string& error) {
  const std::string hours = name + "Hours", time = name + "Time";
  // An item without the hours key is left alone, so a template may give the time itself instead.
  if (!item.contains(hours)) return true;
  if (item.contains(time)) {
    error = "gives both \"" + hours + "\" and \"" + time + "\"";
    return false;
  }
  const Json& value = item[hours];
  // The integer test refuses fractions and also 2.0, which JSON parsing stores as a floating-point
  // number.
  if (!value.is_number_integer() || value.get<std::int64_t>() < -kMaxHours || value.get<std::int64_t>() > kMaxHours) {
    error = "\"" + hours + "\" must be a whole number of hours within ten years";
    return false;
  }
  // With now at 1,700,000,000,000 and -24 hours this gives 1,700,000,000,000 - 86,400,000 =
  // 1,699,913,600,000.
  const std::int64_t at = now + value.get<std::int64_t>() * kHourMs;
  if (at < 0) {
    error = "\"" + hours + "\" lies before 1970";
    return false;
  }
  // Written as a text because protobuf's JSON form carries 64-bit integers as strings; its parser
  // reads them back as numbers.
  item[time] = std::to_string(at);
  item.erase(hours);
  return true;
}

// One template entry made an events-file entry, its bundles packed into
// `bundles`; false with the reason.
bool MakeEntry(Json& item, const SampleEventsOptions& options, std::int64_t now, std::vector<PackedBundle>& bundles,
               std::string& error) {
  if (!item.is_object()) {
    error = "is not an object";
    return false;
  }
  // Once this has passed, the id can be used as a folder name, and BuildSampleEvents can read it
  // as a string without checking again.
  if (!item.contains("activityId") || !item["activityId"].is_string() ||
      !IsBareName(item["activityId"].get<std::string>())) {
    error = "\"activityId\" must be one bare name (it names the bundles' folder)";
    return false;
  }
  const std::string id = item["activityId"].get<std::string>();
  for (const char* name : {"start", "end", "rewardEnd"})
    if (!FillTime(item, name, now, error)) return false;

  Json paths = Json::array();
  if (item.contains("folders")) {
    // The packed entries are stored under "resourcePath" below, which would overwrite a list the
    // template gave itself.
    if (item.contains("resourcePath")) {
      error = "gives both \"folders\" and \"resourcePath\"";
      return false;
    }
    if (!item["folders"].is_array()) {
      error = "\"folders\" must be a list of resource folders";
      return false;
    }
    for (const Json& folderValue : item["folders"]) {
      if (!folderValue.is_string()) {
        error = "\"folders\" must be a list of resource folders";
        return false;
      }
      const std::string folder = folderValue.get<std::string>();
      // "_" separates the parts of an entry name, so a folder may not hold one.
      if (!IsSafeRelativePath(folder) || folder.find('_') != std::string::npos) {
        error = "folder \"" + folder + "\" must be a safe relative path without \"_\"";
        return false;
      }
      PackedBundle bundle{id, {}, {}};
      if (!PackFolder(options.resourcesDir, folder, bundle.bytes, error)) return false;
      const std::string md5 = AssetUtils::Md5Hex(bundle.bytes);
      std::string stem = Lower(folder);
      std::replace(stem.begin(), stem.end(), '/', '_');
      // "UI/SpringEvent" with an md5 starting 0a1b2c3d gives "ui_springevent_0a1b2c3d_" followed
      // by the whole md5 and ".ab".
      bundle.entry = stem + "_" + md5.substr(0, 8) + "_" + md5 + ".ab";
      // The client must read the name back to the same bundle and md5.
      std::string file, readMd5;
      DownloadInfo::ParseNameWithMd5(bundle.entry, file, readMd5);
      // For "UI/SpringEvent" the parsed file has to be "ui/springevent.ab" and the parsed md5 the
      // one just computed. A folder whose name does not survive this is refused now rather than
      // announced under a path that cannot be resolved.
      if (!IsBareName(bundle.entry) || file != Lower(folder) + ".ab" || readMd5 != md5) {
        error = "folder \"" + folder + "\" gives the entry " + bundle.entry + ", which does not read back";
        return false;
      }
      paths.push_back(bundle.entry);
      bundles.push_back(std::move(bundle));
    }
    // The key has to go before the protobuf parse below, which refuses fields the message does not
    // have.
    item.erase("folders");
    item["resourcePath"] = std::move(paths);
  }

  // The server takes the entry as a protocol event entry plus "enabled".
  Json plain = item;
  if (plain.contains("enabled")) {
    if (!plain["enabled"].is_boolean()) {
      error = "\"enabled\" must be true or false";
      return false;
    }
    // Removed from the copy only; item keeps the key, so it still reaches the events file.
    plain.erase("enabled");
  }
  CorvaneKit::Network::API::Protocol::ResActivity entry;
  // Default parse options reject unknown fields, so a misspelled key in the template stops the
  // build here. The message itself serves only for checking; what gets written is item.
  const auto status = google::protobuf::util::JsonStringToMessage(plain.dump(), &entry);
  if (!status.ok()) {
    error = std::string(status.message());
    return false;
  }
  // Compares the parsed values, so times given directly in the template are held to the same order
  // as those made from hours.
  if (!(entry.start_time() <= entry.end_time() && entry.end_time() <= entry.reward_end_time())) {
    error = "its times must run start <= end <= reward end";
    return false;
  }
  return true;
}

}  // namespace

SampleEventsResult BuildSampleEvents(const SampleEventsOptions& options) {
  SampleEventsResult result;
  std::string text;
  if (!ReadText(options.templatePath, text)) {
    result.error = "cannot read " + options.templatePath;
    return result;
  }
  // With exceptions turned off, malformed JSON comes back as a discarded value and is reported
  // like a wrong shape.
  Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object() || !root.contains("activities") || !root["activities"].is_array()) {
    result.error = options.templatePath + ": not an object with an \"activities\" list";
    return result;
  }
  // Read once and shared by all entries, so their times stay consistent with each other. A
  // positive nowMs fixes the clock and makes the output repeatable.
  const std::int64_t now =
      options.nowMs > 0 ? options.nowMs
                        : std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
  std::vector<PackedBundle> bundles;
  std::set<std::string> ids;
  int index = 0;
  for (Json& item : root["activities"]) {
    std::string error;
    // The id is inserted only after MakeEntry has succeeded, so a failure with an empty error can
    // only be a duplicate. The index in the message counts from 0.
    if (!MakeEntry(item, options, now, bundles, error) || !ids.insert(item["activityId"].get<std::string>()).second) {
      if (error.empty()) error = "\"activityId\" is listed twice";
      result.error = options.templatePath + ": activity " + std::to_string(index) + ": " + error;
      return result;
    }
    ++index;
  }

  // Everything checked: the activities folder anew, then the events file.
  const fs::path activities = fs::path(options.outDir) / "android" / "activities";
  std::error_code ec;
  // Removing a folder that does not exist is no error, so a first run passes. Bundles of earlier
  // runs go, since their names change with their content and they would otherwise pile up.
  fs::remove_all(activities, ec);
  if (ec) {
    result.error = "cannot clear " + activities.string() + ": " + ec.message();
    return result;
  }
  for (const PackedBundle& bundle : bundles) {
    if (!WriteBytes(activities / bundle.activityId / bundle.entry, bundle.bytes.data(), bundle.bytes.size())) {
      result.error = "cannot write bundle " + bundle.entry;
      return result;
    }
    result.entries.push_back(bundle.entry);
  }
  // The server re-reads the file on every request: it is replaced whole.
  const std::string body = root.dump(2) + "\n";
  const fs::path target(options.eventsFile);
  // The suffix is added to the full name, "events.json" becoming "events.json.part", so both files
  // lie in the same folder and the rename does not cross file systems. By this point the bundles
  // packed for the new file are already written.
  const fs::path part = target.string() + ".part";
  if (!WriteBytes(part, body.data(), body.size())) {
    result.error = "cannot write " + part.string();
    return result;
  }
  fs::rename(part, target, ec);
  if (ec) {
    result.error = "cannot write " + target.string() + ": " + ec.message();
    return result;
  }
  result.ok = true;
  return result;
}

}  // namespace BundleTool
