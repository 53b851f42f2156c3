/*
 * Fills the diamond-pack cell and its countdown from two pieces of state, the shop row and the
 * promotion found for it. Init binds the view, stores the row and calls Refresh, which rereads
 * both and redraws the cell from them. The button handlers use the same two values, so a click
 * acts on what the last Refresh read. Purchases, claims and tips are passed on to the StoreCells
 * helpers, while the offer state comes from StoreWindowServices.
 */
#include "economy/store/cells/StorePurchaseItemNewController.h"

#include <algorithm>
#include <string>

#include "app/AudioManager.h"
#include "app/ObjectPoolManager.h"
#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "economy/store/StoreUIModel.h"
#include "economy/store/cells/StoreCellArt.h"
#include "economy/store/cells/StoreCellParts.h"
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
#include "ui/UIRoot.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "ui/views/StoreBreviaryItemView.h"
#include "ui/views/StorePurchaseItemNewView.h"

namespace Corvane {

using StoreCells::SetActive;
using StoreCells::SetText;

namespace {

void SetStoreSprite(engine::Image* image, const std::string& name, bool nativeSize) {
  StoreCellArt::SetSprite(image, StoreCells::kStoreAtlas, name, nativeSize);
}

}  // namespace

// ---- countdown ----

void StorePurchaseItemActivityTime::Awake() {
  // If the node is missing, text_ stays empty: the countdown still runs and hides its object, it
  // just draws no digits.
  if (engine::Transform* t = transform()->Find("BG/__TimerText")) text_ = t->gameObject()->GetComponent<LocalizeText>();
}

// Takes the time left, not an end time. A new call replaces whatever was still running.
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
  // A countdown that has finished or was never started stops here, so its text isn't rebuilt every
  // frame.
  if (time_ <= 0) return;
  // The frame time is in seconds and time_ in milliseconds: a frame of 0.016 takes off 16.
  time_ -= engine::Time::DeltaTime() * 1000.0f;
  if (time_ <= 0) {
    // The last step usually overshoots, for example from 10 to -6. Clamping first makes the final
    // text show zero, not a negative time.
    time_ = 0;
    Show();
    gameObject()->SetActive(false);
    return;
  }
  Show();
}

// ---- diamond-pack cell ----

StorePurchaseItemNewController::StorePurchaseItemNewController() = default;
StorePurchaseItemNewController::~StorePurchaseItemNewController() = default;

void StorePurchaseItemNewController::OnBound() {
  auto wire = [this](engine::Button* button, void (StorePurchaseItemNewController::*handler)()) { StoreCells::Wire(this, button, handler); };
  wire(view_->__button.Get(), &StorePurchaseItemNewController::OnPriceClick);
  wire(view_->__buyGetFreeButton.Get(), &StorePurchaseItemNewController::OnFreeClick);
  wire(view_->__buyGetSpinButton.Get(), &StorePurchaseItemNewController::OnSpinClick);
  wire(view_->InfoButton.Get(), &StorePurchaseItemNewController::OnInfoClick);
  // GetOrAddComponent reuses a countdown already on the node, so the group never gets a second one
  // from here. It stays hidden until Refresh finds something to count.
  if (engine::GameObject* group = view_->__TimeGroup.Get()) {
    countdown_ = group->GetOrAddComponent<StorePurchaseItemActivityTime>();
    group->SetActive(false);
  }
  SetActive(view_->__noads, false);
}

// Bind has to come first because Refresh dereferences view_. With a null row Refresh returns at
// once and the cell keeps its previous look.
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
    // The server's clock is used, so changing the device's time doesn't shift the promotion's end.
    const auto now = static_cast<int64_t>(CorvaneKit::Network::API::APIManager::Instance()->GetServerTime());
    // Having a sale record isn't enough, it must also be open. An open sale takes precedence over
    // the new-player offer, as there is one countdown for both.
    if (sale_ && offers.SaleIsOpen(sale_->shopItemId)) {
      // With an end time of 5000 and a server time of 7000 the difference is -2000, and max turns
      // it into 0.
      countdown->SetTime(std::max<int64_t>(0, sale_->endTime - now));
    } else if (offers.NewChefCheckIfCanOpen()) {
      // A pack already bought under the new-player offer has nothing left to count down to.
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

  // The open check above governs just the countdown; sale_ is handed over here as it was read.
  StoreCells::ShowGemPack(*view_, *shopConfig_, sale_);
  RefreshNewChefMarks();
}

// Public, so it can run without Refresh and needs its own check for a missing row.
void StorePurchaseItemNewController::RefreshGemInfo() {
  if (!shopConfig_) return;
  SetStoreSprite(view_->__purchaseIcon.Get(), shopConfig_->Image(), true);
  SetActive(view_->__mostAndBest, shopConfig_->Badge() != 0);
  SetActive(view_->__noads, false);
}

// Dereferences shopConfig_ unchecked. Refresh, its caller, has already returned if there is no
// row.
void StorePurchaseItemNewController::RefreshNewChefMarks() { StoreCells::ShowNewPlayerMark(*view_, shopConfig_->Id()); }

void StorePurchaseItemNewController::PlayAnimation(float delay) {
  StoreCells::PlayAppear(*this, view_->Animator.Get(), delay);
}

// The sound comes before the row check, so even an empty cell answers the click audibly.
void StorePurchaseItemNewController::OnPriceClick() {
  AudioManager::PlaySound(StoreCells::kClickSound);
  if (!shopConfig_) return;
  // The store model's current analytics record: the store window's, set when it opened.
  StoreCells::Purchase(StoreCells::GemBuyId(shopConfig_->Id(), sale_), nullptr);
}

void StorePurchaseItemNewController::OnFreeClick() {
  if (!shopConfig_) return;
  StoreCells::ClaimFreeGemPack(shopConfig_->Id());
}

void StorePurchaseItemNewController::OnSpinClick() {
  if (!shopConfig_) return;
  StoreCells::OpenGemPackSpin(shopConfig_->Id());
}

// The tip points at the info icon itself.
void StorePurchaseItemNewController::OnInfoClick() { StoreCells::ShowGemSaleTip(sale_, view_->InfoButtonIcon.Get(), {}); }

// ---- "more" cell ----

StoreBreviaryItemController::StoreBreviaryItemController() : view_(std::make_unique<StoreBreviaryItemView>()) {}
StoreBreviaryItemController::~StoreBreviaryItemController() = default;

StoreBreviaryItemController* StoreBreviaryItemController::Create(engine::Transform* parent) {
  return StoreCells::Instantiate<StoreBreviaryItemController>(kPath, parent, "StoreBreviaryItem");
}

void StoreBreviaryItemController::Awake() {
  UIRoot::LocalizePlainTexts(gameObject());
  view_->FindChildren(transform(), true);
  // The callback holds a Ref and tests it instead of capturing this, so a click that arrives after
  // the cell is gone does nothing.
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
