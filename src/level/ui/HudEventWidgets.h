#pragma once
// What the level HUD asks of the live events that put widgets on it or warn
// before a level is given up: the streak events (win streak, its timed-buff
// edition, mystery box), the combo-master event, the collection-rank smiles,
// the flip-card token counter, the top pendant's event widgets, an event's top
// widget and the Halloween candy event. The events themselves are built
// elsewhere and each adds its provider; HudEventWidgets::Get() asks them in
// the order they were added: a flag holds when any provider says so, the
// first widget, id, folder or ratio given is the answer, the first warning
// that opens takes over, and notices reach every provider. A provider
// implements only its event's members (the others decline). With no
// provider, or none answering, the default answers as a game with no running
// event (no widget, no warning) and logs one warning the first time it is
// asked. Main thread only.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/scenes/EActivityType.h"
#include "economy/LevelEnums.h"
#include "engine/ProviderList.h"
#include "level/core/ComboManager.h"

namespace engine {
class GameObject;
}

namespace Corvane {

class Customer;
class LevelCollection;

// A component of an event widget the HUD placed (top pendant, flip-card
// counter, top widget); the HUD finds it on the widget's object.
class IHudActivityWidget {
 public:
  virtual ~IHudActivityWidget() = default;
  // A customer's order ended: the widget flies its token.
  virtual void FlyCandy(LevelCollection* /*level*/, Customer* /*customer*/) {}
  // Per-frame work of an event's top widget.
  virtual void Tick(float /*deltaTime*/) {}
  // The express-compete widget of the top pendant.
  virtual bool IsExpressCompete() const { return false; }
};

class IHudEventWidgets {
 public:
  using EActivityType = CorvaneKit::Storage::EActivityType;
  enum class Streak : int { WinStreak = 0, MysteryBox = 1 };
  enum class Warning : int {
    WinStreakDisabled,   // "/WinStreakDisabledWarning"
    WinStreakEnabled,    // "/WinStreakEnabledWarning"
    WinStreakTimeBuff,   // "WinStreakTimeBuff/WinStreakConfirmExit"
    MysteryBoxDisabled,  // "/MysteryBoxDisabledWarning"
    MysteryBoxEnabled,   // "/MysteryBoxEnabledWarning"
    ComboMaster,         // ComboMasterDiscontinueWarning
    HalloweenCandy,      // "HalloweenCandy/HalloweenCandyDiscontinueWarning"
  };

  virtual ~IHudEventWidgets() = default;

  // ---- the streak events ----
  virtual bool IsStreakOpened(Streak /*streak*/) { return engine::DeclineAnswer(false); }
  // The event's activity id (analytics) and its layout folder ("WinStreak…").
  virtual std::string StreakActivityId(Streak /*streak*/) { return engine::DeclineAnswer(std::string()); }
  virtual std::string StreakResFolder(Streak /*streak*/) { return engine::DeclineAnswer(std::string()); }
  // The timed win streak holds a buff; its count of levels won in a row (0 when closed).
  virtual bool TimeBuffHasBuff() { return engine::DeclineAnswer(false); }
  virtual int TimeBuffWinCount() { return engine::DeclineAnswer(0); }
  // The level-start widget of a streak event granting `type` (E_SmallFood:
  // the cake widget), made under `parent`, showing the boost going to `icon`;
  // null when the event makes none.
  virtual engine::GameObject* CreateStreakWidget(Streak /*streak*/, BoostTypeEnum /*type*/, LevelCollection* /*level*/,
                                                 engine::GameObject* /*parent*/, engine::GameObject* /*icon*/) {
    return engine::DeclineAnswer<engine::GameObject*>(nullptr);
  }
  // The timed win streak's widget, given the buff positions and icons.
  virtual engine::GameObject* CreateTimeBuffWidget(engine::GameObject* /*parent*/,
                                                   const std::vector<engine::GameObject*>& /*positions*/,
                                                   const std::map<BoostTypeEnum, engine::GameObject*>& /*icons*/) {
    return engine::DeclineAnswer<engine::GameObject*>(nullptr);
  }

