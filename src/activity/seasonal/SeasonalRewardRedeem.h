#pragma once
// The album card redeem that the Christmas 2020, Easter 2020 and Halloween
// 2020 shortage pop-ups ("not enough of the event currency") run alike: the
// album row of the card, the three counts with the shortage colour, the
// purchase store for missing diamonds and the redeem's last step. The checks
// before that step and what it takes of the balance are the pop-up's
// (SeasonalShortageWindow). Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "analytics/RMBI.h"
#include "engine/Fwd.h"

namespace Corvane {
struct SeasonalShortageLabel;
namespace Config {
class GalleryActivityCardConfig;
}
}  // namespace Corvane

namespace Corvane::seasonal {

// The album's row of card `cardId`; null when the album has none.
std::shared_ptr<Config::GalleryActivityCardConfig> AlbumCard(int cardId);

// The price, the balance and the diamonds for the shortfall written (through
// the labels' localize components when `throughLocalize`); the price in the
// shortage colour when the balance is below it, the diamonds when the player
// holds fewer.
void ShowRedeemCosts(const SeasonalShortageLabel& priceLabel, const SeasonalShortageLabel& ownedLabel,
                     const SeasonalShortageLabel& diamondsLabel, bool throughLocalize, int price, int owned,
                     int diamonds);

// How a redeem reaches the store: the level screens' store seam, or the
// store model's own window (a pop-up).
enum class RedeemStore { Seam, StoreWindow };

// The purchase store opened from the lobby for the diamonds a redeem lacks
// (placement 9, the event type and the card in the purchase extra).
void OpenRedeemStore(const std::string& typeName, int cardId, RedeemStore route = RedeemStore::Seam);

// The redeem's last step: the diamonds (when above 0) are paid, then
// `takeBells` takes the event currency, the album saves the card, the sound
// plays and the album hears of the card. False, with nothing taken, when the
// diamonds could not be paid.
bool RedeemCard(int cardId, int diamonds, const RMBI::ItemChangeReasonArgs& reason,
                const std::function<void()>& takeBells);

}  // namespace Corvane::seasonal
