/*
 * Stages a wheel spin whose result is already decided, then hands out the reward through a second
 * window. The opener installed at the end receives a sale entry, a drawn slot id and a claim
 * callback, and passes them to the wheel, which keeps its own copies. The first update lays out a
 * random arrangement, the spin animation's icon change lays it out again from the drawn id, and
 * the claim button opens the reward window. That window calls back into the wheel while opening,
 * which runs the claim callback and closes the wheel. Both windows need SetData before their first
 * Update, since that update draws from the stored data.
 */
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

// A slot's reward picture at its native size and its amount.
void ShowSlot(engine::Image* image, engine::Text* quantity, const StoreSaleBuyGetSpinSpinConfig& slot) {
  // An unknown reward type leaves the picture as the layout has it, while the amount is still
  // written. The sprite must be set before the native size, which is taken from it.
  if (image) {
    if (auto reward = Offers::RewardOfId(slot.Type)) {
      image->SetSprite("UICommon/UICommon", reward->Image());
      image->SetNativeSize();
    }
  }
  if (quantity) quantity->SetText(std::to_string(slot.Value));
}

}  // namespace

// ---- views ----

StoreSaleBuyGetSpinSpinCellView::StoreSaleBuyGetSpinSpinCellView() {
  Bind("Background/__QuantityText", __QuantityText);
  Bind("Background/__IconImage", __IconImage);
}

StoreSaleBuyGetSpinSpinView::StoreSaleBuyGetSpinSpinView() {
  Bind("Root", Root);
  Bind("Root/__MainGroup", __MainGroup, __MainGroupTransform);
  // The array counts from 0 and the layout from 1, so CellRoots[0] is Cell1 and CellRoots[9] is
  // Cell10.
  for (int i = 0; i < kCells; ++i) Bind("Root/__MainGroup/CellGroup/Cell" + std::to_string(i + 1), CellRoots[i]);
  Bind("Root/__MainGroup/SpinButton", SpinButton);
  Bind("Root/__MainGroup/ClaimButton", ClaimButton);
}

// Cells are bound after the main pass because they hang from the roots it finds. Each cell's bind
// stands to the left of the && so that it still runs after an earlier miss, which keeps the list
// of missed paths complete.
bool StoreSaleBuyGetSpinSpinView::FindChildren(engine::Transform* root, bool resetPosition) {
  bool ok = BindAll(root, resetPosition);
  for (int i = 0; i < kCells; ++i)
    if (CellRoots[i]) ok = Cells[i].FindChildren(CellRoots[i].Get(), false) && ok;
  return ok;
}

std::vector<std::string> StoreSaleBuyGetSpinSpinView::AllMissingPaths() const {
  std::vector<std::string> paths = MissingPaths();
  // A cell knows its paths only from its own root, so the prefix makes them readable from the
  // window's: an icon missed by Cells[2] becomes
  // Root/__MainGroup/CellGroup/Cell3/Background/__IconImage.
  for (int i = 0; i < kCells; ++i)
    for (const auto& p : Cells[i].MissingPaths())
      paths.push_back("Root/__MainGroup/CellGroup/Cell" + std::to_string(i + 1) + "/" + p);
  return paths;
}

StoreSaleBuyGetSpinRewardView::StoreSaleBuyGetSpinRewardView() {
  Bind("Root", Root);
  Bind("Root/__RewardContent", __RewardContent);
  Bind("Root/__RewardContent/StoreSaleBuyGetSpinRewardItem/Root/__IconImage", __IconImage);
  Bind("Root/__RewardContent/StoreSaleBuyGetSpinRewardItem/Root/__QuantityText", __QuantityText);
  Bind("Root/CloseButton", CloseButton);
}

std::optional<std::vector<std::string>> StoreSaleSpinLayoutMisses(const std::string& layout, engine::Transform* root) {
  if (layout == StoreSaleBuyGetSpinSpinController::kPath) {
    StoreSaleBuyGetSpinSpinView v;
    // Binding without the position reset lets a layout be checked without being moved.
    v.FindChildren(root, false);
    return v.AllMissingPaths();
  }
  if (layout == StoreSaleBuyGetSpinRewardController::kPath) {
    StoreSaleBuyGetSpinRewardView v;
    v.FindChildren(root, false);
    return v.MissingPaths();
  }
  return std::nullopt;
}

// ---- the wheel ----

