#include "level/ui/HudEventWidgets.h"

#include "engine/Seam.h"

namespace Corvane {

namespace {

// A game with no running event: no widget, no warning.
class NoHudEventWidgets final : public IHudEventWidgets {
 public:
  bool IsStreakOpened(Streak) override { return Warn("no streak event runs"), false; }
  int StreakActivityId(Streak) override { return Warn("no streak event runs"), 0; }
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
  engine::GameObject* CreateComboMasterDisplay(engine::GameObject*, int, std::function<void()>) override {
    return Warn("no combo-master display is shown"), nullptr;
  }
  engine::GameObject* CreateComboMasterSign(engine::GameObject*, int, ComboManager::OnAddCombo*) override {
    return Warn("no combo-master sign is shown"), nullptr;
  }
  std::optional<float> CollectionSmileRatio(LevelCollection*) override {
    return Warn("no collection-rank event runs"), std::nullopt;
  }
  engine::GameObject* CreateThanksgivingCounter(LevelCollection*, engine::GameObject*) override {
    return Warn("no event counter is shown"), nullptr;
  }
  engine::GameObject* CreateGameUI(LevelCollection*, engine::GameObject*, EActivityType) override {
    return Warn("no event widget is shown"), nullptr;
  }
  engine::GameObject* CreateGameUITop(LevelCollection*, engine::GameObject*) override {
    return Warn("no event widget is shown"), nullptr;
  }
  void InitActivityData(LevelCollection*) override { Warn("no event data is read"); }
  bool IsHalloweenCandyOpened() override { return Warn("no candy event runs"), false; }
  bool OpenWarning(Warning, std::function<void()>, std::function<void()>, LevelCollection*,
                   const std::string&) override {
    return Warn("no event warning opens"), false;
  }

 private:
  static void Warn(const char* effect) { engine::WarnSeamUnfilled("HudEventWidgets", effect); }
};

IHudEventWidgets* installed = nullptr;

}  // namespace

IHudEventWidgets& HudEventWidgets::Get() {
  static NoHudEventWidgets none;
  return installed ? *installed : none;
}

void HudEventWidgets::Set(IHudEventWidgets* widgets) { installed = widgets; }

}  // namespace Corvane
