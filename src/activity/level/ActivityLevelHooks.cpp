#include "activity/level/ActivityLevelHooks.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "activity/level/ActivityUtils.h"
#include "economy/LevelUiSeams.h"
#include "engine/GameObject.h"
#include "engine/Seam.h"
#include "level/core/LevelEventSeams.h"
#include "level/customers/AvatarConfig.h"
#include "level/customers/OrderFrameController.h"
#include "level/pool/GameItemPool.h"
#include "level/pool/PoolEventHooks.h"
#include "level/ui/HudEventWidgets.h"
#include "level/ui/MoreguestController.h"

namespace Corvane::ActivityLevelHooks {

namespace {

// The events' answers to the level windows. The streak events, the warnings
// and the window pendants belong to events not built yet: they answer as a
// game where those events do not run.
class LevelUiEvents final : public ILevelUiEvents {
 public:
  bool WinStreakHasBuff(BoostTypeEnum) override { return Warn("WinStreakActivityModel"), false; }
  bool MysteryBoxHasBuff(BoostTypeEnum) override { return Warn("MysteryBoxActivityModel"), false; }
  std::vector<BoostTypeEnum> WinStreakActivedBuffs() override { return Warn("WinStreakActivityModel"), std::vector<BoostTypeEnum>{}; }
  std::vector<BoostTypeEnum> MysteryBoxActivedBuffs() override { return Warn("MysteryBoxActivityModel"), std::vector<BoostTypeEnum>{}; }
  bool TryEventWarning(LevelCollection*, std::function<void()>, std::function<void()>, const std::string&) override {
    return Warn("event warnings"), false;
  }
  bool OnClickPause(LevelCollection* level) override { return ActivityUtils::OnClickPause(level); }
  bool OnClickExit(LevelCollection* level) override { return ActivityUtils::OnClickExit(level); }
  void SaveResult(LevelCollection* level) override { ActivityUtils::SaveResult(level); }
  void OpenLevelWindowPendants(engine::GameObject*, int, bool, int, std::function<void()> done) override {
    Warn("event window pendants");
    if (done) done();
  }

 private:
  static void Warn(const char* what) {
    engine::WarnSeamUnfilled(std::string("LevelUiEvents (") + what + ")", "that event does not run");
  }
};

// The HUD's event widgets: the top pendant and the top widget come from the
// events' level hooks; the streak, combo-master, collection and flip-card
// widgets belong to events not built yet and show nothing.
class HudEvents final : public IHudEventWidgets {
 public:
  bool IsStreakOpened(Streak) override { return Warn("streak events"), false; }
  int StreakActivityId(Streak) override { return Warn("streak events"), 0; }
  std::string StreakResFolder(Streak) override { return Warn("streak events"), std::string(); }
  bool TimeBuffHasBuff() override { return Warn("timed win streak"), false; }
  int TimeBuffWinCount() override { return Warn("timed win streak"), 0; }
  engine::GameObject* CreateStreakWidget(Streak, BoostTypeEnum, LevelCollection*, engine::GameObject*,
                                         engine::GameObject*) override {
    return Warn("streak events"), nullptr;
  }
  engine::GameObject* CreateTimeBuffWidget(engine::GameObject*, const std::vector<engine::GameObject*>&,
                                           const std::map<BoostTypeEnum, engine::GameObject*>&) override {
    return Warn("timed win streak"), nullptr;
  }
  bool ComboMasterApplies(int) override { return Warn("combo master"), false; }
  bool ComboMasterTargetMet(int, int) override { return Warn("combo master"), false; }
  void ComboMasterOnEnterLevel(bool) override { Warn("combo master"); }
  engine::GameObject* CreateComboMasterDisplay(engine::GameObject*, int, std::function<void()> done) override {
    Warn("combo master");
    if (done) done();
    return nullptr;
  }
  engine::GameObject* CreateComboMasterSign(engine::GameObject*, int, ComboManager::OnAddCombo*) override {
    return Warn("combo master"), nullptr;
  }
  std::optional<float> CollectionSmileRatio(LevelCollection*) override {
    return Warn("collection rank"), std::nullopt;
  }
  engine::GameObject* CreateThanksgivingCounter(LevelCollection*, engine::GameObject*) override {
    return Warn("flip-card counter"), nullptr;
  }
  engine::GameObject* CreateGameUI(LevelCollection* level, engine::GameObject* parent, EActivityType type) override {
    return ActivityUtils::CreateGameUI(level, parent, type);
  }
  engine::GameObject* CreateGameUITop(LevelCollection* level, engine::GameObject* parent) override {
    return ActivityUtils::CreateGameUITop(level, parent);
  }
  void InitActivityData(LevelCollection*) override { Warn("Halloween 2021 level data"); }
  bool IsHalloweenCandyOpened() override {
    return ActivityUtils::OpenedLevelEvent(ActivityLevelSlot::HalloweenCandy) != nullptr;
  }
  bool OpenWarning(Warning, std::function<void()>, std::function<void()>, LevelCollection*,
                   const std::string&) override {
    return Warn("event warnings"), false;
  }

