#include "economy/store/cells/StoreGiftbagItemNewController.h"

#include <string>

#include "app/AudioManager.h"
#include "app/ObjectPoolManager.h"
#include "assets/ResourcesManager.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "economy/CommonUtilsRewards.h"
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

void SetActive(engine::Component* c, bool active) {
  if (c) c->gameObject()->SetActive(active);
}
void SetActive(engine::GameObject* go, bool active) {
  if (go) go->SetActive(active);
}

void ClearPictures(engine::GameObject* root) {
  if (!root) return;
  for (engine::Image* image : root->GetComponentsInChildren<engine::Image>(true)) image->SetSprite(nullptr);
}

}  // namespace

// ---- reward cell ----

StoreGiftbagRewardController::StoreGiftbagRewardController() : view_(std::make_unique<StoreGiftbagRewardView>()) {}
StoreGiftbagRewardController::~StoreGiftbagRewardController() = default;

StoreGiftbagRewardController* StoreGiftbagRewardController::Create(engine::Transform* parent) {
  if (!parent) return nullptr;
  engine::GameObject* copy = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(kPath, parent->gameObject());
  if (!copy) {
    engine::Debug::LogError(std::string("StoreGiftbagReward: cannot load ") + kPath);
    return nullptr;
  }
  auto* cell = copy->GetOrAddComponent<StoreGiftbagRewardController>();
  cell->Bind();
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
  if (!image) return false;
  return StoreCellArt::SetSprite(image, atlas, sprite, true);
}

void StoreGiftbagRewardController::OnDestroy() { ClearPictures(gameObject()); }

// ---- gift-bag cell ----

StoreGiftbagItemNewController::StoreGiftbagItemNewController() = default;
StoreGiftbagItemNewController::~StoreGiftbagItemNewController() = default;

void StoreGiftbagItemNewController::OnBound() {
  StoreCells::Wire(this, view_->__Button.Get(), &StoreGiftbagItemNewController::OnBuyClick);
  SetActive(view_->__Noads.Get(), false);
}

void StoreGiftbagItemNewController::Init(std::shared_ptr<Config::ShopConfig> shopConfig) {
  Bind();
  shopConfig_ = std::move(shopConfig);
  bundleConfig_.reset();
  if (shopConfig_) {
    bundleConfig_ = Config::FindFirst(GameConfigManager::Instance()->BundleConfigs, &Config::BundleConfig::ShopItemId,
                                      shopConfig_->Id());
    if (!bundleConfig_)
      engine::Debug::LogError("StoreGiftbagItemNew: no bundle sells shop item " + std::to_string(shopConfig_->Id()));
  }
  Refresh();
}

void StoreGiftbagItemNewController::Refresh() {
  SetActive(view_->__TimeGroup.Get(), false);
  SetActive(view_->__Discount.Get(), false);
  if (!shopConfig_ || !bundleConfig_) return;
  const Config::BundleConfig& bundle = *bundleConfig_;
  if (LocalizeText* title = view_->__TitleText.Get()) title->SetText(LocalizationManager::Instance().GetLocalizedString("&key." + bundle.Name()));
  StoreCellArt::SetSprite(view_->__icon.Get(), StoreCells::kStoreAtlas, bundle.Icon(), false);
  SetActive(view_->__Noads.Get(), false);

  const std::vector<int>& ids = bundle.BundleItemList();
  const std::vector<int64_t>& counts = bundle.BundleItemCountList();
  if (ids.size() != counts.size())
    engine::Debug::LogWarning("StoreGiftbagItemNew: bundle " + std::to_string(bundle.BundleId()) + " lists " +
                              std::to_string(ids.size()) + " rewards and " + std::to_string(counts.size()) +
                              " amounts; only the paired entries show");
  const size_t entries = std::min(ids.size(), counts.size());
  if (LocalizeText* diamonds = view_->DiamondText.Get())
    diamonds->SetText(entries > 0 ? StoreCellText::N0(counts[0]) : std::string("0"));

  const int badge = shopConfig_->Badge();
  SetActive(view_->__MostBest.Get(), badge != 0);
  StoreCells::ShowBadge(badge, view_->MostBestImage.Get(), view_->__TEXT_most.Get(), view_->__TEXT_best.Get());

  if (engine::Text* price = view_->__ButtonText.Get()) price->SetText(StoreUIModel::Instance()->GetPrice(shopConfig_->Id()));

  // One reward cell per further item, reusing the cells of earlier bundles.
  size_t shown = 0;
  for (size_t i = 1; i < entries; ++i) {
    const int rewardId = ids[i];
    std::shared_ptr<Config::RewardsConfig> reward = GameConfigManager::Instance()->GetRewardConfig(rewardId);
    if (!reward) {
      engine::Debug::LogError("StoreGiftbagItemNew: bundle " + std::to_string(bundle.BundleId()) + " lists reward " +
                              std::to_string(rewardId) + ", which the rewards table lacks; it is not shown");
      continue;
    }
    StoreGiftbagRewardController* cell = shown < rewards_.size() ? rewards_[shown].Get() : nullptr;
    if (!cell) {
      cell = StoreGiftbagRewardController::Create(view_->__Content.Get());
      if (!cell) break;
      if (shown < rewards_.size()) rewards_[shown] = cell;
      else rewards_.emplace_back(cell);
    }
    ++shown;
    cell->gameObject()->SetActive(true);
    const auto amount = static_cast<uint32_t>(std::clamp<int64_t>(counts[i], 0, UINT32_MAX));
    cell->SetText("x" + Config::RewardsConfig::ParseRewardNumText(reward.get(), amount));
    cell->SetIcon(CommonUtils::GetRewardSpriteAtlasname(), reward->Image());
  }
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
  const BIIAPExtra extra = store ? store->IAPBIPara() : BIIAPExtra{};
  StoreCells::Purchase(shopConfig_->Id(), &extra);
}

void StoreGiftbagItemNewController::OnDestroy() {
  for (auto& cell : rewards_)
    if (auto* c = cell.Get()) engine::Destroy(c->gameObject());
  rewards_.clear();
  ClearPictures(gameObject());
}

}  // namespace Corvane
