#pragma once
// Where a level meets the events that take part in it. The level code calls
// these static hooks at fixed points (the level is built, a customer shows up,
// an order is finished, a sub-level ends, the level is entered, left and
// saved, the HUD and the level windows are set up); each acts only for the
// events it serves and otherwise answers so that the caller takes its normal
// path (false, none, nothing done).
//
// The events are reached through their slots (ActivityLevelEvent.h): a slot
// nobody filled is an event that does not run. At most one event is live in a
// level: AvailableActivityType names it, chosen anew each time a level is
// built (PrepareActivity). Main thread only; the static state is not locked.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activity/level/ActivityLevelEvent.h"
#include "app/scenes/EActivityType.h"
#include "level/pool/GamePrefabEnum.h"
#include "level/pool/PoolEventHooks.h"

namespace engine {
class GameObject;
}

namespace Corvane {

namespace Config {
class CopyConfig;
class TimelineConfig;
class WorldConfig;
class WorldMapConfig;
}  // namespace Config

class MapConfigSet;
class LevelCollection;
class LevelResult;
class Customer;
class LevelConfig;
class ActivitySpriteConfig;
class ActivityModelInterface;

class ActivityUtils {
 public:
  using EActivityType = CorvaneKit::Storage::EActivityType;
  using TokenCallback = std::function<void(int amount, bool dispatchEvent)>;

  // ---- event slots -------------------------------------------------------------
  // An event model installs itself into its role (null clears it).
  static void SetLevelEvent(ActivityLevelSlot slot, std::shared_ptr<IActivityLevelEvent> event);
  static IActivityLevelEvent* GetLevelEvent(ActivityLevelSlot slot);
  // The slot's event when it is filled and its model is opened.
  static IActivityLevelEvent* OpenedLevelEvent(ActivityLevelSlot slot);
  // The leaderboard's "new player who can join" test (Leaderboard slot
  // fills it); unset: never.
  static void SetLeaderboardJoinCheck(std::function<bool()> check);
  // The rogue-like level's buff set-up (the rogue-like event fills it).
  static void SetBuffInit(std::function<void(LevelCollection*)> init);
  // Forgets every slot, hook and static state (tests, world reset).
  static void ResetForTests();

  // ---- the live event and the per-level hooks ----------------------------------
  static bool IsActivityAvailableInGameState(EActivityType type);
  static bool IsActivityAvailableInGameState(const std::string& typeName);
  static const std::string& GetAvailableActivityType();
  // Chooses the live event of a level being built; true when one is live.
  static bool PrepareActivity(LevelCollection* lc);
  // The generic step over one event: opened, then marked live, prepared and
  // its shape-shifting customers picked (never more picks than slots).
  static bool PrepareActivity(IActivityLevelEvent* event, LevelCollection* lc);
  static void OnOrderFinished(LevelResult* lr, Customer* customer);
  // The event currency one finished order adds (0 when none); used by OnOrderFinished.
  static int OnOrderFinished(IActivityLevelEvent* event, LevelResult* lr, Customer* customer);
  static void OnInitAvatarAndOrder(const std::string& avatarName);
  static void InitActivityReward(LevelCollection* lc);
  static bool IsSuperCustomerComeOutLevel(const LevelCollection* lc);
  static bool IsSuperCustomerInLevel(const LevelCollection* lc);
  static int SubSceneWinRewardCount(const LevelCollection* lc);
  // With the main level's collection after its SubLevelResult was set.
  static void OnSubGameEnd(LevelCollection* lc);
  static void InitBuff(LevelCollection* lc);
  static void SaveResult(LevelCollection* lc);
  static void SetActivtiyRecommendLevelID(int id);
  static int GetActivityRecommendLevelID();

