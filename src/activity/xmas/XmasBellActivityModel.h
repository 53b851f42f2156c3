#pragma once
// The bell phase of the Christmas event (type 24, from the type-22 entry).
// It opens StartDays whole days after the server start, and only once the
// snow phase is completed. The player plays the event's own levels (map 99
// of world 99) in order; event customers bring bells, kept only by a won
// level. Bells unlock the decorations of the Christmas scene (each after its
// preconditions); unlocked decorations make bell stages claimable. All
// lasting state is in the shared record. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activity/xmas/XmasConfig.h"
#include "activity/xmas/XmasPhaseModel.h"
#include "analytics/RMBI.h"
#include "app/EventDispatcher.h"
#include "engine/Fwd.h"

namespace CorvaneKit::Storage {
class StorageCookXmasActivity;
}
namespace Corvane::Config {
class GalleryActivityConfig;
}

namespace Corvane {

class GalleryActivityModel;

class XmasBellNumChangedEvent : public BaseEvent {
 public:
  XmasBellNumChangedEvent(int currentNum, int changedNum)
      : BaseEvent("XMAS_BELL_NUM_CHANGED"), CurrentNum(currentNum), ChangedNum(changedNum) {}
  int CurrentNum;
  int ChangedNum;
};

class XmasDecorationUnlockStateChangedEvent : public BaseEvent {
 public:
  XmasDecorationUnlockStateChangedEvent(int decorationId, bool unlocked)
      : BaseEvent("XMAS_DECORATION_UNLOCK_STATE_CHANGED"), DecorationId(decorationId), Unlocked(unlocked) {}
  int DecorationId;
  bool Unlocked;
};

class XmasBellActivityModel : public XmasPhaseModel<XmasBellActivityModel> {
 public:
  static constexpr const char* kTypeName = "OPS_EVENT_TYPE_XMAS_BELL";
  static constexpr const char* kBadge = "xmasbutton.bell";
  static constexpr int kAlbumPuzzleType = 1026;
  static constexpr const char* kSceneAtlas = "UIXmasSceneAtlas/UIXmasSceneAtlas";

  bool IsActivityOpened() override;
  bool IsActivityInReward() override;
  bool IsActivityAvailable();
  bool IsInBellActivityPeriod() { return ActivityEntity::IsActivityOpened(false); }
  bool IsInBellRewardPeriod() { return ActivityEntity::IsActivityInReward(); }

  // ---- ActivityModelInterface ----
  bool IsGalleryUnlocked() override;
  void SaveResult(LevelCollection& lc) override;

  XmasBellActivityConfigManager& Config() const { return XmasBellActivityConfigManager::instance(); }
  XmasBellLevelConfigManager& Levels() const { return XmasBellLevelConfigManager::instance(); }
  std::string GetResFolder() const { return "Xmas/UI" + SubActivityType; }
  // "UI/Common/World{current world}Loading_2".
  std::string GetLoadingResPath() const;

  // ---- levels ----
  int IncreaseLevelEnterCount(int activityLevelId);
  // The first level, in table order, not won yet; null once all are won.
  std::shared_ptr<ActivityLevelConfig> GetLevel();
  bool AllLevelsCompleted();

  // ---- bells ----
  void ChangeBell(int score, const RMBI::ItemChangeReasonArgs& reason) { ChangeCount(score, reason); }
  int GetBellNum() { return CountHeld(); }

  // ---- decorations ----
  bool IsDecorationUnlocked(int id);
  bool IsAllDecorationUnlocked();
  bool IsDecorationPreconditionsFinished(int id);
  void UnlockDecoration(int id);
  bool IsGuideBuilding(int id) const;
  // The decoration's picture from the scene atlas; none without a row or a
  // picture of its name.
  std::shared_ptr<engine::Sprite> GetBuildingIcon(int id) const;
  // The decoration's price in bells (its bell card); -1 without a card row.
  int DecorationPrice(int id) const;
  // Unlocks a decoration for its price in bells; false when it is not
  // offered (unlocked, preconditions unmet, no price) or the balance is short.
  bool BuyDecoration(int id);
  // Unlocks it with every bell held plus the diamonds of the shortfall;
  // nothing is spent when the price is not positive or the diamonds are short.
  bool BuyDecorationWithDiamonds(int id);
  int MyCardsCount();

  // ---- stages ----
  // The phase's fields of the shared record: bells and "claimedBellStage".
  static constexpr auto kCount = &CorvaneKit::Storage::StorageCookXmasActivity::Bell;
  static constexpr auto kClaimedStages = &CorvaneKit::Storage::StorageCookXmasActivity::ClaimedBellStage;
  static constexpr auto kClaimedFinal = &CorvaneKit::Storage::StorageCookXmasActivity::ClaimedBellFinalReward;
  static constexpr int kStageActivityType = 24;
  static int ItemEvent();

  void UpdateRemind();
  bool ShouldPlayFinalBuildingAniamtion();

#ifndef NDEBUG
  void DEBUG_FinishAll();
#endif

  // Server time (ms), as the phase windows read it.
  static uint64_t ServerNow() { return Now(); }

 private:
  friend class XmasPhaseModel<XmasBellActivityModel>;
  // The entry's start moves by the row's StartDays; the event's levels are read.
  void OnConfigsRead();
  // Announced as XmasBellNumChangedEvent.
  void OnCountChanged(int score);
  void OnStageClaimed() { UpdateRemind(); }
};

}  // namespace Corvane
