/*
 * Runs the two pop-ups of the remove-ads offer: the one that sells the items and the one that
 * confirms a purchase. The offer fills itself once in PrivateAwake, from the price group and the
 * bundle rows the model returns, and a buy tap goes through the ownership and network checks to
 * StoreUIModel. Delivery lies with RemoveAdsModel, which closes the offer and opens the confirm
 * window with a callback to run after it. Button and tween callbacks hold a Ref and test it, since
 * they can run after the window is gone.
 */
#include "economy/store/removeads/RemoveAdsWindows.h"

#include "app/AudioManager.h"
#include "assets/ResourcesManager.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "economy/CommonUtilsUpgrade.h"
#include "economy/store/StoreUIModel.h"
#include "economy/store/StoreUIModelLink.h"
#include "economy/store/removeads/RemoveAdsModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/CommonUtilsLayout.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/WindowTweens.h"
#include "ui/effects/CommonUtilsMotion.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::RemoveAdsNoticeController, RemoveAdsNoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RemoveAdsGetNoAdsRewardController, RemoveAdsGetNoAdsRewardController);
// The purchase window opened by its layout's name.
ENGINE_REGISTER_COMPONENT_AS(Corvane::RemoveAdsGetNoAdsRewardController, RemoveAdsGetRewardController);

