/*
 * Runs the store sale popups: a notice for each of the four sale kinds, and a coupon window for
 * the three kinds other than the purchase multiple. An Open call picks the window class by sale
 * type, opens it and hands it a copy of the sale entry, from which a later Update fills the texts.
 * Views only know child paths and are bound in PrivateAwake; whether a sale is still open, its
 * description and the claiming come from StoreSaleModel. The check and claim buttons open the
 * store, report the action and then close their window. The same views also serve a check of
 * layouts for missing children.
 */
#include "activity/storesale/StoreSaleNoticeWindows.h"

#include <type_traits>
#include <utility>

#include "activity/offers/OfferSupport.h"
#include "analytics/RMBI.h"
#include "app/AtlasUtils.h"
#include "assets/ResourcesManager.h"
#include "config/CommonUtilsTime.h"
#include "config/LocalizationManager.h"
#include "economy/store/StoreUIModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "ui/TipBoxController.h"
#include "ui/UIManager.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "ui/widgets/SkeletonAnimationTriggers.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::StoreSaleHandselMultiplesNoticeController,
                             StoreSaleHandselMultiplesNoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::StoreSaleSecondDiscountNoticeController, StoreSaleSecondDiscountNoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::StoreSaleBuyGetFreeNoticeController, StoreSaleBuyGetFreeNoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::StoreSaleBuyGetSpinNoticeController, StoreSaleBuyGetSpinNoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::StoreSaleSecondDiscountGetCouponController,
                             StoreSaleSecondDiscountGetCouponController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::StoreSaleBuyGetFreeGetCouponController, StoreSaleBuyGetFreeGetCouponController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::StoreSaleBuyGetSpinGetCouponController, StoreSaleBuyGetSpinGetCouponController);

