#include "economy/store/cells/StorePurchaseItemNewController.h"

#include <algorithm>
#include <string>

#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/ObjectPoolManager.h"
#include "assets/ResourcesManager.h"
#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "economy/store/StoreUIModel.h"
#include "economy/store/cells/StoreCellArt.h"
#include "economy/store/cells/StoreCellText.h"
#include "economy/store/cells/StorePooledCell.h"
#include "economy/store/window/StoreUINewController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "net/APIManager.h"
#include "ui/NoticeController.h"
#include "ui/TipBoxController.h"
#include "ui/UIRoot.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "ui/views/StoreBreviaryItemView.h"
#include "ui/views/StorePurchaseItemNewView.h"

namespace Corvane {

namespace {

constexpr const char* kStoreAtlas = "StoreAtlas/StoreAtlas";
constexpr const char* kClickSound = "sfx_button_s";
constexpr const char* kOfflineText = "&key.UI_store_common_offlineerr_text";
constexpr const char* kBuyNText = "&key.UI_store_bogo_buy_n_text";
constexpr const char* kGetNText = "&key.UI_store_bogo_get_n_text";

template <class C>
void SetActive(const engine::Ref<C>& c, bool active) {
  if (C* p = c.Get()) {
    if constexpr (std::is_same_v<C, engine::GameObject>) p->SetActive(active);
    else p->gameObject()->SetActive(active);
  }
}

template <class C>
bool ActiveSelf(const engine::Ref<C>& c) {
  if (C* p = c.Get()) {
    if constexpr (std::is_same_v<C, engine::GameObject>) return p->ActiveSelf();
    else return p->gameObject()->ActiveSelf();
  }
  return false;
}

void SetText(const engine::Ref<LocalizeText>& text, const std::string& value) {
  if (LocalizeText* t = text.Get()) t->SetText(value);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) t->SetText(value);
}

std::string Localized(const char* key, const std::string& arg) {
  return LocalizationManager::Instance().Format(key, arg);
}

void OpenOfflineNotice() {
  NoticeUIData data;
  data.DescString = LocalizationManager::Instance().GetLocalizedString(kOfflineText);
  data.HasCloseButton = false;
  CommonUtils::OpenCommonConfirmWindow(std::move(data));
}

void SetStoreSprite(engine::Image* image, const std::string& name, bool nativeSize) {
  StoreCellArt::SetSprite(image, kStoreAtlas, name, nativeSize);
}

}  // namespace

// ---- countdown ----

void StorePurchaseItemActivityTime::Awake() {
  if (engine::Transform* t = transform()->Find("BG/__TimerText")) text_ = t->gameObject()->GetComponent<LocalizeText>();
}

void StorePurchaseItemActivityTime::SetTime(int64_t milliseconds) {
  gameObject()->SetActive(true);
  time_ = static_cast<float>(milliseconds);
  Show();
}

void StorePurchaseItemActivityTime::Show() {
  if (LocalizeText* text = text_.Get())
    text->SetText(CommonUtils::FormatLongToTimeStr(static_cast<int64_t>(time_), false));
}

void StorePurchaseItemActivityTime::Update() {
  if (time_ <= 0) return;
  time_ -= engine::Time::DeltaTime() * 1000.0f;
  if (time_ <= 0) {
    time_ = 0;
    Show();
    gameObject()->SetActive(false);
    return;
  }
  Show();
}

// ---- diamond-pack cell ----

StorePurchaseItemNewController::StorePurchaseItemNewController()
    : view_(std::make_unique<StorePurchaseItemNewView>()) {}
StorePurchaseItemNewController::~StorePurchaseItemNewController() = default;

StorePurchaseItemNewController* StorePurchaseItemNewController::Create(engine::Transform* parent) {
  auto* cell = StoreCells::Spawn<StorePurchaseItemNewController>(kPath, parent, "StorePurchaseItemNew");
  if (cell) cell->Bind();
  return cell;
}

void StorePurchaseItemNewController::Clear() { StoreCells::Clear(kPath); }

void StorePurchaseItemNewController::Awake() { Bind(); }

