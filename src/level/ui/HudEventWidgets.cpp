/*
 * Answers the HUD's questions about live events by putting one combining object in front of a list
 * of registered providers. HudEventWidgets::Get() hands out that object; each call on it searches
 * or notifies the list and falls back to a member object that reports that no event runs. Two
 * private helpers, Flag and Widget, carry the yes/no and the widget questions, while ids, folders,
 * counts and ratios spell out their own test of what counts as an answer. The list is shared,
 * function-local state that Add, Remove and Clear change, so a provider has to be added before the
 * HUD asks for its event to appear.
 */
#include "level/ui/HudEventWidgets.h"

#include <utility>

#include "engine/ProviderList.h"
#include "engine/Seam.h"

namespace Corvane {

namespace {

// A game with no running event: no widget, no warning.
class NoHudEventWidgets final : public IHudEventWidgets {
 public:
  // The comma operator runs the warning, discards its void result and returns the value on the
  // right; the other members that return a value use the same form.
  bool IsStreakOpened(Streak) override { return Warn("no streak event runs"), false; }
  std::string StreakActivityId(Streak) override { return Warn("no streak event runs"), std::string(); }
  std::string StreakResFolder(Streak) override { return Warn("no streak event runs"), std::string(); }
  bool TimeBuffHasBuff() override { return Warn("no timed win streak runs"), false; }
  int TimeBuffWinCount() override { return Warn("no timed win streak runs"), 0; }
  engine::GameObject* CreateStreakWidget(Streak, BoostTypeEnum, LevelCollection*, engine::GameObject*,
                                         engine::GameObject*) override {
    return Warn("no streak widget is shown"), nullptr;
  }
  engine::GameObject* CreateTimeBuffWidget(engine::GameObject*, const std::vector<engine::GameObject*>&,
                                           const std::map<BoostTypeEnum, engine::GameObject*>&) override {
    return Warn("no streak widget is shown"), nullptr;
  }
  bool ComboMasterApplies(int) override { return Warn("no combo-master event runs"), false; }
  bool ComboMasterTargetMet(int, int) override { return Warn("no combo-master event runs"), false; }
  void ComboMasterOnEnterLevel(bool) override { Warn("no combo-master event runs"); }
  // The callback is dropped without being run, so a caller that waits for it has to go by the null
  // result.
  engine::GameObject* CreateComboMasterDisplay(engine::GameObject*, int, std::function<void()>) override {
    return Warn("no combo-master display is shown"), nullptr;
  }
  // The handler behind the pointer is left as the caller set it.
  engine::GameObject* CreateComboMasterSign(engine::GameObject*, int, ComboManager::OnAddCombo*) override {
    return Warn("no combo-master sign is shown"), nullptr;
  }
  // An empty optional, not 0, says that no smiles are collected, because 0 would be a usable
  // ratio.
  std::optional<float> CollectionSmileRatio(LevelCollection*) override {
    return Warn("no collection-rank event runs"), std::nullopt;
  }
  engine::GameObject* CreateThanksgivingCounter(LevelCollection*, engine::GameObject*) override {
    return Warn("no event counter is shown"), nullptr;
  }
  engine::GameObject* CreateThanksgivingBadge(LevelCollection*, engine::GameObject*, int) override {
    return Warn("no event badge is shown"), nullptr;
  }
  engine::GameObject* CreateGameUI(LevelCollection*, engine::GameObject*, EActivityType) override {
    return Warn("no event widget is shown"), nullptr;
  }
  engine::GameObject* CreateGameUITop(LevelCollection*, engine::GameObject*) override {
    return Warn("no event widget is shown"), nullptr;
  }
  void InitActivityData(LevelCollection*) override { Warn("no event data is read"); }
  bool IsHalloweenCandyOpened() override { return Warn("no candy event runs"), false; }
  // Neither callback is run or kept; the false result is what tells the caller that the choice
  // between staying and leaving is still its own to handle.
  bool OpenWarning(Warning, std::function<void()>, std::function<void()>, LevelCollection*,
                   const std::string&) override {
    return Warn("no event warning opens"), false;
  }