namespace Corvane {
namespace {

using Type = StoreSaleGemType;
using BI = RMBI::BiEventRM9;

// Rows are reached in two ways: KindOf searches by type, while the Kind() overrides below index by
// position. Moving or inserting a row therefore means changing those indices too, or a notice
// takes another kind's placement and flags.
constexpr StoreSaleNoticeKind kNotices[] = {
    {Type::HandselMultiples, StoreSaleHandselMultiplesNoticeController::kPath, 19, true, false, false},
    {Type::SecondDiscount, StoreSaleSecondDiscountNoticeController::kPath, 24, true, true, true},
    {Type::BuyGetFree, StoreSaleBuyGetFreeNoticeController::kPath, 21, true, true, true},
    {Type::BuyGetSpin, StoreSaleBuyGetSpinNoticeController::kPath, 27, false, true, false}};

// The target is null when its path was not found in the layout; the text is then skipped and the
// rest of the window still works.
void SetText(engine::Text* text, std::string value) {
  if (text) text->SetText(std::move(value));
}

// The actions passed in capture a raw `this`, so the window reference is tested first: a click
// that arrives after the window is gone does nothing. A button that was not bound is left out.
template <class Button, class F>
void Hook(Button* button, engine::Ref<UIWindow> self, F action) {
  if (button)
    button->onClick.Add([self, action] {
      if (self) action();
    });
}

// SetData runs only after OpenWindow has returned, so code that runs during opening can't rely on
// the sale entry yet. When no window comes back the result is false and no pop event is sent,
// because SetData is what sends it.
template <class W>
bool OpenWith(const StoreSaleConfigModel& entry) {
  auto* w = UIManager::Instance()->OpenWindow<W>(W::kPath, UIWindowType::PopupTip);
  if (!w) return false;
  w->SetData(entry);
  return true;
}

}  // namespace

// The placement number is cast to the enum without a range check, so callers must pass a valid
// one. The sale's instance id travels along as data1, which ties a purchase made from here to the
// sale.
void OpenStoreSaleStore(int placement, const std::string& insId) {
  BIIAPExtra extra;
  extra.placement = static_cast<BIIAPExtra::Placement>(placement);
  extra.data1 = insId;
  StoreUIModel::Instance()->OpenStore(UIWindowType::Normal, StoreUIModel::StoreType::Purchase, &extra,
                                      StoreUIModel::Position::lobby, -1, BoostTypeEnum::E_None);
}

// The kind is taken from RawType and not from GetStoreSaleType, which turns to Normal once a sale
// ends. An event sent just after the end thus still names the real kind.
void SendStoreSaleOps(const StoreSaleConfigModel& entry, RMBI::BiEventRM9::OpsEventAction action) {
  BI::OpsEvent event;
  event.set_event_id(entry.StoreSaleInsId);
  event.set_event_type(BI::OPS_EVENT_TYPE_STORE_SALE);
  event.set_event_action(action);
  event.set_data1("lobby");
  event.set_data2(StoreSaleTypeName(entry.RawType));
  RMBI::SendEvent(event);
}

// ---- views ----

StoreSaleNoticeView::StoreSaleNoticeView() {
  Bind("Root", Root);
  Bind("Root/BottomGroup/InfoButton", InfoButton);
  Bind("Root/CheckButton", CheckButton);
  Bind("Root/CloseButton", CloseButton);
}

// Paths are full paths from the window's root, not relative to the node bound before, so renaming
// a parent in the layout breaks each path that runs through it.
StoreSaleHandselMultiplesNoticeView::StoreSaleHandselMultiplesNoticeView() {
  Bind("Root/__handselMultiplesRoot", __handselMultiplesRoot);
  Bind("Root/__handselMultiplesRoot/Background/__handselMultiplesNum", __handselMultiplesNum);
}

StoreSaleSecondDiscountNoticeView::StoreSaleSecondDiscountNoticeView() {
  Bind("Root/__secondDiscountRoot", __secondDiscountRoot);
  Bind("Root/__secondDiscountRoot/Background/__secondDiscountBuyText", __secondDiscountBuyText);
  Bind("Root/__secondDiscountRoot/Background/__secondDiscountGetText", __secondDiscountGetText);
  Bind("Root/__secondDiscountRoot/Background/__secondDiscountNum", __secondDiscountNum);
}

StoreSaleBuyGetNoticeView::StoreSaleBuyGetNoticeView() {
  Bind("Root/MainGroup/__saleRoot", __saleRoot);
  Bind("Root/MainGroup/__saleRoot/__BuyText", __BuyText);
  Bind("Root/MainGroup/__saleRoot/__GetText", __GetText);
}

// Unlike the window views, these paths are relative to a card group, because the same view class
// is bound once under each of the two groups.
StoreSaleGetCouponCardGroupView::StoreSaleGetCouponCardGroupView() {
  Bind("__BuyText", __BuyText);
  Bind("__GetText", __GetText);
}

StoreSaleSecondDiscountGetCouponCardGroupView::StoreSaleSecondDiscountGetCouponCardGroupView() {
  Bind("__secondDiscountNum", __secondDiscountNum);
}

// Takes ownership of both card views. Their order matters: the first belongs to kCardGroups[0] and
// the second to kCardGroups[1], both when binding and when missing paths are reported.
StoreSaleGetCouponView::StoreSaleGetCouponView(std::unique_ptr<StoreSaleGetCouponCardGroupView> card1,
                                               std::unique_ptr<StoreSaleGetCouponCardGroupView> card2)
    : cards_{std::move(card1), std::move(card2)} {
  const std::string scroll = std::string(kScrollView) + "/";
  Bind("Floor", Floor);
  Bind(kScrollView, ScrollView);
  Bind(scroll + "Viewport", Viewport);
  Bind(scroll + "Viewport/Content", Content);
  Bind(scroll + "Viewport/Content/Activity/Timer/__TimerText", __TimerText);
  Bind(scroll + kCardGroups[0], CardGroup1Root);
  Bind(scroll + kCardGroups[1], CardGroup2Root);
  Bind(scroll + "Viewport/Content/__descText", __descText);
  Bind("Floor/Image/Mail_content/Button", Button);
}

// The window's own paths must be bound first, since that yields the roots the cards are searched
// under. Each card search stands left of `&& ok` so that it runs even after an earlier miss;
// swapped, the first failure would skip the remaining cards and leave their texts unbound.
bool StoreSaleGetCouponView::FindChildren(engine::Transform* root, bool resetPosition) {
  bool ok = BindAll(root, resetPosition);
  // A card group that is missing was named by the bind above.
  if (CardGroup1Root) ok = cards_[0]->FindChildren(CardGroup1Root.Get(), false) && ok;
  if (CardGroup2Root) ok = cards_[1]->FindChildren(CardGroup2Root.Get(), false) && ok;
  return ok;
}

// Card paths are relative to their group, so the scroll view and group path are put in front. A
// missing __BuyText of the first card is reported as kScrollView/kCardGroups[0]/__BuyText, which
// tells the two cards apart.
std::vector<std::string> StoreSaleGetCouponView::AllMissingPaths() const {
  std::vector<std::string> paths = MissingPaths();
  for (int i = 0; i < 2; ++i)
    for (const auto& p : cards_[i]->MissingPaths())
      paths.push_back(std::string(kScrollView) + "/" + kCardGroups[i] + "/" + p);
  return paths;
}

StoreSaleSecondDiscountGetCouponView::StoreSaleSecondDiscountGetCouponView()
    : StoreSaleGetCouponView(std::make_unique<StoreSaleSecondDiscountGetCouponCardGroupView>(),
                             std::make_unique<StoreSaleSecondDiscountGetCouponCardGroupView>()) {}
StoreSaleBuyGetFreeGetCouponView::StoreSaleBuyGetFreeGetCouponView()
    : StoreSaleGetCouponView(std::make_unique<StoreSaleBuyGetFreeGetCouponCardGroupView>(),
                             std::make_unique<StoreSaleBuyGetFreeGetCouponCardGroupView>()) {}
StoreSaleBuyGetSpinGetCouponView::StoreSaleBuyGetSpinGetCouponView()
    : StoreSaleGetCouponView(std::make_unique<StoreSaleBuyGetSpinGetCouponCardGroupView>(),
                             std::make_unique<StoreSaleBuyGetSpinGetCouponCardGroupView>()) {}

// ---- notices ----

const StoreSaleNoticeKind* StoreSaleNoticeController::KindOf(StoreSaleGemType type) {
  // Null for a type without a row, such as Normal. The pointer leads into the constant table, so
  // it stays valid and must not be freed.
  for (const auto& k : kNotices)
    if (k.type == type) return &k;
  return nullptr;
}

bool StoreSaleNoticeController::Open(StoreSaleGemType type, const StoreSaleConfigModel& entry) {
  switch (type) {
    case Type::HandselMultiples: return StoreSaleHandselMultiplesNoticeController::Open(entry);
    case Type::SecondDiscount: return StoreSaleSecondDiscountNoticeController::Open(entry);
    case Type::BuyGetFree: return StoreSaleBuyGetFreeNoticeController::Open(entry);
    case Type::BuyGetSpin: return StoreSaleBuyGetSpinNoticeController::Open(entry);
    // Normal has no notice, so nothing opens and the caller is told so.
    default: return false;
  }
}

bool StoreSaleHandselMultiplesNoticeController::Open(const StoreSaleConfigModel& entry) {
  return OpenWith<StoreSaleHandselMultiplesNoticeController>(entry);
}
bool StoreSaleSecondDiscountNoticeController::Open(const StoreSaleConfigModel& entry) {
  return OpenWith<StoreSaleSecondDiscountNoticeController>(entry);
}
bool StoreSaleBuyGetFreeNoticeController::Open(const StoreSaleConfigModel& entry) {
  return OpenWith<StoreSaleBuyGetFreeNoticeController>(entry);
}
bool StoreSaleBuyGetSpinNoticeController::Open(const StoreSaleConfigModel& entry) {
  return OpenWith<StoreSaleBuyGetSpinNoticeController>(entry);
}

const StoreSaleNoticeKind& StoreSaleHandselMultiplesNoticeController::Kind() const { return kNotices[0]; }
const StoreSaleNoticeKind& StoreSaleSecondDiscountNoticeController::Kind() const { return kNotices[1]; }
const StoreSaleNoticeKind& StoreSaleBuyGetFreeNoticeController::Kind() const { return kNotices[2]; }
const StoreSaleNoticeKind& StoreSaleBuyGetSpinNoticeController::Kind() const { return kNotices[3]; }

void StoreSaleNoticeController::PrivateAwake() {
  // BaseView() yields the concrete notice's own view, so this one method binds all four layouts.
  // The result of the bind is not needed here: missing buttons are skipped by Hook, and a missing
  // Root leaves mAniNode empty, which turns the open and close animations off.
  StoreSaleNoticeView& v = BaseView();
  v.FindChildren(transform(), true);
  mAniNode = v.Root;
  engine::Ref<UIWindow> self(this);
  Hook(v.CloseButton.Get(), self, [this] { OnCloseButtonClick(); });
  Hook(v.CheckButton.Get(), self, [this] { OnCheckButtonClick(); });
  Hook(v.InfoButton.Get(), self, [this] { OnInfolick(); });
  if (Kind().chefSkins) ChefAvatar::Init(transform());
}

void StoreSaleNoticeController::OnOpenWindow(const Args& objs) {
  UIWindow::OnOpenWindow(objs);
  // Cleared on opening, so that a window instance shown again after a close accepts clicks once
  // more.
  closing_ = false;
  if (Kind().openAnimation && mAniNode) CommonUtils::TweenOpen(mAniNode.Get());
}

void StoreSaleNoticeController::SetData(const StoreSaleConfigModel& entry) {
  // Works on a copy: a later refresh of the sale table does not change the numbers of a notice
  // already on screen. Clearing filled_ makes the next Update write the texts again for the new
  // entry.
  storeSaleConfig = entry;
  filled_ = false;
  SendStoreSaleOps(entry, BI::OPS_EVENT_ACTION_POP_MAIN);
}

void StoreSaleNoticeController::Update() {
  if (filled_) return;
  // Set before filling, so there is one attempt per SetData and a sale that closes later does not
  // change the notice.
  filled_ = true;
  FillTexts();
}

void StoreSaleHandselMultiplesNoticeController::FillTexts() {
  // A sale that closed since the notice was asked for shows no multiple.
  const bool open = StoreSaleModel::Instance().IsHandselMultiplesOpen(storeSaleConfig.ShopItemId);
  if (view.__handselMultiplesRoot) view.__handselMultiplesRoot->gameObject()->SetActive(open);
  // StoreSaleData1 is the extra part on top of the normal amount: a value of 2 shows as "X3".
  if (open) SetText(view.__handselMultiplesNum.Get(), "X" + std::to_string(storeSaleConfig.StoreSaleData1 + 1));
}

void StoreSaleSecondDiscountNoticeController::FillTexts() {
  const auto& texts = LocalizationManager::Instance();
  const bool open = StoreSaleModel::Instance().IsSecondDiscountOpen(storeSaleConfig.ShopItemId);
  if (view.__secondDiscountRoot) view.__secondDiscountRoot->gameObject()->SetActive(open);
  if (!open) return;
  // StoreSaleData1 is the number of the discounted purchase itself, so one less must be bought
  // before it. With 3 the texts get "buy 2" and "get 1"; the 1 is fixed because a single purchase
  // is discounted.
  SetText(view.__secondDiscountBuyText.Get(),
          texts.Format("&key.UI_store_bogo_shop_buy_n_text", storeSaleConfig.StoreSaleData1 - 1));
  SetText(view.__secondDiscountGetText.Get(), texts.Format("&key.UI_store_bogo_shop_get_n_text", std::string("1")));
  SetText(view.__secondDiscountNum.Get(), std::to_string(storeSaleConfig.StoreSaleData2));
}

void StoreSaleNoticeController::FillBuyGet(StoreSaleBuyGetNoticeView& v) {
  const auto& texts = LocalizationManager::Instance();
  // Here StoreSaleData1 counts the paid packs themselves, so nothing is subtracted as it is for
  // the second discount: 3 and 1 give "buy 3" and "get 1".
  SetText(v.__BuyText.Get(), texts.Format("&key.UI_store_bogo_shop_buy_n_text", storeSaleConfig.StoreSaleData1));
  SetText(v.__GetText.Get(), texts.Format("&key.UI_store_bogo_shop_get_n_text", storeSaleConfig.StoreSaleData2));
}

void StoreSaleNoticeController::CloseAnimated(bool continueQueue) {
  // Clicks during the closing animation end here, so the window is closed once. The animation can
  // outlast the window, hence the reference test inside the callback. Without an animation node
  // the window closes at once.
  if (closing_) return;
  closing_ = true;
  engine::Ref<StoreSaleNoticeController> self(this);
  auto close = [self, continueQueue] {
    if (self) self->CloseWindowWithinUIMgr(true, continueQueue);
  };
  if (mAniNode) CommonUtils::TweenClose(mAniNode.Get(), std::move(close));
  else close();
}

void StoreSaleNoticeController::OnCloseButtonClick() { CloseAnimated(true); }

void StoreSaleNoticeController::OnCheckButtonClick() {
  // Needed although CloseAnimated has the same test: without it, a second click during the
  // animation would open the store and send the play event again.
  if (closing_) return;
  OpenStoreSaleStore(Kind().placement, storeSaleConfig.StoreSaleInsId);
  SendStoreSaleOps(storeSaleConfig, BI::OPS_EVENT_ACTION_PLAY);
  // The store is opened before this window goes away, so that OnDestroy can find it and keep the
  // atlas loaded. Passing false sets this close apart from the close button, which passes true for
  // continueQueue.
  CloseAnimated(false);
}

void StoreSaleNoticeController::OnInfolick() {
  // A sale that closed meanwhile has no description: no tip.
  const std::string desc = StoreSaleModel::Instance().GetDescStringa(storeSaleConfig.ShopItemId);
  if (desc.empty()) return;
  // The tip is anchored at the info button, or at the window itself when that button was not
  // bound.
  if (auto* tip = TipBoxController::Open())
    tip->ShowTipMsg(desc, BaseView().InfoButton ? BaseView().InfoButton->transform() : transform(), 0, 0);
}

void StoreSaleNoticeController::OnDestroy() {
  if (Kind().freesStoreAtlas) {
    // Images drop their sprites first, so that none of them still refers to the atlas when it is
    // unloaded.
    for (auto* image : gameObject()->GetComponentsInChildren<engine::Image>(true)) image->SetSprite(nullptr);
    // The store may still show its packs (the check button opened it).
    auto* ui = UIManager::Instance();
    if (!ui->GetUIWindow<UIWindow>(StoreUIModel::kStoreWindowPath) &&
        CorvaneKit::Asset::ResourcesManager::HasInstance())
      CorvaneKit::Asset::ResourcesManager::Instance()->UnloadSpriteAtlasImmediate(AtlasUtils::store);
    // Runs even when the atlas stays for the store, as other assets of this window may be unused
    // by now.
    engine::Resources::UnloadUnusedAssets();
  }
  // The base comes last because the cleanup above still uses the game object and its children.
  UIWindow::OnDestroy();
}

// ---- coupon windows ----

bool StoreSaleGetCouponController::Open(StoreSaleGemType type, const StoreSaleConfigModel& entry) {
  switch (type) {
    case Type::SecondDiscount: return StoreSaleSecondDiscountGetCouponController::Open(entry);
    case Type::BuyGetFree: return StoreSaleBuyGetFreeGetCouponController::Open(entry);
    case Type::BuyGetSpin: return StoreSaleBuyGetSpinGetCouponController::Open(entry);
    // Besides Normal this also covers HandselMultiples, which has no coupon window although it has
    // a notice.
    default: return false;
  }
}

bool StoreSaleSecondDiscountGetCouponController::Open(const StoreSaleConfigModel& entry) {
  return OpenWith<StoreSaleSecondDiscountGetCouponController>(entry);
}
bool StoreSaleBuyGetFreeGetCouponController::Open(const StoreSaleConfigModel& entry) {
  return OpenWith<StoreSaleBuyGetFreeGetCouponController>(entry);
}
bool StoreSaleBuyGetSpinGetCouponController::Open(const StoreSaleConfigModel& entry) {
  return OpenWith<StoreSaleBuyGetSpinGetCouponController>(entry);
}

void StoreSaleGetCouponController::PrivateAwake() {
  StoreSaleGetCouponView& v = BaseView();
  v.FindChildren(transform(), true);
  // The closing animation moves Floor, the node that also holds the claim button, where the
  // notices use Root.
  mAniNode = v.Floor;
  Hook(v.Button.Get(), engine::Ref<UIWindow>(this), [this] { OnButtonClick(); });
}

void StoreSaleGetCouponController::SetData(const StoreSaleConfigModel& entry) {
  storeSaleConfig = entry;
  filled_ = false;
  // Coupon windows clear the flag here, while the notices do it in OnOpenWindow. Without this, an
  // instance given new data after a close would ignore its button.
  closing_ = false;
  SendStoreSaleOps(entry, BI::OPS_EVENT_ACTION_POP_COUPON);
}

void StoreSaleGetCouponController::Fill() {
  const auto& texts = LocalizationManager::Instance();
  const auto& e = storeSaleConfig;
  const bool second = SecondDiscount();
  // For a second discount StoreSaleData1 is again the number of the discounted purchase, so 3
  // means "buy 2"; for the other kinds 3 stays 3. The same value goes to the cards and to the
  // description, which keeps them in agreement.
  const int buy = second ? e.StoreSaleData1 - 1 : e.StoreSaleData1;
  StoreSaleGetCouponView& v = BaseView();
  for (int i = 0; i < 2; ++i) {
    auto& card = v.CardGroup(i);
    SetText(card.__BuyText.Get(), texts.Format("&key.UI_store_bogo_buy_n_text", buy));
    SetText(card.__GetText.Get(), second ? texts.Format("&key.UI_store_bogo_get_n_text", std::string("1"))
                                         : texts.Format("&key.UI_store_bogo_get_n_text", e.StoreSaleData2));
    // Only second discount cards carry this extra number; for other cards the cast gives null and
    // the step is skipped.
    if (auto* discount = dynamic_cast<StoreSaleSecondDiscountGetCouponCardGroupView*>(&card))
      SetText(discount->__secondDiscountNum.Get(), std::to_string(e.StoreSaleData2));
  }
  SetText(v.__descText.Get(), texts.Format(DescKey(), buy, e.StoreSaleData2));
}

void StoreSaleGetCouponController::Update() {
  if (!filled_) {
    filled_ = true;
    Fill();
  }
  // Rewrites the timer about once a second instead of each frame. With 0.01 left and a frame of
  // 0.02 the value drops to -0.01, the text is refreshed and the wait starts again at 1. The time
  // lost by this restart adds up to no error, since the remaining time is computed anew from the
  // server clock.
  TickTime -= static_cast<float>(engine::Time::DeltaTime());
  if (TickTime >= 0) return;
  TickTime = 1;
  // Not clamped here: the formatter shows a past end as zero.
  const int64_t left = static_cast<int64_t>(storeSaleConfig.EndTime) - static_cast<int64_t>(Offers::ServerNowMs());
  // Both times were made signed before subtracting: an end of 5000 at time 7000 gives -2000, where
  // unsigned values would wrap to a huge remaining time.
  SetText(BaseView().__TimerText.Get(), CommonUtils::FormatLongToTimeStr(left));
}

void StoreSaleGetCouponController::OnButtonClick() {
  if (closing_) return;
  // Set before anything else, so a double click can't claim or open the store twice.
  closing_ = true;
  // Claims the coupons through the model for all shop items, not just for the entry shown. It
  // comes before the store opens, so the store starts with the coupons already claimed.
  StoreSaleModel::Instance().ClaimAllShopItemCoupon();
  OpenStoreSaleStore(Placement(), storeSaleConfig.StoreSaleInsId);
  SendStoreSaleOps(storeSaleConfig, BI::OPS_EVENT_ACTION_CLAIM_COUPON);
  engine::Ref<StoreSaleGetCouponController> self(this);
  auto close = [self] {
    if (self) self->CloseWindowWithinUIMgr(true, false);
  };
  if (mAniNode) CommonUtils::TweenClose(mAniNode.Get(), std::move(close));
  else close();
}

// ---- layouts check ----

std::optional<std::vector<std::string>> StoreSaleNoticeLayoutMisses(const std::string& layout,
                                                                    engine::Transform* root) {
  // The coupon views need AllMissingPaths, as MissingPaths alone would leave out what is missing
  // inside their cards. The choice is made at compile time because the other views have no such
  // method. The list is returned by value, since the view is a temporary that is gone after the
  // call.
  auto misses = [root](auto&& view) {
    view.FindChildren(root, false);
    if constexpr (std::is_base_of_v<StoreSaleGetCouponView, std::decay_t<decltype(view)>>)
      return view.AllMissingPaths();
    else
      return view.MissingPaths();
  };
  if (layout == StoreSaleHandselMultiplesNoticeController::kPath) return misses(StoreSaleHandselMultiplesNoticeView());
  if (layout == StoreSaleSecondDiscountNoticeController::kPath) return misses(StoreSaleSecondDiscountNoticeView());
  if (layout == StoreSaleBuyGetFreeNoticeController::kPath) return misses(StoreSaleBuyGetFreeNoticeView());
  if (layout == StoreSaleBuyGetSpinNoticeController::kPath) return misses(StoreSaleBuyGetSpinNoticeView());
  if (layout == StoreSaleSecondDiscountGetCouponController::kPath) return misses(StoreSaleSecondDiscountGetCouponView());
  if (layout == StoreSaleBuyGetFreeGetCouponController::kPath) return misses(StoreSaleBuyGetFreeGetCouponView());
  if (layout == StoreSaleBuyGetSpinGetCouponController::kPath) return misses(StoreSaleBuyGetSpinGetCouponView());
  // No value means the layout is not one of these windows; an empty list means it is one and
  // nothing is missing. Callers must keep the two apart.
  return std::nullopt;
}

}  // namespace Corvane
