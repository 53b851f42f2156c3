/*
 * Fills the bundle group of the offer and turns a tap on its price button into a store purchase.
 * SetData binds the offer's view and the table row and must come before Start, whose Refresh
 * returns at once without them. The tap only starts the purchase: the rewards arrive later,
 * through MoreguestBundleModel::PopRewardUIWindow.
 */
#include "level/ui/MoreguestBundleController.h"

#include <algorithm>
#include <string>

#include "app/AudioManager.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/LevelUiSeams.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/ui/MoreguestBundleBI.h"
#include "level/ui/MoreguestBundleConfig.h"
#include "level/ui/MoreguestBundleModel.h"
#include "level/ui/MoreguestController.h"
#include "level/ui/MoreguestView.h"
#include "ui/NoticeController.h"
#include "ui/UIRoot.h"
#include "ui/effects/CommonUtilsMotion.h"

namespace Corvane {

namespace {
constexpr const char* kClickSound = "sfx_button_s";
constexpr const char* kOfflineText = "&key.UI_store_common_offlineerr_text";

std::string CellPath(int cell) { return "PropsGroup/PropCell" + std::to_string(cell); }
}  // namespace

void MoreguestBundleController::SetData(Corvane::MoreguestController* offer, BoostTypeEnum boostType) {
  MoreguestController = offer;
  BoostType = boostType;
  Config = MoreguestBundleModel::Instance()->GetConfig(boostType);
  _view = offer ? &offer->_view : nullptr;
  // SetData runs again when the offer is refilled; listening_ keeps the button at one listener,
  // since a second would start two purchases per tap.
  if (_view && _view->PriceButtonButton && !listening_) {
    listening_ = true;
    // The listener holds a Ref instead of this, so a tap after the component is gone finds null
    // and does nothing.
    engine::Ref<MoreguestBundleController> self = this;
    _view->PriceButtonButton->onClick.Add([self] {
      if (auto* bundle = self.Get()) bundle->OnButtonClick();
    });
  }
}

void MoreguestBundleController::Start() { Refresh(); }

void MoreguestBundleController::Refresh() {
  if (!Config || !_view) return;
  // The price is asked for on each refresh, so a platform price that arrived since the last one
  // replaces the configured dollar price.
  if (_view->PriceTextText) _view->PriceTextText->SetText(MoreguestBundleModel::Instance()->GetPrice(BoostType));
  if (_view->PropTextTextMesh) _view->PropTextTextMesh->SetText(UIRoot::LocalizePlainText("&key." + Config->Name()));

  const std::vector<int>& ids = Config->RewardItemList();
  const std::vector<int>& counts = Config->RewardItemCountList();
  if (ids.size() < static_cast<size_t>(kCellCount) || counts.size() < ids.size())
    engine::Debug::LogWarning(std::string(MoreguestBundleModel::kLogTitle) + "bundle " + std::to_string(Config->Id()) +
                              " lists " + std::to_string(ids.size()) + " rewards and " +
                              std::to_string(counts.size()) + " amounts; the cells without both are hidden");
  for (int cell = 1; cell <= kCellCount; ++cell) {
    engine::Transform* node = transform()->Find(CellPath(cell));
    if (!node) continue;
    const size_t i = static_cast<size_t>(cell - 1);
    // Cell 1 reads index 0. With ids {7, 8} and amounts {5}, cell 1 can be filled, cell 2 has no
    // amount and cell 3 has neither, so both get null. A non-null reward therefore also proves
    // that i lies inside both lists, and counts[i] below is read only after that test.
    std::shared_ptr<Config::RewardsConfig> reward =
        i < ids.size() && i < counts.size() ? GameConfigManager::Instance()->GetRewardConfig(ids[i]) : nullptr;
    // A cell without a reward (or with an unknown one) stays hidden rather than
    // showing another cell's or the layout's placeholder.
    node->gameObject()->SetActive(reward != nullptr && counts[i] >= 1);
    if (!reward || counts[i] < 1) continue;
    if (engine::Transform* quantity = node->Find("QuantityText"))
      if (auto* text = quantity->gameObject()->GetComponent<engine::Text>())
        text->SetText(Config::RewardsConfig::ParseRewardNumTextByRewardId(ids[i], static_cast<uint32_t>(counts[i])));
    if (engine::Transform* icon = node->Find("Icon"))
      if (auto* image = icon->gameObject()->GetComponent<engine::Image>()) {
        // A sprite the atlas lacks keeps the layout's own picture (the miss is logged).
        std::shared_ptr<engine::Sprite> before = image->sprite();
        // The native size is applied only after the new sprite was set; on a miss the old picture
        // goes back without a resize.
        if (image->SetSprite(CommonUtils::GetRewardSpriteAtlasname(), reward->Image())) image->SetNativeSize();
        else image->SetSprite(std::move(before));
      }
  }
  auto shop = GameConfigManager::Instance()->GetShopConfig(Config->ShopItemId());
  if (shop) MoreguestBundleBI::DisplayMonetization(*shop);
}

void MoreguestBundleController::OnButtonClick() {
  AudioManager::PlaySound(kClickSound);
  if (!Config) return;
  ILevelUiStore& store = LevelUiServices::Store();
  if (store.HasNetwork()) {
    store.Purchase(Config->ShopItemId(), MoreguestBundleBI::ClickBuyMonetization());
    return;
  }
  NoticeUIData data;
  data.DescString = UIRoot::LocalizePlainText(kOfflineText);
  data.HasCloseButton = false;
  CommonUtils::OpenCommonConfirmWindow(std::move(data));
}

}  // namespace Corvane
