/*
 * Connects the streak models to the level flow, the HUD, the level windows and the lobby. Small
 * adapter objects implement the interfaces those places call and pass the calls on to the model
 * instances, holding no state of their own. InstallStreakEvents() hands out the adapters'
 * addresses, the creators and the checks, and UninstallStreakEvents() takes them back by the same
 * addresses, types and names. The adapters look a model up again on each call, so they keep no
 * pointer to one.
 */
#include "activity/streak/StreakInstall.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "activity/ActivityModel.h"
#include "activity/streak/MysteryBoxActivityModel.h"
#include "activity/streak/StreakWindows.h"
#include "activity/streak/TimeBuffWindows.h"
#include "activity/streak/WinStreakActivityModel.h"
#include "activity/streak/WinStreakTimeBuffActivityModel.h"
#include "activity/ui/ActivityButtonListController.h"
#include "economy/LevelUiSeams.h"
#include "economy/LobbyFeatureChecks.h"
#include "engine/TypeName.h"
#include "level/LevelStreakListener.h"
#include "level/robot/BoostBuffModel.h"
#include "level/ui/HudEventWidgets.h"
#include "level/ui/LevelFailedUIController.h"
#include "lobby/buttons/MainUICommonButtonListController.h"
#include "world/EnterGameParm.h"
#include "world/restaurant/LevelStart2PlaySeams.h"

namespace Corvane {
namespace {

using ButtonType = MainUICommonButtonListController::ButtonType;

// Short names for the three model instances. The adapters below use the results without a null
// test, so an instance has to exist whenever one of their methods is called.
WinStreakActivityModel* Plain() { return WinStreakActivityModel::Instance(); }
WinStreakTimeBuffActivityModel* Timed() { return WinStreakTimeBuffActivityModel::Instance(); }
MysteryBoxActivityModel* Box() { return MysteryBoxActivityModel::Instance(); }

// The sub type alone separates the timed edition from the win streak. One receiver filters with
// this test and the other with its negation, so no entry passes both filters.
bool IsTimedEntry(const ActivityReceiver::Entry& e) {
  return e.activity_sub_type() == WinStreakTimeBuffActivityModel::kSubType;
}

// The models give boosts as plain ints while the level windows take the enum. Order and duplicates
// are kept, and an id is cast without a range check.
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
    // While the timed edition is closed the whole step is skipped, including the two selection
    // calls below.
    if (!Timed()->IsActivityOpened()) return;
    Timed()->ChcekBoostBuff();
    // A boost the player brings, or is given, replaces the buff of that boost.
    BoostBuffModel::Instance()->CheckSelectBoost(p.BoostIds);
    BoostBuffModel::Instance()->CheckSelectBoost(p.FreeBoostIds);
  }
  // A retry in place banks again what the level holds (0 after its failed
  // window), so that its win counts as one.
  void SaveCurrentWinCount(int /*levelId*/, bool /*retry*/) override {
    // The first of the three calls each model gets per level: this one keeps the count on entry,
    // RecoveryWinCount banks it plus one on a win, and ResetSaveWinCount forgets it. The win
    // streak and the mystery box test for themselves whether they are open.
    Plain()->SaveCurrentWinCount();
    Timed()->SaveCurrentWinCount();
    Box()->SaveCurrentWinCount();
  }
  void RecoveryWinCount(int levelId) override {
    Plain()->RecoveryWinCount();
    // Only the timed edition is told which level was won; the other two count wins alone.
    Timed()->RecoveryWinCount(levelId);
    Box()->RecoveryWinCount();
  }
  void ResetSaveWinCount() override {
    // For the win streak and the mystery box this clears just the memory. Since entry has already
    // saved 0, their count reads 0 from here on.
    Plain()->ResetSaveWinCount();
    Timed()->ResetSaveWinCount();
    Box()->ResetSaveWinCount();
  }
  // Only the win streak's and the mystery box's types are known here. The timed edition is not
  // asked, and another type answers false.
  bool IsStreakEventOpen(int eventType) override {
    if (eventType == static_cast<int>(WinStreakActivityModel::kType)) return Plain()->IsActivityOpened();
    if (eventType == static_cast<int>(MysteryBoxActivityModel::kType)) return Box()->IsActivityOpened();
    return false;
  }
  bool StreakEventGivesBoost(int eventType, int boostType) override {
    // No open check is made here, so the answer rests on the model's IsHaveBuff.
    if (eventType == static_cast<int>(WinStreakActivityModel::kType)) return Plain()->IsHaveBuff(boostType);
    if (eventType == static_cast<int>(MysteryBoxActivityModel::kType)) return Box()->IsHaveBuff(boostType);
    return false;
  }
};

