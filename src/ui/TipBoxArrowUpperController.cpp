/*
 * Shows a localized text bubble at a world position and closes it on a press elsewhere. A caller
 * opens the window and then calls Init, which needs the text reference taken at awake; the same
 * bubble rectangle later decides whether a press closes the window.
 */
#include "ui/TipBoxArrowUpperController.h"

#include <string>

#include "config/LocalizationManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiMath.h"
#include "ui/UIManager.h"

// Registered without the namespace, because UIRoot::CreateWindow looks a controller up by the last
// path part plus "Controller".
ENGINE_REGISTER_COMPONENT_AS(Corvane::TipBoxArrowUpperController, TipBoxArrowUpperController);

namespace Corvane {

TipBoxArrowUpperController* TipBoxArrowUpperController::Open() {
  return UIManager::Instance()->OpenWindow<TipBoxArrowUpperController>(TipBoxArrowUpperView::AssetPath4UIWindow,
                                                                       UIWindowType::PopupTip);
}

void TipBoxArrowUpperController::Close() {
  // CloseWindow goes by path alone; the typed lookup first makes sure the cached window is of this
  // class.
  if (UIManager::Instance()->GetUIWindow<TipBoxArrowUpperController>(TipBoxArrowUpperView::AssetPath4UIWindow))
    UIManager::Instance()->CloseWindow(TipBoxArrowUpperView::AssetPath4UIWindow, true);
}

TipBoxArrowUpperController::Lookups::Lookups() {
  Bind("Input/Image", Bubble);
  Bind("Input/Image/Text2", MsgText);
}

bool TipBoxArrowUpperController::Lookups::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void TipBoxArrowUpperController::PrivateAwake() {
  _view.FindChildren(gameObject()->transform(), true);
  _lookups.FindChildren(gameObject()->transform(), false);
  Bubble = _lookups.Bubble;
  MsgText = _lookups.MsgText;
}

void TipBoxArrowUpperController::Init(engine::Vector3 worldPos, const std::string& localeKey, const std::string& arg) {
  transform()->SetPosition(worldPos);
  const LocalizationManager& locale = LocalizationManager::Instance();
  // With an empty `arg` the text is fetched without formatting, so an empty string cannot be
  // passed as a format argument.
  const std::string text =
      arg.empty() ? locale.GetLocalizedString(localeKey) : locale.GetLocalizedStringWithFormat(localeKey, arg);
  if (MsgText) MsgText->SetText(text);
}

bool TipBoxArrowUpperController::IsOnBubble(engine::Vector2 screenPoint) const {
  engine::RectTransform* rect = Bubble.Get();
  // Without a bubble no press counts as inside, so OnPointerDown closes the window on any press it
  // gets.
  if (!rect) return false;
  const engine::Rect r = rect->GetRect();
  const engine::Vector2 lo = engine::LocalToScreenPoint(rect, engine::Vector2{r.xMin(), r.yMin()});
  const engine::Vector2 hi = engine::LocalToScreenPoint(rect, engine::Vector2{r.xMax(), r.yMax()});
  // Needs `lo` below `hi` on both axes, as in an unrotated, unmirrored bubble. With corners (100,
  // 50) and (300, 90), a press at (100, 50) is inside and one at (300, 50) outside.
  return screenPoint.x >= lo.x && screenPoint.x < hi.x && screenPoint.y >= lo.y && screenPoint.y < hi.y;
}

void TipBoxArrowUpperController::OnPointerDown(engine::PointerEventData& e) {
  if (IsOnBubble(e.position)) return;
  CloseWindowWithinUIMgr(true, false);
}

}  // namespace Corvane
