#include "activity/storesale/StoreSaleSpinWindows.h"

#include <memory>
#include <string>
#include <utility>

#include "activity/offers/OfferSupport.h"
#include "activity/ui/SpinWheelCells.h"
#include "app/AudioManager.h"
#include "config/GameTables.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/UIManager.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::StoreSaleBuyGetSpinSpinController, StoreSaleBuyGetSpinSpinController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::StoreSaleBuyGetSpinRewardController, StoreSaleBuyGetSpinRewardController);

namespace Corvane {
namespace {

template <class T>
T* Child(engine::Transform* root, std::string_view path) {
  engine::Transform* t = root ? root->Find(path) : nullptr;
  return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

// A slot's reward picture at its native size and its amount.
void ShowSlot(engine::Transform* root, const std::string& icon, const std::string& quantity,
              const StoreSaleBuyGetSpinSpinConfig& slot) {
  if (auto* image = Child<engine::Image>(root, icon)) {
    if (auto reward = Offers::RewardOfId(slot.Type)) {
      image->SetSprite("UICommon/UICommon", reward->Image());
      image->SetNativeSize();
    }
  }
  if (auto* text = Child<engine::Text>(root, quantity)) text->SetText(std::to_string(slot.Value));
}

}  // namespace

// ---- the wheel ----

StoreSaleBuyGetSpinSpinController* StoreSaleBuyGetSpinSpinController::Open(const Slots& spinConfigDic, int rewardId,
                                                                           std::function<void()> callback) {
  if (!spinConfigDic.contains(rewardId)) {
    engine::Debug::LogError("[store sale] the drawn slot " + std::to_string(rewardId) + " is not on the wheel");
    return nullptr;
  }
  auto* w = UIManager::Instance()->OpenWindow<StoreSaleBuyGetSpinSpinController>(kPath, UIWindowType::PopupTip);
  if (w) w->SetData(spinConfigDic, rewardId, std::move(callback));
  return w;
}

int StoreSaleBuyGetSpinSpinController::GetAddRandomIndex(int start, int i, int n) {
  return SpinCellPrize(start, i, n);
}

void StoreSaleBuyGetSpinSpinController::SetData(const Slots& spinConfigDic, int rewardId,
                                                std::function<void()> callback) {
  SpinConfigDic = spinConfigDic;
  RewardId = rewardId;
  Callback = std::move(callback);
}

void StoreSaleBuyGetSpinSpinController::PrivateAwake() {
  mAniNode = transform()->Find("Root");
  mainGroup_ = transform()->Find("Root/__MainGroup");
  spinButton_ = Child<engine::Button>(mainGroup_.Get(), "SpinButton");
  claimButton_ = Child<engine::Button>(mainGroup_.Get(), "ClaimButton");
  engine::Ref<StoreSaleBuyGetSpinSpinController> self(this);
  if (spinButton_)
    spinButton_->onClick.Add([self] {
      if (self) self->OnClickSpinButton();
    });
  if (claimButton_)
    claimButton_->onClick.Add([self] {
      if (self) self->OnClickClaimButton();
    });
  if (mainGroup_)
    SpinPlayAnimationAnimator::AddTo(mainGroup_->gameObject())->onChangeIcon = [self] {
      if (self) self->OnChangeIcon();
    };
}

void StoreSaleBuyGetSpinSpinController::Update() {
  if (started_) return;
  started_ = true;
  ResetRewardUI(-1);
}

void StoreSaleBuyGetSpinSpinController::OnClickSpinButton() {
  if (spinButton_) spinButton_->interactable = false;
  if (mainGroup_)
    if (auto* animator = mainGroup_->gameObject()->GetComponent<engine::Animator>()) animator->Play("Spin_Play");
  AudioManager::PlaySound("sfx_shopsale_spin");
}

void StoreSaleBuyGetSpinSpinController::OnChangeIcon() { ResetRewardUI(RewardId); }

void StoreSaleBuyGetSpinSpinController::OnClickClaimButton() {
  if (claimButton_) {
    if (!claimButton_->interactable) return;
    claimButton_->interactable = false;
  }
  auto slot = SpinConfigDic.find(RewardId);
  if (slot == SpinConfigDic.end()) return;
  engine::Ref<StoreSaleBuyGetSpinSpinController> self(this);
  StoreSaleBuyGetSpinRewardController::Open(slot->second, [self] {
    if (!self) return;
    // The grant runs once, whatever opens the reward window again.
    if (auto callback = std::exchange(self->Callback, nullptr)) callback();
    self->CloseWindowWithinUIMgr(true, false);
  });
}

void StoreSaleBuyGetSpinSpinController::ResetRewardUI(int start) {
  const int n = static_cast<int>(SpinConfigDic.size());
  if (start == -1) start = n > 1 ? engine::Random::Range(1, n) : 1;
  for (int i = 1; i <= kCells; ++i) {
    const int id = GetAddRandomIndex(start, i, n);
    auto slot = SpinConfigDic.find(id);
    engine::Transform* cell = mainGroup_ ? mainGroup_->Find("CellGroup/Cell" + std::to_string(i)) : nullptr;
    cellSlots_[i - 1] = slot != SpinConfigDic.end() ? id : 0;
    ResetCellUI(cell, slot != SpinConfigDic.end() ? &slot->second : nullptr);
  }
}

void StoreSaleBuyGetSpinSpinController::ResetCellUI(engine::Transform* cell, const StoreSaleBuyGetSpinSpinConfig* slot) {
  if (!cell) return;
  // A wheel of fewer slots than cells leaves the cells past its end empty.
  cell->gameObject()->SetActive(slot != nullptr);
  if (slot) ShowSlot(cell, "Background/__IconImage", "Background/__QuantityText", *slot);
}

// ---- the reward window ----

StoreSaleBuyGetSpinRewardController* StoreSaleBuyGetSpinRewardController::Open(
    const StoreSaleBuyGetSpinSpinConfig& config, std::function<void()> callback) {
  auto* w = UIManager::Instance()->OpenWindow<StoreSaleBuyGetSpinRewardController>(kPath, UIWindowType::PopupTip);
  if (w) w->SetData(config, std::move(callback));
  return w;
}

void StoreSaleBuyGetSpinRewardController::SetData(const StoreSaleBuyGetSpinSpinConfig& config,
                                                  std::function<void()> callback) {
  Config = config;
  if (callback) callback();
}

void StoreSaleBuyGetSpinRewardController::PrivateAwake() {
  mAniNode = transform()->Find("Root");
  engine::Ref<StoreSaleBuyGetSpinRewardController> self(this);
  if (auto* close = Child<engine::Button>(transform(), "Root/CloseButton"))
    close->onClick.Add([self] {
      if (self) self->OnClosePanel();
    });
}

void StoreSaleBuyGetSpinRewardController::Update() {
  if (started_) return;
  started_ = true;
  ShowSlot(transform(), "Root/__RewardContent/StoreSaleBuyGetSpinRewardItem/Root/__IconImage",
           "Root/__RewardContent/StoreSaleBuyGetSpinRewardItem/Root/__QuantityText", Config);
  AudioManager::PlaySound("sfx_shopsale_spin_show");
}

void StoreSaleBuyGetSpinRewardController::OnClosePanel() { CloseWindowWithinUIMgr(true, false); }

void InstallStoreSaleSpinWindows(bool on) {
  if (!on) {
    StoreSaleModel::SetWheelOpener(nullptr);
    return;
  }
  StoreSaleModel::SetWheelOpener([](StoreSaleConfigModel& entry, int rewardId, std::function<void()> claim) {
    const auto* slots = entry.GetSpinConfig();
    return slots && StoreSaleBuyGetSpinSpinController::Open(*slots, rewardId, std::move(claim)) != nullptr;
  });
}

}  // namespace Corvane
