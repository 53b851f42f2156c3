#include "activity/streak/StreakInstall.h"

#include <charconv>
#include <string>
#include <system_error>
#include <vector>

#include "activity/ActivityModel.h"
#include "activity/streak/MysteryBoxActivityModel.h"
#include "activity/streak/WinStreakActivityModel.h"
#include "activity/streak/WinStreakTimeBuffActivityModel.h"
#include "economy/LevelUiSeams.h"
#include "economy/LobbyFeatureChecks.h"
#include "engine/TypeName.h"
#include "level/LevelStreakListener.h"
#include "level/robot/BoostBuffModel.h"
#include "level/ui/HudEventWidgets.h"
#include "level/ui/LevelFailedUIController.h"
#include "world/EnterGameParm.h"

namespace Corvane {
namespace {

WinStreakActivityModel* Plain() { return WinStreakActivityModel::Instance(); }
WinStreakTimeBuffActivityModel* Timed() { return WinStreakTimeBuffActivityModel::Instance(); }
MysteryBoxActivityModel* Box() { return MysteryBoxActivityModel::Instance(); }

bool IsTimedEntry(const ActivityReceiver::Entry& e) {
  return e.activity_sub_type() == WinStreakTimeBuffActivityModel::kSubType;
}

std::vector<BoostTypeEnum> AsBoosts(const std::vector<int>& ids) {
  std::vector<BoostTypeEnum> out;
  out.reserve(ids.size());
  for (int id : ids) out.push_back(static_cast<BoostTypeEnum>(id));
  return out;
}

// The streak calls of the level flow, in the order win streak, timed
// edition, mystery box.
class StreakListener final : public ILevelStreakListener {
 public:
  void CheckBoostBuff(const EnterGameParm& p) override {
    if (!Timed()->IsActivityOpened()) return;
    Timed()->ChcekBoostBuff();
    // A boost the player brings, or is given, replaces the buff of that boost.
    BoostBuffModel::Instance()->CheckSelectBoost(p.BoostIds);
    BoostBuffModel::Instance()->CheckSelectBoost(p.FreeBoostIds);
  }
  // A retry in place banks again what the level holds (0 after its failed
  // window), so that its win counts as one.
  void SaveCurrentWinCount(int /*levelId*/, bool /*retry*/) override {
    Plain()->SaveCurrentWinCount();
    Timed()->SaveCurrentWinCount();
    Box()->SaveCurrentWinCount();
  }
  void RecoveryWinCount(int levelId) override {
    Plain()->RecoveryWinCount();
    Timed()->RecoveryWinCount(levelId);
    Box()->RecoveryWinCount();
  }
  void ResetSaveWinCount() override {
    Plain()->ResetSaveWinCount();
    Timed()->ResetSaveWinCount();
    Box()->ResetSaveWinCount();
  }
};

class StreakLevelFailed final : public ILevelFailedEvents {
 public:
  void ResetSaveWinCounts() override {
    Plain()->ResetSaveWinCount();
    Timed()->ResetSaveWinCount();
    Box()->ResetSaveWinCount();
  }
};

class StreakLevelUi final : public ILevelUiEvents {
 public:
  bool WinStreakHasBuff(BoostTypeEnum type) override { return Plain()->IsHaveBuff(static_cast<int>(type)); }
  bool MysteryBoxHasBuff(BoostTypeEnum type) override { return Box()->IsHaveBuff(static_cast<int>(type)); }
  std::vector<BoostTypeEnum> WinStreakActivedBuffs() override { return AsBoosts(Plain()->GetActivedBuffs()); }
  std::vector<BoostTypeEnum> MysteryBoxActivedBuffs() override { return AsBoosts(Box()->GetActivedBuffs()); }
};

class StreakHud final : public IHudEventWidgets {
 public:
  bool IsStreakOpened(Streak streak) override {
    return streak == Streak::WinStreak ? Plain()->IsActivityOpened() : Box()->IsActivityOpened();
  }
  int StreakActivityId(Streak streak) override {
    // The analytics take the id as a number; an id that is none gives 0.
    const std::string& id = streak == Streak::WinStreak ? Plain()->ActivityId : Box()->ActivityId;
    int value = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
    return error == std::errc() && end == id.data() + id.size() ? value : 0;
  }
  std::string StreakResFolder(Streak streak) override {
    return streak == Streak::WinStreak ? Plain()->GetResFolder() : Box()->GetResFolder();
  }
  bool TimeBuffHasBuff() override { return Timed()->IsHaveBuff(); }
  int TimeBuffWinCount() override {
    return Timed()->IsActivityOpened() ? static_cast<int>(Timed()->GetWinLevelContinuousAmount()) : 0;
  }
};

StreakListener& Listener() {
  static StreakListener listener;
  return listener;
}
StreakLevelFailed& Failed() {
  static StreakLevelFailed failed;
  return failed;
}
StreakLevelUi& LevelUi() {
  static StreakLevelUi ui;
  return ui;
}
StreakHud& Hud() {
  static StreakHud hud;
  return hud;
}

}  // namespace

void InstallStreakEvents() {
  WinStreakActivityModel::RegisterReceiver(WinStreakActivityModel::kType, {},
                                           [](const ActivityReceiver::Entry& e) { return !IsTimedEntry(e); });
  WinStreakTimeBuffActivityModel::RegisterReceiver(WinStreakTimeBuffActivityModel::kType, {}, &IsTimedEntry);
  MysteryBoxActivityModel::RegisterReceiver(MysteryBoxActivityModel::kType);
  LevelStreakListeners::Add(&Listener());
  ILevelFailedEvents::Add(&Failed());
  LevelUiServices::AddEvents(&LevelUi());
  HudEventWidgets::Add(&Hud());
  LobbyFeatureChecks::Register("CheckWinStreak", [] { return Plain()->CheckActivityNoticePop({}); });
  LobbyFeatureChecks::Register("CheckMysteryBox", [] { return Box()->CheckActivityNoticePop({}); });
}

void UninstallStreakEvents() {
  ActivityModel::UnregisterReceiver(WinStreakActivityModel::kType, engine::FullTypeName<WinStreakActivityModel>());
  ActivityModel::UnregisterReceiver(WinStreakTimeBuffActivityModel::kType,
                                    engine::FullTypeName<WinStreakTimeBuffActivityModel>());
  ActivityModel::UnregisterReceiver(MysteryBoxActivityModel::kType, engine::FullTypeName<MysteryBoxActivityModel>());
  LevelStreakListeners::Remove(&Listener());
  ILevelFailedEvents::Remove(&Failed());
  LevelUiServices::RemoveEvents(&LevelUi());
  HudEventWidgets::Remove(&Hud());
  for (const char* name : {"CheckWinStreak", "CheckMysteryBox"}) LobbyFeatureChecks::Unregister(name);
}

}  // namespace Corvane
