#include "activity/level/ActivityLevelHooks.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "activity/level/ActivityUtils.h"
#include "activity/level/LevelLoadingController.h"
#include "economy/LevelUiSeams.h"
#include "engine/GameObject.h"
#include "level/LevelCurtain.h"
#include "level/core/LevelEventSeams.h"
#include "level/customers/AvatarConfig.h"
#include "level/customers/OrderFrameController.h"
#include "level/pool/GameItemPool.h"
#include "level/pool/PoolEventHooks.h"
#include "level/ui/HudEventWidgets.h"
#include "level/ui/MoreguestController.h"
#include "world/WorldSeams.h"
#include "world/restaurant/LevelStart2PlaySeams.h"

namespace Corvane::ActivityLevelHooks {

namespace {

static_assert(static_cast<int>(LevelCurtain::Kind::Appear) == static_cast<int>(LevelLoadingController::LoadingType::Appear) &&
              static_cast<int>(LevelCurtain::Kind::Win) == static_cast<int>(LevelLoadingController::LoadingType::Win) &&
              static_cast<int>(LevelCurtain::Kind::Fail) == static_cast<int>(LevelLoadingController::LoadingType::Fail));

// The event framework's answers to the level windows: the pause and exit
// buttons and the result of a won level go to the events' level hooks. The
// streak events, the warnings and the window pendants come from their own
// providers; without them the seam's default answers.
class LevelUiEvents final : public ILevelUiEvents {
 public:
  bool OnClickPause(LevelCollection* level) override { return ActivityUtils::OnClickPause(level); }
  bool OnClickExit(LevelCollection* level) override { return ActivityUtils::OnClickExit(level); }
  void SaveResult(LevelCollection* level) override { ActivityUtils::SaveResult(level); }
};

// The HUD's event widgets from the event framework: the top pendant, the top
// widget and the Halloween candy event's state come from the events' level
// hooks. The streak, combo-master, collection and flip-card widgets come from
// their own providers; without them the seam's default shows nothing.
class HudEvents final : public IHudEventWidgets {
 public:
  engine::GameObject* CreateGameUI(LevelCollection* level, engine::GameObject* parent, EActivityType type) override {
    return ActivityUtils::CreateGameUI(level, parent, type);
  }
  engine::GameObject* CreateGameUITop(LevelCollection* level, engine::GameObject* parent) override {
    return ActivityUtils::CreateGameUITop(level, parent);
  }
  bool IsHalloweenCandyOpened() override {
    return ActivityUtils::OpenedLevelEvent(ActivityLevelSlot::HalloweenCandy) != nullptr;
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
  std::string SuperOrderFramePath(EActivityType type) override { return ActivityUtils::OrderFramePath(type); }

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
  LevelEvents::Add(&link);
  return true;
}();

// An event's map downloads and checks the event's own bundle lists.
class EventMapsLink final : public IWorldEventMaps {
 public:
  std::optional<std::vector<std::string>> AllResInMap(int mapId) override { return ActivityUtils::AllResInMap(mapId); }
  std::optional<std::vector<std::string>> AllResInGameScene(int mapId) override {
    return ActivityUtils::AllResInGameScene(mapId);
  }
};

[[maybe_unused]] const bool kEventMapsConnected = [] {
  static EventMapsLink link;
  WorldServices::SetEventMaps(&link);
  return true;
}();

ActivityLevelHooks::CurtainComponent& GhostCurtain() {
  static ActivityLevelHooks::CurtainComponent add;
  return add;
}

// The start panel's play button remembers the lobby's recommended event level
// for the level scene (the express race scores only that level).
class LevelStartLink final : public ILevelStartServices {
 public:
  void SetActivityRecommendLevelID(int levelId) override { ActivityUtils::SetActivtiyRecommendLevelID(levelId); }
};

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
  // The curtain's layout carries its animation; the curtain's component comes
  // with it here (only the Halloween events' ghost curtain is made this way).
  hooks.CreateLevelLoading = [](ActivityUtils::EActivityType type, engine::GameObject* parent) {
    engine::GameObject* curtain = ActivityUtils::CreateLevelLoading(type, parent);
    if (!curtain || curtain->GetComponent<LevelLoadingController>()) return curtain;
    if (!GhostCurtain() || !GhostCurtain()(curtain)) curtain->AddComponent<LevelLoadingController>();
    return curtain;
  };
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

  LevelCurtain::SetShow([](engine::GameObject* object, LevelCurtain::Kind kind, std::function<void()> start,
                           std::function<void()> end) {
    auto* curtain = object->GetComponent<LevelLoadingController>();
    if (!curtain) return false;
    curtain->Show(static_cast<LevelLoadingController::LoadingType>(kind), std::move(start), std::move(end));
    return true;
  });

  static LevelStartLink levelStart;
  LevelStartServices::Add(&levelStart);

  static LevelUiEvents events;
  LevelUiServices::AddEvents(&events);
  static HudEvents hud;
  HudEventWidgets::Add(&hud);
}

void SetGhostCurtainComponent(CurtainComponent add) { GhostCurtain() = std::move(add); }

}  // namespace Corvane::ActivityLevelHooks
