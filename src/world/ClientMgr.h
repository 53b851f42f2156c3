#pragma once
// The player's place in the worlds: the current world and the one being
// entered, the current level, one-shot flags the level windows leave for the
// lobby, and the server's switches. Its saved properties are views on the
// progress record (StorageCook); it owns no record of its own. It builds the
// world models on entering the world map and keeps the current one in step
// with the save: won levels, rounds opened with keys, new restaurants and
// worlds.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/scenes/SceneParms.h"
#include "engine/Routine.h"
#include "engine/Singleton.h"

namespace Corvane {
class LevelModel;
class UpgradeShopModel;
class WorldController;
class WorldModel;
}  // namespace Corvane

class ClientMgr : public Manager<ClientMgr> {
 public:
  int CurrWorldId = 1;
  int NextWorldId = 1;
  int CurrLevelId = 1;
  bool IsInTheWorld = false;
  bool IsDeletionConfirm = false;
  bool ResetSwitch = false;
  bool RemoveAdsIsOpen = false;
  bool FacebookDescIsOpen = false;
  int LastEnterLevelId = 0;
  // The parameters of the last world entry; none before the first entry and
  // once the level list has shown the key they brought.
  std::optional<::EnterWorldParm> EnterWorldParm;
  // The lobby controller while the world map is shown (the world map's).
  Corvane::WorldController* WorldController = nullptr;

  // One-shot flags: reading a true flag clears it.
  bool IsLastLevelSuccess();
  void SetIsLastLevelSuccess(bool value) { m_isLastLevelSuccess = value; }
  bool GetLastLevelSuccess() const { return m_isLastLevelSuccess; }
  bool IsDoubleCoin();
  void SetIsDoubleCoin(bool value) { m_isDoubleCoin = value; }
  bool IsFinishLevelJustNow();
  void SetIsFinishLevelJustNow(bool value) { m_isFinishLevelJustNow = value; }
  bool IsBackFromUpgrade();
  void SetIsBackFromUpgrade(bool value) { m_isBackFromUpgrade = value; }

  // Saved properties.
  int WorldIdMax() const;  // below 2 reads as 1
  void SetWorldIdMax(int value);
  int MaxRoundId() const;
  void SetMaxRoundId(int value);
  int MaxLevel() const;
  void SetMaxLevel(int value);
  int LastFightLevelId() const;
  void SetLastFightLevelId(int value);

  // Runs ReadStorage; the first step of every configuration load.
  void Init();
  // CurrWorldId from the save; CurrLevelId = the next one-star level after
  // MaxLevel, or MaxLevel when none.
  void ReadStorage();

  // The current world's model; null before the first EnterWorld or when the
  // current world is not configured.
  std::shared_ptr<Corvane::WorldModel> WorldModel() const { return mWorldModel; }
  // One model per configured world, by world id (rebuilt by EnterWorld).
  const std::map<int, std::shared_ptr<Corvane::WorldModel>>& WorldModels() const { return worldModels; }
  std::shared_ptr<Corvane::WorldModel> GetWorldModel(int worldId) const;
  // The level of the current world one of whose rows has the id; null when none.
  std::shared_ptr<Corvane::LevelModel> GetLevelModel(int levelId) const;

  // Records a won level: its result, MaxLevel, the invite report, the
  // re-unlock rule for a third sub-level and CurrLevelId. With a callback the
  // callback runs (before this returns) and the world model is left as it
  // was; without one the current world model is refreshed from the save.
  void FinishLevel(int levelid, std::function<void()> callback = nullptr);
  // Pays `keycount` keys to open the round of the level; the map id of a
  // restaurant this opens (when asked to check), else -1. Refuses (-1,
  // nothing spent) when the round is open already or the keys are too few.
  int UnlockRoundByLevelId(int levelid, int keycount, bool checkNewRestaurant);
  // Makes sure the round's map is unlocked; its map id when the round is the
  // map's first round, else -1.
  int CheckNewRestaurant(int roundid);
  // The next world's first map is unlocked; false for an unknown world.
  bool IsNextWorldUnlocked() const;
  bool IsWorldUnlocked(int worldId) const;
  // Opens a world: highest world, its first map and first round (paid with
  // every key held), its first restaurant's opening marked played, saved.
  void UnlockNewWorld(int nextWorldId);

  // Debug panel shortcuts.
  // Marks the level won and raises MaxLevel.
  void DebugFinishLevel(int levelid);
  // Opens every round up to the level's and wins every sub-level of the
  // current world below it whose star is at most `starNum`.
  void DebugUnlockLevel(int debugLevelid, int starNum);
  // Keeps `parm` and asks for the world scene through the loading scene.
  void BeforeEnterWorld(::EnterWorldParm parm);
  // The World state's entry: the world becomes current and is saved, and the
  // world models are built anew.
  void EnterWorld(int worldId);
  // The World state's exit: the lobby controller goes.
  void ExitWorld();
  // The upgrade shop model of the map becomes UpgradeShopModel (an empty
  // shop for a map that is not loaded).
  void EneterUpgradeShop(int mapid);
  std::shared_ptr<Corvane::UpgradeShopModel> UpgradeShopModel() const { return mUpgradeShopModel; }
  void CheckDeleteAccount();
  // Asks the server for the "reset_switch" configuration.
  void GetResetSwitchConfig();
  // Parses the "reset_switch" configuration text into the three switches.
  void ApplyResetSwitchConfig(const std::string& json);
  // The automatic download check, once when the singleton starts and then
  // every second: on Wi-Fi, outside protect and offline mode, in the world scene, the
  // first restaurant of the current map or the next one whose bundles are
  // missing starts downloading (at most one per check).
  void UpdateDownloadRestaurantRes();

 protected:
  // Gives the remove-ads offer the server's switch it reads.
  void InitImmediately() override;
  void Start() override;

 private:
  engine::Routine DownloadCheckLoop();
  void RecomputeCurrLevelId();
  // The invite reward report, until the server accepted one.
  void SendInviteFinished();

  std::shared_ptr<Corvane::WorldModel> mWorldModel;
  std::map<int, std::shared_ptr<Corvane::WorldModel>> worldModels;
  std::shared_ptr<Corvane::UpgradeShopModel> mUpgradeShopModel;
  bool m_isLastLevelSuccess = false;
  bool m_isDoubleCoin = false;
  bool m_isFinishLevelJustNow = false;
  bool m_isBackFromUpgrade = false;
};