// The failed window's way to the same resets the level listener makes. For the win streak and the
// mystery box, running both does no harm, as each call only sets the kept count to 0.
class StreakLevelFailed final : public ILevelFailedEvents {
 public:
  void ResetSaveWinCounts() override {
    Plain()->ResetSaveWinCount();
    Timed()->ResetSaveWinCount();
    Box()->ResetSaveWinCount();
  }
};

// Answers the level windows' questions about boosts, casting between the enum and the models' int
// ids, and gives them the streak widgets as a list of steps to run.
class StreakLevelUi final : public ILevelUiEvents {
 public:
  bool WinStreakHasBuff(BoostTypeEnum type) override { return Plain()->IsHaveBuff(static_cast<int>(type)); }
  bool MysteryBoxHasBuff(BoostTypeEnum type) override { return Box()->IsHaveBuff(static_cast<int>(type)); }
  std::vector<BoostTypeEnum> WinStreakActivedBuffs() override { return AsBoosts(Plain()->GetActivedBuffs()); }
  std::vector<BoostTypeEnum> MysteryBoxActivedBuffs() override { return AsBoosts(Box()->GetActivedBuffs()); }
  // The win streak's and the timed edition's widgets and the mystery box's,
  // which on the completed window ends its sequence once its box has opened
  // (on the retry window at once). Both level windows
  // open the streak and box widgets as after a completed level; the timed
  // edition has a widget of its own on the retry window.
  void AddLevelWindowPendants(const LevelWindowPendantCall& call, std::vector<LevelWindowPendantStep>& steps) override {
    // The steps run after this method has returned, so what they need is taken out of `call` and
    // captured by value. The group is still a bare pointer and has to be alive when a step runs.
    engine::GameObject* group = call.activityGroup;
    const int levelId = call.levelId;
    const bool completedWindow = call.onCompletedWindow;
    constexpr bool kLevelComplete = true;  // the widgets' flag, alike on both windows
    // Whether an event is open is settled while the list is built. A step does not ask again, so
    // an event that closes in between still gets its widget.
    if (Plain()->IsActivityOpened())
      steps.push_back({LevelWindowPendant::WinStreak, [=](int order, std::function<void()> done) {
                         const bool made = StreakStartUiScheduleController::Open(StreakKind::WinStreak, group, levelId,
                                                                                 kLevelComplete, order) != nullptr;
                         // The widget has nothing to wait for, so the sequence goes on as soon as
                         // it stands. If none was made, `done` is left uncalled and the false
                         // result tells the caller so.
                         if (made && done) done();
                         return made;
                       }});
    if (Timed()->IsActivityOpened())
      steps.push_back({LevelWindowPendant::TimedWinStreak, [=](int order, std::function<void()> done) {
                         // Two unrelated widgets share this step: the floating object on the
                         // completed window, and on the retry window one that is also told the
                         // level.
                         engine::GameObject* pendant =
                             completedWindow
                                 ? WinStreakTimeBuffFloatingObjectController::Open(group, order)
                                 : WinStreakTimeBuffLevelRertyUIController::Open(group, levelId, kLevelComplete, order);
                         const bool made = pendant != nullptr;
                         if (made && done) done();
                         return made;
                       }});
    if (Box()->IsActivityOpened())
      steps.push_back({LevelWindowPendant::MysteryBox, [=](int order, std::function<void()> done) {
                         // The retry window hands the widget no next step: its
                         // next pendant follows a frame later.
                         if (!completedWindow) {
                           // On the retry window this step works like the win streak's: `done` is
                           // run here, and only if the widget was made.
                           const bool made = StreakStartUiScheduleController::Open(StreakKind::MysteryBox, group, levelId,
                                                                                   kLevelComplete, order) != nullptr;
                           if (made && done) done();
                           return made;
                         }
                         // Both the widget and the fallback below hold this callback. Wrapping it
                         // keeps the sequence from being advanced twice if the widget has already
                         // run it when Open returns null.
                         auto once = engine::RunOnce(std::move(done));
                         // The widget runs it once its box has opened (at once when none opens).
                         if (!StreakStartUiScheduleController::Open(StreakKind::MysteryBox, group, levelId, kLevelComplete,
                                                                    order, once) &&
                             once)
                           once();
                         // True even when no widget was made, because the fallback has then
                         // already carried the sequence on. In the other steps false goes together
                         // with a `done` that was not run.
                         return true;
                       }});
  }
};