 private:
  // Every member reports under the same seam name; just the effect text tells them apart.
  static void Warn(const char* effect) { engine::WarnSeamUnfilled("HudEventWidgets", effect); }
};

// The list is built on the first call, so code that registers a provider during static
// initialization in another source file still finds it constructed.
engine::ProviderList<IHudEventWidgets>& Providers() {
  static engine::ProviderList<IHudEventWidgets> providers;
  return providers;
}

// The providers' answers combined; the default answers what none answered.
class CombinedHudEventWidgets final : public IHudEventWidgets {
 public:
  // A false from one provider does not end the search: with answers false, true, the result is
  // true.
  bool IsStreakOpened(Streak streak) override {
    return Flag([&](IHudEventWidgets& p) { return p.IsStreakOpened(streak); },
                [&] { return none_.IsStreakOpened(streak); });
  }
  std::string StreakActivityId(Streak streak) override {
    // An empty id counts as no answer, so with providers giving "" and then "a", the result is
    // "a".
    return engine::OrDefault(Providers().First([&](IHudEventWidgets& p) { return p.StreakActivityId(streak); },
                                               [](const std::string& id) { return !id.empty(); }),
                             [&] { return none_.StreakActivityId(streak); });
  }
  std::string StreakResFolder(Streak streak) override {
    // This search is separate from the one for the activity id, so the two strings come from one
    // event only if the same provider is the first to give a non-empty value for both.
    return engine::OrDefault(Providers().First([&](IHudEventWidgets& p) { return p.StreakResFolder(streak); },
                                               [](const std::string& folder) { return !folder.empty(); }),
                             [&] { return none_.StreakResFolder(streak); });
  }
  bool TimeBuffHasBuff() override {
    return Flag([](IHudEventWidgets& p) { return p.TimeBuffHasBuff(); }, [&] { return none_.TimeBuffHasBuff(); });
  }
  // One event keeps the count; the first one that counts wins.
  int TimeBuffWinCount() override {
    // Zero means not counting, and counts are not added up: answers of 0, 5 and 3 give 5. If all
    // are zero, the caller gets 0 from the default as well.
    return engine::OrDefault(Providers().First([](IHudEventWidgets& p) { return p.TimeBuffWinCount(); },
                                               [](int count) { return count != 0; }),
                             [&] { return none_.TimeBuffWinCount(); });
  }
  engine::GameObject* CreateStreakWidget(Streak streak, BoostTypeEnum type, LevelCollection* level,
                                         engine::GameObject* parent, engine::GameObject* icon) override {
    // The same parent and icon go to each provider asked, so one that returns null should leave no
    // objects behind under them.
    return Widget([&](IHudEventWidgets& p) { return p.CreateStreakWidget(streak, type, level, parent, icon); },
                  [&] { return none_.CreateStreakWidget(streak, type, level, parent, icon); });
  }
  engine::GameObject* CreateTimeBuffWidget(engine::GameObject* parent, const std::vector<engine::GameObject*>& positions,
                                           const std::map<BoostTypeEnum, engine::GameObject*>& icons) override {
    return Widget([&](IHudEventWidgets& p) { return p.CreateTimeBuffWidget(parent, positions, icons); },
                  [&] { return none_.CreateTimeBuffWidget(parent, positions, icons); });
  }
  bool ComboMasterApplies(int levelId) override {
    return Flag([&](IHudEventWidgets& p) { return p.ComboMasterApplies(levelId); },
                [&] { return none_.ComboMasterApplies(levelId); });
  }
  bool ComboMasterTargetMet(int levelId, int maxCombo) override {
    return Flag([&](IHudEventWidgets& p) { return p.ComboMasterTargetMet(levelId, maxCombo); },
                [&] { return none_.ComboMasterTargetMet(levelId, maxCombo); });
  }
  void ComboMasterOnEnterLevel(bool applies) override {
    // Nothing is returned to the caller here; the result of All just decides whether the default
    // has to be told instead.
    if (!Providers().All([&](IHudEventWidgets& p) { p.ComboMasterOnEnterLevel(applies); }))
      none_.ComboMasterOnEnterLevel(applies);
  }
  engine::GameObject* CreateComboMasterDisplay(engine::GameObject* parent, int levelId,
                                               std::function<void()> done) override {
    // Wrapped once, before anyone is asked, so that the providers and the default share one
    // run-once callback instead of each getting a wrapper of its own.
    done = engine::RunOnce(std::move(done));
    // The callback is passed on as a copy and not moved, since the next provider may need it after
    // this one declines.
    return Widget([&](IHudEventWidgets& p) { return p.CreateComboMasterDisplay(parent, levelId, done); },
                  [&] { return none_.CreateComboMasterDisplay(parent, levelId, done); });
  }
  engine::GameObject* CreateComboMasterSign(engine::GameObject* parent, int levelId,
                                            ComboManager::OnAddCombo* onAddCombo) override {
    // Every provider asked gets the same handler pointer. One that returns null must not write to
    // it, or its handler would stay set beside a later provider's sign.
    return Widget([&](IHudEventWidgets& p) { return p.CreateComboMasterSign(parent, levelId, onAddCombo); },
                  [&] { return none_.CreateComboMasterSign(parent, levelId, onAddCombo); });
  }
  std::optional<float> CollectionSmileRatio(LevelCollection* level) override {
    return engine::OrDefault(
        Providers().First([&](IHudEventWidgets& p) { return p.CollectionSmileRatio(level); },
                          [](const std::optional<float>& ratio) { return ratio.has_value(); }),
        [&] { return none_.CollectionSmileRatio(level); });
  }
  engine::GameObject* CreateThanksgivingCounter(LevelCollection* level, engine::GameObject* parent) override {
    return Widget([&](IHudEventWidgets& p) { return p.CreateThanksgivingCounter(level, parent); },
                  [&] { return none_.CreateThanksgivingCounter(level, parent); });
  }
  engine::GameObject* CreateThanksgivingBadge(LevelCollection* level, engine::GameObject* parent,
                                              int sortingOrder) override {
    return Widget([&](IHudEventWidgets& p) { return p.CreateThanksgivingBadge(level, parent, sortingOrder); },
                  [&] { return none_.CreateThanksgivingBadge(level, parent, sortingOrder); });
  }
  engine::GameObject* CreateGameUI(LevelCollection* level, engine::GameObject* parent, EActivityType type) override {
    // The event type is not checked here; a provider has to return null for types that are not its
    // own, or it would hide the providers added after it.
    return Widget([&](IHudEventWidgets& p) { return p.CreateGameUI(level, parent, type); },
                  [&] { return none_.CreateGameUI(level, parent, type); });
  }
  engine::GameObject* CreateGameUITop(LevelCollection* level, engine::GameObject* parent) override {
    return Widget([&](IHudEventWidgets& p) { return p.CreateGameUITop(level, parent); },
                  [&] { return none_.CreateGameUITop(level, parent); });
  }
  void InitActivityData(LevelCollection* level) override {
    if (!Providers().All([&](IHudEventWidgets& p) { p.InitActivityData(level); })) none_.InitActivityData(level);
  }
  bool IsHalloweenCandyOpened() override {
    return Flag([](IHudEventWidgets& p) { return p.IsHalloweenCandyOpened(); },
                [&] { return none_.IsHalloweenCandyOpened(); });
  }
  bool OpenWarning(Warning warning, std::function<void()> stay, std::function<void()> leave, LevelCollection* level,
                   const std::string& failOrQuit) override {
    // The two callbacks are wrapped separately, so each has its own guard and running one does not
    // mark the other as run.
    stay = engine::RunOnce(std::move(stay));
    leave = engine::RunOnce(std::move(leave));
    // A provider that returns false has still been handed both callbacks; it must not run them,
    // because a later provider or the caller then takes over the decision.
    return Flag([&](IHudEventWidgets& p) { return p.OpenWarning(warning, stay, leave, level, failOrQuit); },
                [&] { return none_.OpenWarning(warning, stay, leave, level, failOrQuit); });
  }

