#include "ui/TipBoxController.h"

#include <algorithm>
#include <string>

#include "engine/Application.h"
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

void TipBoxController::KeepBubbleOnScreen() {
  engine::Transform* back = Back.Get();
  engine::RectTransform* bubble = TextBack.Get();
  if (!back || !bubble) return;
  const engine::Rect r = bubble->GetRect();
  const engine::Vector2 a = engine::LocalToScreenPoint(bubble, engine::Vector2{r.xMin(), r.yMin()});
  const engine::Vector2 b = engine::LocalToScreenPoint(bubble, engine::Vector2{r.xMax(), r.yMax()});
  const engine::Vector3 wa = bubble->TransformPoint({r.xMin(), r.yMin(), 0});
  const engine::Vector3 wb = bubble->TransformPoint({r.xMax(), r.yMax(), 0});
  // How far the bubble must move, in screen pixels, to lie inside [0, size);
  // a bubble wider than the screen stays centred where it was put.
  auto inside = [](float p, float q, float size) {
    const float lo = std::min(p, q), hi = std::max(p, q);
    if (hi - lo > size) return 0.f;
    if (lo < 0) return -lo;
    if (hi > size) return size - hi;
    return 0.f;
  };
  const float dx = inside(a.x, b.x, static_cast<float>(engine::Screen::Width()));
  const float dy = inside(a.y, b.y, static_cast<float>(engine::Screen::Height()));
  if (dx == 0 && dy == 0) return;
  // Screen pixels to world units along each axis, from the bubble's own corners.
  const float kx = b.x != a.x ? (wb.x - wa.x) / (b.x - a.x) : 0.f;
  const float ky = b.y != a.y ? (wb.y - wa.y) / (b.y - a.y) : 0.f;
  const engine::Vector3 p = back->Position();
  back->SetPosition({p.x + dx * kx, p.y + dy * ky, p.z});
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
