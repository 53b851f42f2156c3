/*
 * Binds the coupon window to its layout, fills it with one cell per reward and grants those
 * rewards when the button is pressed. PrivateAwake finds the parts, OnOpenWindow re-arms the
 * grant, and SetData, called by the opener afterwards, stores the rewards and the reason that
 * OnButtonClick later hands to AddReward. Nothing is granted before the press, so a window closed
 * in another way gives no reward from here.
 */
#include "account/coupon/CouponController.h"

#include "assets/ResourcesManager.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizedText.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/currency/CurrencyTypes.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(CouponController);

namespace {
constexpr const char* kAtlas = "UICommon/UICommon";
}

CouponController::Bindings::Bindings() {
  Bind("Coupon", CouponAnimator);
  Bind("Coupon/Title", TitleText);
  Bind("Coupon/Text", DescText);
  Bind("Coupon/goods/Content", ContentNode);
  Bind("Coupon/Button", Button);
}

bool CouponController::Bindings::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

CouponController::CellBindings::CellBindings() {
  Bind("Text", Text);
  Bind("Image", Image);
}

bool CouponController::CellBindings::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// The parts are looked up first because view.Button stays empty until FindChildren has bound it.
void CouponController::PrivateAwake() {
  view.FindChildren(gameObject()->transform(), false);
  if (view.Button) view.Button->onClick.Add([this] { OnButtonClick(); });
}

void CouponController::OnOpenWindow(const Args&) {
  granted_ = false;
  if (view.CouponAnimator) view.CouponAnimator->Play("CouponOpen", 0.0f);
}

// Replaces the whole content, so a second call on the same window drops the old cells before it
// makes new ones. An empty title or text leaves that label as it was.
void CouponController::SetData(const std::map<int, int>& items, const RMBI::ItemChangeReasonArgs& bi,
                               const std::string& titleStr, const std::string& descStr) {
  Items = items;
  BI = bi;
  TitleStr = titleStr;
  DescStr = descStr;
  if (!TitleStr.empty() && view.TitleText) view.TitleText->SetText(TitleStr);
  if (!DescStr.empty() && view.DescText) view.DescText->SetText(DescStr);
  for (auto& cell : cells_)
    if (cell) engine::Destroy(cell.Get());
  cells_.clear();
  // Items is already stored here, so without a content node no cells appear but the button still
  // grants.
  if (!view.ContentNode) return;
  const auto& rows = GameConfigManager::Instance()->RewardsConfigs;
  for (const auto& [position, amount] : Items) {
    engine::GameObject* cell = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(
        kCellPath, view.ContentNode->gameObject());
    if (!cell) {
      engine::Debug::LogWarning(std::string("coupon reward cell missing: ") + kCellPath);
      continue;
    }
    cells_.emplace_back(cell);
    CellBindings parts;
    parts.FindChildren(cell->transform(), false);
    if (parts.Text) parts.Text->SetText(Config::RewardsConfig::ParseRewardNumText(position, static_cast<uint32_t>(amount)));
    // The position doubles as the index into the rewards table, so it is checked against both ends
    // and the row against null. With 10 rows, position 10 gets a cell with its amount but no new
    // picture.
    if (parts.Image && rows && position >= 0 && static_cast<std::size_t>(position) < (*rows).size() &&
        (*rows)[static_cast<std::size_t>(position)]) {
      parts.Image->SetSprite(CorvaneKit::Asset::ResourcesManager::Instance()->GetSprite(
          kAtlas, (*rows)[static_cast<std::size_t>(position)]->Image()));
      parts.Image->SetNativeSize();
    }
  }
}

void CouponController::OnButtonClick() {
  // One grant per window, however often the button is pressed.
  if (granted_) return;
  granted_ = true;
  if (view.CouponAnimator) view.CouponAnimator->Play("CouponClose", 0.0f);
  for (const auto& [position, amount] : Items)
    CommonUtils::AddReward(position, static_cast<uint32_t>(amount), BI, nullptr, GetWay::Free);
  CloseWindowWithinUIMgr(true, false);
}

}  // namespace Corvane
