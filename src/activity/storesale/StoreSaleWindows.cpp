#include "activity/storesale/StoreSaleWindows.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "activity/offers/NewChefModel.h"
#include "activity/offers/OfferSupport.h"
#include "activity/offers/PushBundleModel.h"
#include "activity/offers/StarterPackModel.h"
#include "activity/storesale/SaleModel.h"
#include "activity/storesale/StoreSaleSpinWindows.h"
#include "analytics/RMBI.h"
#include "app/AtlasUtils.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "assets/ResourcesManager.h"
#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "economy/PlayerProgress.h"
#include "economy/store/StoreUIModel.h"
#include "economy/store/cells/StoreCellText.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "lobby/buttons/MainUIActivityButtonListController.h"
#include "lobby/buttons/MainUIButtonListEvents.h"
#include "ui/CommonUtilsLayout.h"
#include "ui/NoticeController.h"
#include "ui/TipBoxController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "ui/widgets/RedPointController.h"
#include "ui/widgets/SkeletonAnimationTriggers.h"
#include "world/ClientMgr.h"
#include "world/WorldModel.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::StarterPackController, StarterPackController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::StarterPackButtonController, StarterPackButtonController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::StoreSaleButtonController, StoreSaleButtonController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::StoreSaleButtonListController, StoreSaleButtonListController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::SaleButtonListController, SaleButtonListController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::StoreSaleNoticeController, StoreSaleNoticeController);
// The notice and coupon windows are found by their names.
ENGINE_REGISTER_COMPONENT_AS(Corvane::StoreSaleNoticeController, StoreSaleHandselMultiplesNoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::StoreSaleNoticeController, StoreSaleSecondDiscountNoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::StoreSaleNoticeController, StoreSaleSecondDiscountGetCouponController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::StoreSaleNoticeController, StoreSaleBuyGetFreeNoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::StoreSaleNoticeController, StoreSaleBuyGetFreeGetCouponController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::StoreSaleNoticeController, StoreSaleBuyGetSpinNoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::StoreSaleNoticeController, StoreSaleBuyGetSpinGetCouponController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::SpecialOffer1Controller, SpecialOffer1Controller);
ENGINE_REGISTER_COMPONENT_AS(Corvane::SpecialOffer2Controller, SpecialOffer2Controller);
ENGINE_REGISTER_COMPONENT_AS(Corvane::SaleRewardController, SaleRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::HolidaySaleButtonController, HolidaySaleButtonController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::PromoController, PromoController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::PushBundleController, PushBundleController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::PushBundleButtonController, PushBundleButtonController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::NewChefNoticeController, NewChefDoubleNoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::NewChefNoticeController, NewChefRandomNoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::NewChefDoubleStorePurchaseItemRoot, NewChefDoubleStorePurchaseItemRoot);
ENGINE_REGISTER_COMPONENT_AS(Corvane::NewChefRandomStorePurchaseItemRoot, NewChefRandomStorePurchaseItemRoot);
// The random mark's tip is the text tip in its own layout.
ENGINE_REGISTER_COMPONENT_AS(Corvane::TipBoxController, NewChefRandomStorePurchaseItemTipsController);

