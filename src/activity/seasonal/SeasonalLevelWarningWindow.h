#pragma once
// The warning before a seasonal level that collected the event's currency is
// failed or quit: the count at stake, continue (back to the window that asked)
// and exit (on with the leave). Both close after the root's close tween, once.
// An edition supplies when it opens, the count and texts it shows and the
// analytics of the two choices.
#include <functional>
#include <string>

#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class LevelCollection;

class SeasonalLevelWarningWindow : public UIWindow {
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
  void OnOpenWindow(const Args& args) override;
  void OnCloseClick();
  void OnContinueClick();

 protected:
  // The count (and texts) of what leaving would lose, for `lc`.
  virtual void ShowStake(LevelCollection* lc) = 0;
  // Reports the choice: `quit` for exit, else continue.
  virtual void ReportChoice(bool quit, int activityLevelId, const std::string& failOrQuit) = 0;
  View _view;

 private:
  void CloseThen(std::function<void()> then);
  LevelCollection* level_ = nullptr;
  std::function<void()> openLast_;
  std::function<void()> closeWarning_;
  std::string failOrQuit_;
  bool closing_ = false;
};

}  // namespace Corvane
