#pragma once
// The warning before a seasonal level that collected the event's currency is
// failed or quit: the count at stake, continue (back to the window that asked)
// and exit (on with the leave). Both close after the root's close tween, once.
// SeasonalLevelWarningBase holds those steps for every hub's warning; its
// edition gives the root the tweens move and reports the choice.
// SeasonalLevelWarningWindow is the edition of the Easter 2020 and Halloween
// 2020 layout, which supplies when it opens, the count and texts it shows and
// the analytics of the two choices.
#include <functional>
#include <string>
#include <utility>

#include "economy/LevelUiSeams.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/UIManager.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class LevelCollection;

class SeasonalLevelWarningBase : public UIWindow {
 public:
  SeasonalLevelWarningBase() = default;
  // Opening plays the root's open tween (unless the edition opens without one).
  void OnOpenWindow(const Args& args) override;

 protected:
  // A copy of the window part only: the actions and the level stay unset.
  explicit SeasonalLevelWarningBase(const UIWindow& window) : UIWindow(window) {}
  // The edition's Open once its own checks pass: opens `Self` at `layout`
  // and hands it the two actions, the level and the reason. False when the
  // window did not open.
  template <class Self>
  static bool OpenWarning(const std::string& layout, UIWindowType type, std::function<void()> actionOpenLastWindow,
                          std::function<void()> closeWarningCallback, LevelCollection* lc,
                          const std::string& failOrQuit) {
    auto* window = UIManager::Instance()->OpenWindow<Self>(layout, type);
    if (!window) return false;
    window->Init(std::move(actionOpenLastWindow), std::move(closeWarningCallback), lc, failOrQuit);
    return true;
  }
  // The usual report of the choice: the edition's funnel `BI` logs QuitYes
  // (exit) or QuitNo (continue).
  template <class BI>
  static void ReportQuitChoice(bool quit, int activityLevelId, const std::string& failOrQuit) {
    if (quit) BI::QuitYes(activityLevelId, failOrQuit);
    else BI::QuitNo(activityLevelId, failOrQuit);
  }
  // Keeps the two actions, the level and the reason.
  void Keep(std::function<void()> actionOpenLastWindow, std::function<void()> closeWarningCallback,
            LevelCollection* lc, const std::string& failOrQuit);
  // Reports the choice, then closes once after the root's close tween and
  // goes on with the leave (`quit`) or back to the window that asked.
  void Choose(bool quit);
  // The node the tweens move; null closes at once.
  virtual engine::Transform* WarningRoot() = 0;
  virtual bool TweensOpen() const { return true; }
  // The analytics of the choice: `quit` for exit, else continue.
  virtual void ReportChoice(bool /*quit*/, int /*activityLevelId*/, const std::string& /*failOrQuit*/) {}
  std::function<void()> ActionOpenLastWindow;
  std::function<void()> ActionCloseWarningCallback;
  LevelCollection* level_ = nullptr;  // not owned
  std::string FailOrQuit;

 private:
  bool closing_ = false;
};

class SeasonalLevelWarningWindow : public SeasonalLevelWarningBase {
 public:
  class View : public CodeGenView {
   public:
    engine::Ref<engine::Transform> ROOT;
    engine::Ref<engine::Text> TargetQuantityText, GetRewardDescriptionText;
    engine::Ref<engine::Button> ExitButton, WarningButton;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  const View& view() const { return _view; }
  // Keeps the two actions, the level and the reason, then shows the stake.
  void Init(std::function<void()> actionOpenLastWindow, std::function<void()> closeWarningCallback,
            LevelCollection* lc, const std::string& failOrQuit);
  void PrivateAwake() override;
  void OnCloseClick() { Choose(true); }
  void OnContinueClick() { Choose(false); }

 protected:
  // The count (and texts) of what leaving would lose, for `lc`.
  virtual void ShowStake(LevelCollection* lc) = 0;
  void ReportChoice(bool quit, int activityLevelId, const std::string& failOrQuit) override = 0;
  engine::Transform* WarningRoot() override { return _view.ROOT.Get(); }
  View _view;
};

// An edition's leave warning on the level HUD's chain: at `kRank` among the
// events' warnings, a quit or a fail asks `Warning::Open`. One per edition
// (Instance), added on install and removed on uninstall.
template <class Warning, int kRank>
class SeasonalLevelUi final : public ILevelUiEvents {
 public:
  static SeasonalLevelUi& Instance() {
    static SeasonalLevelUi ui;
    return ui;
  }
  int WarningRank() const override { return kRank; }
  bool TryEventWarning(LevelCollection* level, std::function<void()> actionOpenLastWindow,
                       std::function<void()> closeWarningCallback, const std::string& failOrQuit) override {
    return Warning::Open(std::move(actionOpenLastWindow), std::move(closeWarningCallback), level, failOrQuit);
  }
};

}  // namespace Corvane
