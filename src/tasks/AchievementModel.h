#pragma once
// Achievements: long-running goals of up to three stages, each stage paying a
// card of the gallery's achievement album. The rows are the gallery file's
// "achievement" table; each has a save record (progress, stages claimed, the
// notice shown) in StorageCook::achievementProgress and one listener object
// (Achievement) that counts its game event. Stages are claimed in order; a
// stage whose card is already owned advances without a reward. Main thread.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Singleton.h"
#include "gallery/GalleryAchievementReward.h"

namespace engine {
struct Sprite;
}
namespace CorvaneKit::Storage {
class StorageCook;
class StorageCookAchievement;
}  // namespace CorvaneKit::Storage

namespace Corvane {

namespace Config {
class AchievementConfig;
}

class Achievement;

class AchievementModel : public Manager<AchievementModel> {
 public:
  static constexpr const char* kRedPointKey = "achievement";
  static constexpr const char* kRewardWindowPath = "Gallery/GalleryAchievementReward";
  static constexpr int kMaxClaimsPerCall = 9999;

  ~AchievementModel() override;
  void Start() override;

  void Init();
  void RefreshAllEventListene();
  void CheakNormalData();
  void ClearErrorData();

  std::shared_ptr<const Config::AchievementConfig> GetConfig(const std::string& dataId) const;
  std::shared_ptr<const Config::AchievementConfig> GetConfigByConfigIndex(const std::string& dataId) const;
  // "progress", "needNum" and "currentStar".
  std::map<std::string, int> GetProgresInfo(const std::string& dataId) const;
  int GetMaxStarNum(const std::string&) const { return 3; }
  int GetMaxStarLevel(const std::string& dataId) const;
  int GetRewardRewardNum(const std::string& dataId) const;
  std::shared_ptr<engine::Sprite> GetIconSpriteFrame(const std::string& dataId) const;
  int GetCanClaimDataId();
  std::optional<EnterGalleryAchievementRewardParm> ClaimReward(const std::string& dataId);
  std::vector<EnterGalleryAchievementRewardParm> CheckAcceptReward();
  std::vector<std::string> GetAllNeedNotifyList() const;
  bool GetRedPointState() const;
  // Whether the current stage is reached and can pay: within the row's
  // stages, with a card.
  bool CanClaimStage(const std::string& dataId) const;
  void SetRedPoint();
  bool GetOpenState() const { return true; }
  bool ShouldShowAchievementIcon() const;
  Achievement* GetSpecailAchievement(const std::string& achKey) const;
  // The lobby's claim step: claims what can be claimed and opens the reward
  // window with it; true when that window opened.
  bool ClaimAndShowRewards();

  // The save record of an achievement, nothing without a loaded save.
  CorvaneKit::Storage::StorageCookAchievement* Record(const std::string& dataId) const;

#ifndef NDEBUG
  void DebugAddProgress(int dataId, int progress);
  void Debug_ChangerProgressInfo(const std::string& dataId, int value);
#endif

  std::map<std::string, std::shared_ptr<Achievement>> InsAchievementMap;

 private:
  CorvaneKit::Storage::StorageCook* Cook() const;
  // The need of stage `star` (0 to 2); 0 when the row lists fewer needs.
  static int NeedOf(const Config::AchievementConfig& row, int star);
  static int CardOf(const Config::AchievementConfig& row, int star);
  void DropListeners();
};

}  // namespace Corvane