class StreakHud final : public IHudEventWidgets {
 public:
  bool IsStreakOpened(Streak streak) override {
    // Only WinStreak is tested, here and in the methods below that take a Streak, so any other
    // value is served by the mystery box.
    return streak == Streak::WinStreak ? Plain()->IsActivityOpened() : Box()->IsActivityOpened();
  }
  std::string StreakActivityId(Streak streak) override {
    return streak == Streak::WinStreak ? Plain()->ActivityId : Box()->ActivityId;
  }
  std::string StreakResFolder(Streak streak) override {
    return streak == Streak::WinStreak ? Plain()->GetResFolder() : Box()->GetResFolder();
  }
  bool TimeBuffHasBuff() override { return Timed()->IsHaveBuff(); }
  int TimeBuffWinCount() override {
    // The shared count getter makes no open check of its own, so a closed event is turned into 0
    // here. While a level runs, that getter gives the count kept in memory.
    return Timed()->IsActivityOpened() ? static_cast<int>(Timed()->GetWinLevelContinuousAmount()) : 0;
  }
  engine::GameObject* CreateStreakWidget(Streak streak, BoostTypeEnum type, LevelCollection* level,
                                         engine::GameObject* parent, engine::GameObject* icon) override {
    return StreakGameUIController::Create(streak == Streak::WinStreak ? StreakKind::WinStreak : StreakKind::MysteryBox,
                                          type, level, parent, icon);
  }
  engine::GameObject* CreateTimeBuffWidget(engine::GameObject* parent, const std::vector<engine::GameObject*>&,
                                           const std::map<BoostTypeEnum, engine::GameObject*>&) override {
    // Null tells the caller there is no buff to show. The icon list and the map are part of the
    // interface but are not used by this widget.
    return Timed()->IsHaveBuff() ? WinStreakTimeBuffGameUIController::Create(parent) : nullptr;
  }
  // Opens the exit warning that belongs to the kind asked for and gives it both callbacks. The
  // result says whether a window was opened; neither callback is run here, so after false the
  // caller has to decide how to go on.
  bool OpenWarning(Warning warning, std::function<void()> stay, std::function<void()> leave, LevelCollection* level,
                   const std::string&) override {
    switch (warning) {
      case Warning::WinStreakDisabled:
      case Warning::WinStreakEnabled:
        // The two win streak kinds share one window, and the flag tells it which of the two states
        // to show. The mystery box pair below works alike.
        return StreakWarningController::Open(StreakKind::WinStreak, warning == Warning::WinStreakEnabled,
                                             std::move(stay), std::move(leave), level) != nullptr;
      case Warning::MysteryBoxDisabled:
      case Warning::MysteryBoxEnabled:
        return StreakWarningController::Open(StreakKind::MysteryBox, warning == Warning::MysteryBoxEnabled,
                                             std::move(stay), std::move(leave), level) != nullptr;
      case Warning::WinStreakTimeBuff:
        return WinStreakTimeBuffConfirmExitUIController::Open(std::move(stay), std::move(leave)) != nullptr;
      default:
        // Leaves kinds that are not a streak's unanswered, with both callbacks untouched.
        return false;
    }
  }
};

// The hats of the level start panel.
class StreakLevelStart final : public ILevelStartServices {
 public:
  void CreateLevelHats(engine::Transform* anchor) override {
    // Both hats are asked for without an open check at this point. The timed edition has none.
    StreakLevelHatController::Create(StreakKind::WinStreak, anchor);
    StreakLevelHatController::Create(StreakKind::MysteryBox, anchor);
  }
};

// A function-local static is built on first use and keeps one address for the whole run. Removing
// works by that address, so install and uninstall must both go through this accessor; the same
// holds for the four below.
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
StreakLevelStart& LevelStart() {
  static StreakLevelStart start;
  return start;
}

// Keys of the event button list, used by index in InstallStreakEvents(): 0 the win streak, 1 the
// timed edition, 2 the mystery box. Reordering them would put buttons into the wrong slots. The
// small first letter of the second is part of its key.
constexpr const char* kSlots[] = {"WinStreakButtonController", "winStreakTimeBuffButtonController",
                                  "MysteryBoxButtonController"};

}  // namespace

