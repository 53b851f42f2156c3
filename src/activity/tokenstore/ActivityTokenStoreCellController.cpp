/*
 * Fills one bundle cell and starts its purchase. Refresh binds the view if needed, keeps copies of
 * the bundle and the analytics extra, then updates the widgets; a later click hands those copies
 * to the store model. Each widget is checked for null, so a layout may leave some out.
 */
#include "activity/tokenstore/ActivityTokenStoreCellController.h"

#include <algorithm>

#include "activity/tokenstore/ActivityTokenBundleBI.h"
#include "activity/tokenstore/ActivityTokenStoreModel.h"
#include "app/AtlasUtils.h"
#include "assets/SafeNames.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizedText.h"
#include "economy/CommonUtilsUpgrade.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/views/ActivityTokenStoreCellView.h"

namespace Corvane {

ActivityTokenStoreCellController::ActivityTokenStoreCellController()
    : view_(std::make_unique<ActivityTokenStoreCellView>()) {}
ActivityTokenStoreCellController::~ActivityTokenStoreCellController() = default;

// Out-of-range positions are clamped: 5 gives the large title, -1 the small one.
const char* ActivityTokenStoreCellController::TitleOf(int index) { return kTitles[std::clamp(index, 0, 2)]; }

void ActivityTokenStoreCellController::Awake() { Bind(); }

// Reached from both Awake and Refresh, whichever runs first. The flag lets the click listener be
// added only once; a second one would make a single tap buy twice.
bool ActivityTokenStoreCellController::Bind() {
  if (bound_) return true;
  bound_ = true;
  view_->FindChildren(transform());
  if (engine::Button* buy = view_->BuyButton.Get()) {
    engine::Ref<ActivityTokenStoreCellController> self(this);
    buy->onClick.Add([self] {
      if (auto* cell = self.Get()) cell->OnBuyClick();
    });
  }
  return true;
}

void ActivityTokenStoreCellController::Refresh(const ActivityTokenBundleConfig& bundle, int index,
                                               const BIIAPExtra& extra) {
  Bind();
  // A copy, so a later click does not depend on the caller's list still being there.
  m_token = bundle;
  _iapPara = extra;
  const auto shop = GameConfigManager::Instance()->GetShopConfig(bundle.ShopItemId());

  if (engine::Image* icon = view_->IconImage.Get()) {
    // Cleared first so that a refused or missing picture leaves no sprite; the icon is then hidden
    // instead of showing the previous bundle's image.
    icon->SetSprite(nullptr);
    if (CorvaneKit::Asset::IsSafeRelativePath(bundle.AtlasPath())) AtlasUtils::SetAtlas(icon, bundle.AtlasPath(), bundle.Image());
    else if (!bundle.AtlasPath().empty())
      engine::Debug::LogError("ActivityTokenStoreCellController: the atlas \"" + bundle.AtlasPath() + "\" is no resource name");
    icon->gameObject()->SetActive(icon->sprite() != nullptr);
  }
  if (engine::Text* price = view_->PriceText.Get())
    price->SetText(shop ? CommonUtils::GetLocalizedPriceString(shop.get()) : std::string());
  // Shows only the first reward's count, or 0 for an empty list.
  if (LocalizeText* quantity = view_->QuantityText.Get()) {
    const auto& counts = bundle.RewardItemCountList();
    quantity->SetText(std::to_string(counts.empty() ? 0 : counts.front()));
  }
  if (LocalizeText* sale = view_->SaleText.Get()) {
    sale->SetText(bundle.Discount());
    // The tag is the text's parent object, so hiding it hides the sale text as well.
    if (engine::Transform* tag = sale->transform()->Parent()) tag->gameObject()->SetActive(false);
  }
  if (LocalizeText* description = view_->DescriptionText.Get()) description->SetTerm(TitleOf(index));
  // Limited to the first position, so a pass over all cells logs one bundle.
  if (index == 0) ActivityTokenBundleBI::DisplayTokenBundle(shop.get());
}

void ActivityTokenStoreCellController::OnBuyClick() {
  // Empty until the first Refresh, when there is no bundle to buy.
  if (!m_token) return;
  ActivityTokenStoreModel::Instance()->Buy(&*m_token, &_iapPara);
}

ENGINE_REGISTER_COMPONENT(ActivityTokenStoreCellController);

}  // namespace Corvane
