#include "ui/TipBoxController.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiMath.h"
#include "ui/UIManager.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::TipBoxController, TipBoxController);

namespace Corvane {

TipBoxController* TipBoxController::Open() {
  return UIManager::Instance()->OpenWindow<TipBoxController>(kPath, UIWindowType::PopupTip);
}

TipBoxController::View::View() {
  Bind("Input", Back);
  Bind("Input/Image", TextBack);
  Bind("Input/Image/Text2", MsgText);
}

bool TipBoxController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void TipBoxController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  Back = _view.Back;
  TextBack = _view.TextBack;
  MsgText = _view.MsgText;
}

void TipBoxController::ShowTipMsg(const std::string& msg, engine::Transform* node, int offsetX, int offsetY) {
  if (MsgText) MsgText->SetText(msg);
  engine::Transform* back = Back.Get();
  if (!back || !node) return;
  // The offsets are in the node's own space, as if the bubble sat under it;
  // the bubble keeps its own parent and comes out at full size.
  back->SetPosition(node->TransformPoint({static_cast<float>(offsetX), static_cast<float>(offsetY), 0}));
  back->SetLocalScale({1, 1, 1});
}

bool TipBoxController::IsOnBubble(engine::Vector2 screenPoint) const {
  engine::RectTransform* rect = TextBack.Get();
  if (!rect) return false;
  const engine::Rect r = rect->GetRect();
  const engine::Vector2 lo = engine::LocalToScreenPoint(rect, engine::Vector2{r.xMin(), r.yMin()});
  const engine::Vector2 hi = engine::LocalToScreenPoint(rect, engine::Vector2{r.xMax(), r.yMax()});
  return screenPoint.x >= lo.x && screenPoint.x < hi.x && screenPoint.y >= lo.y && screenPoint.y < hi.y;
}

void TipBoxController::OnPointerDown(engine::PointerEventData& e) {
  if (IsOnBubble(e.position)) return;
  CloseWindowWithinUIMgr(true, false);
}

}  // namespace Corvane