// A registration added here needs its counterpart in UninstallStreakEvents(), since the two lists
// are kept in step by hand.
void InstallStreakEvents() {
  WinStreakActivityModel::RegisterReceiver(WinStreakActivityModel::kType, {},
                                           [](const ActivityReceiver::Entry& e) { return !IsTimedEntry(e); });
  WinStreakTimeBuffActivityModel::RegisterReceiver(WinStreakTimeBuffActivityModel::kType, {}, &IsTimedEntry);
  // No filter is given, so the sub type plays no part in whether the mystery box gets an entry;
  // its model still refuses one that does not fit a folder name.
  MysteryBoxActivityModel::RegisterReceiver(MysteryBoxActivityModel::kType);
  LevelStreakListeners::Add(&Listener());
  ILevelFailedEvents::Add(&Failed());
  LevelUiServices::AddEvents(&LevelUi());
  HudEventWidgets::Add(&Hud());
  // The empty callback means that nothing follows when the notice is closed. While the event is
  // open, the check answers true on its first call in a run and false afterwards. The timed
  // edition has no such check, as the notice belongs to the length model.
  LobbyFeatureChecks::Register("CheckWinStreak", [] { return Plain()->CheckActivityNoticePop({}); });
  LobbyFeatureChecks::Register("CheckMysteryBox", [] { return Box()->CheckActivityNoticePop({}); });
  LevelStartServices::Add(&LevelStart());
  StreakWindows::RegisterAnimationEvents();

  // These return the concrete button types on purpose: the lobby list needs them as
  // IMainUIScrollListButton and the event list as Component, and each registration converts from
  // the concrete type. They are captured by value below because the registrations outlive this
  // function.
  auto plain = [](engine::Transform* parent) { return StreakButtonController::Create(StreakKind::WinStreak, parent); };
  auto box = [](engine::Transform* parent) { return StreakButtonController::Create(StreakKind::MysteryBox, parent); };
  auto timed = [](engine::Transform* parent) { return WinStreakTimeBuffButtonController::Create(parent); };
  MainUICommonButtonListController::RegisterCreator(
      ButtonType::WinStreak, [plain](engine::Transform* p) { return static_cast<IMainUIScrollListButton*>(plain(p)); });
  MainUICommonButtonListController::RegisterCreator(
      ButtonType::MysteryBox, [box](engine::Transform* p) { return static_cast<IMainUIScrollListButton*>(box(p)); });
  MainUICommonButtonListController::RegisterCreator(ButtonType::WinStreakTimeBuff, [timed](engine::Transform* p) {
    return static_cast<IMainUIScrollListButton*>(timed(p));
  });
  // The event button list's slots take the lobby event list's buttons: one button per event.
  ActivityButtonListController::RegisterButton(
      kSlots[0], ActivityButtonListController::ListedButton(
                     ButtonType::WinStreak, [plain](engine::Transform* list) -> engine::Component* { return plain(list); }));
  // The explicit return type makes the lambda convert to Component; a deduced one would be the
  // concrete button's pointer.
  ActivityButtonListController::RegisterButton(
      kSlots[1], ActivityButtonListController::ListedButton(ButtonType::WinStreakTimeBuff,
                                                            [timed](engine::Transform* list) -> engine::Component* {
                                                              return timed(list);
                                                            }));
  ActivityButtonListController::RegisterButton(
      kSlots[2], ActivityButtonListController::ListedButton(
                     ButtonType::MysteryBox, [box](engine::Transform* list) -> engine::Component* { return box(list); }));
}

void UninstallStreakEvents() {
  // A receiver is removed by event type together with its model's full type name. The name keeps
  // the win streak's and the timed edition's receivers apart even where the event type does not.
  ActivityModel::UnregisterReceiver(WinStreakActivityModel::kType, engine::FullTypeName<WinStreakActivityModel>());
  ActivityModel::UnregisterReceiver(WinStreakTimeBuffActivityModel::kType,
                                    engine::FullTypeName<WinStreakTimeBuffActivityModel>());
  ActivityModel::UnregisterReceiver(MysteryBoxActivityModel::kType, engine::FullTypeName<MysteryBoxActivityModel>());
  LevelStreakListeners::Remove(&Listener());
  ILevelFailedEvents::Remove(&Failed());
  LevelUiServices::RemoveEvents(&LevelUi());
  HudEventWidgets::Remove(&Hud());
  for (const char* name : {"CheckWinStreak", "CheckMysteryBox"}) LobbyFeatureChecks::Unregister(name);
  LevelStartServices::Remove(&LevelStart());
  // Creators are taken back by registering an empty one over them, so the button type then has
  // nothing to call.
  for (ButtonType type : {ButtonType::WinStreak, ButtonType::MysteryBox, ButtonType::WinStreakTimeBuff})
    MainUICommonButtonListController::RegisterCreator(type, {});
  for (const char* slot : kSlots) ActivityButtonListController::UnregisterButton(slot);
}

}  // namespace Corvane
