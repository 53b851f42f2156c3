/*
 * Draws the three kinds of store cell and turns their taps into StoreCells calls. Each Create
 * instantiates a layout and hands the cell its id or row; binding then finds the children and
 * wires the buttons. The diamond pack draws in Refresh, which also keeps the row and sale that
 * later taps use. The boost cell draws in Refresh too, while its Start decides when taps begin to
 * count. The gift bag draws itself from Start through ReloadFromData, and needs that call again
 * after a later SetData.
 */
#include "economy/store/cells/StoreItemControllers.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/AudioManager.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "economy/LevelUiSeams.h"
#include "economy/WorldGuideData.h"
#include "economy/iap/IAPManager.h"
#include "economy/store/StoreUIModel.h"
#include "economy/store/cells/StoreCellArt.h"
#include "economy/store/cells/StoreCellParts.h"
#include "economy/store/cells/StorePooledCell.h"
#include "economy/store/cells/StoreCellText.h"
#include "economy/store/cells/StoreGiftbagItemNewController.h"
#include "economy/store/window/StoreUIController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/Notice3Controller.h"
#include "ui/NoticeController.h"
#include "ui/TipBoxArrowUpperController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/effects/CommonUtilsMotion.h"

namespace Corvane {

namespace {

constexpr const char* kMoreText = "&key.UI_store_buygems_more_desc_text";
constexpr const char* kLockedText = "&key.UI_upgrade_locked_text";
constexpr const char* kFreeText = "&key.UI_common_free";

using StoreCellArt::SetSprite;
using StoreCells::kStoreAtlas;
using StoreCells::Localized;
using StoreCells::SetActive;
using StoreCells::SetText;

using StoreCells::Wire;

// The purchase analytics of the open three-tab store, else none.
const BIIAPExtra* OpenStoreExtra() {
  // Null when the window is not open. Callers use the pointer at once and do not keep it, since it
  // refers to the window's record and not to a copy.
  StoreUIController* store = StoreUIController::GetUI();
  return store ? &store->IAPBIPara() : nullptr;
}

}  // namespace

// ---- diamond pack ----

StorePurchaseItemController::StorePurchaseItemController() : view_(std::make_unique<StorePurchaseItemView>()) {}
StorePurchaseItemController::~StorePurchaseItemController() = default;

StorePurchaseItemController* StorePurchaseItemController::Create(engine::Transform* parent, int shopItemId) {
  auto* cell = StoreCells::Instantiate<StorePurchaseItemController>(kPath, parent, "store");
  if (!cell) return nullptr;
  // Binds here as well as in Awake, so View() and the wiring are ready when Create returns,
  // whichever comes first.
  cell->Bind();
  cell->ShopItemID = shopItemId;
  return cell;
}

void StorePurchaseItemController::Awake() { Bind(); }

void StorePurchaseItemController::Bind() {
  // A second pass would add every click handler again, and one tap would then run its action
  // twice.
  if (bound_) return;
  bound_ = true;
  StoreCells::BindLayout(*this, *view_);
  Wire(this, view_->__button.Get(), &StorePurchaseItemController::OnPriceClick);
  Wire(this, view_->__buyGetFreeButton.Get(), &StorePurchaseItemController::OnFreeClick);
  Wire(this, view_->__buyGetSpinButton.Get(), &StorePurchaseItemController::OnSpinClick);
  Wire(this, view_->InfoButton.Get(), &StorePurchaseItemController::OnInfoClick);
}

void StorePurchaseItemController::Refresh() {
  if (ShopItemID < 1) return;
  // The row is fetched again on each refresh. If it is gone, row_ becomes null, the drawing stays
  // as it was and price taps no longer buy.
  row_ = GameConfigManager::Instance()->GetShopConfig(ShopItemID);
  if (!row_) {
    engine::Debug::LogError("StorePurchaseItem: no shop row " + std::to_string(ShopItemID));
    return;
  }
  IStoreOffers& offers = StoreWindowServices::Offers();
  const int id = row_->Id();
  // Kept in a member so that the price tap and the info tip use the sale found at this refresh and
  // do not look it up again.
  sale_ = offers.GetGemSaleConfig(id);
  StorePurchaseItemView& v = *view_;

  SetActive(v.__PriceGroup, true);
  SetSprite(v.__purchaseIcon.Get(), kStoreAtlas, row_->Image(), true);
  SetActive(v.__mostAndBest, row_->Badge() != 0);
  // Hidden here at the start of drawing; RefreshGemInfo is the method that compares the price with
  // the no-ads limit, so call it after Refresh.
  SetActive(v.__noads, false);
  SetActive(v.__button, true);
  // Empties the mark root before the new-player mark is drawn below; otherwise children left by
  // earlier refreshes would stay.
  if (engine::Transform* marks = v.__ReminderRoot.Get())
    for (const auto& child : marks->gameObject()->Children())
      if (child) engine::Destroy(child.get());

  StoreCells::ShowGemPack(v, *row_, sale_);

  // The new-player offer's mark, made anew at every refresh.
  StoreCells::ShowNewPlayerMark(v, id);

  // The more-diamonds line.
  const float more = row_->Discount();
  // The discount is a fraction: 0.5 becomes 50 and then "50%". Zero or less writes an empty text,
  // which also removes the line of an earlier row.
  SetText(v.__moreText, more > 0 ? Localized(kMoreText, StoreCellText::Decimal(more * 100) + "%") : std::string());
}

// Updates only the picture and the two badges. It reads the row into a local, so row_ and sale_,
// and with them what a price tap buys, stay those of the last Refresh.
void StorePurchaseItemController::RefreshGemInfo() {
  if (ShopItemID < 1) return;
  auto row = GameConfigManager::Instance()->GetShopConfig(ShopItemID);
  if (!row) return;
  SetSprite(view_->__purchaseIcon.Get(), kStoreAtlas, row->Image(), true);
  SetActive(view_->__mostAndBest, row->Badge() != 0);
  // Turns the price into whole cents, 5 into 500. The max stops a negative price at 0, because
  // converting a negative float to unsigned is undefined; the cast drops any fraction.
  const auto cents = static_cast<uint64_t>(std::max(0.0f, row->Price() * 100.0f));
  // Two conditions: the price reaches the limit, and the no-ads state is not already set.
  SetActive(view_->__noads, cents >= StoreUIModel::NoADSMoney && !StoreUIModel::Instance()->GetNoADSState());
}

void StorePurchaseItemController::OnPriceClick() {
  AudioManager::PlaySound(StoreCells::kClickSound);
  // Before the first successful Refresh there is no row, so the tap only plays its sound.
  if (!row_) return;
  // The store model's own current analytics record.
  StoreCells::Purchase(StoreCells::GemBuyId(row_->Id(), sale_), nullptr);
}

void StorePurchaseItemController::OnFreeClick() {
  // Works from the id alone, so unlike the price tap it does not need a loaded row.
  if (ShopItemID < 1) return;
  StoreCells::ClaimFreeGemPack(ShopItemID);
}

void StorePurchaseItemController::OnSpinClick() {
  if (ShopItemID < 1) return;
  StoreCells::OpenGemPackSpin(ShopItemID);
}

// The tip hangs below the info button.
void StorePurchaseItemController::OnInfoClick() {
  engine::Button* at = view_->InfoButton.Get();
  StoreCells::ShowGemSaleTip(sale_, at ? at->transform() : nullptr, {0, -60});
}

// ---- boost ----

StoreBoostItemController::Bindings::Bindings() {
  // Pairs child paths with the fields they fill. No root is known at this point, so the lookup
  // waits for FindChildren, which BindLayout calls.
  Bind("Button", ButtonBuyButton);
  Bind("Button/BurronText_Green", ButtonPriceText);
  Bind("Button2", ButtonItemButton);
  Bind("ButtonFree", ButtonFreeBuy);
  Bind("ButtonFree/BurronText_Green", FreeText);
  Bind("ButtonUnlock", ButtonLock);
  Bind("ButtonUnlock/BurronText_Gray", TextUnlockLevel);
  Bind("icon/icon", ImageItemIcon);
  Bind("icon/Image", ImageScaleImage);
  Bind("YouHave_Number", TextHave);
  Bind("YouHave_Number/Number2", TextHaveAmountNumber);
  Bind("Number", TextBoostName);
}

bool StoreBoostItemController::Bindings::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

StoreBoostItemController::StoreBoostItemController() : view_(std::make_unique<Bindings>()) {}
StoreBoostItemController::~StoreBoostItemController() = default;

StoreBoostItemController* StoreBoostItemController::Create(engine::Transform* parent, int boostId) {
  auto* cell = StoreCells::Instantiate<StoreBoostItemController>(kPath, parent, "store");
  // The id is set only once the component exists, and Awake may already have run by then. Awake
  // therefore must not read BoostId; Start and Refresh do.
  if (cell) cell->BoostId = boostId;
  return cell;
}

// There is no bound_ guard here, unlike the other two cells: the binding relies on Awake running
// once, and a second call would wire each button twice.
void StoreBoostItemController::Awake() {
  StoreCells::BindLayout(*this, *view_);
  SetText(view_->FreeText, LocalizationManager::Instance().GetLocalizedString(kFreeText));
  Wire(this, view_->ButtonBuyButton.Get(), &StoreBoostItemController::OnBuyClick);
  Wire(this, view_->ButtonItemButton.Get(), &StoreBoostItemController::OnDescClick);
  Wire(this, view_->ButtonFreeBuy.Get(), &StoreBoostItemController::OnFreeClick);
  Wire(this, view_->ButtonLock.Get(), &StoreBoostItemController::OnLockClick);
}

// The guide check, once before the first frame: boost 1 with its free purchase
// due waits for its guide step; any other cell takes taps at once.
void StoreBoostItemController::Start() {
  StoreUIModel* store = StoreUIModel::Instance();
  if (BoostId != 1 || !store->IsBoostUnlocked(BoostId) || !store->IsBoostFreeBuy(BoostId)) {
    CanTouch = true;
    return;
  }
  // The handle is passed as a parameter, not captured: parameters are copied into the coroutine's
  // frame, while captures would die with this temporary lambda at the first suspension.
  StartRoutine([](engine::Ref<StoreBoostItemController> self) -> engine::Routine {
    co_await engine::EndOfFrame{};
    // While the guide flag is not set, waits one second more after the end of the frame.
    if (!StoreWindowServices::Offers().BoostStoreGuideFlag()) co_await engine::WaitForSeconds{1.0};
    // The cell may have been destroyed during the waits, so the handle is resolved again only
    // after them.
    StoreBoostItemController* cell = self.Get();
    if (!cell) co_return;
    // Must come before the guide is shown: the guide's callback goes through OnFreeClick, which
    // returns at once while CanTouch is false.
    cell->CanTouch = true;
    StoreCells::ShowBoostGuide(cell->view_->ButtonBuyButton ? cell->view_->ButtonBuyButton->gameObject() : nullptr,
                               [self] {
                                 if (auto* c = self.Get()) c->OnFreeClick();
                               });
  }(engine::Ref<StoreBoostItemController>(this)));
}

void StoreBoostItemController::Refresh() {
  const auto& table = GameConfigManager::Instance()->BoostConfigs;
  // Valid ids run from 1 to the table size: with 6 boosts, 0 and 7 draw nothing. The size is cast
  // to int so that the comparison stays signed.
  if (BoostId < 1 || !table || BoostId > static_cast<int>(table->size())) return;
  Bindings& v = *view_;
  // A false result ends the refresh, leaving the lock text untouched.
  if (!StoreCells::ShowBoost(BoostId, {v.ImageItemIcon.Get(), v.TextBoostName.Get(), v.TextHaveAmountNumber.Get(),
                                       v.ButtonPriceText.Get(), v.ButtonLock.Get(), v.ButtonFreeBuy.Get(),
                                       v.ButtonBuyButton.Get(), v.TextHave.Get()}))
    return;
  // The lock text is written only for a locked boost; an unlocked one keeps whatever text was
  // there.
  if (!StoreUIModel::Instance()->IsBoostUnlocked(BoostId))
    SetText(v.TextUnlockLevel, LocalizationManager::Instance().GetLocalizedString(kLockedText));
}

// Null when the layout has no icon; buying and claiming pass the result on as it is.
engine::Transform* StoreBoostItemController::Icon() {
  return view_->ImageItemIcon ? view_->ImageItemIcon->transform() : nullptr;
}

void StoreBoostItemController::OnBuyClick() {
  if (!CanTouch) return;
  StoreCells::BuyBoost(BoostId, OpenStoreExtra(), Icon());
}

void StoreBoostItemController::OnFreeClick() {
  if (!CanTouch) return;
  StoreCells::ClaimFreeBoost(BoostId, Icon());
}

void StoreBoostItemController::OnDescClick() {
  if (!CanTouch) return;
  StoreCells::ShowBoostDesc(BoostId, view_->ButtonItemButton.Get());
}

// Does not look at CanTouch, so the lock answers taps even while the others are still held back.
void StoreBoostItemController::OnLockClick() { StoreCells::OpenBoostLock(BoostId); }

// ---- gift bag ----

StoreGiftbagItemController::Bindings::Bindings() {
  Bind("Name", Name);
  Bind("icon/icon", Icon);
  Bind("bagbg", IconBg);
  Bind("Button", Button);
  Bind("Button/Text", ButtonText);
  Bind("goods/reward1/diamond/Text", DiamondText);
  Bind("goods/Content", ContentNode);
  Bind("Noads", NoADS);
  Bind("Most&Best", ImageMostAndBest);
  Bind("Most&Best/Most&Best", MostAndBestImage);
  Bind("Most&Best/TEXT_most", MostTr);
  Bind("Most&Best/TEXT_best", BaseTr);
}

bool StoreGiftbagItemController::Bindings::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

StoreGiftbagItemController::StoreGiftbagItemController() : view_(std::make_unique<Bindings>()) {}
StoreGiftbagItemController::~StoreGiftbagItemController() = default;

StoreGiftbagItemController* StoreGiftbagItemController::Create(engine::Transform* parent,
                                                               std::shared_ptr<Config::ShopConfig> row) {
  auto* cell = StoreCells::Instantiate<StoreGiftbagItemController>(kPath, parent, "store");
  if (cell) cell->SetData(std::move(row));
  return cell;
}

void StoreGiftbagItemController::SetData(std::shared_ptr<Config::ShopConfig> cfg) {
  shopConfig_ = std::move(cfg);
  // Looks the bundle up through the member, since cfg is empty after the move. Nothing is redrawn
  // here.
  bundleConfig_ = StoreCells::FindBundle(shopConfig_.get(), "StoreGiftbagItem");
}

void StoreGiftbagItemController::Awake() { Bind(); }

void StoreGiftbagItemController::Bind() {
  if (bound_) return;
  bound_ = true;
  StoreCells::BindLayout(*this, *view_);
  Wire(this, view_->Button.Get(), &StoreGiftbagItemController::OnBuyClick);
}

void StoreGiftbagItemController::Start() { ReloadFromData(); }

void StoreGiftbagItemController::ReloadFromData() {
  // Allows a reload before Awake has run; without it the view's handles could still be empty.
  Bind();
  // Without a row or a bundle the cell keeps what it last showed.
  if (!shopConfig_ || !bundleConfig_) return;
  const Config::BundleConfig& bundle = *bundleConfig_;
  Bindings& v = *view_;
  StoreCells::ShowGiftBag({v.Name.Get(), v.Icon.Get(), v.NoADS.Get(), v.DiamondText.Get(), v.ImageMostAndBest.Get(),
                           v.MostAndBestImage.Get(), v.MostTr.Get(), v.BaseTr.Get()},
                          *shopConfig_, bundle);
  SetSprite(v.IconBg.Get(), kStoreAtlas, bundle.Image(), false);

  // The catalogue product at the row's position; the configured dollars without a catalogue.
  std::string price = StoreUIModel::Instance()->GetPrice(shopConfig_->Id());
  if (auto products = CorvaneKit::IAPManager::Instance().GetAllProductInfo(); products && !products->empty()) {
    // Ids count from 1 and the catalogue from 0, so row 3 reads element 2. An id outside the
    // catalogue, or an empty element, keeps the price from the store model.
    const int at = shopConfig_->Id() - 1;
    if (at >= 0 && at < static_cast<int>(products->size()) && (*products)[static_cast<size_t>(at)])
      price = (*products)[static_cast<size_t>(at)]->metadata.localizedPriceString;
  }
  SetText(v.ButtonText, price);

  // The reward cells are made anew at every reload.
  engine::Transform* content = v.ContentNode.Get();
  // A layout without this node still shows the bag and its price, just no reward cells.
  if (!content) return;
  for (const auto& child : content->gameObject()->Children())
    if (child) engine::Destroy(child.get());
  // The callback ignores its index because the node was just emptied: each call makes a new cell,
  // and there is no list of old ones to reuse.
  StoreCells::ShowGiftBagRewards(bundle, "StoreGiftbagItem",
                                 [content](size_t) { return StoreGiftbagRewardController::Create(content); });
}

void StoreGiftbagItemController::OnBuyClick() {
  AudioManager::PlaySound(StoreCells::kClickSound);
  if (!shopConfig_) return;
  const BIIAPExtra* open = OpenStoreExtra();
  // Copied into a local so that Purchase gets a record either way, an empty one when no store
  // window is open.
  const BIIAPExtra extra = open ? *open : BIIAPExtra{};
  StoreCells::Purchase(shopConfig_->Id(), &extra);
}

}  // namespace Corvane