 private:
  // The first provider answering true wins.
  template <class Ask, class Fallback>
  static bool Flag(Ask&& ask, Fallback&& fallback) {
    // The fallback travels as a callable and not as a value, so the default object, and with it
    // the warning, is not invoked merely by building the arguments.
    return engine::OrDefault(Providers().FirstTrue(std::forward<Ask>(ask)), std::forward<Fallback>(fallback));
  }
  // The first widget made wins; the later providers make none.
  template <class Ask, class Fallback>
  static engine::GameObject* Widget(Ask&& ask, Fallback&& fallback) {
    // Null is the sign for no widget, so a provider that made one must return it, or the search
    // goes on and a second may be made.
    return engine::OrDefault(
        Providers().First(std::forward<Ask>(ask), [](engine::GameObject* widget) { return widget != nullptr; }),
        std::forward<Fallback>(fallback));
  }

  // Held apart from the provider list and called directly, so it never competes with a real
  // provider for an answer.
  NoHudEventWidgets none_;
};

}  // namespace

// The combining object holds no providers itself and reads the shared list on each call, so a
// reference kept from here also sees providers added or removed later.
IHudEventWidgets& HudEventWidgets::Get() {
  static CombinedHudEventWidgets combined;
  return combined;
}

// The list keeps the bare pointer, so a provider has to be removed before it is destroyed.
void HudEventWidgets::Add(IHudEventWidgets* widgets) { Providers().Add(widgets); }
void HudEventWidgets::Remove(IHudEventWidgets* widgets) { Providers().Remove(widgets); }
// References from Get() stay valid after this; their calls find an empty list and end in the
// default.
void HudEventWidgets::Clear() { Providers().Clear(); }

}  // namespace Corvane
