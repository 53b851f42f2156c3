#include "activity/seasonal/SeasonalLevelWarningWindow.h"

#include <utility>

#include "activity/easter2020/Easter2020UiCommon.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/core/LevelCollection.h"
#include "ui/effects/CommonUtilsMotion.h"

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

void SeasonalLevelWarningWindow::Init(std::function<void()> actionOpenLastWindow,
                                      std::function<void()> closeWarningCallback, LevelCollection* lc,
                                      const std::string& failOrQuit) {
  openLast_ = std::move(actionOpenLastWindow);
  closeWarning_ = std::move(closeWarningCallback);
  level_ = lc;
  failOrQuit_ = failOrQuit;
  ShowStake(lc);
}

void SeasonalLevelWarningWindow::PrivateAwake() {
  _view.FindChildren(transform(), true);
  easter2020ui::WireButton(_view.ExitButton.Get(), [this] { OnCloseClick(); });
  easter2020ui::WireButton(_view.WarningButton.Get(), [this] { OnContinueClick(); });
}

void SeasonalLevelWarningWindow::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  closing_ = false;
  if (engine::Transform* root = _view.ROOT.Get()) CommonUtils::TweenOpen(root);
}

void SeasonalLevelWarningWindow::CloseThen(std::function<void()> then) {
  if (closing_) return;
  closing_ = true;
  easter2020ui::TweenCloseThen(this, _view.ROOT.Get(), std::move(then));
}

void SeasonalLevelWarningWindow::OnCloseClick() {
  ReportChoice(true, level_ ? level_->ActivityLevelId : 0, failOrQuit_);
  CloseThen(closeWarning_);
}

void SeasonalLevelWarningWindow::OnContinueClick() {
  ReportChoice(false, level_ ? level_->ActivityLevelId : 0, failOrQuit_);
  CloseThen(openLast_);
}

}  // namespace Corvane
