/*
 * Carries an album card redeem through its stages: finding the card's row, showing what it costs,
 * sending the player to the store and finally paying. The functions keep no state; balances come
 * from the caller or from the diamond model. RedeemCard puts the one step that can refuse ahead of
 * those that change the event currency and the album.
 */
#include "activity/seasonal/SeasonalRewardRedeem.h"

#include <initializer_list>
#include <utility>

#include "activity/album/GalleryActivityModel.h"
#include "activity/seasonal/SeasonalHubViews.h"
#include "app/AudioManager.h"
#include "app/EColor.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/gallery/GalleryConfigManager.h"
#include "economy/LevelUiSeams.h"
#include "economy/currency/DiamondModel.h"
#include "economy/store/PurchaseExtra.h"
#include "economy/store/StoreUIModel.h"
#include "engine/ui/Graphic.h"
#include "ui/UIWindow.h"

namespace Corvane::seasonal {

std::shared_ptr<Config::GalleryActivityCardConfig> AlbumCard(int cardId) {
  // Empty rows are skipped, and the first row with the id wins.
  for (const auto& row : GalleryConfigManager::Instance()->ActivityCardConfigs)
    if (row && row->CardId() == cardId) return row;
  return nullptr;
}

void ShowRedeemCosts(const SeasonalShortageLabel& priceLabel, const SeasonalShortageLabel& ownedLabel,
                     const SeasonalShortageLabel& diamondsLabel, bool throughLocalize, int price, int owned,
                     int diamonds) {
  // The pairs hold addresses, so the caller's labels are written, not copies of them.
  for (auto [label, count] : {std::pair{&priceLabel, price}, std::pair{&ownedLabel, owned},
                              std::pair{&diamondsLabel, diamonds}})
    label->Write(std::to_string(count), throughLocalize);
  constexpr ::Color kShort = EColor::NOT_HAS_COINS;
  // The shared colour is of another type than the text's, hence the copy channel by channel.
  constexpr engine::Color kShortColor{kShort.r, kShort.g, kShort.b, kShort.a};
  // A price of 50 with 30 owned takes the shortage colour; 50 owned does not. The diamonds are
  // tested against the player's current holding instead of an argument.
  if (priceLabel.text && owned < price) priceLabel.text->color = kShortColor;
  if (diamondsLabel.text && DiamondModel::Instance()->DiamondNumber() < diamonds) diamondsLabel.text->color = kShortColor;
}

void OpenRedeemStore(const std::string& typeName, int cardId, RedeemStore route) {
  BIIAPExtra extra;
  extra.placement = static_cast<decltype(extra.placement)>(9);
  extra.data1 = typeName;
  extra.data2 = std::to_string(cardId);
  // Both routes open the purchase tab at the lobby position with the same extra; they differ only
  // in who opens it.
  if (route == RedeemStore::StoreWindow) {
    StoreUIModel::Instance()->OpenStore(UIWindowType::PopupTip, StoreUIModel::StoreType::Purchase, &extra,
                                        StoreUIModel::Position::lobby, -1, BoostTypeEnum::E_None);
    return;
  }
  LevelUiServices::Store().OpenStore(ILevelUiStore::Tab::Purchase, true, extra, ILevelUiStore::Position::lobby, -1,
                                     BoostTypeEnum::E_None);
}

bool RedeemCard(int cardId, int diamonds, const RMBI::ItemChangeReasonArgs& reason,
                const std::function<void()>& takeBells) {
  // With 0 diamonds the payment is skipped and cannot fail. A refused payment returns before the
  // event currency or the album is touched.
  if (diamonds > 0 && !DiamondModel::Instance()->CostDiamond(diamonds, reason, true)) return false;
  // An empty callback is allowed and takes nothing.
  if (takeBells) takeBells();
  // Saving precedes the event so that a listener reading the album finds the card already there.
  GalleryActivityModelManager::Instance()->SaveCard(cardId, false);
  AudioManager::PlaySound("sfx_snow_use");
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<GalleryRefreshMainUIEvent>(cardId, true));
  return true;
}

}  // namespace Corvane::seasonal
