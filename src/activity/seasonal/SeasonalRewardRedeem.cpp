#include "activity/seasonal/SeasonalRewardRedeem.h"

#include <initializer_list>
#include <utility>

#include "activity/album/GalleryActivityModel.h"
#include "app/AudioManager.h"
#include "app/EColor.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/gallery/GalleryConfigManager.h"
#include "economy/LevelUiSeams.h"
#include "economy/currency/DiamondModel.h"
#include "economy/store/PurchaseExtra.h"
#include "engine/ui/Graphic.h"

namespace Corvane::seasonal {

std::shared_ptr<Config::GalleryActivityCardConfig> AlbumCard(int cardId) {
  for (const auto& row : GalleryConfigManager::Instance()->ActivityCardConfigs)
    if (row && row->CardId() == cardId) return row;
  return nullptr;
}

void ShowRedeemCosts(engine::Text* priceText, engine::Text* ownedText, engine::Text* diamondsText, int price, int owned,
                     int diamonds) {
  for (auto [text, count] : {std::pair{priceText, price}, std::pair{ownedText, owned}, std::pair{diamondsText, diamonds}})
    if (text) text->SetText(std::to_string(count));
  constexpr ::Color kShort = EColor::NOT_HAS_COINS;
  constexpr engine::Color kShortColor{kShort.r, kShort.g, kShort.b, kShort.a};
  if (priceText && owned < price) priceText->color = kShortColor;
  if (diamondsText && DiamondModel::Instance()->DiamondNumber() < diamonds) diamondsText->color = kShortColor;
}

void OpenRedeemStore(const std::string& typeName, int cardId) {
  BIIAPExtra extra;
  extra.placement = static_cast<decltype(extra.placement)>(9);
  extra.data1 = typeName;
  extra.data2 = std::to_string(cardId);
  LevelUiServices::Store().OpenStore(ILevelUiStore::Tab::Purchase, true, extra, ILevelUiStore::Position::lobby, -1,
                                     BoostTypeEnum::E_None);
}

bool RedeemCard(int cardId, int diamonds, const RMBI::ItemChangeReasonArgs& reason,
                const std::function<void()>& takeBells) {
  if (diamonds > 0 && !DiamondModel::Instance()->CostDiamond(diamonds, reason, true)) return false;
  if (takeBells) takeBells();
  GalleryActivityModelManager::Instance()->SaveCard(cardId, false);
  AudioManager::PlaySound("sfx_snow_use");
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<GalleryRefreshMainUIEvent>(cardId, true));
  return true;
}

}  // namespace Corvane::seasonal
