/*
 * Carries out the drawing and taps shared by the store's cells, working on whichever child
 * pointers a cell passes in. Drawing functions read config rows and the store model and then set
 * texts, pictures and visibility; tap functions play sounds and hand the change to the model, the
 * offers seam or a pop-up. No state is kept here between calls, so a cell has to be drawn again to
 * show what a tap changed.
 */
#include "economy/store/cells/StoreCellParts.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "app/AudioManager.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "config/GameConfig.h"
#include "config/LocalizationManager.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/LevelUiSeams.h"
#include "economy/WorldGuideData.h"
#include "economy/store/PurchaseExtra.h"
#include "economy/store/cells/StoreGiftbagItemNewController.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "ui/Notice3Controller.h"
#include "ui/NoticeController.h"
#include "ui/TipBoxArrowUpperController.h"
#include "ui/TipBoxController.h"
#include "ui/UIManager.h"
#include "ui/effects/CommonUtilsMotion.h"

namespace Corvane::StoreCells {

namespace {
constexpr const char* kGainSound = "sfx_gain_diamond";
}

std::string Localized(const char* key, const std::string& arg) { return LocalizationManager::Instance().Format(key, arg); }

void Purchase(int id, const BIIAPExtra* extra) {
  // Checked before the model is involved, so an offline tap starts no purchase and just opens the
  // notice.
  if (!StoreUIModel::HasNetwork()) {
    NoticeUIData data;
    data.DescString = LocalizationManager::Instance().GetLocalizedString("&key.UI_store_common_offlineerr_text");
    data.HasCloseButton = false;
    CommonUtils::OpenCommonConfirmWindow(std::move(data));
    return;
  }
  StoreUIModel::Instance()->Purchase(id, extra);
}

// Null has two causes: no row, which is silent, and a row that no bundle sells, which is logged.
// If several bundles name the same shop item, the first one found is used.
std::shared_ptr<Config::BundleConfig> FindBundle(const Config::ShopConfig* row, const char* who) {
  if (!row) return nullptr;
  std::shared_ptr<Config::BundleConfig> bundle =
      Config::FindFirst(GameConfigManager::Instance()->BundleConfigs, &Config::BundleConfig::ShopItemId, row->Id());
  if (!bundle) engine::Debug::LogError(std::string(who) + ": no bundle sells shop item " + std::to_string(row->Id()));
  return bundle;
}

void ShowGiftBag(const GiftBagCellView& v, const Config::ShopConfig& row, const Config::BundleConfig& bundle) {
  if (v.name) v.name->SetText(LocalizationManager::Instance().GetLocalizedString("&key." + bundle.Name()));
  StoreCellArt::SetSprite(v.icon, kStoreAtlas, bundle.Icon(), false);
  if (v.noAds) v.noAds->SetActive(false);
  const std::vector<int64_t>& counts = bundle.BundleItemCountList();
  // Entry 0 is the diamond amount. Counts of {500, 3} show 500 here and leave the 3 to
  // ShowGiftBagRewards; if either list is empty the text is "0".
  const bool any = !bundle.BundleItemList().empty() && !counts.empty();
  if (v.diamonds) v.diamonds->SetText(any ? StoreCellText::N0(counts[0]) : std::string("0"));
  const int badge = row.Badge();
  if (v.badgeRoot) v.badgeRoot->SetActive(badge != 0);
  ShowBadge(badge, v.badge, v.most, v.best);
}

size_t ShowGiftBagRewards(const Config::BundleConfig& bundle, const char* who,
                          const std::function<StoreGiftbagRewardController*(size_t)>& cellFor) {
  const std::vector<int>& ids = bundle.BundleItemList();
  const std::vector<int64_t>& counts = bundle.BundleItemCountList();
  // The lists are read in pairs, so the shorter one sets the end: 4 ids with 3 counts give entries
  // 0 to 2, and the loop shows 1 and 2.
  const size_t entries = std::min(ids.size(), counts.size());
  size_t shown = 0;
  for (size_t i = 1; i < entries; ++i) {
    std::shared_ptr<Config::RewardsConfig> reward = GameConfigManager::Instance()->GetRewardConfig(ids[i]);
    if (!reward) {
      engine::Debug::LogError(std::string(who) + ": bundle " + std::to_string(bundle.BundleId()) + " lists reward " +
                              std::to_string(ids[i]) + ", which the rewards table lacks; it is not shown");
      continue;
    }
    // Asks by the number shown, not by i, so a skipped reward leaves no gap: if entry 1 is missing
    // from the table, entry 2 takes cell 0.
    StoreGiftbagRewardController* cell = cellFor(shown);
    if (!cell) break;
    ++shown;
    // Clamped before narrowing, because a plain cast would wrap: -1 becomes 0 here instead of
    // 4294967295.
    const auto amount = static_cast<uint32_t>(std::clamp<int64_t>(counts[i], 0, UINT32_MAX));
    cell->SetText("x" + Config::RewardsConfig::ParseRewardNumText(reward.get(), amount));
    cell->SetIcon(CommonUtils::GetRewardSpriteAtlasname(), reward->Image());
  }
  return shown;
}

void ShowBadge(int badge, engine::Image* tag, engine::GameObject* most, engine::GameObject* best) {
  // Other values leave the tag's children as they were. Hiding the tag for badge 0 is up to the
  // callers, which switch its root themselves.
  if (badge != 1 && badge != 2) return;
  StoreCellArt::SetSprite(tag, kStoreAtlas, badge == 2 ? "shop_icon_tag_most" : "shop_icon_tag_best", false);
  if (most) most->SetActive(badge == 2);
  if (best) best->SetActive(badge == 1);
}

int GemBuyId(int id, const std::optional<StoreSaleEntry>& sale) {
  // Must use the same condition as the price in ShowGemPack, or the player would be charged for a
  // different product than the one priced. With a discount from pack 5 to product 9, both use 9;
  // without a sale entry both use 5.
  return sale && StoreWindowServices::Offers().IsSecondDiscountDiscount(id) ? sale->storeSaleData3 : id;
}

void ClaimFreeGemPack(int id) {
  // Goes straight to the model's reward call, not through Purchase, so the offline notice does not
  // apply. An id without a shop row does nothing.
  if (auto row = GameConfigManager::Instance()->GetShopConfig(id)) StoreUIModel::Instance()->GetIPAReward(*row, "0");
}

void OpenGemPackSpin(int id) {
  // The callback captures nothing, so it can run after the cell that opened the wheel is gone.
  StoreWindowServices::Offers().OpenBuyGetSpinWheel(id, [] {
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>("REFRESH_PURCHASE_STORE"));
  });
}