void StorePurchaseItemNewController::Bind() {
  if (bound_) return;
  bound_ = true;
  // A copy of the cell layout: its plain texts are localized once, like a window's.
  UIRoot::LocalizePlainTexts(gameObject());
  view_->FindChildren(transform(), true);
  auto wire = [this](engine::Button* button, void (StorePurchaseItemNewController::*handler)()) { StoreCells::Wire(this, button, handler); };
  wire(view_->__button.Get(), &StorePurchaseItemNewController::OnPriceClick);
  wire(view_->__buyGetFreeButton.Get(), &StorePurchaseItemNewController::OnFreeClick);
  wire(view_->__buyGetSpinButton.Get(), &StorePurchaseItemNewController::OnSpinClick);
  wire(view_->InfoButton.Get(), &StorePurchaseItemNewController::OnInfoClick);
  if (engine::GameObject* group = view_->__TimeGroup.Get()) {
    countdown_ = group->GetOrAddComponent<StorePurchaseItemActivityTime>();
    group->SetActive(false);
  }
  SetActive(view_->__noads, false);
}

void StorePurchaseItemNewController::Init(std::shared_ptr<Config::ShopConfig> shopConfig) {
  Bind();
  shopConfig_ = std::move(shopConfig);
  Refresh();
}

void StorePurchaseItemNewController::Refresh() {
  if (!shopConfig_) return;
  // The table may have been reloaded since Init: show the current row.
  if (auto current = GameConfigManager::Instance()->GetShopConfig(shopConfig_->Id())) shopConfig_ = current;
  IStoreOffers& offers = StoreWindowServices::Offers();
  const int id = shopConfig_->Id();
  sale_ = offers.GetGemSaleConfig(id);

  // Countdown of the promotion, else of the new-player offer.
  if (StorePurchaseItemActivityTime* countdown = countdown_.Get()) {
    const auto now = static_cast<int64_t>(CorvaneKit::Network::API::APIManager::Instance()->GetServerTime());
    if (sale_ && offers.SaleIsOpen(sale_->shopItemId)) {
      countdown->SetTime(std::max<int64_t>(0, sale_->endTime - now));
    } else if (offers.NewChefCheckIfCanOpen()) {
      if (offers.NewChefGetBuyState(id)) countdown->gameObject()->SetActive(false);
      else countdown->SetTime(offers.NewChefGetLeftTime());
    } else {
      countdown->gameObject()->SetActive(false);
    }
  }

  SetActive(view_->__PriceGroup, true);
  RefreshGemInfo();
  SetActive(view_->__noads, false);
  SetActive(view_->__button, true);

  RefreshHandselMultiples();
  RefreshSecondDiscount();
  RefreshBuyGetFree();
  RefreshBuyGetSpin();
  RefreshTags();
  RefreshPrice();
  RefreshNewChefMarks();
}

void StorePurchaseItemNewController::RefreshGemInfo() {
  if (!shopConfig_) return;
  SetStoreSprite(view_->__purchaseIcon.Get(), shopConfig_->Image(), true);
  SetActive(view_->__mostAndBest, shopConfig_->Badge() != 0);
  SetActive(view_->__noads, false);
}

void StorePurchaseItemNewController::RefreshHandselMultiples() {
  const bool open = StoreWindowServices::Offers().IsHandselMultiplesOpen(shopConfig_->Id());
  SetActive(view_->__originalGemNumber, open);
  SetActive(view_->__handselMultiplesRoot, open);
  const int64_t amount = shopConfig_->Amount();
  if (open && sale_) {
    const int64_t factor = static_cast<int64_t>(sale_->storeSaleData1) + 1;
    SetText(view_->__originalGemNumber, StoreCellText::N0(amount));
    SetText(view_->__nowGemNumber, StoreCellText::N0(amount * factor));
    SetText(view_->__handselMultiplesNum, "X" + std::to_string(factor));
  } else {
    SetText(view_->__nowGemNumber, StoreCellText::N0(amount));
  }
}

