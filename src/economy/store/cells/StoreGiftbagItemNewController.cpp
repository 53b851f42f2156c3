/*
 * Fills a gift-bag cell and the small reward cells inside it. Init keeps the shop row, looks up
 * its bundle and calls Refresh, which draws the bundle and gives ShowGiftBagRewards a callback
 * that hands out reward cells from rewards_. Refresh itself does not bind, so the view must be
 * bound by Create, Awake or Init before it. Reward cells stay in rewards_ through later bundles
 * until OnDestroy destroys them.
 */
#include "economy/store/cells/StoreGiftbagItemNewController.h"

#include <cstdint>
#include <string>
#include <vector>

#include "app/AudioManager.h"
#include "app/ObjectPoolManager.h"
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
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/NoticeController.h"
#include "ui/UIRoot.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "ui/views/StoreGiftbagItemNewView.h"
#include "ui/views/StoreGiftbagRewardView.h"

namespace Corvane {

namespace {

using StoreCells::SetActive;

void ClearPictures(engine::GameObject* root) {
  if (!root) return;
  for (engine::Image* image : root->GetComponentsInChildren<engine::Image>(true)) image->SetSprite(nullptr);
}

}  // namespace

// ---- reward cell ----

StoreGiftbagRewardController::StoreGiftbagRewardController() : view_(std::make_unique<StoreGiftbagRewardView>()) {}
// Defined here because deleting the view through unique_ptr needs its complete type, and the
// header only declares it.
StoreGiftbagRewardController::~StoreGiftbagRewardController() = default;

StoreGiftbagRewardController* StoreGiftbagRewardController::Create(engine::Transform* parent) {
  auto* cell = StoreCells::Instantiate<StoreGiftbagRewardController>(kPath, parent, "StoreGiftbagReward");
  // Binds at once so the caller gets a usable cell whether or not Awake has run; bound_ turns the
  // later call into a no-op.
  if (cell) cell->Bind();
  return cell;
}

void StoreGiftbagRewardController::Awake() { Bind(); }

void StoreGiftbagRewardController::Bind() {
  if (bound_) return;
  bound_ = true;
  // A copy of the cell layout: its plain texts are localized once, like a window's.
  StoreCells::BindLayout(*this, *view_);
}

StoreGiftbagRewardView& StoreGiftbagRewardController::View() {
  Bind();
  return *view_;
}

void StoreGiftbagRewardController::SetText(const std::string& text) {
  Bind();
  if (LocalizeText* t = view_->__Text.Get()) t->SetText(text);
}

bool StoreGiftbagRewardController::SetIcon(const std::string& atlas, const std::string& sprite) {
  Bind();
  engine::Image* image = view_->__Image.Get();
  // A layout without the picture also gives false, before any sprite is looked up.
  if (!image) return false;
  return StoreCellArt::SetSprite(image, atlas, sprite, true);
}

void StoreGiftbagRewardController::OnDestroy() { ClearPictures(gameObject()); }

// ---- gift-bag cell ----

StoreGiftbagItemNewController::StoreGiftbagItemNewController() = default;
StoreGiftbagItemNewController::~StoreGiftbagItemNewController() = default;

// PooledCell::Bind calls this once, after BindLayout has filled the view, so the button is already
// looked up when it is wired.
void StoreGiftbagItemNewController::OnBound() {
  StoreCells::Wire(this, view_->__Button.Get(), &StoreGiftbagItemNewController::OnBuyClick);
  SetActive(view_->__Noads, false);
}

void StoreGiftbagItemNewController::Init(std::shared_ptr<Config::ShopConfig> shopConfig) {
  Bind();
  shopConfig_ = std::move(shopConfig);
  // Reads the member, because the parameter is empty after the move. Both members are replaced
  // together, so a reused cell never pairs a new row with an old bundle.
  bundleConfig_ = StoreCells::FindBundle(shopConfig_.get(), "StoreGiftbagItemNew");
  Refresh();
}

void StoreGiftbagItemNewController::Refresh() {
  // Both are hidden before the early return, so they are hidden even when the cell has no row or
  // no bundle.
  SetActive(view_->__TimeGroup, false);
  SetActive(view_->__Discount, false);
  if (!shopConfig_ || !bundleConfig_) return;
  const Config::BundleConfig& bundle = *bundleConfig_;
  const std::vector<int>& ids = bundle.BundleItemList();
  const std::vector<int64_t>& counts = bundle.BundleItemCountList();
  // Unequal lists only cause a warning and drawing goes on: with 4 ids and 3 amounts the log
  // reports 4 and 3.
  if (ids.size() != counts.size())
    engine::Debug::LogWarning("StoreGiftbagItemNew: bundle " + std::to_string(bundle.BundleId()) + " lists " +
                              std::to_string(ids.size()) + " rewards and " + std::to_string(counts.size()) +
                              " amounts; only the paired entries show");
  engine::Image* noAds = view_->__Noads.Get();
  StoreCells::ShowGiftBag({view_->__TitleText.Get(), view_->__icon.Get(), noAds ? noAds->gameObject() : nullptr,
                           view_->DiamondText.Get(), view_->__MostBest.Get(), view_->MostBestImage.Get(),
                           view_->__TEXT_most.Get(), view_->__TEXT_best.Get()},
                          *shopConfig_, bundle);

  if (engine::Text* price = view_->__ButtonText.Get()) price->SetText(StoreUIModel::Instance()->GetPrice(shopConfig_->Id()));

  // One reward cell per further item, reusing the cells of earlier bundles.
  const size_t shown = StoreCells::ShowGiftBagRewards(bundle, "StoreGiftbagItemNew", [this](size_t n) {
    // Three cases: a live cell at n is reused, a slot whose cell was destroyed is refilled in
    // place, and an n past the end appends. Appending lands at index n only if n rises by one from
    // 0.
    StoreGiftbagRewardController* cell = n < rewards_.size() ? rewards_[n].Get() : nullptr;
    if (!cell) {
      cell = StoreGiftbagRewardController::Create(view_->__Content.Get());
      // A failed creation leaves rewards_ as it was and hands null to ShowGiftBagRewards.
      if (!cell) return cell;
      if (n < rewards_.size()) rewards_[n] = cell;
      else rewards_.emplace_back(cell);
    }
    // An earlier, shorter bundle may have hidden this cell.
    cell->gameObject()->SetActive(true);
    return cell;
  });
  // Hides the leftovers instead of destroying them: with 3 kept cells and 2 shown, cell 2 is
  // hidden and waits for a longer bundle.
  for (size_t i = shown; i < rewards_.size(); ++i)
    if (auto* cell = rewards_[i].Get()) cell->gameObject()->SetActive(false);
}

void StoreGiftbagItemNewController::PlayAnimation(float delay) {
  StoreCells::PlayAppear(*this, view_->Animator.Get(), delay);
}

void StoreGiftbagItemNewController::OnBuyClick() {
  AudioManager::PlaySound(StoreCells::kClickSound);
  if (!shopConfig_) return;
  StoreUINewController* store = StoreUINewController::GetUIWindow();
  // A local record, empty when no store window is open. Purchase gets its address, which is valid
  // only until this method returns.
  const BIIAPExtra extra = store ? store->IAPBIPara() : BIIAPExtra{};
  StoreCells::Purchase(shopConfig_->Id(), &extra);
}

void StoreGiftbagItemNewController::OnDestroy() {
  // The handles do not own the cells, so the cells are destroyed before the list that finds them
  // is cleared.
  for (auto& cell : rewards_)
    if (auto* c = cell.Get()) engine::Destroy(c->gameObject());
  rewards_.clear();
  ClearPictures(gameObject());
}

}  // namespace Corvane
