/*
 * Runs a leave warning from binding to answer. Waking binds the layout's nodes and wires the two
 * buttons; Init stores the two actions and the level, then lets the edition show the stake. Both
 * buttons end in Choose, which reports the answer and hands one stored action to the close tween.
 * The closing_ flag, cleared at each opening, lets only the first answer start that close.
 */
#include "activity/seasonal/SeasonalLevelWarningWindow.h"

#include <utility>

#include "activity/easter2020/Easter2020UiCommon.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/core/LevelCollection.h"

namespace Corvane {

SeasonalLevelWarningWindow::View::View() {
  Bind("ROOT", ROOT);
  Bind("ROOT/UltraCookerGroup/EnabledState/ComboGroup/IconImage/__TargetQuantityText", TargetQuantityText);
  Bind("ROOT/TextGroup/__GetRewardDescriptionText", GetRewardDescriptionText);
  Bind("ROOT/BottomGroup/ExitButton", ExitButton);
  Bind("ROOT/BottomGroup/WarningButton", WarningButton);
}
bool SeasonalLevelWarningWindow::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void SeasonalLevelWarningBase::Keep(std::function<void()> actionOpenLastWindow,
                                    std::function<void()> closeWarningCallback, LevelCollection* lc,
                                    const std::string& failOrQuit) {
  ActionOpenLastWindow = std::move(actionOpenLastWindow);
  ActionCloseWarningCallback = std::move(closeWarningCallback);
  // The pointer is borrowed and read again in Choose, so the level has to outlive the wait for an
  // answer.
  level_ = lc;
  FailOrQuit = failOrQuit;
}

void SeasonalLevelWarningBase::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  // Without this reset a window opened again after an answer would ignore its buttons.
  closing_ = false;
  if (TweensOpen()) easter2020ui::TweenIn(WarningRoot());
}

void SeasonalLevelWarningBase::Choose(bool quit) {
  // With no level the report carries level id 0.
  ReportChoice(quit, level_ ? level_->ActivityLevelId : 0, FailOrQuit);
  if (closing_) return;
  closing_ = true;
  // The exit button arrives here with quit true and runs ActionCloseWarningCallback; the continue
  // button passes false and runs ActionOpenLastWindow.
  easter2020ui::TweenCloseThen(this, WarningRoot(), quit ? ActionCloseWarningCallback : ActionOpenLastWindow);
}

void SeasonalLevelWarningWindow::Init(std::function<void()> actionOpenLastWindow,
                                      std::function<void()> closeWarningCallback, LevelCollection* lc,
                                      const std::string& failOrQuit) {
  Keep(std::move(actionOpenLastWindow), std::move(closeWarningCallback), lc, failOrQuit);
  ShowStake(lc);
}

void SeasonalLevelWarningWindow::PrivateAwake() {
  // Binding comes first because the wiring below reads the button references it fills.
  _view.FindChildren(transform(), true);
  easter2020ui::WireButton(_view.ExitButton.Get(), [this] { OnCloseClick(); });
  easter2020ui::WireButton(_view.WarningButton.Get(), [this] { OnContinueClick(); });
}

}  // namespace Corvane