namespace Corvane {
namespace {

using Type = StoreSaleGemType;
using ButtonType = MainUIActivityButtonListController::ButtonType;
using BI = RMBI::BiEventRM9;

template <class T>
T* Child(const engine::Component* root, std::string_view path) {
  engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
  return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

void SetText(engine::Text* text, std::string value) {
  if (text) text->SetText(std::move(value));
}
void Show(engine::Transform* t, bool on) {
  if (t) t->gameObject()->SetActive(on);
}
std::string L(std::string_view key) { return LocalizationManager::Instance().GetLocalizedString(key); }

void OnTap(engine::Button* button, std::function<void()> action) {
  if (button) button->onClick.Add(std::move(action));
}

void OfflineNotice() {
  NoticeUIData data;
  data.DescString = L("&key.UI_store_common_offlineerr_text");
  data.HasCloseButton = false;
  NoticeController::OpenCommonConfirmWindow(std::move(data));
}

// "hh:mm:ss" with the whole days folded into the hours.
std::string HoursText(int64_t seconds) {
  const int64_t h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
  auto two = [](int64_t v) { return CommonUtils::ConvertDateNumber(static_cast<int32_t>(v)); };
  return two(h) + ":" + two(m) + ":" + two(s);
}

template <class T>
T* InstantiateButton(const std::string& path, engine::Transform* parent) {
  if (!parent) return nullptr;
  engine::GameObject* go = engine::Resources::InstantiateLayout(path, parent->gameObject());
  if (!go) {
    engine::Debug::LogError("[store offers] cannot build " + path);
    return nullptr;
  }
  UIRoot::LocalizePlainTexts(go);
  return go->AddComponent<T>();
}

void OpenPurchaseStore(int placement, const std::string& data1) {
  BIIAPExtra extra;
  extra.placement = static_cast<BIIAPExtra::Placement>(placement);
  extra.data1 = data1;
  StoreUIModel::Instance()->OpenStore(UIWindowType::Normal, StoreUIModel::StoreType::Purchase, &extra,
                                      StoreUIModel::Position::lobby, -1, BoostTypeEnum::E_None);
}

const char* KindName(Type t) { return StoreSaleTypeName(t); }

// An operations event of the store offers, placed in the lobby.
void SendOps(const std::string& eventId, BI::OpsEventType type, BI::OpsEventAction action,
             const std::string& data2 = {}) {
  BI::OpsEvent event;
  event.set_event_id(eventId);
  event.set_event_type(type);
  event.set_event_action(action);
  event.set_data1("lobby");
  if (!data2.empty()) event.set_data2(data2);
  RMBI::SendEvent(event);
}
void SendStoreSaleOps(const StoreSaleConfigModel& entry, BI::OpsEventAction action) {
  SendOps(entry.StoreSaleInsId, BI::OPS_EVENT_TYPE_STORE_SALE, action, KindName(entry.RawType));
}

struct SaleKind {
  Type type;
  int iconPlacement, noticePlacement, couponPlacement;
  // The notice's chef skins, its open animation, and whether it frees the store atlas when destroyed.
  bool chefSkins, openAnimation, freesStoreAtlas;
};
constexpr SaleKind kKinds[] = {{Type::HandselMultiples, 18, 19, 0, true, false, false},
                               {Type::SecondDiscount, 23, 24, 25, true, true, true},
                               {Type::BuyGetFree, 20, 21, 22, true, true, true},
                               {Type::BuyGetSpin, 26, 27, 28, false, true, false}};
const SaleKind& KindOf(Type t) {
  for (const auto& k : kKinds)
    if (k.type == t) return k;
  return kKinds[0];
}

// The window and button kinds this build has layouts for: a sale's ShowUI
// and MainUIButton are server texts, so only these are opened.
bool IsSaleWindow(const std::string& path) { return path == SpecialOffer1Controller::kPath || path == SpecialOffer2Controller::kPath; }
bool IsSaleButton(const std::string& path) { return path == "Common/HolidaySaleButton"; }

}  // namespace

// ---- starter pack ----

namespace StarterPackWindows {
void CloseIfOpen() {
  // Kept for a later open; the lobby's pop-up queue stops here.
  if (auto* w = UIManager::Instance()->GetUIWindow<StarterPackController>(StarterPackController::kPath))
    w->CloseWindowWithinUIMgr(false, false);
}
}  // namespace StarterPackWindows

void StarterPackController::PrivateAwake() {
  TimeText = Child<engine::Text>(this, "SpecialOffer/Text");
  DiscountText = Child<engine::Text>(this, "SpecialOffer/discount/Text");
  MoneyText = Child<engine::Text>(this, "SpecialOffer/Button/Text");
  BuyButton = Child<engine::Button>(this, "SpecialOffer/Button");
  CloseButton = Child<engine::Button>(this, "SpecialOffer/close");
  engine::Ref<StarterPackController> self(this);
  OnTap(BuyButton.Get(), [self] {
    if (self) self->OnBuy();
  });
  OnTap(CloseButton.Get(), [self] {
    if (self) self->OnClose();
  });
  if (engine::Transform* node = transform()->Find("SpecialOffer")) mAniNode = node->gameObject();
  auto cfg = StarterPackModel::Instance().GetConfig();
  auto row = GameConfigManager::Instance()->GetShopConfig(cfg->ShopItemId());
  const bool removesAds = row && static_cast<uint64_t>(row->Price() * 100 + 0.5f) >= StoreUIModel::NoADSMoney;
  Show(transform()->Find("SpecialOffer/__UIBG_HaveAds"), removesAds);
  Show(transform()->Find("SpecialOffer/__UIBG_NoAds"), !removesAds);
  Init();
}

void StarterPackController::Init() {
  auto& pack = StarterPackModel::Instance();
  BeginTime = pack.GetPackBeginTime();
  auto cfg = pack.GetConfig();
  SetText(MoneyText.Get(), pack.GetCurrentPrice());
  SetText(DiscountText.Get(), cfg->Discount());
  const auto& ids = cfg->RewardItemList();
  const auto& counts = cfg->RewardItemCountList();
  for (int k = 1; k <= 4; ++k) {
    engine::Transform* slot = transform()->Find(k == 1 ? "SpecialOffer/reward1" : "SpecialOffer/goods/reward" + std::to_string(k));
    Show(slot, false);
    if (!slot || static_cast<size_t>(k) > ids.size() || static_cast<size_t>(k) > counts.size()) continue;
    auto reward = Offers::RewardOfId(ids[static_cast<size_t>(k - 1)]);
    if (!reward) continue;
    Show(slot, true);
    if (auto* image = Child<engine::Image>(slot, "Image")) image->SetSprite("UICommon/UICommon", reward->Image());
    const int count = counts[static_cast<size_t>(k - 1)];
    SetText(Child<engine::Text>(slot, "Text"),
            reward->Type() == static_cast<int>(Config::RewardType::InfinityEnergy)
                ? std::to_string(count / 60) + L("&key.UI_common_time_m")
                : std::to_string(count));
  }
}

void StarterPackController::OnOpenWindow(const Args& objs) {
  UIWindow::OnOpenWindow(objs);
  if (mAniNode) CommonUtils::TweenOpen(mAniNode->transform());
}

void StarterPackController::OnClose() {
  if (closing_) return;
  closing_ = true;
  engine::Ref<StarterPackController> self(this);
  auto close = [self] {
    if (!self) return;
    self->closing_ = false;
    self->CloseWindowWithinUIMgr(true, true);
  };
  if (mAniNode) CommonUtils::TweenClose(mAniNode->transform(), close);
  else close();
}

void StarterPackController::Update() {
  // Seconds from the begin, truncated toward zero; the time left as the model counts it.
  const int64_t elapsed = BeginTime.ticks > 0 ? (Offers::DeviceNowMs() * 1000 - BeginTime.ticks) / 1'000'000 : 0;
  const int64_t left = elapsed > 0 ? StarterPackModel::Instance().GetConfig()->Duration() - elapsed : elapsed;
  if (left >= 0 && left != LeftSeconds) {
    LeftSeconds = left;
    SetText(TimeText.Get(), HoursText(left));
  }
}

void StarterPackController::OnBuy() {
  auto& pack = StarterPackModel::Instance();
  auto cfg = pack.GetConfig();
  auto row = GameConfigManager::Instance()->GetShopConfig(cfg->ShopItemId());
  RMBI::SendGameEvent(BI::GAME_EVENT_STARTER_PACK_PURCHASE, row ? row->Product_Id() : "");
  AudioManager::PlaySound("sfx_button_s");
  if (!StoreUIModel::HasNetwork()) {
    OfflineNotice();
    return;
  }
  const int64_t left = pack.LeftSeconds();
  BIIAPExtra extra;
  extra.placement = static_cast<BIIAPExtra::Placement>(16);
  auto world = ClientMgr::Instance()->WorldModel();
  extra.data1 = std::to_string(world ? world->GetRecommendedNextLevel() : 0);
  extra.data2 = std::to_string(left < 0 ? 0 : left);
  pack.Purchase(&extra);
}

StarterPackButtonController* StarterPackButtonController::Create(engine::Transform* parent) {
  if (!StarterPackModel::Instance().CheckIfCanOpen(false)) return nullptr;
  return InstantiateButton<StarterPackButtonController>(kPath, parent);
}

void StarterPackButtonController::Awake() {
  _timeText = Child<engine::Text>(this, "Text");
  OnTap(gameObject()->GetComponent<engine::Button>(), [] { StarterPackModel::Instance().TryOpenDialog(false); });
  UpdateTime();
}

void StarterPackButtonController::Update() {
  tick_ -= static_cast<float>(engine::Time::DeltaTime());
  if (tick_ > 0) return;
  tick_ = 1;
  UpdateTime();
}

void StarterPackButtonController::UpdateTime() {
  const int64_t left = StarterPackModel::Instance().LeftSeconds();
  if (left >= 0) SetText(_timeText.Get(), HoursText(left));
  const bool open = StarterPackModel::Instance().CheckIfCanOpen(false);
  gameObject()->SetActive(open);
  if (!open)
    EventDispatcher::Instance()->DispatchEvent(
        std::make_shared<RemoveButtonFromActivityListEvent>(static_cast<int>(ButtonType::StarterPack)));
}

// ---- store sale buttons ----

StoreSaleButtonController* StoreSaleButtonController::Create(engine::Transform* parent) {
  auto& model = StoreSaleModel::Instance();
  // No live sale, no button (the display item is asked for only while one runs).
  if (!model.HasGemSaleLive()) return nullptr;
  StoreSaleConfigModel item = model.GetDisplayItem();
  if (item.DisplayStyle != StoreSaleGemDisplayStyle::Button) return nullptr;
  for (const auto& kind : kKinds) {
    if (!model.IsOpen(kind.type, item.ShopItemId)) continue;
    auto* button = InstantiateButton<StoreSaleButtonController>(
        std::string("UI/Common/StoreSale") + KindName(kind.type) + "Button", parent);
    if (!button) return nullptr;
    button->type = kind.type;
    button->SetData(item);
    return button;
  }
  return nullptr;
}

void StoreSaleButtonController::Awake() {
  timer_ = Child<engine::Text>(this, "__TimerText");
  multiple_ = Child<engine::Text>(this, "Background/IconImage1/__handselMultiplesNum");
  engine::Ref<StoreSaleButtonController> self(this);
  OnTap(gameObject()->GetComponent<engine::Button>(), [self] {
    if (self) self->OnButtonClick();
  });
}

void StoreSaleButtonController::SetData(const StoreSaleConfigModel& entry) {
  storeSaleConfig = entry;
  if (type == Type::HandselMultiples) SetText(multiple_.Get(), "X" + std::to_string(entry.StoreSaleData1 + 1));
  SendStoreSaleOps(entry, BI::OPS_EVENT_ACTION_SHOW_ICON);
}

void StoreSaleButtonController::Update() {
  TickTime -= static_cast<float>(engine::Time::DeltaTime());
  if (TickTime < 0) {
    TickTime = 1;
    const uint64_t now = Offers::ServerNowMs();
    if (storeSaleConfig.EndTime >= now)
      SetText(timer_.Get(), CommonUtils::FormatLongToTimeStr(static_cast<int64_t>(storeSaleConfig.EndTime - now)));
    gameObject()->SetActive(storeSaleConfig.EndTime >= now);
  }
  if (!StoreSaleModel::Instance().IsOpen(type, storeSaleConfig.ShopItemId)) {
    auto* bus = EventDispatcher::Instance();
    bus->DispatchEvent(std::make_shared<RemoveButtonFromActivityListEvent>(static_cast<int>(ButtonType::StoreSale)));
    bus->DispatchEvent(std::make_shared<MainUIActivityButtonListUpdateEvent>());
  }
}

void StoreSaleButtonController::OnButtonClick() {
  OpenPurchaseStore(KindOf(type).iconPlacement, storeSaleConfig.StoreSaleInsId);
}

void StoreSaleButtonListController::Awake() {
  auto* bus = EventDispatcher::Instance();
  bus->AddEventListener("STORE_SALE_UPDATE", this, &StoreSaleButtonListController::ReloadFromData);
  bus->AddEventListener("REFRESH_PURCHASE_STORE", this, &StoreSaleButtonListController::ReloadFromData);
  StartRoutine(Reload());
}

void StoreSaleButtonListController::OnDestroy() {
  auto* bus = EventDispatcher::Instance();
  bus->RemoveEventListener("STORE_SALE_UPDATE", this, &StoreSaleButtonListController::ReloadFromData);
  bus->RemoveEventListener("REFRESH_PURCHASE_STORE", this, &StoreSaleButtonListController::ReloadFromData);
}

void StoreSaleButtonListController::ReloadFromData(BaseEvent&) { StartRoutine(Reload()); }

engine::Routine StoreSaleButtonListController::Reload() {
  co_await engine::EndOfFrame{};
  CommonUtils::DestroyAllChildren(transform());
}

// ---- store sale notices and coupons ----

bool StoreSaleNoticeController::Open(StoreSaleModel::Window window, StoreSaleGemType type,
                                     const StoreSaleConfigModel& entry) {
  if (type == Type::Normal) return false;
  if (window == StoreSaleModel::Window::Coupon && type == Type::HandselMultiples) return false;
  const std::string path = std::string("Common/StoreSale") + KindName(type) +
                           (window == StoreSaleModel::Window::Notice ? "Notice" : "GetCoupon");
  auto* w = UIManager::Instance()->OpenWindow<StoreSaleNoticeController>(path, UIWindowType::PopupTip);
  if (!w) return false;
  w->SetData(window, type, entry);
  return true;
}

void StoreSaleNoticeController::PrivateAwake() {
  engine::Ref<StoreSaleNoticeController> self(this);
  OnTap(Child<engine::Button>(this, "Root/CloseButton"), [self] {
    if (self) self->CloseAnimated(true);
  });
  OnTap(Child<engine::Button>(this, "Root/CheckButton"), [self] {
    if (!self) return;
    self->OpenStore();
    SendStoreSaleOps(self->storeSaleConfig, BI::OPS_EVENT_ACTION_PLAY);
    self->CloseAnimated(false);
  });
  OnTap(Child<engine::Button>(this, "Root/BottomGroup/InfoButton"), [self] {
    if (self) self->OnInfoClick();
  });
  OnTap(Child<engine::Button>(this, "Floor/Image/Mail_content/Button"), [self] {
    if (!self) return;
    StoreSaleModel::Instance().ClaimAllShopItemCoupon();
    self->OpenStore();
    SendStoreSaleOps(self->storeSaleConfig, BI::OPS_EVENT_ACTION_CLAIM_COUPON);
    self->CloseAnimated(false);
  });
}

// The close animation on the panel ("Root" of a notice, "Floor" of a coupon
// window), then the window goes, the lobby queue told whether to go on.
void StoreSaleNoticeController::CloseAnimated(bool continueQueue) {
  if (closing_) return;
  closing_ = true;
  engine::Ref<StoreSaleNoticeController> self(this);
  auto close = [self, continueQueue] {
    if (self) self->CloseWindowWithinUIMgr(true, continueQueue);
  };
  engine::Transform* panel = transform()->Find(window_ == StoreSaleModel::Window::Notice ? "Root" : "Floor");
  if (panel) CommonUtils::TweenClose(panel, std::move(close));
  else close();
}

void StoreSaleNoticeController::OnDestroy() {
  if (window_ == StoreSaleModel::Window::Notice && KindOf(type_).freesStoreAtlas &&
      CorvaneKit::Asset::ResourcesManager::HasInstance())
    CorvaneKit::Asset::ResourcesManager::Instance()->ReleaseAtlas(AtlasUtils::store);
  UIWindow::OnDestroy();
}

void StoreSaleNoticeController::SetData(StoreSaleModel::Window window, StoreSaleGemType type,
                                        const StoreSaleConfigModel& entry) {
  window_ = window;
  type_ = type;
  storeSaleConfig = entry;
  closing_ = false;
  if (window == StoreSaleModel::Window::Notice) {
    const SaleKind& kind = KindOf(type);
    if (kind.chefSkins) ChefAvatar::Init(transform());
    if (kind.openAnimation)
      if (engine::Transform* root = transform()->Find("Root")) CommonUtils::TweenOpen(root);
  }
  SendStoreSaleOps(entry, window == StoreSaleModel::Window::Notice ? BI::OPS_EVENT_ACTION_POP_MAIN
                                                                    : BI::OPS_EVENT_ACTION_POP_COUPON);
  Fill();
}

void StoreSaleNoticeController::OnInfoClick() {
  // A sale that closed meanwhile has no description: no tip.
  const std::string desc = StoreSaleModel::Instance().GetDescStringa(storeSaleConfig.ShopItemId);
  if (desc.empty()) return;
  if (auto* tip = TipBoxController::Open()) tip->ShowTipMsg(desc, transform()->Find("Root/BottomGroup/InfoButton"));
}

void StoreSaleNoticeController::OpenStore() {
  const auto& kind = KindOf(type_);
  OpenPurchaseStore(window_ == StoreSaleModel::Window::Notice ? kind.noticePlacement : kind.couponPlacement,
                    storeSaleConfig.StoreSaleInsId);
}

void StoreSaleNoticeController::Fill() {
  const auto& texts = LocalizationManager::Instance();
  const auto& e = storeSaleConfig;
  auto& model = StoreSaleModel::Instance();
  if (window_ == StoreSaleModel::Window::Notice) {
    switch (type_) {
      case Type::HandselMultiples: {
        const bool open = model.IsHandselMultiplesOpen(e.ShopItemId);
        Show(transform()->Find("Root/__handselMultiplesRoot"), open);
        if (open)
          SetText(Child<engine::Text>(this, "Root/__handselMultiplesRoot/Background/__handselMultiplesNum"),
                  "X" + std::to_string(e.StoreSaleData1 + 1));
        break;
      }
      case Type::SecondDiscount: {
        const bool open = model.IsSecondDiscountOpen(e.ShopItemId);
        Show(transform()->Find("Root/__secondDiscountRoot"), open);
        if (open) {
          const std::string base = "Root/__secondDiscountRoot/Background/";
          SetText(Child<engine::Text>(this, base + "__secondDiscountBuyText"),
                  texts.Format("&key.UI_store_bogo_shop_buy_n_text", e.StoreSaleData1 - 1));
          SetText(Child<engine::Text>(this, base + "__secondDiscountGetText"),
                  texts.Format("&key.UI_store_bogo_shop_get_n_text", std::string("1")));
          SetText(Child<engine::Text>(this, base + "__secondDiscountNum"), std::to_string(e.StoreSaleData2));
        }
        break;
      }
      default:
        SetText(Child<engine::Text>(this, "Root/MainGroup/__saleRoot/__BuyText"),
                texts.Format("&key.UI_store_bogo_shop_buy_n_text", e.StoreSaleData1));
        SetText(Child<engine::Text>(this, "Root/MainGroup/__saleRoot/__GetText"),
                texts.Format("&key.UI_store_bogo_shop_get_n_text", e.StoreSaleData2));
        break;
    }
  } else {
    const std::string content = "Floor/Image/Mail_content/Content/Scroll View/Viewport/Content/";
    const bool second = type_ == Type::SecondDiscount;
    const int buy = second ? e.StoreSaleData1 - 1 : e.StoreSaleData1;
    for (const char* group : {"CardGroup1", "CardGroup2"}) {
      const std::string card = content + "Activity/" + group + "/";
      SetText(Child<engine::Text>(this, card + "__BuyText"), texts.Format("&key.UI_store_bogo_buy_n_text", buy));
      SetText(Child<engine::Text>(this, card + "__GetText"),
              second ? texts.Format("&key.UI_store_bogo_get_n_text", std::string("1"))
                     : texts.Format("&key.UI_store_bogo_get_n_text", e.StoreSaleData2));
      if (second) SetText(Child<engine::Text>(this, card + "__secondDiscountNum"), std::to_string(e.StoreSaleData2));
    }
    const char* desc = type_ == Type::SecondDiscount ? "&key.UI_store_bogo_email_SecondDiscount"
                       : type_ == Type::BuyGetFree   ? "&key.UI_store_bogo_email_BuyGetFree"
                                                     : "&key.UI_store_bogo_email_BuyGetSpin";
    SetText(Child<engine::Text>(this, content + "__descText"), texts.Format(desc, buy, e.StoreSaleData2));
  }
  filled_ = true;
}

void StoreSaleNoticeController::Update() {
  if (window_ != StoreSaleModel::Window::Coupon) return;
  TickTime -= static_cast<float>(engine::Time::DeltaTime());
  if (TickTime >= 0) return;
  TickTime = 1;
  const int64_t left = static_cast<int64_t>(storeSaleConfig.EndTime) - static_cast<int64_t>(Offers::ServerNowMs());
  SetText(Child<engine::Text>(
              this, "Floor/Image/Mail_content/Content/Scroll View/Viewport/Content/Activity/Timer/__TimerText"),
          CommonUtils::FormatLongToTimeStr(left));
}

// ---- special-offer sale windows ----

void SaleSpecialOfferBaseController::PrivateAwake() {
  engine::Ref<SaleSpecialOfferBaseController> self(this);
  OnTap(Child<engine::Button>(this, "HolidaySale/TopGroup/__Close"), [self] {
    if (self) self->OnClickClose();
  });
}

void SaleSpecialOfferBaseController::OnOpenWindow(const Args& objs) {
  UIWindow::OnOpenWindow(objs);
  if (!objs.empty())
    if (auto* ids = std::any_cast<std::vector<std::string>>(&objs[0])) activityBundleIds = *ids;
  if (objs.size() > 1)
    if (auto* cfgs = std::any_cast<std::vector<std::shared_ptr<Config::SaleConfig>>>(&objs[1])) saleConfigs = *cfgs;
  if (objs.size() > 2)
    if (auto* next = std::any_cast<std::function<void()>>(&objs[2])) nextCheck = *next;
  RefreshView();
  engine::Ref<SaleSpecialOfferBaseController> self(this);
  if (listener_ == 0)
    listener_ = static_cast<int>(EventDispatcher::Instance()->AddEventListener("SALE_WINDOW_DESTROY", [self](BaseEvent&) {
      if (self) self->OnClickClose();
    }));
  StartRoutine(Tick());
  if (!sentPopMain_) {
    sentPopMain_ = true;
    SendOps(Get1stActivityBundleId(), BI::OPS_EVENT_TYPE_SALE, BI::OPS_EVENT_ACTION_POP_MAIN);
  }
}

void SaleSpecialOfferBaseController::OnCloseWindow(bool destroy) {
  if (listener_ != 0) {
    EventDispatcher::Instance()->RemoveEventListener("SALE_WINDOW_DESTROY", static_cast<EventListenerToken>(listener_));
    listener_ = 0;
  }
  if (destroy && nextCheck) {
    auto next = std::move(nextCheck);
    nextCheck = nullptr;
    next();
  }
}

engine::Routine SaleSpecialOfferBaseController::Tick() {
  auto* timer = Child<engine::Text>(this, "HolidaySale/TopGroup/TimerGroup/__TimerText");
  if (!timer) co_return;
  co_await engine::WaitForSeconds{0.01};
  while (true) {
    SetText(timer, SaleModel::Instance()->GetActivityLeftTimeString(Get1stActivityBundleId()));
    co_await engine::WaitForSeconds{1};
  }
}

std::string SaleSpecialOfferBaseController::Get1stActivityBundleId() const {
  return activityBundleIds.empty() ? "-1" : activityBundleIds.front();
}

void SaleSpecialOfferBaseController::Buy(const std::string& id) {
  AudioManager::PlaySound("sfx_button_s");
  if (!StoreUIModel::HasNetwork()) {
    OfflineNotice();
    return;
  }
  SaleModel::Instance()->Purchase(id);
}

void SaleSpecialOfferBaseController::OnClickClose() { CloseWindowWithinUIMgr(true, true); }

void SaleSpecialOfferBaseController::FillHalf(engine::Transform* half, const std::string& id,
                                              const Config::SaleConfig& sale, const std::vector<int>& cellOrder,
                                              const std::string& cellPrefix, bool showBought) {
  if (!half) return;
  auto* model = SaleModel::Instance();
  auto* buy = half->Find("__BuyButton");
  auto* bought = half->Find("__BoughtButton");
  const bool available = !showBought || model->IsSaleAvailable(id, &sale);
  Show(buy, available);
  Show(bought, !available);
  if (buy) {
    SetText(Child<engine::Text>(buy, "__Label"), model->GetCurrentPrice(id));
    SetText(Child<engine::Text>(buy, "SaleGroup/__NumberText"), std::to_string(sale.Discount) + "%");
    if (auto* button = buy->gameObject()->GetComponent<engine::Button>()) {
      engine::Ref<SaleSpecialOfferBaseController> self(this);
      button->onClick.Clear();
      button->onClick.Add([self, id] {
        if (self) self->Buy(id);
      });
    }
  }
  const int count = static_cast<int>(std::min(sale.RewardItemList.size(), sale.RewardItemCountList.size()));
  const int g = sale.GetGemIndex();
  if (g >= 0 && g < count) {
    SetText(Child<engine::Text>(half, "NumberOfTargetObjectGroup/__GemsNumber"),
            std::to_string(sale.RewardItemCountList[static_cast<size_t>(g)]));
    if (auto* image = Child<engine::Image>(half, "__TargetObjectImage");
        image && static_cast<size_t>(g) < sale.RewardItemPic.size())
      image->SetSprite(sale.Atlas, sale.RewardItemPic[static_cast<size_t>(g)]);
  }
  int k = 0;
  for (size_t position = 0; position < cellOrder.size(); ++position) {
    engine::Transform* cell = half->Find(cellPrefix + std::to_string(cellOrder[position]));
    if (!cell) continue;
    if (k == g) ++k;
    if (static_cast<int>(position) < count && k < count) {
      Show(cell, true);
      SetText(Child<engine::Text>(cell, "ExhibitionNumberText"),
              sale.ParseRewardNumText(k, sale.RewardItemCountList[static_cast<size_t>(k)], true));
      if (auto* image = cell->gameObject()->GetComponent<engine::Image>();
          image && static_cast<size_t>(k) < sale.RewardItemPic.size())
        image->SetSprite(sale.Atlas, sale.RewardItemPic[static_cast<size_t>(k)]);
      ++k;
    } else {
      Show(cell, false);
    }
  }
}

std::vector<int> SpecialOffer1Controller::CellOrder(int count) {
  if (count == 6 || count == 7) return {8, 7, 6, 4, 3, 2, 1, 5};
  return {8, 7, 6, 5, 4, 3, 2, 1};
}

void SpecialOffer1Controller::RefreshView() {
  if (saleConfigs.empty() || !saleConfigs.front()) return;
  const auto& r = *saleConfigs.front();
  SetText(Child<engine::Text>(this, "HolidaySale/TopGroup/Title/__TitleText"), L(r.Name));
  const int count = static_cast<int>(r.RewardItemList.size());
  const std::string show = "HolidaySale/MiddelGroup/ShowGroup/";
  Show(transform()->Find(show + "ExhibitionGroup/__ExhibitionGroup1"), count - 1 > 4);
  Show(transform()->Find(show + "ExhibitionGroup/__ExhibitionGroup2"), count - 1 > 0);
  // The cells sit in two rows; the walk finds each by its name under the group.
  engine::Transform* group = transform()->Find("HolidaySale/MiddelGroup");
  if (!group) return;
  // Cells 1..4 in the second row, 5..8 in the first; one prefix per row.
  std::vector<int> order = CellOrder(count);
  FillHalf(group, Get1stActivityBundleId(), r, {}, "", false);
  int k = 0;
  const int g = r.GetGemIndex();
  for (size_t position = 0; position < order.size(); ++position) {
    const int n = order[position];
    const std::string row = n <= 4 ? "__ExhibitionGroup1" : "__ExhibitionGroup2";
    engine::Transform* cell = transform()->Find(show + "ExhibitionGroup/" + row + "/__ExhibitionCell" + std::to_string(n));
    if (!cell) continue;
    if (k == g) ++k;
    if (static_cast<int>(position) < count && k < count &&
        static_cast<size_t>(k) < r.RewardItemCountList.size()) {
      Show(cell, true);
      SetText(Child<engine::Text>(cell, "ExhibitionNumberText"),
              r.ParseRewardNumText(k, r.RewardItemCountList[static_cast<size_t>(k)], true));
      if (auto* image = cell->gameObject()->GetComponent<engine::Image>(); image && static_cast<size_t>(k) < r.RewardItemPic.size())
        image->SetSprite(r.Atlas, r.RewardItemPic[static_cast<size_t>(k)]);
      ++k;
    } else {
      Show(cell, false);
    }
  }
  // Diamonds sit under ShowGroup in the one-offer layout.
  if (g >= 0 && static_cast<size_t>(g) < r.RewardItemCountList.size())
    SetText(Child<engine::Text>(this, show + "NumberOfTargetObjectGroup/__GemsNumber"),
            std::to_string(r.RewardItemCountList[static_cast<size_t>(g)]));
}

void SpecialOffer2Controller::RefreshView() {
  if (!saleConfigs.empty() && saleConfigs.front())
    SetText(Child<engine::Text>(this, "HolidaySale/TopGroup/Title/__TitleText"), L(saleConfigs.front()->Name));
  for (size_t i = 0; i < 2 && i < activityBundleIds.size() && i < saleConfigs.size(); ++i) {
    if (!saleConfigs[i]) continue;
    engine::Transform* half =
        transform()->Find("HolidaySale/MiddelGroup/ShowGroupLayout/ShowGroup" + std::to_string(i + 1));
    if (!half) continue;
    const int count = static_cast<int>(saleConfigs[i]->RewardItemList.size());
    for (int row = 1; row <= 3; ++row)
      Show(half->Find("ExhibitionVerticalGroup/__ExhibitionHorizontalGroup" + std::to_string(row)),
           count - 1 > (row - 1) * 2);
    // Cells 1..6 are named under their rows; reach them through the rows.
    std::vector<int> order{1, 2, 3, 4, 5, 6};
    FillHalf(half, activityBundleIds[i], *saleConfigs[i], {}, "", true);
    int k = 0;
    const auto& r = *saleConfigs[i];
    const int g = r.GetGemIndex();
    for (size_t position = 0; position < order.size(); ++position) {
      const int n = order[position];
      engine::Transform* cell = half->Find("ExhibitionVerticalGroup/__ExhibitionHorizontalGroup" +
                                           std::to_string((n + 1) / 2) + "/__ExhibitionCell" + std::to_string(n));
      if (!cell) continue;
      if (k == g) ++k;
      if (static_cast<int>(position) < count && k < count &&
          static_cast<size_t>(k) < r.RewardItemCountList.size()) {
        Show(cell, true);
        SetText(Child<engine::Text>(cell, "ExhibitionNumberText"),
                r.ParseRewardNumText(k, r.RewardItemCountList[static_cast<size_t>(k)], true));
        ++k;
      } else {
        Show(cell, false);
      }
    }
  }
}

// ---- sale reward window ----

bool SaleRewardController::Open(const Config::SaleConfig& sale) {
  auto* w = UIManager::Instance()->OpenWindow<SaleRewardController>(kPath, UIWindowType::Fixed);
  if (!w) return false;
  w->Fill(sale);
  return true;
}

void SaleRewardController::PrivateAwake() {
  engine::Ref<SaleRewardController> self(this);
  OnTap(Child<engine::Button>(this, "Button"), [self] {
    if (!self) return;
    self->CloseWindowWithinUIMgr(true, false);
    StoreUIModel::Instance()->DeliverUnfulfilledPayments();
  });
}

void SaleRewardController::Fill(const Config::SaleConfig& sale) {
  AudioManager::PlaySound("sfx_purchase_success");
  SendOps(sale.ActivityBundleId, BI::OPS_EVENT_TYPE_SALE, BI::OPS_EVENT_ACTION_POP_PURCHASE_SUCCESS);
  engine::Transform* content = transform()->Find("Content");
  if (!content) return;
  for (size_t i = 0; i < sale.RewardItemList.size() && i < sale.RewardItemCountList.size(); ++i) {
    auto reward = Offers::RewardOfId(sale.RewardItemList[i]);
    if (!reward) continue;
    engine::GameObject* line = engine::Resources::InstantiateLayout("UI/Common/SaleRewardItem", content->gameObject());
    if (!line) continue;
    if (auto* image = Child<engine::Image>(line->transform(), "Image")) image->SetSprite("UICommon/UICommon", reward->Image());
    SetText(Child<engine::Text>(line->transform(), "Text"),
            Config::RewardsConfig::ParseRewardNumText(reward.get(), sale.RewardItemCountList[i]));
  }
}

// ---- special-offer sale lobby button ----

HolidaySaleButtonController* HolidaySaleButtonController::Create(engine::Transform* parent) {
  auto* model = SaleModel::Instance();
  const auto& list = model->ActivityBundleIdList;
  if (list.empty() || !model->IsActivityOpened(list.front()) || StarterPackModel::Instance().CheckIfCanOpen(false))
    return nullptr;
  for (const auto& id : list) {
    if (!model->CheckIfCanOpen(id, false)) continue;
    auto cfg = Config::SaleConfigManager::Instance().SaleConfigs.find(id);
    if (cfg == Config::SaleConfigManager::Instance().SaleConfigs.end()) continue;
    if (!IsSaleButton(cfg->second->MainUIButton)) {
      engine::Debug::LogWarning("[sale] refused the lobby button \"" + cfg->second->MainUIButton + "\"");
      return nullptr;
    }
    auto* button = InstantiateButton<HolidaySaleButtonController>("UI/" + cfg->second->MainUIButton, parent);
    if (button) button->Init(list);
    return button;
  }
  return nullptr;
}

std::string HolidaySaleButtonController::Key() {
  const auto& list = SaleModel::Instance()->ActivityBundleIdList;
  return list.empty() ? "null" : list.front();
}

void HolidaySaleButtonController::Awake() {
  engine::Ref<HolidaySaleButtonController> self(this);
  auto tap = [self] {
    if (self) self->OnClick();
  };
  OnTap(Child<engine::Button>(this, "__HolidaySaleButton"), tap);
  OnTap(gameObject()->GetComponent<engine::Button>(), tap);
}

void HolidaySaleButtonController::Init(const std::vector<std::string>& ids) {
  _activityBundleIds = ids;
  _saleConfigs.clear();
  for (const auto& id : ids) {
    auto it = Config::SaleConfigManager::Instance().SaleConfigs.find(id);
    if (it == Config::SaleConfigManager::Instance().SaleConfigs.end()) break;
    _saleConfigs.push_back(it->second);
  }
  const int i = GetIndex();
  if (i != -1)
    SetText(Child<engine::Text>(this, "__HolidaySaleButton/__SaleFlagGroup/__SaleNumberText"),
            std::to_string(_saleConfigs[static_cast<size_t>(i)]->Discount) + "%");
}

int HolidaySaleButtonController::GetIndex() {
  int best = -1, bestDiscount = -1;
  for (size_t i = 0; i < _activityBundleIds.size() && i < _saleConfigs.size(); ++i) {
    if (!SaleModel::Instance()->CheckIfCanOpen(_activityBundleIds[i], false)) continue;
    if (_saleConfigs[i]->Discount > bestDiscount) {
      bestDiscount = _saleConfigs[i]->Discount;
      best = static_cast<int>(i);
    }
  }
  return best;
}

void HolidaySaleButtonController::Update() {
  _tickTime -= static_cast<float>(engine::Time::DeltaTime());
  if (_tickTime >= 0) return;
  _tickTime = 1;
  const int i = GetIndex();
  if (i == -1) {
    gameObject()->SetActive(false);
    EventDispatcher::Instance()->DispatchEvent(
        std::make_shared<RemoveButtonFromActivityListEvent>(static_cast<int>(ButtonType::SpecialOfferSale)));
    return;
  }
  gameObject()->SetActive(true);
  if (!SentCollectionBI) {
    SentCollectionBI = true;
    SendOps(_activityBundleIds[static_cast<size_t>(i)], BI::OPS_EVENT_TYPE_SALE, BI::OPS_EVENT_ACTION_SHOW_ICON);
  }
  SetText(Child<engine::Text>(this, "__HolidaySaleButton/__TimerText"),
          SaleModel::Instance()->GetActivityLeftTimeString(_activityBundleIds[static_cast<size_t>(i)]));
}

void HolidaySaleButtonController::OnClick() {
  if (_activityBundleIds.empty() || _saleConfigs.empty()) return;
  SaleModel::Instance()->OpenSaleSpecialOfferUI();
}

void SaleButtonListController::Awake() {
  (void)SaleModel::Instance();
  auto* bus = EventDispatcher::Instance();
  bus->AddEventListener("SALE_UPDATE", this, &SaleButtonListController::ReloadFromData);
  bus->AddEventListener("DOWNLOAD_FINISH", this, &SaleButtonListController::ReloadFromData);
  StartRoutine(Rebuild());
}

void SaleButtonListController::OnDestroy() {
  auto* bus = EventDispatcher::Instance();
  bus->RemoveEventListener("SALE_UPDATE", this, &SaleButtonListController::ReloadFromData);
  bus->RemoveEventListener("DOWNLOAD_FINISH", this, &SaleButtonListController::ReloadFromData);
}

void SaleButtonListController::ReloadFromData(BaseEvent&) { StartRoutine(Rebuild()); }

engine::Routine SaleButtonListController::Rebuild() {
  auto* model = SaleModel::Instance();
  if (model->ActivityBundleIdList.empty() || !model->IsActivityOpened(model->ActivityBundleIdList.front()) ||
      StarterPackModel::Instance().CheckIfCanOpen(false))
    co_return;
  co_await engine::EndOfFrame{};
  const auto list = model->ActivityBundleIdList;
  const std::string* first = nullptr;
  for (const auto& id : list)
    if (model->CheckIfCanOpen(id, false)) {
      first = &id;
      break;
    }
  if (!first) {
    _ctrl = nullptr;
    _activityBundleId.reset();
    CommonUtils::DestroyAllChildren(transform());
    co_return;
  }
  if (_activityBundleId == *first && _ctrl) {
    _ctrl->Init(list);
    co_return;
  }
  _activityBundleId = *first;
  _ctrl = nullptr;
  CommonUtils::DestroyAllChildren(transform());
  auto cfg = model->GetConfig(*first);
  if (!cfg) co_return;
  if (!IsSaleButton(cfg->MainUIButton)) {
    engine::Debug::LogWarning("[sale] refused the lobby button \"" + cfg->MainUIButton + "\"");
    co_return;
  }
  _ctrl = InstantiateButton<HolidaySaleButtonController>("UI/" + cfg->MainUIButton, transform());
  if (_ctrl) _ctrl->Init(list);
}

// ---- cross-promotion ----

void PromoController::PrivateAwake() {
  engine::Ref<PromoController> self(this);
  OnTap(Child<engine::Button>(this, "Promotion/close"), [self] {
    if (self) self->CloseWindowWithinUIMgr(true, true);
  });
  OnTap(Child<engine::Button>(this, "Promotion/Play"), [self] {
    if (!self || !self->PromotionApp) return;
    PromotionManager::Instance()->TryPlayPormotionApp(&*self->PromotionApp);
    RMBI::SendGameEvent(BI::GAME_EVENT_CROSS_PROMOTION_CLICK, self->PromotionApp->appName);
  });
  ChefAvatar::Init(transform());
}

void PromoController::OnOpenWindow(const Args& objs) {
  UIWindow::OnOpenWindow(objs);
  PromotionApp.reset();
  if (!objs.empty())
    if (auto* app = std::any_cast<PromotionManager::PromotionApp>(&objs[0])) PromotionApp = *app;
  if (PromotionApp) {
    auto& pictures = PromotionManager::Instance()->PromotionTextures;
    auto it = pictures.find(PromotionApp->appName);
    if (auto* image = Child<engine::Image>(this, "Promotion"); image && it != pictures.end() && it->second)
      image->SetSprite(engine::Sprite::FromTexture(it->second, PromotionApp->appName));
  }
  RMBI::SendGameEvent(BI::GAME_EVENT_CROSS_PROMOTION_SHOW, PromotionApp ? PromotionApp->appName : "");
}

void PromoController::OnCloseWindow(bool destroy) {
  UIWindow::OnCloseWindow(destroy);
  RMBI::SendGameEvent(BI::GAME_EVENT_CROSS_PROMOTION_CLOSE, PromotionApp ? PromotionApp->appName : "");
}

// ---- pushed bundle ----

namespace {

const Config::PushBundleItemConfig* LiveBundle() {
  auto& model = PushBundleModel::Instance();
  return model.GetBundle(model.GetCurrentActivedPushBundleId());
}

}  // namespace

bool PushBundleController::Open() {
  return UIManager::Instance()->OpenWindow<PushBundleController>(kPath, UIWindowType::PopupTip) != nullptr;
}

int PushBundleController::RowOf(int i, int n) { return n < 5 || i < (n + 1) / 2 ? 0 : 1; }

void PushBundleController::PrivateAwake() {
  engine::Ref<PushBundleController> self(this);
  OnTap(Child<engine::Button>(this, "Root/TopGroup/CloseButton"), [self] {
    if (self) self->CloseWindowWithinUIMgr(true, true);
  });
  OnTap(Child<engine::Button>(this, "Root/__BuyButton"), [] {
    auto& model = PushBundleModel::Instance();
    model.Purchase(model.GetCurrentActivedPushBundleId());
  });
  ChefAvatar::Init(transform());
  UpdateTime();
}

void PushBundleController::OnOpenWindow(const Args& objs) {
  UIWindow::OnOpenWindow(objs);
  const auto* bundle = LiveBundle();
  if (!bundle) return;
  SetText(Child<engine::Text>(this, "Root/__BuyButton/__Label"), StoreUIModel::Instance()->GetPrice(bundle->ShopItemId()));
  SetText(Child<engine::Text>(this, "Root/__BuyButton/SaleGroup/__SaleNumberText"), std::to_string(bundle->Discount()) + "%");
  const auto& ids = bundle->RewardItemList();
  const auto& counts = bundle->RewardItemCountList();
  const size_t total = std::min(ids.size(), counts.size());
  if (total == 0) return;
  SetText(Child<engine::Text>(this, "Root/UpperCommodityGroup/CommodityCell/Root/QuantityGroup/__QuantityText"),
          std::to_string(counts[0]));
  engine::Transform* rows[2] = {transform()->Find("Root/LowerCommodityGroup/__FirstRowContentLayout"),
                                transform()->Find("Root/LowerCommodityGroup/__SecondRowContentLayout")};
  const int n = static_cast<int>(total) - 1;
  Show(rows[1], n > 4);
  int placed[2] = {0, 0};
  for (int i = 0; i < n; ++i) {
    const int row = RowOf(i, n);
    engine::Transform* parent = rows[row];
    auto reward = Offers::RewardOfId(ids[static_cast<size_t>(i + 1)]);
    if (!parent || !reward) continue;
    engine::GameObject* cell = engine::Resources::InstantiateLayout("UI/PushBundle/PushBundleRewardCell", parent->gameObject());
    if (!cell) continue;
    cell->transform()->SetLocalPosition({static_cast<float>(-240 + 160 * placed[row]++), 0, 0});
    if (auto* icon = Child<engine::Image>(cell->transform(), "__CommbodityIcon")) icon->SetSprite("UICommon/UICommon", reward->Image());
    SetText(Child<engine::Text>(cell->transform(), "__QuantityText"),
            Config::RewardsConfig::ParseRewardNumText(reward.get(), counts[static_cast<size_t>(i + 1)]));
  }
}

void PushBundleController::Update() {
  tick_ -= static_cast<float>(engine::Time::DeltaTime());
  if (tick_ > 0) return;
  tick_ = 1;
  UpdateTime();
}

void PushBundleController::UpdateTime() {
  const int64_t left = PushBundleModel::Instance().GetLeftTime();
  SetText(Child<engine::Text>(this, "Root/TimerGroup/__TimerText"), CommonUtils::FormatLongToTimeStr(left, false));
  if (left < 1) CloseWindowWithinUIMgr(true, false);
}

PushBundleButtonController* PushBundleButtonController::Create(engine::Transform* parent) {
  if (!LiveBundle()) return nullptr;
  return InstantiateButton<PushBundleButtonController>(kPath, parent);
}

void PushBundleButtonController::Awake() {
  OnTap(Child<engine::Button>(this, "Root"), [] { PushBundleController::Open(); });
  if (const auto* bundle = LiveBundle())
    SetText(Child<engine::Text>(this, "Root/__SaleFlagGroup/__SaleNumberText"), std::to_string(bundle->Discount()) + "%");
  UpdateTime();
}

void PushBundleButtonController::Update() {
  tick_ -= static_cast<float>(engine::Time::DeltaTime());
  if (tick_ > 0) return;
  tick_ = 1;
  UpdateTime();
}

void PushBundleButtonController::UpdateTime() {
  const int64_t left = PushBundleModel::Instance().GetLeftTime();
  SetText(Child<engine::Text>(this, "Root/TimerGroup/__TimerText "), CommonUtils::FormatLongToTimeStr(left, false));
  if (left < 1)
    EventDispatcher::Instance()->DispatchEvent(
        std::make_shared<RemoveButtonFromActivityListEvent>(static_cast<int>(ButtonType::PushBundle)));
}

// ---- new-player notices ----

void NewChefNoticeController::PrivateAwake() {
  AudioManager::PlaySound("sfx_sale_popup");
  engine::Ref<NewChefNoticeController> self(this);
  OnTap(Child<engine::Button>(this, "Root/TopGroup/__CloseButton"), [self] {
    if (self) self->CloseWindowWithinUIMgr(true, true);
  });
  OnTap(Child<engine::Button>(this, "Root/BottomGroup/CheckButton"), [self] {
    if (!self) return;
    OpenPurchaseStore(33, NewChefModel::Instance().GetUiType() == NewChefModel::UiType::Double
                              ? std::to_string(Economy::MaxLevel())
                              : std::string());
    self->CloseWindowWithinUIMgr(true, false);
  });
}

// ---- new-player marks and reminder ----

namespace {

void Stretch(engine::Component* c) {
  auto* rect = dynamic_cast<engine::RectTransform*>(c->transform());
  if (!rect) return;
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->anchoredPosition = {0, 0};
  rect->sizeDelta = {0, 0};
}

// A mark the cell is about to destroy (its refresh clears the root) is not reused.
template <class T>
T* FindMark(engine::Transform* root) {
  for (int i = 0; i < root->ChildCount(); ++i) {
    engine::GameObject* child = root->GetChild(i)->gameObject();
    if (child->IsDestroyed() || child->IsDestroyPending()) continue;
    if (auto* mark = child->GetComponent<T>()) return mark;
  }
  return nullptr;
}

template <class T>
T* CreateMark(engine::Transform* parent) {
  if (!parent) return nullptr;
  engine::GameObject* go = engine::Resources::InstantiateLayout(T::kPath, parent->gameObject());
  if (!go) {
    engine::Debug::LogError(std::string("[new chef] cannot build ") + T::kPath);
    return nullptr;
  }
  UIRoot::LocalizePlainTexts(go);
  return go->AddComponent<T>();
}

}  // namespace

namespace NewChefMarks {

void Show(engine::Transform* reminderRoot, int shopItemId, bool show) {
  if (!reminderRoot) return;
  auto* doubleMark = FindMark<NewChefDoubleStorePurchaseItemRoot>(reminderRoot);
  auto* randomMark = FindMark<NewChefRandomStorePurchaseItemRoot>(reminderRoot);
  const auto type = NewChefModel::Instance().GetUiType();
  if (show && type == NewChefModel::UiType::Double) {
    if (!doubleMark) doubleMark = NewChefDoubleStorePurchaseItemRoot::Create(reminderRoot);
    if (doubleMark) {
      doubleMark->gameObject()->SetActive(true);
      doubleMark->Init(shopItemId);
    }
    if (randomMark) randomMark->gameObject()->SetActive(false);
    return;
  }
  if (show && type == NewChefModel::UiType::Random) {
    if (!randomMark) randomMark = NewChefRandomStorePurchaseItemRoot::Create(reminderRoot);
    if (randomMark) {
      randomMark->gameObject()->SetActive(true);
      randomMark->Init(shopItemId);
    }
    if (doubleMark) doubleMark->gameObject()->SetActive(false);
    return;
  }
  if (doubleMark) doubleMark->gameObject()->SetActive(false);
  if (randomMark) randomMark->gameObject()->SetActive(false);
}

void TryAddRedPoint(engine::Transform* shopButton) {
  auto& chef = NewChefModel::Instance();
  if (!shopButton || !chef.CheckIfCanOpen()) return;
  const char* path = chef.GetUiType() == NewChefModel::UiType::Double ? "UI/NewChef/NewChefDoubleReminder"
                                                                      : "UI/NewChef/NewChefRandomReminder";
  engine::GameObject* go = engine::Resources::InstantiateLayout(path, shopButton->gameObject());
  if (!go) {
    engine::Debug::LogError(std::string("[new chef] cannot build ") + path);
    return;
  }
  UIRoot::LocalizePlainTexts(go);
  go->transform()->SetLocalPosition({0, 0, 0});
  go->transform()->SetLocalScale({1, 1, 1});
  go->AddComponent<RedPointController>()->SetData("storeNewChef");
  chef.UpdateRedPointData();
}

}  // namespace NewChefMarks

NewChefDoubleStorePurchaseItemRoot* NewChefDoubleStorePurchaseItemRoot::Create(engine::Transform* parent) {
  return CreateMark<NewChefDoubleStorePurchaseItemRoot>(parent);
}

void NewChefDoubleStorePurchaseItemRoot::Init(int shopItemId) {
  _shopItemId = shopItemId;
  Refresh();
}

void NewChefDoubleStorePurchaseItemRoot::Start() { Stretch(this); }

void NewChefDoubleStorePurchaseItemRoot::Refresh() {
  auto row = GameConfigManager::Instance()->GetShopConfig(_shopItemId);
  if (!row) return;
  SetText(Child<engine::Text>(this, "__PriceGroup/__nowGemNumber"), StoreCellText::N0(int64_t{row->Amount()} * 2));
  SetText(Child<engine::Text>(this, "__PriceGroup/__originalGemNumber"), StoreCellText::N0(row->Amount()));
}

NewChefRandomStorePurchaseItemRoot* NewChefRandomStorePurchaseItemRoot::Create(engine::Transform* parent) {
  return CreateMark<NewChefRandomStorePurchaseItemRoot>(parent);
}

void NewChefRandomStorePurchaseItemRoot::Awake() {
  engine::Ref<NewChefRandomStorePurchaseItemRoot> self(this);
  OnTap(Child<engine::Button>(this, "Root/Button"), [self] {
    if (self) self->OnClick();
  });
}

void NewChefRandomStorePurchaseItemRoot::Start() { Stretch(this); }

void NewChefRandomStorePurchaseItemRoot::Init(int shopItemId) {
  auto cfg = NewChefModel::Instance().GetConfig(shopItemId);
  LowLimit = cfg ? cfg->LowLimit() : 0;
  UpLimit = cfg ? cfg->UpLimit() : 0;
}

void NewChefRandomStorePurchaseItemRoot::OnClick() {
  auto* tip = UIManager::Instance()->OpenWindow<TipBoxController>(kTipPath, UIWindowType::PopupTip);
  if (!tip) return;
  tip->ShowTipMsg(LocalizationManager::Instance().Format("&key.UI_newchef_shop_adddiamond_text",
                                                         std::to_string(LowLimit), std::to_string(UpLimit)),
                  transform());
}

// ---- layout paths ----

namespace {

std::map<std::string, std::vector<std::string>> LayoutPaths() {
  std::map<std::string, std::vector<std::string>> paths{
      {"Common/StarterPack",
       {"SpecialOffer/Text", "SpecialOffer/discount/Text", "SpecialOffer/Button/Text", "SpecialOffer/close",
        "SpecialOffer/reward1/Image", "SpecialOffer/goods/reward4/Text", "SpecialOffer/__UIBG_NoAds",
        "SpecialOffer/__UIBG_HaveAds"}},
      {"Common/StarterPackButton", {"Text"}},
      {"Common/SpecialOffer1",
       {"HolidaySale/TopGroup/__Close", "HolidaySale/TopGroup/Title/__TitleText",
        "HolidaySale/TopGroup/TimerGroup/__TimerText", "HolidaySale/MiddelGroup/__BuyButton/__Label",
        "HolidaySale/MiddelGroup/__BuyButton/SaleGroup/__NumberText", "HolidaySale/MiddelGroup/__BoughtButton/__Label",
        "HolidaySale/MiddelGroup/ShowGroup/NumberOfTargetObjectGroup/__GemsNumber",
        "HolidaySale/MiddelGroup/ShowGroup/ExhibitionGroup/__ExhibitionGroup1/__ExhibitionCell1/ExhibitionNumberText",
        "HolidaySale/MiddelGroup/ShowGroup/ExhibitionGroup/__ExhibitionGroup2/__ExhibitionCell8/ExhibitionNumberText"}},
      {"Common/SpecialOffer2",
       {"HolidaySale/TopGroup/__Close", "HolidaySale/TopGroup/Title/__TitleText",
        "HolidaySale/MiddelGroup/ShowGroupLayout/ShowGroup1/__BuyButton/__Label",
        "HolidaySale/MiddelGroup/ShowGroupLayout/ShowGroup2/__BoughtButton/__Label",
        "HolidaySale/MiddelGroup/ShowGroupLayout/ShowGroup2/NumberOfTargetObjectGroup/__GemsNumber",
        "HolidaySale/MiddelGroup/ShowGroupLayout/ShowGroup1/ExhibitionVerticalGroup/__ExhibitionHorizontalGroup3/"
        "__ExhibitionCell6/ExhibitionNumberText"}},
      {"Common/SaleReward", {"Button", "Content"}},
      {"Common/StoreSaleBuyGetSpinSpin",
       {"Root/__MainGroup", "Root/__MainGroup/SpinButton", "Root/__MainGroup/ClaimButton",
        "Root/__MainGroup/CellGroup/Cell1/Background/__IconImage",
        "Root/__MainGroup/CellGroup/Cell10/Background/__QuantityText"}},
      {"Common/StoreSaleBuyGetSpinReward",
       {"Root/CloseButton", "Root/__RewardContent/StoreSaleBuyGetSpinRewardItem/Root/__IconImage",
        "Root/__RewardContent/StoreSaleBuyGetSpinRewardItem/Root/__QuantityText"}},
      {"Common/SaleRewardItem", {"Image", "Text"}},
      {"Common/Promo", {"Promotion", "Promotion/close", "Promotion/Play", "Image"}},
      {"PushBundle/PushBundle",
       {"Root/TopGroup/CloseButton", "Root/TimerGroup/__TimerText",
        "Root/UpperCommodityGroup/CommodityCell/Root/QuantityGroup/__QuantityText",
        "Root/LowerCommodityGroup/__FirstRowContentLayout", "Root/LowerCommodityGroup/__SecondRowContentLayout",
        "Root/__BuyButton/__Label", "Root/__BuyButton/SaleGroup/__SaleNumberText",
        "Root/__BuyButton/SaleGroup/__SaleDescriptionText"}},
      {"PushBundle/PushBundleButton",
       {"Root", "Root/__SaleFlagGroup/__SaleNumberText", "Root/__SaleFlagGroup/__SaleDescriptionText",
        "Root/TimerGroup/__TimerText "}},
      {"PushBundle/PushBundleRewardCell", {"__CommbodityIcon", "__QuantityText"}},
      {"NewChef/NewChefDoubleNotice", {"Root/TopGroup/__CloseButton", "Root/BottomGroup/CheckButton"}},
      {"NewChef/NewChefRandomNotice", {"Root/TopGroup/__CloseButton", "Root/BottomGroup/CheckButton"}},
      {"NewChef/NewChefDoubleStorePurchaseItemRoot", {"__PriceGroup/__nowGemNumber", "__PriceGroup/__originalGemNumber"}},
      {"NewChef/NewChefRandomStorePurchaseItemRoot", {"Root/Button"}},
      {"NewChef/NewChefDoubleReminder", {"Text"}},
      {"NewChef/NewChefRandomReminder", {"Text"}},
      {"Common/HolidaySaleButton",
       {"__HolidaySaleButton", "__HolidaySaleButton/__SaleFlagGroup/__SaleNumberText",
        "__HolidaySaleButton/__TimerText"}},
  };
  for (const auto& kind : kKinds) {
    const std::string name = std::string("Common/StoreSale") + KindName(kind.type);
    std::vector<std::string> button{"Background/__RedPoint", "__TimerText"};
    std::vector<std::string> notice{"Root/CloseButton", "Root/CheckButton", "Root/BottomGroup/InfoButton"};
    if (kind.type == Type::HandselMultiples) {
      button.push_back("Background/IconImage1/__handselMultiplesNum");
      notice.push_back("Root/__handselMultiplesRoot/Background/__handselMultiplesNum");
    } else if (kind.type == Type::SecondDiscount) {
      notice.push_back("Root/__secondDiscountRoot/Background/__secondDiscountNum");
    } else {
      notice.push_back("Root/MainGroup/__saleRoot/__BuyText");
    }
    paths[name + "Button"] = button;
    paths[name + "Notice"] = notice;
    if (kind.type != Type::HandselMultiples)
      paths[name + "GetCoupon"] = {
          "Floor/Image/Mail_content/Button",
          "Floor/Image/Mail_content/Content/Scroll View/Viewport/Content/Activity/Timer/__TimerText",
          "Floor/Image/Mail_content/Content/Scroll View/Viewport/Content/Activity/CardGroup2/__GetText",
          "Floor/Image/Mail_content/Content/Scroll View/Viewport/Content/__descText"};
  }
  return paths;
}

}  // namespace

StoreOfferLayoutView::StoreOfferLayoutView(const std::string& layout) {
  static const auto paths = LayoutPaths();
  auto it = paths.find(layout);
  if (it == paths.end()) return;
  nodes_.reserve(it->second.size());
  for (const auto& path : it->second) Bind(path, nodes_.emplace_back());
}

bool StoreOfferLayoutView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

const std::vector<std::string>& StoreOfferLayoutView::Layouts() {
  static const std::vector<std::string> layouts = [] {
    std::vector<std::string> names;
    for (const auto& [name, paths] : LayoutPaths()) names.push_back(name);
    return names;
  }();
  return layouts;
}

// ---- install ----

void InstallStoreOfferWindows() {
  StarterPackModel::SetWindowOpener([] {
    return UIManager::Instance()->OpenWindow<StarterPackController>(StarterPackController::kPath,
                                                                    UIWindowType::Normal) != nullptr;
  });
  StarterPackModel::SetWindowCloser(&StarterPackWindows::CloseIfOpen);
  StoreSaleModel::SetWindowOpener(
      [](StoreSaleModel::Window w, StoreSaleGemType t, StoreSaleConfigModel& e) { return StoreSaleNoticeController::Open(w, t, e); });
  InstallStoreSaleSpinWindows(true);
  SaleModel::SetWindowOpener([](const SaleModel::Offer& offer, std::function<void()> next) {
    const std::string& path = offer.configs.front()->ShowUI;
    if (!IsSaleWindow(path)) {
      engine::Debug::LogWarning("[sale] refused the sale window \"" + path + "\"");
      return false;
    }
    UIWindow::Args args{offer.ids, offer.configs, std::move(next)};
    UIWindow* w = path == SpecialOffer2Controller::kPath
                      ? static_cast<UIWindow*>(
                            UIManager::Instance()->OpenWindow<SpecialOffer2Controller>(path, UIWindowType::PopupTip, args))
                      : UIManager::Instance()->OpenWindow<SpecialOffer1Controller>(path, UIWindowType::PopupTip, args);
    return w != nullptr;
  });
  SaleModel::SetRewardWindowOpener([](const Config::SaleConfig& sale) { return SaleRewardController::Open(sale); });
  PromotionManager::SetWindowOpener([](const PromotionManager::PromotionApp& app) {
    return UIManager::Instance()->OpenWindow<PromoController>(PromoController::kPath, UIWindowType::PopupTip,
                                                              {app}) != nullptr;
  });
  PushBundleModel::SetWindowOpener([] { return PushBundleController::Open(); });
  MainUIActivityButtonListController::RegisterCreator(
      ButtonType::PushBundle, [](engine::Transform* p) -> IMainUIScrollListButton* { return PushBundleButtonController::Create(p); });
  NewChefModel::SetNoticeOpener([](NewChefModel::UiType type) {
    const char* path =
        type == NewChefModel::UiType::Double ? NewChefNoticeController::kDoublePath : NewChefNoticeController::kRandomPath;
    return UIManager::Instance()->OpenWindow<NewChefNoticeController>(path, UIWindowType::PopupTip) != nullptr;
  });
  MainUIActivityButtonListController::RegisterCreator(
      ButtonType::StarterPack, [](engine::Transform* p) -> IMainUIScrollListButton* { return StarterPackButtonController::Create(p); });
  MainUIActivityButtonListController::RegisterCreator(
      ButtonType::StoreSale, [](engine::Transform* p) -> IMainUIScrollListButton* { return StoreSaleButtonController::Create(p); });
  MainUIActivityButtonListController::RegisterCreator(
      ButtonType::SpecialOfferSale, [](engine::Transform* p) -> IMainUIScrollListButton* { return HolidaySaleButtonController::Create(p); });
}

void UninstallStoreOfferWindows() {
  StarterPackModel::SetWindowOpener(nullptr);
  StarterPackModel::SetWindowCloser(nullptr);
  StoreSaleModel::SetWindowOpener(nullptr);
  InstallStoreSaleSpinWindows(false);
  SaleModel::SetWindowOpener(nullptr);
  SaleModel::SetRewardWindowOpener(nullptr);
  PromotionManager::SetWindowOpener(nullptr);
  NewChefModel::SetNoticeOpener(nullptr);
  PushBundleModel::SetWindowOpener(nullptr);
  for (ButtonType t : {ButtonType::StarterPack, ButtonType::PushBundle, ButtonType::StoreSale, ButtonType::SpecialOfferSale})
    MainUIActivityButtonListController::RegisterCreator(t, {});
}

}  // namespace Corvane