 private:
  static void Warn(const char* what) {
    engine::WarnSeamUnfilled(std::string("HudEventWidgets (") + what + ")", "that event does not run");
  }
};

// The level's questions at its fixed points, answered by the events' level hooks.
class LevelEventsLink final : public ILevelEvents {
 public:
  bool InitMapIdAndMapConfig(const LevelCollection* lc, int& mapId, std::shared_ptr<const MapConfigSet>& set) override {
    return ActivityUtils::InitMapIdAndMapConfig(lc, mapId, set);
  }
  std::shared_ptr<LevelConfig> GetActivityLevelConfig(EActivityType type, int levelId) override {
    return ActivityUtils::GetActivityLevelConfig(type, levelId);
  }
  std::shared_ptr<ActivitySpriteConfig> GetActivitySpriteConfig(EActivityType type, int levelId) override {
    return ActivityUtils::GetActivitySpriteConfig(type, levelId);
  }
  bool GetLevelConfig(const LevelCollection* lc, int activityLevelId, MapConfigSet& mapConfigs,
                      std::shared_ptr<Config::CopyConfig>& cfg) override {
    return ActivityUtils::GetLevelConfig(lc, activityLevelId, mapConfigs, cfg);
  }
  bool GetTimelineConfig(const LevelCollection* lc, MapConfigSet& mapConfigSet,
                         std::shared_ptr<Config::TimelineConfig>& timeline) override {
    return ActivityUtils::GetTimelineConfig(lc, mapConfigSet, timeline);
  }
  bool InitWorldIdAndWorldConfig(EActivityType type, int mapId, int& worldId,
                                 std::shared_ptr<Config::WorldConfig>& worldConfig,
                                 std::shared_ptr<Config::WorldMapConfig>& worldMapConfig) override {
    return ActivityUtils::InitWorldIdAndWorldConfig(type, mapId, worldId, worldConfig, worldMapConfig);
  }
  bool GetUpgradeLevel(int upgradeId, EActivityType type, int activityLevelId, int& level) override {
    return ActivityUtils::GetUpgradeLevel(upgradeId, type, activityLevelId, level);
  }
  bool IsUseActivityTimeline(EActivityType type) override { return ActivityUtils::IsUseActivityTimeline(type); }
  bool IsGenerateManualConfigFromStorage(EActivityType type) override {
    return ActivityUtils::IsGenerateManualConfigFromStorage(type);
  }
  void InitActivityReward(LevelCollection* lc) override { ActivityUtils::InitActivityReward(lc); }
  bool PrepareActivity(LevelCollection* lc) override { return ActivityUtils::PrepareActivity(lc); }
  bool IsSuperCustomerComeOutLevel(const LevelCollection* lc) override {
    return ActivityUtils::IsSuperCustomerComeOutLevel(lc);
  }
  bool IsSuperCustomerInLevel(const LevelCollection* lc) override { return ActivityUtils::IsSuperCustomerInLevel(lc); }

