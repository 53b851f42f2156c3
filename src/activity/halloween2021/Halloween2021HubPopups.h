#pragma once
// The Halloween 2021 hub's small pieces and their wiring:
// - the help window: one picture closed by a tap once its appear animation
//   has played;
// - the countdown tag of the level start and retry windows: the time left in
//   the event's state (real time, so it runs while the game is slowed); a tap
//   opens the battle pass window, or nothing on the retry window;
// - InstallHalloween2021HubPopups: fills the seams the main window, the pass
//   model, the event model and the level windows open these pop-ups through,
//   the lobby button (type 217), the lobby queue's notice check and the
//   reward window of a bought bundle. Uninstall clears them (tests).
// Main thread only.
#include <string>

#include "activity/halloween2021/Halloween2021LevelViews.h"
#include "activity/seasonal/SeasonalHubBadge.h"
#include "activity/seasonal/SeasonalLevelRoot.h"
#include "engine/Component.h"
#include "engine/Fwd.h"
#include "engine/Object.h"
#include "ui/BoundView.h"
#include "ui/UIWindow.h"

namespace Corvane {

// The help window's layout: only its root (the picture is the button).
class Halloween2021HelpView
    : public SeasonalTappedWindowRoot<BoundView>,
      public SeasonalLayoutPaths<"Activities/Halloween2021", "Halloween2021Help"> {};

class Halloween2021HelpController : public UIWindow {
 public:
  static constexpr const char* kLayout = Halloween2021HelpView::AssetPath4UIWindow;
  static Halloween2021HelpController* Open(bool isAuto);
  void PrivateAwake() override;
  void OnClick();
  bool CanClose() const { return isCanClose; }
  const Halloween2021HelpView& view() const { return _view; }

 private:
  Halloween2021HelpView _view;
  bool isCanClose = false;
  float m_AnimAppearDuration = 0;
};

// The countdown is SeasonalCountdownBadge's; the tap rule is the event's own.
class Halloween2021FloatingObjectController : public SeasonalCountdownBadge {
 public:
  enum class ClickOpenUI : int { BattlePass = 0, MainUi = 1 };
  static constexpr const char* kLayout = Halloween2021FloatingObjectView::AssetPath;
  // The tag from its layout under `node`; null when either is missing.
  static Halloween2021FloatingObjectController* Create(engine::GameObject* node, ClickOpenUI click);
  void Awake() override;
  void SetData(ClickOpenUI value) { _ClickOpenUI = value; }
  void OnClick();
  const Halloween2021FloatingObjectView& view() const { return _view; }

 protected:
  engine::Text* Countdown() const override;
  std::string BadgeText() const override;

 private:
  Halloween2021FloatingObjectView _view;
  ClickOpenUI _ClickOpenUI = ClickOpenUI::BattlePass;
};

void InstallHalloween2021HubPopups();
void UninstallHalloween2021HubPopups();

}  // namespace Corvane