  // ---- event level assets -------------------------------------------------------
  static void PreloadAvatarClone(PoolNameCloneMap& avatarCloneMap, const PoolEventHooks::AvatarMaker& changeSkin,
                                 const PoolEventHooks::EventAvatarMaker& newAvatar, EActivityType activityType);
  static std::string GetOriginalAvatarName(const std::string& activityType, const std::string& avatarName);
  static std::string GetOriginalAvatarName(const std::string& avatarName);
  static std::optional<std::string> GetAvatarSkin(const std::string& avatarName);
  // The templates of the event objects (resource paths below the resource
  // root); "" for a type without one. The pool loads and creates them.
  static std::string GameUIPath(EActivityType type);
  static std::string SubSceneGameUIPath(EActivityType type);
  static std::string DeskControllerPath(EActivityType type);
  static std::string LevelLoadingPath(EActivityType type);
  static std::string OrderFramePath(EActivityType type);
  static std::string FoodLinkPath(EActivityType type);
  // Creates the template under `parent` (none for a type without one).
  static engine::GameObject* CreateGameUI(EActivityType type, engine::GameObject* parent);
  static engine::GameObject* CreateSubSceneGameUI(EActivityType type, engine::GameObject* parent);
  static engine::GameObject* CreateDeskController(EActivityType type, engine::GameObject* parent);
  static engine::GameObject* CreateLevelLoading(EActivityType type, engine::GameObject* parent);
  static engine::GameObject* TryCreateFoodLink(EActivityType type, engine::GameObject* parent);
  // The sub-level's combo effects by kind: `load(kind, path)` for each.
  static void TryPreloadSubSceneGameObject(EActivityType type,
                                           const std::function<void(GamePrefabEnum, const std::string&)>& load);
  static std::optional<std::vector<std::string>> AllResInGameScene(int mapId);
  static std::optional<std::vector<std::string>> AllResInMap(int mapId);
  static void SetAddTokenCallback(int rewardID, TokenCallback callback);
  static void AddToken(int rewardID, int rewardNum, bool disEvent);
  // The event model behind a gallery album of the given type text; the two
  // Xmas models tell theirs apart by `isSnowAlbum` / `isBellAlbum`.
  static ActivityModelInterface* GetActivityModel(const std::string* albumActivityType, bool isSnowAlbum = false,
                                                  bool isBellAlbum = false);

  // ---- event levels: LevelCollection's questions while it is built --------------
  static bool InitMapIdAndMapConfig(const LevelCollection* lc, int& mapId, std::shared_ptr<const MapConfigSet>& set);
  static std::shared_ptr<LevelConfig> GetActivityLevelConfig(EActivityType type, int levelId);
  static std::shared_ptr<ActivitySpriteConfig> GetActivitySpriteConfig(EActivityType type, int levelId);
  static bool GetLevelConfig(const LevelCollection* lc, int activityLevelId, MapConfigSet& mapConfigs,
                             std::shared_ptr<Config::CopyConfig>& cfg);
  static bool GetTimelineConfig(const LevelCollection* lc, MapConfigSet& mapConfigSet,
                                std::shared_ptr<Config::TimelineConfig>& timeline);
  static bool InitWorldIdAndWorldConfig(EActivityType type, int mapId, int& worldId,
                                        std::shared_ptr<Config::WorldConfig>& worldConfig,
                                        std::shared_ptr<Config::WorldMapConfig>& worldMapConfig);
  static bool GetUpgradeLevel(int upgradeId, EActivityType type, int activityLevelId, int& level);
  static bool IsUseActivityTimeline(EActivityType type);
  static bool IsGenerateManualConfigFromStorage(EActivityType type);
  static int GetSwitchToLevelId(EActivityType type, int levelId);

  // ---- level windows and analytics ----------------------------------------------
  static engine::GameObject* CreateGameUITop(LevelCollection* lc, engine::GameObject* parent);
  static engine::GameObject* CreateGameUI(LevelCollection* lc, engine::GameObject* parent, EActivityType type);
  static bool UseSecondProgress(const LevelCollection* lc);
  static bool OnClickPause(LevelCollection* lc);
  static bool OnClickExit(LevelCollection* lc);
  static bool OnClickCloseInMoreguest(LevelCollection* lc);
  static bool TryPopMoreGuest(LevelCollection* lc, std::function<void()> exitAction);
  static bool TryPopActivityMoreGuest(LevelCollection* lc);
  static bool OnGameEnd(LevelCollection* lc);
  static bool OnGameFail(LevelCollection* lc);
  static std::string GeneralActivityLevelDatas(LevelCollection* lc);
};

}  // namespace Corvane