StoreSaleBuyGetSpinSpinController* StoreSaleBuyGetSpinSpinController::Open(const Slots& spinConfigDic, int rewardId,
                                                                           std::function<void()> callback) {
  // Refused before any window opens, so the callback is dropped unrun and the null return lets the
  // model's opener report false.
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
  view.FindChildren(transform(), true);
  mAniNode = view.Root;
  engine::Ref<StoreSaleBuyGetSpinSpinController> self(this);
  if (view.SpinButton)
    view.SpinButton->onClick.Add([self] {
      if (self) self->OnClickSpinButton();
    });
  if (view.ClaimButton)
    view.ClaimButton->onClick.Add([self] {
      if (self) self->OnClickClaimButton();
    });
  // The icon change comes from the animation on the main group, so the relay is attached to that
  // animator's object.
  if (view.__MainGroup)
    SpinPlayAnimationAnimator::AddTo(view.__MainGroup->gameObject())->onChangeIcon = [self] {
      if (self) self->OnChangeIcon();
    };
}

void StoreSaleBuyGetSpinSpinController::Update() {
  // The random layout must happen once only; repeated, it would replace the drawn slot's
  // arrangement after the spin.
  if (started_) return;
  started_ = true;
  ResetRewardUI(-1);
}

void StoreSaleBuyGetSpinSpinController::OnClickSpinButton() {
  if (view.SpinButton) view.SpinButton->interactable = false;
  if (view.__MainGroup) view.__MainGroup->Play("Spin_Play");
  AudioManager::PlaySound("sfx_shopsale_spin");
}

// Starting from the drawn id puts it in cell 1, since cell 1 shows start + 1 - 1.
void StoreSaleBuyGetSpinSpinController::OnChangeIcon() { ResetRewardUI(RewardId); }

void StoreSaleBuyGetSpinSpinController::OnClickClaimButton() {
  if (view.ClaimButton) {
    // The first click disables the button before the reward window opens, so a second click cannot
    // open another.
    if (!view.ClaimButton->interactable) return;
    view.ClaimButton->interactable = false;
  }
  auto slot = SpinConfigDic.find(RewardId);
  if (slot == SpinConfigDic.end()) return;
  engine::Ref<StoreSaleBuyGetSpinSpinController> self(this);
  // The lambda runs inside this Open call, from the reward window's SetData, so the grant is made
  // and the wheel closed before Open returns.
  StoreSaleBuyGetSpinRewardController::Open(slot->second, [self] {
    if (!self) return;
    // The grant runs once, whatever opens the reward window again.
    if (auto callback = std::exchange(self->Callback, nullptr)) callback();
    self->CloseWindowWithinUIMgr(true, false);
  });
}

void StoreSaleBuyGetSpinSpinController::ResetRewardUI(int start) {
  const int n = static_cast<int>(SpinConfigDic.size());
  // Range excludes its upper bound, so ten slots give a start of 1 to 9. With one slot or none the
  // range would be empty, hence the fixed 1.
  if (start == -1) start = n > 1 ? engine::Random::Range(1, n) : 1;
  for (int i = 1; i <= kCells; ++i) {
    // With ten slots and start 7, cell 4 shows slot 10 and cell 5 computes 11, which wraps to 1.
    // The lookup expects ids running from 1 to n; an id not in the map hides its cell and records
    // 0.
    const int id = GetAddRandomIndex(start, i, n);
    auto slot = SpinConfigDic.find(id);
    cellSlots_[i - 1] = slot != SpinConfigDic.end() ? id : 0;
    ResetCellUI(i, slot != SpinConfigDic.end() ? &slot->second : nullptr);
  }
}

void StoreSaleBuyGetSpinSpinController::ResetCellUI(int cell, const StoreSaleBuyGetSpinSpinConfig* slot) {
  engine::Transform* root = view.CellRoots[cell - 1].Get();
  if (!root) return;
  // A wheel of fewer slots than cells leaves the cells past its end empty.
  root->gameObject()->SetActive(slot != nullptr);
  const auto& v = view.Cells[cell - 1];
  if (slot) ShowSlot(v.__IconImage.Get(), v.__QuantityText.Get(), *slot);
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
  // Stored before the callback runs, because the callback closes the wheel that the config was
  // passed from.
  Config = config;
  if (callback) callback();
}

void StoreSaleBuyGetSpinRewardController::PrivateAwake() {
  view.FindChildren(transform(), true);
  mAniNode = view.Root;
  engine::Ref<StoreSaleBuyGetSpinRewardController> self(this);
  if (auto* close = view.CloseButton.Get())
    close->onClick.Add([self] {
      if (self) self->OnClosePanel();
    });
}

void StoreSaleBuyGetSpinRewardController::Update() {
  if (started_) return;
  started_ = true;
  ShowSlot(view.__IconImage.Get(), view.__QuantityText.Get(), Config);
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
    // True means only that the wheel opened; the claim runs later, from the claim button. An entry
    // without a spin config gives false and leaves the claim unrun.
    return slots && StoreSaleBuyGetSpinSpinController::Open(*slots, rewardId, std::move(claim)) != nullptr;
  });
}

}  // namespace Corvane