void StorePurchaseItemNewController::RefreshSecondDiscount() {
  IStoreOffers& offers = StoreWindowServices::Offers();
  const int id = shopConfig_->Id();
  SetActive(view_->__originalPriceNumber, offers.IsSecondDiscountDiscount(id));
  const bool open = offers.IsSecondDiscountOpen(id);
  SetActive(view_->__secondDiscountRoot, open);
  if (!open || !sale_) return;
  SetText(view_->__secondDiscountBuyText, Localized(kBuyNText, std::to_string(sale_->storeSaleData1 - 1)));
  SetText(view_->__secondDiscountGetText, Localized(kGetNText, "1"));
  SetText(view_->__secondDiscountNum, std::to_string(sale_->storeSaleData2));
  const bool bar = sale_->storeSaleData1 > 2;
  SetActive(view_->__ProgressBar, bar);
  if (bar) SetText(view_->__ProgressText, std::to_string(sale_->buyCount) + "/" + std::to_string(sale_->storeSaleData1 - 1));
}

void StorePurchaseItemNewController::RefreshBuyGetFree() {
  IStoreOffers& offers = StoreWindowServices::Offers();
  const int id = shopConfig_->Id();
  SetActive(view_->__buyGetFreeRoot, offers.IsBuyGetFreeOpen(id));
  const bool free = offers.IsBuyGetFreeFree(id);
  SetActive(view_->__buyGetFreeButton, free);
  if (ActiveSelf(view_->__button)) SetActive(view_->__button, !free);
  if (!offers.IsBuyGetFreeOpen(id) || !sale_) return;
  SetText(view_->__buyGetFreeBuyText, Localized(kBuyNText, std::to_string(sale_->storeSaleData1)));
  SetText(view_->__buyGetFreeGetText, Localized(kGetNText, std::to_string(sale_->storeSaleData2)));
  const bool bar = sale_->storeSaleData1 > 1;
  SetActive(view_->__buyGetFreeProgressBar, bar);
  // The count as saved: it may pass the target while the free pack waits.
  if (bar)
    SetText(view_->__buyGetFreeProgressText, std::to_string(sale_->buyCount) + "/" + std::to_string(sale_->storeSaleData1));
}

void StorePurchaseItemNewController::RefreshBuyGetSpin() {
  IStoreOffers& offers = StoreWindowServices::Offers();
  const int id = shopConfig_->Id();
  SetActive(view_->__buyGetSpinRoot, offers.IsBuyGetSpinOpen(id));
  const bool spin = offers.IsBuyGetSpinSpin(id);
  SetActive(view_->__buyGetSpinButton, spin);
  if (ActiveSelf(view_->__button)) SetActive(view_->__button, !spin);
  if (!offers.IsBuyGetSpinOpen(id) || !sale_) return;
  SetText(view_->__buyGetSpinBuyText, Localized(kBuyNText, std::to_string(sale_->storeSaleData1)));
  SetText(view_->__buyGetSpinGetText, Localized(kGetNText, std::to_string(sale_->storeSaleData2)));
  const bool bar = sale_->storeSaleData1 > 1;
  SetActive(view_->__buyGetSpinProgressBar, bar);
  if (bar)
    SetText(view_->__buyGetSpinProgressText,
            std::to_string(std::min(sale_->buyCount, sale_->storeSaleData1)) + "/" + std::to_string(sale_->storeSaleData1));
}

void StorePurchaseItemNewController::RefreshTags() {
  IStoreOffers& offers = StoreWindowServices::Offers();
  const int badge = shopConfig_->Badge();
  SetActive(view_->__mostAndBest, !offers.HasGemSaleLive() && badge != 0);
  SetActive(view_->InfoButton, offers.SaleIsOpen(shopConfig_->Id()));
  if (sale_ && offers.SaleIsOpen(sale_->shopItemId)) return;
  if (badge == 2) {
    SetStoreSprite(view_->__mostAndBestBg.Get(), "shop_icon_tag_most", false);
    SetActive(view_->__mostAndBestMose, true);
    SetActive(view_->__mostAndBestBest, false);
  } else if (badge == 1) {
    SetStoreSprite(view_->__mostAndBestBg.Get(), "shop_icon_tag_best", false);
    SetActive(view_->__mostAndBestBest, true);
    SetActive(view_->__mostAndBestMose, false);
  }
}

void StorePurchaseItemNewController::RefreshPrice() {
  StoreUIModel* store = StoreUIModel::Instance();
  const int id = shopConfig_->Id();
  if (sale_ && StoreWindowServices::Offers().IsSecondDiscountDiscount(id)) {
    SetText(view_->__nowPriceText, store->GetPrice(sale_->storeSaleData3));
    SetText(view_->__originalPriceNumber, store->GetPrice(id));
  } else {
    SetText(view_->__nowPriceText, store->GetPrice(id));
  }
}

