#pragma once
// The remote override gate of every configuration file, the player's AB-test
// group and the ad-revenue thresholds.
//
// A loader hands each file's local text to `AddChangeableConfig(key, text)`
// and parses what it returns: the activated remote value of the same key when
// the remote-configuration service is ready and the value is non-empty, else
// the local text. One key covers one whole file.
//
// `FetchDataAsync` starts a remote fetch; its completion runs on the main
// thread (the remote layer hands it over), activates the fetched values and
// only then reads them. Main thread only, except `GetTaichiAC25Config`.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Threads.h"

namespace CorvaneKit {
class RemoteFetchTask;
}

namespace CorvaneKit::Asset {

class ChangeableConfig {
 public:
  struct TaichiAC25Config {
    std::string app_name;
    std::string platform;
    std::string country;
    std::vector<float> thresholds;
  };

  static inline const std::string KEY_GROUP = "group";
  static inline const std::string KEY_GROUPAll = "groupAll";
  static inline const std::string DEFAULT_GROUP = "";
  static inline const std::string REMOTE_CONFIG_PREDICT_KEY_FOR_MARKETING =
      "marketing_purchase_probability_most_likely";
  static inline const std::string REMOTE_CONFIG_TAICHI_CONFIGS = "taichi_configs";
  static const TaichiAC25Config DEFAULT_TAICHI_AC_25_CONFIG;
  // Maximum age of cached remote values in a release fetch.
  static constexpr int64_t kCacheAgeSeconds = 12 * 3600;

  static ChangeableConfig& Instance();

  // The text to parse; nothing when the key or the text is empty.
  std::optional<std::string> AddChangeableConfig(const std::string& key, const std::string& text);
  std::optional<std::string> GetRemoteStringValue(const std::string& key);
  // A signed hot patch's replacement of a file's shipped text (nothing: the
  // shipped text again). Read by every later `AddChangeableConfig` of the key.
  void SetPatchedText(const std::string& key, std::optional<std::string> text);
  std::optional<std::string> GetPatchedText(const std::string& key) const;
  // Nothing when the service is not ready.
  std::shared_ptr<RemoteFetchTask> FetchDataAsync(bool fetchImmediately);

  bool HasNewRemoteData() const { return m_hasNewRemoteData; }
  void SetHasNewRemoteData(bool value) { m_hasNewRemoteData = value; }

  std::string GetGroups() const;
  std::string GetServerAdjustedGroup() const { return m_groupId; }
  void SetGroupId(const std::string& groupId);
  bool IsTargetPlayer() const;
  std::string GetGroupsAll() const;
  void UpdateGroupsAll(const std::string& groupId);
  static void SetDataTrakerGroupId(const std::string& groupId);
  bool EnableDefaultConfig() const { return true; }
  // Never fails: the default thresholds when nothing better is known.
  TaichiAC25Config GetTaichiAC25Config();

  // The local text last registered under a key (tests, debug panels).
  const std::map<std::string, std::string>& Defaults() const { return defaults; }
  // Whether the build keeps debug behaviour (zero cache age); settable for tests.
  static bool IsDebugBuild();
  static void SetDebugBuildForTests(std::optional<bool> debug);

 private:
  ChangeableConfig() = default;
  void FetchComplete(const RemoteFetchTask& task);
  void OnFetchSuccess();
  void FillTaichiConfigs(const std::string& text);

  std::string m_groupId;
  bool m_isTarget = false;
  std::map<std::string, std::string> defaults;
  std::map<std::string, std::string> patchedTexts;
  std::map<std::string, std::map<std::string, TaichiAC25Config>> taichiAC25Configs;
  engine::ReaderWriterLock taichiConfigsLock;
  bool m_hasNewRemoteData = false;
};

}  // namespace CorvaneKit::Asset