  void InitBuff(LevelCollection* lc) override { ActivityUtils::InitBuff(lc); }
  void OnInitAvatarAndOrder(const std::string& avatarName) override { ActivityUtils::OnInitAvatarAndOrder(avatarName); }
  void OnOrderFinished(LevelResult* lr, Customer* customer) override { ActivityUtils::OnOrderFinished(lr, customer); }
  std::string GeneralActivityLevelDatas(LevelCollection* lc) override {
    return ActivityUtils::GeneralActivityLevelDatas(lc);
  }

  bool OnGameEnd(LevelCollection* lc) override { return ActivityUtils::OnGameEnd(lc); }
  bool OnGameFail(LevelCollection* lc) override { return ActivityUtils::OnGameFail(lc); }
  bool TryPopMoreGuest(LevelCollection* lc, std::function<void()> exitAction) override {
    return ActivityUtils::TryPopMoreGuest(lc, std::move(exitAction));
  }
  bool TryPopActivityMoreGuest(LevelCollection* lc) override { return ActivityUtils::TryPopActivityMoreGuest(lc); }
  int SubSceneWinRewardCount(const LevelCollection* lc) override { return ActivityUtils::SubSceneWinRewardCount(lc); }
  void OnSubGameEnd(LevelCollection* lc) override { ActivityUtils::OnSubGameEnd(lc); }
  void SetActivityRecommendLevelID(int id) override { ActivityUtils::SetActivtiyRecommendLevelID(id); }
  int GetActivityRecommendLevelID() override { return ActivityUtils::GetActivityRecommendLevelID(); }
};

// Every level asks the events from the start, in the game and in any test
// that builds one: the library connects them as it loads.
[[maybe_unused]] const bool kLevelEventsConnected = [] {
  static LevelEventsLink link;
  LevelEvents::Set(&link);
  return true;
}();

}  // namespace

void Install() {
  AvatarConfig::SetAvailableActivityTypeSource([] { return ActivityUtils::GetAvailableActivityType(); });

  PoolEventHooks hooks = GameItemPool::EventHooks();
  hooks.PreloadAvatarClone = &ActivityUtils::PreloadAvatarClone;
  hooks.GetAvatarSkin = &ActivityUtils::GetAvatarSkin;
  hooks.GetOriginalAvatarName = [](const std::string& name) { return ActivityUtils::GetOriginalAvatarName(name); };
  hooks.CreateGameUI = [](ActivityUtils::EActivityType type, engine::GameObject* parent) {
    return ActivityUtils::CreateGameUI(type, parent);
  };
  hooks.CreateDeskController = &ActivityUtils::CreateDeskController;
  hooks.CreateLevelLoading = &ActivityUtils::CreateLevelLoading;
  hooks.CreateSubSceneGameUI = &ActivityUtils::CreateSubSceneGameUI;
  hooks.RogueLikeUiPath = [] {
    IActivityLevelEvent* rogue = ActivityUtils::GetLevelEvent(ActivityLevelSlot::RogueLike);
    return rogue ? rogue->GetResFolder() : std::string();
  };
  GameItemPool::SetEventHooks(std::move(hooks));

  OrderFrameController::SetFoodLinkMaker([](int activityType, engine::GameObject* linkRoot) {
    return ActivityUtils::TryCreateFoodLink(static_cast<ActivityUtils::EActivityType>(activityType), linkRoot);
  });

  MoreguestController::SetEventHooks({&ActivityUtils::OnClickCloseInMoreguest, &ActivityUtils::OnGameFail});

  static LevelUiEvents events;
  LevelUiServices::SetEvents(&events);
  static HudEvents hud;
  HudEventWidgets::Set(&hud);
}

}  // namespace Corvane::ActivityLevelHooks
