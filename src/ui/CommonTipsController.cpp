/*
 * Runs two popups that share no state. The content tip is moved to a node after opening and closes
 * on a click outside its content. The unlock tip shows two texts and a price, and its buttons,
 * wired in PrivateAwake, either just close it or run the stored callback first.
 */
#include "ui/CommonTipsController.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/Math.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

ENGINE_REGISTER_COMPONENT(CommonContentTipController);
ENGINE_REGISTER_COMPONENT(CommonUnlockTipsController);

CommonContentTipController::Lookups::Lookups() {
  Bind("Root", Root);
  Bind("Root/ContentGroup", ContentGroup);
}

bool CommonContentTipController::Lookups::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

CommonContentTipController* CommonContentTipController::Open(engine::Transform* node) {
  auto* tip = Corvane::UIManager::Instance()->OpenWindow<CommonContentTipController>(
      Corvane::CommonContentTipView::AssetPath4UIWindow, Corvane::UIWindowType::PopupTip);
  if (tip && node && tip->_root) {
    const engine::Vector3 at = node->Position();
    // Only x and y follow the node; z stays at the tip's own depth. A node at (3, 5, 9) with
    // content at z 2 puts the root at (3, 5, 2). Without a node the tip stays where its layout has
    // it.
    const float z = tip->_content ? tip->_content->Position().z : tip->_root->Position().z;
    tip->_root->SetPosition({at.x, at.y, z});
  }
  return tip;
}

void CommonContentTipController::PrivateAwake() {
  _view.FindChildren(gameObject()->transform(), true);
  _lookups.FindChildren(gameObject()->transform(), false);
  // Open moves the tip through _root and the click test measures _content, so both are copied once
  // the lookups are bound.
  _root = _lookups.Root;
  _content = _lookups.ContentGroup;
  // The tip always shows this text.
  if (_view.TextTextMesh) _view.TextTextMesh->SetTerm("&key.UI_levelrush_help1");
}

void CommonContentTipController::OnPointerClick(engine::PointerEventData& e) {
  auto* rect = _content ? dynamic_cast<engine::RectTransform*>(_content.Get()) : nullptr;
  if (rect) {
    const engine::Rect r = rect->GetRect();
    // The content's rectangle on the screen: left and bottom edges inside, right and top outside.
    const engine::Vector2 lo = engine::LocalToScreenPoint(rect, engine::Vector2{r.xMin(), r.yMin()});
    const engine::Vector2 hi = engine::LocalToScreenPoint(rect, engine::Vector2{r.xMax(), r.yMax()});
    // With edges at x 100 and 300, a click at 100 is inside and one at 300 is outside. If the
    // content has no rectangle, this test is skipped and any click closes the tip.
    const bool inside = e.position.x >= lo.x && e.position.x < hi.x && e.position.y >= lo.y && e.position.y < hi.y;
    if (inside) return;
  }
  CloseWindowWithinUIMgr(true, false);
}

CommonUnlockTipsController* CommonUnlockTipsController::Open(const std::string& titleKey, const std::string& desKey,
                                                             int cost, std::function<void()> callback) {
  auto* tip = Corvane::UIManager::Instance()->OpenWindow<CommonUnlockTipsController>(
      Corvane::CommonUnlockTipsView::AssetPath4UIWindow, Corvane::UIWindowType::PopupTip);
  if (!tip) return nullptr;
  tip->Init(titleKey, desKey, cost);
  // Setting the callback after the buttons are wired works because the buy handler reads the
  // member at click time.
  tip->_callback = std::move(callback);
  return tip;
}

void CommonUnlockTipsController::Init(const std::string& titleKey, const std::string& desKey, int cost) {
  if (_view.TitleTextTextMesh) _view.TitleTextTextMesh->SetTerm(titleKey);
  if (_view.DescribeTextTextMesh) _view.DescribeTextTextMesh->SetTerm(desKey);
  // The cost is only displayed; this class makes no payment and leaves that to the callback.
  if (_view.PriceTextTextMesh) _view.PriceTextTextMesh->SetText(std::to_string(cost));
}

void CommonUnlockTipsController::PrivateAwake() {
  _view.FindChildren(gameObject()->transform(), true);
  if (_view.CloseButtonButton) _view.CloseButtonButton->onClick.Add([this] { CloseWindowWithinUIMgr(true, false); });
  if (_view.BuyButtonButton)
    _view.BuyButtonButton->onClick.Add([this] {
      // The callback runs while the tip is still open, and the tip closes afterwards whatever the
      // callback did, since it returns no result.
      if (_callback) _callback();
      CloseWindowWithinUIMgr(true, false);
    });
}
