#pragma once
// What the cells of both store windows draw and do the same way, whichever
// layout they bind: the diamond pack's amounts, promotions, tag and price,
// the most/best tag, the purchase for money, and the boost cell's taps. A cell
// passes its own bound children; a child its layout lacks is skipped.
// Main thread only.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "config/GameTables.h"
#include "config/LocalizedText.h"
#include "economy/store/StoreUIModel.h"
#include "economy/store/cells/StoreCellArt.h"
#include "economy/store/cells/StoreCellText.h"
#include "economy/store/window/StoreWindowSeams.h"
#include "engine/Fwd.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Component;
}  // namespace engine

namespace Corvane {
struct BIIAPExtra;
class StoreGiftbagRewardController;
}

namespace Corvane::StoreCells {

inline constexpr const char* kStoreAtlas = "StoreAtlas/StoreAtlas";
inline constexpr const char* kBoostAtlas = "UICommon/UICommon";
inline constexpr const char* kClickSound = "sfx_button_s";

template <class C>
void SetActive(const engine::Ref<C>& c, bool active) {
  if (C* p = c.Get()) {
    if constexpr (std::is_same_v<C, engine::GameObject>) p->SetActive(active);
    else p->gameObject()->SetActive(active);
  }
}

template <class C>
bool ActiveSelf(const engine::Ref<C>& c) {
  if (C* p = c.Get()) {
    if constexpr (std::is_same_v<C, engine::GameObject>) return p->ActiveSelf();
    else return p->gameObject()->ActiveSelf();
  }
  return false;
}

template <class C>
void SetText(const engine::Ref<C>& text, const std::string& value) {
  if (C* t = text.Get()) t->SetText(value);
}

// The locale text `key` with its one argument.
std::string Localized(const char* key, const std::string& arg);

// Buys product `id` through the store model with the analytics record
// `extra` (none: the model's current one); without the network, the notice
// that a purchase needs it instead.
void Purchase(int id, const BIIAPExtra* extra);

// The most (badge 2) or best (badge 1) tag: its picture and its text.
void ShowBadge(int badge, engine::Image* tag, engine::GameObject* most, engine::GameObject* best);

// The product a diamond pack's price button buys: the discounted product
// while the second discount applies, else the pack itself.
int GemBuyId(int id, const std::optional<StoreSaleEntry>& sale);

// The diamond pack `row` on a cell whose layout has the pack's children:
// its amounts (with the bonus multiples), the second discount, buy-get-free
// and buy-get-spin promotions (a claim button takes the price button's
// place), the tag and the price.
template <class View>
void ShowGemPack(View& v, const Config::ShopConfig& row, const std::optional<StoreSaleEntry>& sale) {
  IStoreOffers& offers = StoreWindowServices::Offers();
  const int id = row.Id();

  const bool multiples = offers.IsHandselMultiplesOpen(id);
  SetActive(v.__originalGemNumber, multiples);
  SetActive(v.__handselMultiplesRoot, multiples);
  const int64_t amount = row.Amount();
  if (multiples && sale) {
    const int64_t factor = static_cast<int64_t>(sale->storeSaleData1) + 1;
    SetText(v.__originalGemNumber, StoreCellText::N0(amount));
    SetText(v.__nowGemNumber, StoreCellText::N0(amount * factor));
    SetText(v.__handselMultiplesNum, "X" + std::to_string(factor));
  } else {
    SetText(v.__nowGemNumber, StoreCellText::N0(amount));
  }

  const bool discounted = offers.IsSecondDiscountDiscount(id);
  SetActive(v.__originalPriceNumber, discounted);
  const bool second = offers.IsSecondDiscountOpen(id);
  SetActive(v.__secondDiscountRoot, second);
  if (second && sale) {
    SetText(v.__secondDiscountBuyText, Localized("&key.UI_store_bogo_buy_n_text", std::to_string(sale->storeSaleData1 - 1)));
    SetText(v.__secondDiscountGetText, Localized("&key.UI_store_bogo_get_n_text", "1"));
    SetText(v.__secondDiscountNum, std::to_string(sale->storeSaleData2));
    const bool bar = sale->storeSaleData1 > 2;
    SetActive(v.__ProgressBar, bar);
    if (bar) SetText(v.__ProgressText, std::to_string(sale->buyCount) + "/" + std::to_string(sale->storeSaleData1 - 1));
  }

  // Buy-get-free and buy-get-spin show alike; the free count is shown as
  // saved (it may pass the target while the free pack waits), the spin count
  // stops at the target.
  auto promotion = [&](bool open, bool claim, auto& root, auto& button, auto& buyText, auto& getText, auto& bar,
                       auto& barText, bool capped) {
    SetActive(root, open);
    SetActive(button, claim);
    if (ActiveSelf(v.__button)) SetActive(v.__button, !claim);
    if (!open || !sale) return;
    SetText(buyText, Localized("&key.UI_store_bogo_buy_n_text", std::to_string(sale->storeSaleData1)));
    SetText(getText, Localized("&key.UI_store_bogo_get_n_text", std::to_string(sale->storeSaleData2)));
    const bool showBar = sale->storeSaleData1 > 1;
    SetActive(bar, showBar);
    const int count = capped ? std::min(sale->buyCount, sale->storeSaleData1) : sale->buyCount;
    if (showBar) SetText(barText, std::to_string(count) + "/" + std::to_string(sale->storeSaleData1));
  };
  promotion(offers.IsBuyGetFreeOpen(id), offers.IsBuyGetFreeFree(id), v.__buyGetFreeRoot, v.__buyGetFreeButton,
            v.__buyGetFreeBuyText, v.__buyGetFreeGetText, v.__buyGetFreeProgressBar, v.__buyGetFreeProgressText, false);
  promotion(offers.IsBuyGetSpinOpen(id), offers.IsBuyGetSpinSpin(id), v.__buyGetSpinRoot, v.__buyGetSpinButton,
            v.__buyGetSpinBuyText, v.__buyGetSpinGetText, v.__buyGetSpinProgressBar, v.__buyGetSpinProgressText, true);

  const int badge = row.Badge();
  SetActive(v.__mostAndBest, !offers.HasGemSaleLive() && badge != 0);
  SetActive(v.InfoButton, offers.SaleIsOpen(id));
  if (!(sale && offers.SaleIsOpen(sale->shopItemId)))
    ShowBadge(badge, v.__mostAndBestBg.Get(), v.__mostAndBestMose.Get(), v.__mostAndBestBest.Get());

  StoreUIModel* store = StoreUIModel::Instance();
  if (sale && discounted) {
    SetText(v.__nowPriceText, store->GetPrice(sale->storeSaleData3));
    SetText(v.__originalPriceNumber, store->GetPrice(id));
  } else {
    SetText(v.__nowPriceText, store->GetPrice(id));
  }
}

// The new-player offer's mark on a diamond pack: while the offer is open
// and `id` not yet bought, the mark under the reminder root takes the
// amounts' place.
template <class View>
void ShowNewPlayerMark(View& v, int id) {
  IStoreOffers& offers = StoreWindowServices::Offers();
  const bool mark = offers.NewChefCheckIfCanOpen() && !offers.NewChefGetBuyState(id);
  SetActive(v.__PriceGroup, !mark);
  offers.NewChefShowMark(v.__ReminderRoot.Get(), id, mark);
}

// The diamond pack's promotion taps: claim the free pack of shop row `id`,
// open the spin wheel of `id` (the store refreshes after it), and the open
// promotion's description tip at `at`, moved by the cell's offset.
void ClaimFreeGemPack(int id);
void OpenGemPackSpin(int id);
struct TipOffset {
  int x = 0;
  int y = 0;
};
void ShowGemSaleTip(const std::optional<StoreSaleEntry>& sale, engine::Transform* at, TipOffset offset);

// A boost cell's children, whichever layout binds them (any may be missing).
struct BoostCellView {
  engine::Image* icon = nullptr;
  LocalizeText* name = nullptr;
  LocalizeText* count = nullptr;  // how many the player owns
  LocalizeText* price = nullptr;  // the diamond price on the buy button
  engine::Component* lock = nullptr;
  engine::Component* free = nullptr;
  engine::Component* buy = nullptr;
  engine::GameObject* owned = nullptr;  // the owned count's group
};

// Draws boost `boostId`: its picture, name and owned count, and the lock,
// the free button (its first free purchase due) or the priced buy button.
// False (nothing drawn) when the boost has no row.
bool ShowBoost(int boostId, const BoostCellView& v);

// The boost cell's taps: buy with diamonds (the gain sound and the icon's
// tween when it went through), claim the free purchase, the description tip
// at `at`, the lock notice with the unlock level.
void BuyBoost(int boostId, const BIIAPExtra* extra, engine::Transform* icon);
void ClaimFreeBoost(int boostId, engine::Transform* icon);
void ShowBoostDesc(int boostId, engine::Button* at);
void OpenBoostLock(int boostId);

// The bundle that sells shop row `row` (none without a row); a row no
// bundle sells is logged under the cell's name `who`.
std::shared_ptr<Config::BundleConfig> FindBundle(const Config::ShopConfig* row, const char* who);

// A gift-bag cell's children, whichever layout binds them (any may be missing).
struct GiftBagCellView {
  LocalizeText* name = nullptr;
  engine::Image* icon = nullptr;
  engine::GameObject* noAds = nullptr;
  LocalizeText* diamonds = nullptr;  // the first item's amount
  engine::GameObject* badgeRoot = nullptr;
  engine::Image* badge = nullptr;
  engine::GameObject* most = nullptr;
  engine::GameObject* best = nullptr;
};

// Draws the bundle `bundle` sold as shop row `row`: its name and icon, the
// no-ads mark hidden, the first item's amount as diamonds, and the tag.
void ShowGiftBag(const GiftBagCellView& v, const Config::ShopConfig& row, const Config::BundleConfig& bundle);

// The bundle's further items (after the diamonds), one reward cell each from
// `cellFor(n)` (the n-th shown; none stops the rows); an item the rewards
// table lacks is logged under `who` and skipped. Returns how many show.
size_t ShowGiftBagRewards(const Config::BundleConfig& bundle, const char* who,
                          const std::function<StoreGiftbagRewardController*(size_t)>& cellFor);

// The boost cell's guide step (boost 1's first free purchase): a circle on
// `target`, whose inside tap runs `tap`.
void ShowBoostGuide(engine::GameObject* target, std::function<void()> tap);

}  // namespace Corvane::StoreCells
