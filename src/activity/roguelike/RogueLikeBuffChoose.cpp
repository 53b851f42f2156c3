#include "activity/roguelike/RogueLikeBuffChoose.h"

#include <memory>
#include <utility>

#include "activity/roguelike/RogueLikeActivityBI.h"
#include "activity/roguelike/RogueLikeActivityModel.h"
#include "activity/roguelike/RogueLikeBook.h"
#include "activity/roguelike/RogueLikeConfig.h"
#include "activity/roguelike/RogueLikeEvents.h"
#include "activity/roguelike/RogueLikeGuide.h"
#include "activity/roguelike/RogueLikeLobby.h"
#include "activity/roguelike/RogueLikeSceneBI.h"
#include "activity/roguelike/RogueLikeSceneUi.h"
#include "economy/LevelUiSeams.h"
#include "economy/currency/DiamondModel.h"
#include "economy/store/StoreUIModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "storage/StorageRogueLikeRecords.h"
#include "ui/UIManager.h"
#include "ui/effects/CommonUtilsMotion.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeBuffChooseController, RogueLikeBuffChooseController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeBuffChooseCellController, RogueLikeBuffChooseCellController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeRefreshUIController, RogueLikeRefreshUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeUnLockUIController, RogueLikeUnLockUIController);

namespace Corvane {

namespace ui = roguelike_ui;

namespace {

RogueLikeActivityModel& M() { return *RogueLikeActivityModel::Instance(); }
constexpr int kPaidPosition = 3;

std::string Joined(const std::vector<int>& ids) {
  std::string s;
  for (int id : ids) s += (s.empty() ? "" : ",") + std::to_string(id);
  return s;
}

template <class T>
T* OpenPopup(const char* layout) {
  const std::string folder = ui::Folder();
  if (folder.empty()) return nullptr;
  return UIManager::Instance()->OpenWindow<T>(folder + layout, UIWindowType::PopupTip);
}

template <class T>
T* GetWindow(const char* layout) {
  const std::string folder = ui::Folder();
  return folder.empty() ? nullptr : UIManager::Instance()->GetUIWindow<T>(folder + layout);
}

engine::Transform* Root(UIWindow* w) {
  engine::GameObject* go = ui::Find(w->gameObject(), "ROOT");
  return go ? go->transform() : nullptr;
}

void TweenCloseThenClose(UIWindow* w) {
  engine::Ref<UIWindow> self(w);
  auto close = [self] {
    if (UIWindow* window = self.Get()) window->CloseWindowWithinUIMgr(true, false);
  };
  if (engine::Transform* root = Root(w))
    CommonUtils::TweenClose(root, close);
  else
    close();
}

bool AdvertMayPlay(RewardedVideoPositionEnum pos) { return LevelUiServices::Ads().ShouldShowRV(pos, true); }

void OpenDiamondStore() {
  BIIAPExtra extra = RogueLikeSceneBI::ChooseBuffCostDiamondMonetization();
  StoreUIModel::Instance()->OpenStore(UIWindowType::PopupTip, StoreUIModel::StoreType::Purchase, &extra,
                                      StoreUIModel::Position::lobby, -1, BoostTypeEnum::E_None);
}

}  // namespace

bool RedrawOfferFromOffer() {
  if (RogueLikeBuffChooseController* choose = RogueLikeBuffChooseController::Get()) {
    choose->RefreshBuff();
    return true;
  }
  return M().RefreshRandomBuffs();
}

// ---- card -------------------------------------------------------------------------------

RogueLikeBuffChooseCellController* RogueLikeBuffChooseCellController::Create(engine::Transform* parent) {
  engine::GameObject* go = ui::Instantiate(kLayout, parent ? parent->gameObject() : nullptr);
  return go ? go->GetOrAddComponent<RogueLikeBuffChooseCellController>() : nullptr;
}

void RogueLikeBuffChooseCellController::Awake() {
  engine::Ref<RogueLikeBuffChooseCellController> self(this);
  ui::OnClick(gameObject(), "BGNormal", [self] {
    if (auto* c = self.Get()) c->OnSelectClick();
  });
  ui::OnClick(gameObject(), "__LockMask", [self] {
    if (auto* c = self.Get()) c->OnLockClick();
  });
  token_ = EventDispatcher::Instance()->AddEventListener(RogueLikeUnlockLastBuffEvent::kName,
                                                         std::function<void(BaseEvent&)>([self](BaseEvent&) {
                                                           if (auto* c = self.Get()) c->OnUnlock();
                                                         }));
}

void RogueLikeBuffChooseCellController::OnDestroy() {
  if (token_) EventDispatcher::Instance()->RemoveEventListener(RogueLikeUnlockLastBuffEvent::kName, *token_);
  token_.reset();
}

void RogueLikeBuffChooseCellController::Init(int buffId, int position) {
  lock_ = false;
  buffId_ = buffId;
  ui::Show(gameObject(), "__LockMask", false);
  auto row = Config::RogueLike::RogueLikeBuffConfigManager::Instance().BuffOf(buffId);
  const std::string name = row ? ui::Loc(row->BuffName()) : std::string();
  const std::string des = row ? M().GetBuffDes(*row) : std::string();
  ui::SetText(gameObject(), "BGNormal/__DescribeText_Buff", name);
  ui::SetText(gameObject(), "__LockMask/__DescribeText_Buff", name);
  ui::SetText(gameObject(), "BGNormal/__DescribeText_Buff_down", des);
  ui::SetText(gameObject(), "__LockMask/__DescribeText_Buff_down ", des);
  if (!row) engine::Debug::LogWarning("RogueLike: offered buff " + std::to_string(buffId) + " has no row");
  if (position == kPaidPosition) {
    lock_ = !M().IsLastBuffUnclock();
    ui::Show(gameObject(), "__LockMask", lock_);
  }
}

void RogueLikeBuffChooseCellController::OnSelectClick() {
  RogueLikeBuffChooseController* window = RogueLikeBuffChooseController::Get();
  if (!window) return;
  if (lock_) {
    RogueLikeUnLockUIController::Open();
    return;
  }
  if (auto* previous = window->SelectedChooseCell())
    ui::Play(previous->gameObject(), "", "RogueLikeBuffChooseCell_normal");
  ui::Play(gameObject(), "", "RogueLikeBuffChooseCell_loop");
  window->SelectedChooseCell(this);
}

void RogueLikeBuffChooseCellController::OnLockClick() {
  if (!lock_) return;
  RogueLikeUnLockUIController::Open();
  ui::Play(gameObject(), "__LockMask/__Lock", "MaskBound_Lock");
}

void RogueLikeBuffChooseCellController::OnUnlock() {
  lock_ = false;
  ui::Play(gameObject(), "__LockMask/__Lock", "MaskBound_Open");
  StartRoutine(HideMaskLater());
}

engine::Routine RogueLikeBuffChooseCellController::HideMaskLater() {
  co_await engine::WaitForSeconds{1.0};
  // A redraw meanwhile may have locked the card again (a new offer).
  if (!lock_) ui::Show(gameObject(), "__LockMask", false);
}

// ---- the choice window ------------------------------------------------------------------

RogueLikeBuffChooseController* RogueLikeBuffChooseController::Open() {
  return OpenPopup<RogueLikeBuffChooseController>(kLayout);
}

RogueLikeBuffChooseController* RogueLikeBuffChooseController::Get() {
  return GetWindow<RogueLikeBuffChooseController>(kLayout);
}

std::vector<RogueLikeBuffChooseCellController*> RogueLikeBuffChooseController::Cells() const {
  std::vector<RogueLikeBuffChooseCellController*> out;
  for (const auto& c : cells_)
    if (auto* cell = c.Get()) out.push_back(cell);
  return out;
}

void RogueLikeBuffChooseController::PrivateAwake() {
  engine::Ref<RogueLikeBuffChooseController> self(this);
  auto bind = [&](const char* path, void (RogueLikeBuffChooseController::*fn)()) {
    ui::OnClick(gameObject(), path, [self, fn] {
      if (auto* w = self.Get()) (w->*fn)();
    });
  };
  bind("ROOT/BGGroup/BottomGroup/OkButton", &RogueLikeBuffChooseController::OnCloseClick);
  bind("ROOT/BGGroup/CloseButton", &RogueLikeBuffChooseController::CloseWindow);
  bind("ROOT/BGGroup/BottomGroup/ResetButton", &RogueLikeBuffChooseController::OnRefreshClick);
  bind("ROOT/BGGroup/BottomGroup/HelpButton ", &RogueLikeBuffChooseController::OnClickBuffBook);
  ShowCards();
  RogueLikeActivityBI::PopRoguelikeBuff(Joined(buffs_));
}

void RogueLikeBuffChooseController::ShowCards() {
  buffs_ = M().GetRandomBuffs();
  engine::GameObject* group = ui::Find(gameObject(), kBuffGroup);
  for (std::size_t i = 0; i < buffs_.size(); ++i) {
    RogueLikeBuffChooseCellController* cell = i < cells_.size() ? cells_[i].Get() : nullptr;
    if (!cell) {
      cell = group ? RogueLikeBuffChooseCellController::Create(group->transform()) : nullptr;
      if (!cell) continue;
      if (i < cells_.size())
        cells_[i] = cell;
      else
        cells_.emplace_back(cell);
    }
    cell->gameObject()->SetActive(true);
    cell->Init(buffs_[i], static_cast<int>(i));
  }
  // Positions the offer no longer has keep no card of the old offer.
  for (std::size_t i = buffs_.size(); i < cells_.size(); ++i)
    if (auto* cell = cells_[i].Get()) {
      cell->gameObject()->SetActive(false);
      if (selected_.Get() == cell) selected_.Reset();
    }
  auto record = M().GetStorage();
  ui::Show(gameObject(), "ROOT/BGGroup/BottomGroup/ResetButton", record && !record->RefreshByDiamond());
}

void RogueLikeBuffChooseController::OnOpenWindow(const Args& /*args*/) {
  if (!RogueLikeActivityGuideModel::StartGuideChooseBuff(ui::Find(gameObject(), kBuffGroup)))
    if (engine::Transform* root = Root(this)) CommonUtils::TweenOpen(root);
}

void RogueLikeBuffChooseController::ChooseByGuide(float x, float y) {
  for (auto* cell : Cells()) {
    if (!cell->gameObject()->ActiveInHierarchy()) continue;
    if (ui::ContainsScreenPoint(cell->gameObject()->rectTransform(), {x, y})) {
      cell->OnSelectClick();
      return;
    }
  }
}

void RogueLikeBuffChooseController::RefreshBuff() {
  const bool redrawn = M().RefreshRandomBuffs();
  auto record = M().GetStorage();
  ui::Show(gameObject(), "ROOT/BGGroup/BottomGroup/ResetButton", record && !record->RefreshByDiamond());
  if (!redrawn) return;
  ShowCards();
}

void RogueLikeBuffChooseController::OnCloseClick() {
  RogueLikeBuffChooseCellController* cell = selected_.Get();
  const bool chosen = cell && cell->BuffId() > 0 && !cell->Locked() && M().SelectBuff(cell->BuffId());
  if (chosen) {
    RogueLikeActivityBI::RoguelikeBuffOk(cell->BuffId(), Joined(buffs_));
    M().TryPopPlay();
  }
  CloseWindow();
}

void RogueLikeBuffChooseController::CloseWindow() { TweenCloseThenClose(this); }

void RogueLikeBuffChooseController::OnRefreshClick() {
  RogueLikeSceneBI::RoguelikeBuffRefresh(Joined(buffs_));
  if (M().IsBoughtGold()) {
    RogueLikeSceneBI::RoguelikeRefreshBuffOnce("free");
    RefreshBuff();
    return;
  }
  RogueLikeRefreshUIController::Open();
}

void RogueLikeBuffChooseController::OnClickBuffBook() {
  RogueLikeBuffBookController::Open(RogueLikeBuffBookController::ToggleType::Active);
}

// ---- redraw offer -----------------------------------------------------------------------

RogueLikeRefreshUIController* RogueLikeRefreshUIController::Open() {
  return OpenPopup<RogueLikeRefreshUIController>(kLayout);
}

RogueLikeRefreshUIController* RogueLikeRefreshUIController::Get() {
  return GetWindow<RogueLikeRefreshUIController>(kLayout);
}

void RogueLikeRefreshUIController::PrivateAwake() {
  engine::Ref<RogueLikeRefreshUIController> self(this);
  auto bind = [&](const char* path, void (RogueLikeRefreshUIController::*fn)()) {
    ui::OnClick(gameObject(), path, [self, fn] {
      if (auto* w = self.Get()) (w->*fn)();
    });
  };
  bind("ROOT/BG/ButtonGroup/TopGroup/BuyGoldButton", &RogueLikeRefreshUIController::OnBuyGoldClick);
  bind("ROOT/BG/ButtonGroup/TopGroup/BuyRefreshButton", &RogueLikeRefreshUIController::OnBuyRefreshClick);
  bind("ROOT/BG/CloseButton", &RogueLikeRefreshUIController::OnCloseClick);
  bind("ROOT/BG/ButtonGroup/__DownGroup/VideoButton", &RogueLikeRefreshUIController::OnClickWatchAds);
}

void RogueLikeRefreshUIController::OnOpenWindow(const Args& /*args*/) {
  if (engine::Transform* root = Root(this)) CommonUtils::TweenOpen(root);
  const bool advert = AdvertMayPlay(RewardedVideoPositionEnum::E_RogueLikeChooseBuffRefresh);
  RogueLikeSceneBI::PopRoguelikeRefreshBuffConfirm(advert ? "ad_shown" : "none");
  auto cfg = Config::RogueLike::RogueLikeConfigManager::Instance().ActivityConfig();
  ui::SetText(gameObject(), "ROOT/BG/ButtonGroup/TopGroup/BuyRefreshButton/__NumberText",
              std::to_string(cfg ? cfg->RefreshPrice() : 0));
  ui::Show(gameObject(), "ROOT/BG/ButtonGroup/__DownGroup", advert);
}

void RogueLikeRefreshUIController::OnBuyRefreshClick() {
  RogueLikeSceneBI::RoguelikeRefreshBuffOnce("gem");
  auto cfg = Config::RogueLike::RogueLikeConfigManager::Instance().ActivityConfig();
  const int price = cfg ? cfg->RefreshPrice() : 0;
  DiamondModel* diamonds = DiamondModel::Instance();
  if (diamonds->DiamondNumber() < price) {
    OpenDiamondStore();
    return;
  }
  // The diamonds pay only for a redraw that happens: with a buff of this
  // offer already chosen nothing is taken.
  auto record = M().GetStorage();
  if (record && record->SelectedBuffId() == 0 &&
      (price <= 0 || diamonds->CostDiamond(price, RogueLikeActivityBI::ChooseBuffRefreshCostDiamond(), true)))
    RedrawOfferFromOffer();
  CloseWindowWithinUIMgr(true, false);
}

void RogueLikeRefreshUIController::OnClickWatchAds() {
  RogueLikeSceneBI::RoguelikeRefreshBuffOnce("ad");
  engine::Ref<RogueLikeRefreshUIController> self(this);
  LevelUiServices::Ads().TryShowRewardedVideo(RewardedVideoPositionEnum::E_RogueLikeChooseBuffRefresh,
                                              [self](bool finished, std::string) {
                                                if (!finished) return;
                                                RedrawOfferFromOffer();
                                                if (auto* w = self.Get()) w->CloseWindowWithinUIMgr(true, false);
                                              });
}

void RogueLikeRefreshUIController::OnBuyGoldClick() {
  TweenCloseThenClose(this);
  RogueLikeSceneBI::RoguelikeRefreshBuffPermanent();
  RogueLikeDiamondKeyController::Open();
}

void RogueLikeRefreshUIController::OnCloseClick() { TweenCloseThenClose(this); }

// ---- unlock offer -----------------------------------------------------------------------

RogueLikeUnLockUIController* RogueLikeUnLockUIController::Open() {
  return OpenPopup<RogueLikeUnLockUIController>(kLayout);
}

RogueLikeUnLockUIController* RogueLikeUnLockUIController::Get() {
  return GetWindow<RogueLikeUnLockUIController>(kLayout);
}

void RogueLikeUnLockUIController::PrivateAwake() {
  engine::Ref<RogueLikeUnLockUIController> self(this);
  auto bind = [&](const char* path, void (RogueLikeUnLockUIController::*fn)()) {
    ui::OnClick(gameObject(), path, [self, fn] {
      if (auto* w = self.Get()) (w->*fn)();
    });
  };
  bind("ROOT/BG/CloseButton", &RogueLikeUnLockUIController::OnCloseClick);
  bind("ROOT/BG/ButtonGroup/TopGroup/DiamondBuyButton", &RogueLikeUnLockUIController::OnDiamondBuy);
  bind("ROOT/BG/ButtonGroup/TopGroup/BuyGoldButton", &RogueLikeUnLockUIController::OnOpenGoldern);
  bind("ROOT/BG/ButtonGroup/__DownGroup/VideoButton", &RogueLikeUnLockUIController::OnClickWatchAds);
  ui::SetText(gameObject(), "ROOT/BG/ButtonGroup/TopGroup/DiamondBuyButton/__NumberText",
              std::to_string(M().GetUnlockLastBuffPrice()));
  const bool advert = AdvertMayPlay(RewardedVideoPositionEnum::E_RogueLikeChooseBuffUnlock);
  ui::Show(gameObject(), "ROOT/BG/ButtonGroup/__DownGroup", advert);
  RogueLikeSceneBI::PopRoguelikeUnlockBuffConfirm(advert ? "ad_shown" : "none");
}

void RogueLikeUnLockUIController::OnDiamondBuy() {
  RogueLikeSceneBI::RoguelikeUnlockBuffOnce("gem");
  if (M().UnlockLastBuff(true)) CloseWindowWithinUIMgr(true, false);
}

void RogueLikeUnLockUIController::OnClickWatchAds() {
  RogueLikeSceneBI::RoguelikeUnlockBuffOnce("ad");
  engine::Ref<RogueLikeUnLockUIController> self(this);
  LevelUiServices::Ads().TryShowRewardedVideo(RewardedVideoPositionEnum::E_RogueLikeChooseBuffUnlock,
                                              [self](bool finished, std::string) {
                                                if (!finished) return;
                                                M().UnlockLastBuff(false);
                                                if (auto* w = self.Get()) w->CloseWindowWithinUIMgr(true, false);
                                              });
}

void RogueLikeUnLockUIController::OnOpenGoldern() {
  CloseWindowWithinUIMgr(true, false);
  RogueLikeSceneBI::RoguelikeUnlockBuffPermanent();
  RogueLikeDiamondKeyController::Open();
}

void RogueLikeUnLockUIController::OnCloseClick() { CloseWindowWithinUIMgr(true, false); }

}  // namespace Corvane