namespace Corvane {

namespace {

void Show(engine::Component* c, bool shown) {
  if (c && c->gameObject()) c->gameObject()->SetActive(shown);
}

void Notice(const char* key) {
  NoticeUIData data;
  data.DescString = LocalizationManager::Instance().GetLocalizedString(key);
  data.HasCloseButton = false;
  CommonUtils::OpenCommonConfirmWindow(std::move(data));
}

// Stores a Ref instead of the raw owner and resolves it at each tap, so a tap that outlives the
// owner does nothing. A missing button is skipped.
template <class T>
void OnTap(engine::Button* button, T* owner, void (T::*method)()) {
  if (!button) return;
  engine::Ref<T> self = owner;
  button->onClick.Add([self, method] {
    if (T* o = self.Get()) (o->*method)();
  });
}

// An unknown reward id leaves the icon as the layout has it, but the quantity is still written.
// Negative amounts are raised to 0 before the unsigned cast.
void FillExtraCell(engine::Image* icon, LocalizeText* quantity, int rewardId, int amount) {
  const auto& rewards = GameConfigManager::Instance()->GetAllRewardsConfig();
  if (auto it = rewards.find(rewardId); it != rewards.end() && it->second && icon)
    icon->SetSprite(it->second->AtlasPath(), it->second->Image());
  if (quantity)
    quantity->SetText(Config::RewardsConfig::ParseRewardNumTextByRewardId(rewardId, static_cast<uint32_t>(std::max(amount, 0))));
}

}  // namespace

// ---- the offer ----

RemoveAdsGetNoAdsRewardController::Bindings::Bindings() { Bind("Root/BottomGroup/ConfirmButton", ConfirmButton); }

bool RemoveAdsGetNoAdsRewardController::Bindings::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

RemoveAdsNoticeController* RemoveAdsNoticeController::Open() {
  return UIManager::Instance()->OpenWindow<RemoveAdsNoticeController>(kPath, UIWindowType::PopupTip);
}

// Goes through OnCloseClick so that the closing tween plays here too; does nothing when the offer
// is not open.
void RemoveAdsNoticeController::Close() {
  auto* window = UIManager::Instance()->GetUIWindow<RemoveAdsNoticeController>(kPath);
  if (window && window->mIsOpen) window->OnCloseClick();
}

// The order matters: the view is bound first, then the group is chosen, then the cells are filled,
// which also sets the shop ids the buy buttons use.
void RemoveAdsNoticeController::PrivateAwake() {
  view.FindChildren(transform(), true);
  OnTap(view.CloseButton.Get(), this, &RemoveAdsNoticeController::OnCloseClick);
  auto& model = RemoveAdsModel::Instance();
  const bool serverSwitch = RemoveAdsModel::ServerSwitchOpen();
  if (serverSwitch) {
    for (int id : {184, 185, 186, 187}) {
      auto price = StoreUIModel::Instance()->GetLocalizedPrice(id);
      // Sends one event per item, with the id and its price joined, or "184_null" while no price
      // is known.
      RemoveAdsBI::SendPopEvent(false, 0, std::to_string(id) + (price ? "_" + *price : std::string("_null")));
    }
    // The group follows the parity of openCount: 4 gives group 0 and 5 gives group 1. The player's
    // saved price group is neither read nor changed on this path.
    group = openCount % 2;
    ++openCount;
  } else {
    // This call can mark the offer as seen and move the player to group 1 in the save.
    group = model.GetIAPGourp();
  }
  FillCell(view.RemoveAdsCell, model.GetRemoveAdsConfigLeft(group), leftShopItemId);
  auto right = model.GetRemoveAdsConfigRight(group);
  FillCell(view.RemoveAdsPackageCell, right, rightShopItemId);
  FillExtras(right);
  engine::Ref<RemoveAdsNoticeController> self = this;
  if (auto* b = view.RemoveAdsCell.BuyButton.Get())
    b->onClick.Add([self] {
      // The id is read from the controller at tap time, not captured when the button is wired.
      if (auto* c = self.Get()) c->OnBuyShopItemClick(c->leftShopItemId);
    });
  if (auto* b = view.RemoveAdsPackageCell.BuyButton.Get())
    b->onClick.Add([self] {
      if (auto* c = self.Get()) c->OnBuyShopItemClick(c->rightShopItemId);
    });
  RemoveAdsBI::DisplayMonetization(model.RemoveAdsShopConfigs());
}

// Without a row the cell keeps the layout's texts and shopItemId is left unchanged.
void RemoveAdsNoticeController::FillCell(const RemoveAdsNoticeView::Cell& cell,
                                         const std::shared_ptr<Config::RemoveAdBundleConfig>& row,
                                         int& shopItemId) {
  if (!row) {
    engine::Debug::LogError("RemoveAds: no offer row of price group " + std::to_string(group));
    return;
  }
  shopItemId = row->ShopItemId();
  if (auto* t = cell.__CurrentPriceText.Get()) t->SetText(CommonUtils::GetLocalizedPriceString(shopItemId));
  if (auto* t = cell.__OriginalPriceText.Get()) {
    // An original-price id of 0 means there is no price to compare with, so the text is hidden.
    Show(t, row->OriPriceShopId() != 0);
    if (row->OriPriceShopId() != 0) t->SetText(CommonUtils::GetLocalizedPriceString(row->OriPriceShopId()));
  }
  if (auto* t = cell.__SaleText.Get()) {
    // A discount of 30 shows "30%"; with 0 the text's parent is switched off, so the whole tag
    // disappears and not just its text.
    if (row->Discount() != 0) t->SetText(std::to_string(row->Discount()) + "%");
    else if (engine::Transform* tag = t->transform()->Parent()) tag->gameObject()->SetActive(false);
  }
}

// The first item uses the cell already in the layout and each further one gets a cell built under
// the lower group, so three items mean two built cells.
void RemoveAdsNoticeController::FillExtras(const std::shared_ptr<Config::RemoveAdBundleConfig>& row) {
  if (!row) return;
  const auto& ids = row->BundleItemList();
  const auto& counts = row->BundleItemCountList();
  for (size_t i = 0; i < ids.size(); ++i) {
    const int amount = i < counts.size() ? counts[i] : 0;
    if (i == 0) {
      FillExtraCell(view.__ExtraIcon.Get(), view.__ExtraQuantityText.Get(), ids[i], amount);
      continue;
    }
    engine::Transform* lower = view.__LowerGroup.Get();
    if (!lower) break;
    engine::GameObject* cell = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(RemoveAdsDefine::ExtraRewardCell, nullptr);
    if (!cell) {
      engine::Debug::LogError(std::string("RemoveAds: cannot build ") + RemoveAdsDefine::ExtraRewardCell);
      // The remaining items would need the same layout, so the loop ends instead of logging the
      // error again for each.
      break;
    }
    CommonUtils::AddChild(lower, cell->transform());
    UIRoot::LocalizePlainTexts(cell);
    RemoveAdsExtraRewardCellView bound;
    bound.FindChildren(cell->transform(), false);  // the lower group places it
    FillExtraCell(bound.__Icon.Get(), bound.__QuantityText.Get(), ids[i], amount);
  }
}

void RemoveAdsNoticeController::OnOpenWindow(const Args&) {
  if (auto* root = view.Root.Get()) WindowTweens::Open(root->gameObject());
}

// The window closes only once the tween has finished, or at once when there is no root to animate.
void RemoveAdsNoticeController::OnCloseClick() {
  engine::Ref<RemoveAdsNoticeController> self = this;
  auto done = [self] {
    if (auto* c = self.Get()) c->CloseWindowWithinUIMgr(true, true);
  };
  if (auto* root = view.Root.Get()) WindowTweens::Close(root->gameObject(), done);
  else done();
}

// The click is reported before any check, so taps that end in a notice count as well. Ownership is
// tested before the network, so an owned product gets its own notice even offline.
void RemoveAdsNoticeController::OnBuyShopItemClick(int shopItemID) {
  RemoveAdsBI::ClickBuyGameEvent();
  auto row = GameConfigManager::Instance()->GetShopConfig(shopItemID);
  if (!row) return;
  if (StoreLink::HasOwnedProduct(row->Product_Id())) {
    Notice("&key.UI_store_common_owned_product");
    return;
  }
  AudioManager::PlaySound("sfx_button_s");
  if (StoreUIModel::HasNetwork()) {
    const BIIAPExtra extra = RemoveAdsBI::ClickBuyMonetization();
    StoreUIModel::Instance()->Purchase(row->Id(), &extra);
  } else {
    Notice("&key.UI_store_common_offlineerr_text");
  }
}

// ---- the purchase window ----

RemoveAdsGetNoAdsRewardController* RemoveAdsGetNoAdsRewardController::Open(std::function<void()> callback) {
  // The callback is set only after OpenWindow returns. If no window opens it is dropped, which
  // loses just the display, as Deliver has already granted the items.
  auto* window = UIManager::Instance()->OpenWindow<RemoveAdsGetNoAdsRewardController>(kPath, UIWindowType::PopupTip);
  if (window) window->callback = std::move(callback);
  return window;
}

void RemoveAdsGetNoAdsRewardController::PrivateAwake() {
  // The bindings are needed only during this call; the button reference is copied out to the
  // member.
  Bindings view;
  view.FindChildren(transform(), false);
  ConfirmButton = view.ConfirmButton;
  OnTap(ConfirmButton.Get(), this, &RemoveAdsGetNoAdsRewardController::OnConfirm);
}

void RemoveAdsGetNoAdsRewardController::OnConfirm() {
  // Takes the callback out before closing, because the window may be destroyed by then and members
  // must not be touched afterwards. Clearing the member also keeps a second tap from showing the
  // rewards twice.
  auto run = std::move(callback);
  callback = nullptr;
  CloseWindowWithinUIMgr(true, false);
  if (run) run();
}

}  // namespace Corvane