void StorePurchaseItemNewController::RefreshNewChefMarks() {
  IStoreOffers& offers = StoreWindowServices::Offers();
  const int id = shopConfig_->Id();
  const bool mark = offers.NewChefCheckIfCanOpen() && !offers.NewChefGetBuyState(id);
  if (mark) SetActive(view_->__PriceGroup, false);
  else SetActive(view_->__PriceGroup, true);
  offers.NewChefShowMark(view_->__ReminderRoot.Get(), id, mark);
}

void StorePurchaseItemNewController::PlayAnimation(float delay) {
  engine::Animator* animator = view_->Animator.Get();
  if (!animator) return;
  animator->Play("Normal", 0.0f);
  engine::Ref<engine::Animator> target = animator;
  StartRoutine([](engine::Ref<engine::Animator> a, float wait) -> engine::Routine {
    co_await engine::WaitForSeconds{wait};
    if (auto* anim = a.Get()) anim->Play("Common_appear", 0.0f);
  }(target, delay));
}

void StorePurchaseItemNewController::OnPriceClick() {
  AudioManager::PlaySound(kClickSound);
  if (!shopConfig_) return;
  if (!StoreUIModel::HasNetwork()) {
    OpenOfflineNotice();
    return;
  }
  const int id = shopConfig_->Id();
  const int buyId = sale_ && StoreWindowServices::Offers().IsSecondDiscountDiscount(id) ? sale_->storeSaleData3 : id;
  // The store model's current analytics record: the store window's, set when it opened.
  StoreUIModel::Instance()->Purchase(buyId, nullptr);
}

void StorePurchaseItemNewController::OnFreeClick() {
  if (!shopConfig_) return;
  auto row = GameConfigManager::Instance()->GetShopConfig(shopConfig_->Id());
  if (!row) return;
  StoreUIModel::Instance()->GetIPAReward(*row, "0");
}

void StorePurchaseItemNewController::OnSpinClick() {
  if (!shopConfig_) return;
  StoreWindowServices::Offers().OpenBuyGetSpinWheel(shopConfig_->Id(), [] {
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>("REFRESH_PURCHASE_STORE"));
  });
}

void StorePurchaseItemNewController::OnInfoClick() {
  if (!sale_) return;
  IStoreOffers& offers = StoreWindowServices::Offers();
  if (!offers.SaleIsOpen(sale_->shopItemId)) return;
  const std::string desc = offers.GetDescString(sale_->shopItemId);
  if (desc.empty()) return;
  engine::Transform* at = view_->InfoButtonIcon.Get();
  if (!at) return;
  if (auto* tip = TipBoxController::Open()) tip->ShowTipMsg(desc, at, 0, 0);
}

// ---- "more" cell ----

StoreBreviaryItemController::StoreBreviaryItemController() : view_(std::make_unique<StoreBreviaryItemView>()) {}
StoreBreviaryItemController::~StoreBreviaryItemController() = default;

StoreBreviaryItemController* StoreBreviaryItemController::Create(engine::Transform* parent) {
  if (!parent) return nullptr;
  engine::GameObject* copy = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(kPath, parent->gameObject());
  if (!copy) {
    engine::Debug::LogError(std::string("StoreBreviaryItem: cannot load ") + kPath);
    return nullptr;
  }
  return copy->GetOrAddComponent<StoreBreviaryItemController>();
}

void StoreBreviaryItemController::Awake() {
  UIRoot::LocalizePlainTexts(gameObject());
  view_->FindChildren(transform(), true);
  engine::Ref<StoreBreviaryItemController> self = this;
  if (engine::Button* button = view_->BreviaryButton.Get())
    button->onClick.Add([self] {
      if (auto* cell = self.Get()) cell->OnClick();
    });
}

void StoreBreviaryItemController::OnClick() {
  if (StoreUINewController* store = StoreUINewController::GetUIWindow())
    store->SwitchShowMode(StoreUINewController::ShowMode::Whole);
}

}  // namespace Corvane
