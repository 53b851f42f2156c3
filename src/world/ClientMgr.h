#pragma once
// The player's place in the worlds: the current world and the one being
// entered, the current level, one-shot flags the level windows leave for the
// lobby, and the server's switches. Its saved properties are views on the
// progress record (StorageCook); it owns no record of its own. The world
// models and the lobby controller come with the world map.
#include <memory>

#include "app/Singleton.h"
#include "app/scenes/SceneParms.h"

namespace engine {
class Behaviour;
}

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
  // The parameters of the last world entry.
  ::EnterWorldParm EnterWorldParm;
  // The lobby controller while the world map is shown (the world map's).
  engine::Behaviour* WorldController = nullptr;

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
  void ReadStorage();
  // Keeps `parm` and asks for the world scene through the loading scene.
  void BeforeEnterWorld(::EnterWorldParm parm);
  // The World state's entry: the world becomes current and is saved.
  void EnterWorld(int worldId);
  // The World state's exit: the lobby controller goes.
  void ExitWorld();
  void EneterUpgradeShop(int mapid);
  void CheckDeleteAccount();
  // Asks the server for the "reset_switch" configuration.
  void GetResetSwitchConfig();
  // Parses the "reset_switch" configuration text into the three switches.
  void ApplyResetSwitchConfig(const std::string& json);

 private:
  bool m_isLastLevelSuccess = false;
  bool m_isDoubleCoin = false;
  bool m_isFinishLevelJustNow = false;
  bool m_isBackFromUpgrade = false;
};