  // ---- the combo-master event ----
  // Open, the level one of its levels, and not all its chests opened.
  virtual bool ComboMasterApplies(int /*levelId*/) { return engine::DeclineAnswer(false); }
  // The level's combo target met by the level's best combo.
  virtual bool ComboMasterTargetMet(int /*levelId*/, int /*maxCombo*/) { return engine::DeclineAnswer(false); }
  virtual void ComboMasterOnEnterLevel(bool /*applies*/) { engine::DeclineAnswer(); }
  // The before-game display under `parent`; `done` runs once its animation ended.
  virtual engine::GameObject* CreateComboMasterDisplay(engine::GameObject* /*parent*/, int /*levelId*/,
                                                       std::function<void()> /*done*/) {
    return engine::DeclineAnswer<engine::GameObject*>(nullptr);
  }
  // The in-level sign under `parent`; `onAddCombo` is set to its combo handler.
  virtual engine::GameObject* CreateComboMasterSign(engine::GameObject* /*parent*/, int /*levelId*/,
                                                    ComboManager::OnAddCombo* /*onAddCombo*/) {
    return engine::DeclineAnswer<engine::GameObject*>(nullptr);
  }

  // ---- counters on the HUD ----
  // The collection-rank event of the level collects smiles: the smile ratio
  // from which a customer's smile flies; none when no such event applies.
  virtual std::optional<float> CollectionSmileRatio(LevelCollection* /*level*/) {
    return engine::DeclineAnswer(std::optional<float>{});
  }
  // The flip-card token counter under `parent`; null when that event does not apply.
  virtual engine::GameObject* CreateThanksgivingCounter(LevelCollection* /*level*/, engine::GameObject* /*parent*/) {
    return engine::DeclineAnswer<engine::GameObject*>(nullptr);
  }
  // The flip-card token badge under `parent`, its canvas drawn at `sortingOrder`;
  // null when the level does not collect that event's tokens.
  virtual engine::GameObject* CreateThanksgivingBadge(LevelCollection* /*level*/, engine::GameObject* /*parent*/,
                                                      int /*sortingOrder*/) {
    return engine::DeclineAnswer<engine::GameObject*>(nullptr);
  }
  // A top-pendant widget of an event type (it checks the level's flag); null when none.
  virtual engine::GameObject* CreateGameUI(LevelCollection* /*level*/, engine::GameObject* /*parent*/,
                                           EActivityType /*type*/) {
    return engine::DeclineAnswer<engine::GameObject*>(nullptr);
  }
  // An event's top widget, ticked by the HUD; null when none applies.
  virtual engine::GameObject* CreateGameUITop(LevelCollection* /*level*/, engine::GameObject* /*parent*/) {
    return engine::DeclineAnswer<engine::GameObject*>(nullptr);
  }
  // Per-level data of the events read at the level start (the Halloween 2021 score).
  virtual void InitActivityData(LevelCollection* /*level*/) { engine::DeclineAnswer(); }

  // ---- warnings before a quit or a fail ----
  virtual bool IsHalloweenCandyOpened() { return engine::DeclineAnswer(false); }
  // Opens the warning window; it then owns `stay` and `leave`. False when it cannot open.
  virtual bool OpenWarning(Warning /*warning*/, std::function<void()> /*stay*/, std::function<void()> /*leave*/,
                           LevelCollection* /*level*/, const std::string& /*failOrQuit*/) {
    return engine::DeclineAnswer(false);
  }
};

struct HudEventWidgets {
  // The providers' combined answers.
  static IHudEventWidgets& Get();
  // Not owned. Adding one already added keeps it once.
  static void Add(IHudEventWidgets* widgets);
  static void Remove(IHudEventWidgets* widgets);
  // Drops every provider (tests).
  static void Clear();
};

}  // namespace Corvane
