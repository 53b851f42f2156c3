#pragma once
// The tracking-permission prompt: the game's own explanation window
// "IDFA/GetIDFA" before the platform's tracking question, at most once a
// local calendar day and once per configured number of hours, from an unlock
// level on, and a one-time reward once tracking is allowed. After a refusal
// the same window leads to the app's page in the system settings.
//
// The configuration comes from the server (a switch, the interval, the unlock
// level and the reward); until it arrives the prompt is off. The saved record
// `idfaInfo` keeps the cool-down (device-clock ms, 64-bit), whether the reward
// was given and whether the question was asked. The platform answers through
// OnATTAccepted / OnATTRefused on the holder object kReceiverName.
// Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Singleton.h"
#include "platform/tracking/ATTResponsor.h"

namespace CorvaneKit::Storage {
class StorageIDFAInfo;
}

class IDFAManager : public Manager<IDFAManager>, public IATTResponsor {
 public:
  // The engine object the platform answers to (the singleton's holder).
  static constexpr const char* kReceiverName = "IDFAManager (Singleton)";
  static constexpr const char* kWindowPath = "IDFA/GetIDFA";
  static constexpr const char* kConfigRoute = "config_idfa";

  // Reward config id -> count, in the configuration's order (one entry per id).
  using RewardMap = std::vector<std::pair<int, int>>;
  using SuccessCallback = std::function<void(const RewardMap&)>;
  using FailCallback = std::function<void()>;

  bool idfaSwitch = false;
  int showIntervalHour = 8;
  int showLevelId = 1;
  // Reward config id -> count; only the first entry is given and shown.
  RewardMap rewards;

  const RewardMap& Rewards() const { return rewards; }
  bool Manual() const { return _manual; }

  // Asks the server for the configuration where the platform asks for
  // tracking; elsewhere only keeps the callbacks (no request).
  void GetServerConfig(SuccessCallback succ = {}, FailCallback fail = {});
  // Applies the `json` text of a configuration reply. Keys that are present
  // replace their fields; values that do not parse are logged and keep the
  // field. False (and `fail`) for an empty or unreadable text.
  bool ApplyServerConfig(std::string_view json, const SuccessCallback& succ = {}, const FailCallback& fail = {});

  // The switch, the unlock level and the cool-down.
  bool IsPopIDFA();
  // Shows the prompt, or gives the reward when tracking is already allowed;
  // true when it did either.
  bool TryPopIDFA();
#ifndef NDEBUG
  // The debug tools' variant: every refusal shows a notice and answers false.
  bool DEBUG_TryPop();
#endif

  void OnATTAccepted(const std::string& message) override;
  void OnATTRefused(const std::string& message) override;

  void ProvideRewards();
  bool IsGetReward();
  void SaveIDFAInfo();
  void UpdateLastPopTime();
  bool IsPopTracking();
  void UpdatePopTracking();

  // The device clock (ms); tests install their own. nullptr restores it.
  static void SetClock(std::function<int64_t()> clock);
  static int64_t Now();

 protected:
  void InitImmediately() override;

 private:
  CorvaneKit::Storage::StorageIDFAInfo* Info();
  void OpenPrompt(std::function<void()> confirm);
  bool _manual = false;
  SuccessCallback onSuccess_;
  FailCallback onFail_;
};