void ShowGemSaleTip(const std::optional<StoreSaleEntry>& sale, engine::Transform* at, TipOffset offset) {
  if (!sale) return;
  IStoreOffers& offers = StoreWindowServices::Offers();
  if (!offers.SaleIsOpen(sale->shopItemId)) return;
  const std::string desc = offers.GetDescString(sale->shopItemId);
  // Tested before the tip box is opened, so a sale without a description, or a missing anchor,
  // never leaves an empty box on screen.
  if (desc.empty() || !at) return;
  if (auto* tip = TipBoxController::Open()) tip->ShowTipMsg(desc, at, offset.x, offset.y);
}

bool ShowBoost(int boostId, const BoostCellView& v) {
  StoreUIModel* store = StoreUIModel::Instance();
  std::shared_ptr<Config::BoostConfig> row = store->GetBoostConfig(boostId);
  if (!row) return false;
  StoreCellArt::SetSprite(v.icon, kBoostAtlas, row->Image(), true);
  if (v.name) v.name->SetText(LocalizationManager::Instance().GetLocalizedString(row->Name()));
  if (v.count) v.count->SetText(std::to_string(store->BoostCount(boostId)));
  const bool unlocked = store->IsBoostUnlocked(boostId);
  // Being unlocked is part of the test, so exactly one of the three states applies: locked shows
  // the lock, unlocked and free shows the free button, and anything else shows the buy button.
  const bool free = unlocked && store->IsBoostFreeBuy(boostId);
  auto show = [](engine::Component* c, bool active) {
    if (c) c->gameObject()->SetActive(active);
  };
  show(v.lock, !unlocked);
  show(v.free, free);
  show(v.buy, unlocked && !free);
  if (v.owned) v.owned->SetActive(unlocked);
  // Written just when the buy button shows; in the other states the old price text stays in place
  // behind a hidden button.
  if (unlocked && !free && v.price) v.price->SetText(std::to_string(row->CostDiamond()));
  return true;
}

void BuyBoost(int boostId, const BIIAPExtra* extra, engine::Transform* icon) {
  AudioManager::PlaySound(kClickSound);
  // The click sounds on every tap, but the gain sound and the tween wait for the model to report
  // success, so a refused purchase does not look like a gain.
  if (StoreUIModel::Instance()->BuyBoost(boostId, true, extra)) {
    AudioManager::PlaySound(kGainSound);
    CommonUtils::TweenBuyBoost(icon);
  }
}

// Expects the free purchase to be due, which is when ShowBoost shows the free button; the state is
// not tested again here.
void ClaimFreeBoost(int boostId, engine::Transform* icon) {
  AudioManager::PlaySound(kClickSound);
  AudioManager::PlaySound(kGainSound);
  CommonUtils::TweenBuyBoost(icon);
  StoreUIModel* store = StoreUIModel::Instance();
  std::shared_ptr<Config::BoostConfig> row = store->GetBoostConfig(boostId);
  if (!row) return;
  // Counting the purchase ends the free state, so the next refresh shows the price.
  store->AddBoostBuyCount(boostId, 1);
  RMBI::ItemChangeReasonArgs reason(RMBI::BiEventRM9::ITEM_CHANGE_REASON_FTE);
  // Grants the row's BuyCount while the purchase counter rises by one: a BuyCount of 3 adds 3
  // boosts for a single counted purchase.
  store->AddBoost(boostId, row->BuyCount(), GetWay::Free, reason, true);
}

void ShowBoostDesc(int boostId, engine::Button* at) {
  std::shared_ptr<Config::BoostConfig> row = StoreUIModel::Instance()->GetBoostConfig(boostId);
  // Both are needed before opening the tip, which takes its position from the button and its text
  // from the row.
  if (!row || !at) return;
  if (auto* tip = TipBoxArrowUpperController::Open()) tip->Init(at->transform()->Position(), row->Desc());
}

void OpenBoostLock(int boostId) {
  AudioManager::PlaySound(kClickSound);
  std::shared_ptr<Config::BoostConfig> row = StoreUIModel::Instance()->GetBoostConfig(boostId);
  // The notice opens even when the boost has no row, and is then given level 0.
  UIManager::Instance()->OpenWindow(Notice3Controller::kPath, UIWindowType::PopupTip, {row ? row->UnlockLevel() : 0});
}

void ShowBoostGuide(engine::GameObject* target, std::function<void()> tap) {
  WorldGuideData data;
  data.step = 2;  // GuideStepEnum E_BoostStore
  data.subStep = 3;
  data.tutorialId = 201;
  data.hasCircle = true;
  data.target = target;
  data.callbackInside = std::move(tap);
  // The result is not passed on. The boost cell has already enabled touch by this point, so a
  // refused guide just leaves the free button to be tapped normally.
  LevelUiServices::Guides().TryShowWorldGuide(data, false);
}

}  // namespace Corvane::StoreCells
