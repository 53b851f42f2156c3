/*
 * Draws card packs and takes the coins for them. A purchase checks the balance, takes the coins
 * and then opens each pack; a guide pack, while one is left, replaces the random draw. A random
 * draw picks an album, then a star, then a card, each through the same weighted pick, and the
 * chosen cards go to the model manager to be turned into results. The draws share one generator,
 * which is reseeded at the start of each random pack, and the pack counter kept by the model
 * manager decides when a high star is forced. The rest answers unlock questions and opens notices
 * and the shop panel.
 */
#include "gallery/GalleryUtils.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <utility>

#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/LocalizationManager.h"
#include "config/WorldConfig.h"
#include "config/gallery/GalleryConfigManager.h"
#include "economy/currency/CoinModel.h"
#include "engine/Log.h"
#include "gallery/ui/GalleryFunctionsListPanelController.h"
#include "sdk/Utils.h"
#include "ui/NoticeController.h"
#include "world/ClientMgr.h"
#include "world/RestaurantModel.h"
#include "world/WorldModel.h"
#include "world/WorldStates.h"
#include "world/map/RestaurantUtils.h"

namespace Corvane {

using G = Config::Gallery::GalleryType;
using K = Config::Gallery::GalleryCardType;
using BiEventRM9 = RMBI::BiEventRM9;

namespace {

// Created on first use and seeded from the monotonic clock, so draws made before any pack or
// explicit seed still vary between runs.
std::mt19937& Generator() {
  static std::mt19937 generator(static_cast<std::uint32_t>(
      std::chrono::steady_clock::now().time_since_epoch().count() & 0xFFFFFFFFu));
  return generator;
}

GalleryConfigManager* Configs() { return GalleryConfigManager::Instance(); }

// Held in a function-local static so it exists before its first use. An empty function means the
// device clock is read.
std::function<std::int64_t()>& LocalClock() {
  static std::function<std::int64_t()> clock;
  return clock;
}
constexpr std::int64_t kEpochSecondsFromYear1 = 62135596800LL;

void LotteryFailed() { engine::Debug::LogError("Gallery ERROR: Lottery failed"); }

}  // namespace

void GalleryUtils::OpenOutOfCoins() {
  NoticeUIData data;
  data.DescString = LocalizationManager::Instance().GetLocalizedString("&key.UI_upgrade_outofcoins_confirm_title");
  data.OKButtonText = LocalizationManager::Instance().GetLocalizedString("&key.UI_fragment_description1");
  data.OKCallback = [] { RestaurantUtils::FindLevelNewest(); };
  NoticeController::OpenCommonConfirmWindow(std::move(data));
}

// Replaces the state of the shared generator, so later results of RandomRange and the weighted
// picks follow from this seed too.
void GalleryUtils::SeedRandom(std::uint32_t seed) { Generator().seed(seed); }

// Works in 100 ns ticks counted from year 1, so one microsecond moves the seed by 10. Only the low
// 32 bits are kept, which wrap after about 429 seconds. An input of 0 gives 621355968000000000
// ticks and the seed 4155867136.
std::uint32_t GalleryUtils::LotterySeed(std::int64_t localMicrosSince1970) {
  const std::int64_t ticks = (localMicrosSince1970 + kEpochSecondsFromYear1 * 1000000LL) * 10;
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks) & 0xFFFFFFFFu);
}

void GalleryUtils::SetLocalClock(std::function<std::int64_t()> clock) { LocalClock() = std::move(clock); }

int GalleryUtils::RandomRange(int low, int high) {
  // An empty or reversed range gives low without touching the generator; the distribution requires
  // low <= high.
  if (high <= low) return low;
  return std::uniform_int_distribution<int>(low, high)(Generator());
}

int GalleryUtils::GetRandomIndex(const std::vector<int>& probabilities) {
  if (probabilities.empty()) {
    engine::Debug::LogError("Gallery GetRandomIndex ERROR: 0 == probabilities.Count");
    return -1;
  }
  std::vector<long long> sums;
  long long sum = 0;
  // Negative weights count as 0. Weights 3, 0, 5 give the sums 3, 3, 8: r from 1 to 3 picks index
  // 0, r from 4 to 8 picks index 2, and index 1 can't come up because the search stops at the
  // first sum that reaches r. The sum is 64-bit so that large weights don't overflow.
  for (int w : probabilities) sums.push_back(sum += std::max(0, w));
  if (sum <= 0) return -1;
  const long long r = std::uniform_int_distribution<long long>(1, sum)(Generator());
  for (std::size_t i = 0; i < sums.size(); ++i)
    if (sums[i] >= r) return static_cast<int>(i);
  return -1;
}

// Weights and values are paired by position. Surplus weights still take part in the pick, so
// landing on one gives -1, as does a weight list that adds up to 0. Callers must treat -1 as no
// result.
int GalleryUtils::GetRandomResult(const std::vector<int>& probabilities, const std::vector<int>& values) {
  if (values.empty()) {
    engine::Debug::LogError("Gallery GetRandomResult ERROR: 0 == values.Count");
    return -1;
  }
  if (probabilities.size() < values.size())
    engine::Debug::LogError("Gallery GetRandomResult ERROR: probabilities.Count < values.Count");
  const int index = GetRandomIndex(probabilities);
  if (index < 0 || index >= static_cast<int>(values.size())) {
    engine::Debug::LogError("Gallery GetRandomResult ERROR: index < 0 || index >= count");
    return -1;
  }
  return values[static_cast<std::size_t>(index)];
}

int GalleryUtils::GetLastUnlockedRestaurant(std::vector<int>& mapRooms, int worldId) {
  mapRooms.clear();
  for (const auto& [id, world] : ClientMgr::Instance()->WorldModels()) {
    if (!world || (worldId != -1 && world->WorldId() != worldId)) continue;
    for (const auto& r : world->Restaurants)
      if (r && r->StaticData && r->RestauState != RestaurantState::Locked) mapRooms.push_back(r->StaticData->MapRoom());
  }
  // The ascending order is part of the result: the restaurant draw pairs these rooms with
  // configured weights by position, and the last element is the highest room.
  std::sort(mapRooms.begin(), mapRooms.end());
  return mapRooms.empty() ? -1 : mapRooms.back();
}

// Builds the pool one card is drawn from. The puzzle and restaurant albums first make a weighted
// pick of one puzzle or one room, so two calls with the same arguments can return different pools.
// An empty pool means nothing can be drawn.
std::vector<GalleryUtils::CardPtr> GalleryUtils::GetCardConfigs(G galleryType,
                                                                const Config::CardBagConfig& cardBagConfig,
                                                                int worldId) {
  std::vector<CardPtr> pool;
  switch (galleryType) {
    case G::PUZZLE: {
      const int puzzle = GetRandomResult(cardBagConfig.PicActProbability(), cardBagConfig.PicActType());
      return Configs()->GetPuzzleConfigList(puzzle);
    }
    case G::NPC: {
      auto npcs = Configs()->GetCardConfigs(G::NPC, -1);
      return npcs ? *npcs : pool;
    }
    case G::RESTAURANT: {
      std::vector<int> rooms;
      const int last = GetLastUnlockedRestaurant(rooms, worldId);
      // The row of room weights is chosen by the highest unlocked room, so the odds of all rooms
      // shift as the player advances. Its first weight belongs to the lowest unlocked room.
      auto it = Configs()->ProbabilityControlConfigsDict.find(last);
      if (it == Configs()->ProbabilityControlConfigsDict.end() || !it->second) return pool;
      const int room = GetRandomResult(it->second->MapProbability(), rooms);
      for (K kind : {K::FOOD, K::COOKER, K::MENU})
        if (auto cards = Configs()->GetCardConfigs(G::RESTAURANT, room, kind))
          pool.insert(pool.end(), cards->begin(), cards->end());
      return pool;
    }
    default:
      return pool;
  }
}

// Picks the star before the card, so a star's chance doesn't depend on how many cards carry it.
// starX is the lowest star allowed, and -1 sets no practical limit. Returns null after logging
// when no card can be chosen, so callers must check.
GalleryUtils::CardPtr GalleryUtils::Lottery1Card(const Config::CardBagConfig& config, int starX, int worldId) {
  const int type = GetRandomResult(config.PicProbability(), config.PicType());
  const std::vector<CardPtr> pool = GetCardConfigs(static_cast<G>(type), config, worldId);
  std::vector<int> stars, starWeights;
  for (const auto& row : Configs()->StarControlConfigs) {
    if (!row || row->Id() < starX) continue;
    const int star = row->Id();
    // Stars with no card in this pool are dropped, which shares their weight among the rest. With
    // weights 50, 30, 20 and no card of the second star, the first comes up 50 times in 70.
    if (std::none_of(pool.begin(), pool.end(), [star](const CardPtr& c) { return c && c->CardStar() == star; })) continue;
    stars.push_back(star);
    starWeights.push_back(row->StarProbability());
  }
  if (stars.empty()) {
    LotteryFailed();
    return nullptr;
  }
  const int star = GetRandomResult(starWeights, stars);
  std::vector<int> ids, weights;
  for (const auto& c : pool)
    if (c && c->CardStar() == star) {
      ids.push_back(c->CardId());
      weights.push_back(c->Probability());
    }
  auto card = ids.empty() ? nullptr : Configs()->GetCardConfig(GetRandomResult(weights, ids));
  if (!card) LotteryFailed();
  return card;
}

std::vector<GalleryLotteryModel> GalleryUtils::Lottery(const std::shared_ptr<Config::CardBagConfig>& cardBagConfig,
                                                       int worldId) {
  GalleryModelManager* model = GalleryModelManager::Instance();
  // A guide pack returns before the reseeding and the counter, so it doesn't advance the
  // guarantee, and the given pack config isn't used.
  if (auto guide = model->CreateGuideGalleryLotteryModels()) {
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<AddLotteryCountEvent>(1));
    return *guide;
  }
  if (!cardBagConfig) return {};
  const Config::CardBagConfig& pack = *cardBagConfig;
  // Every drawn pack starts a generator of its own, seeded from the clock.
  SeedRandom(LotterySeed(LocalClock() ? LocalClock()() : CorvaneKit::DateTime::LocalNow().ticks));
  // The counter is raised before the draw.
  model->SetLotteryCount(model->LotteryCount() + 1);
  // The counter already includes this pack. With a limit of 10 and a stored 9, it becomes 10 and
  // the guarantee is due now.
  bool guaranteeDue = model->LotteryCount() >= Configs()->LotteryMaxTimes2Reset();
  const int guaranteeStar = Configs()->LotteryStarAtLeast();
  int budget = pack.CardMake();
  const int floor = pack.LevelMake();

  std::vector<CardPtr> cards;
  // At most 25 tries for 5 cards. Failed and repeated draws use up a try, which ends the loop when
  // the pool holds too few different cards; the pack may then be smaller.
  for (int attempt = 0; attempt < 5 * LOTTERY_CARDS && static_cast<int>(cards.size()) < LOTTERY_CARDS; ++attempt) {
    CardPtr card = Lottery1Card(pack, -1, worldId);
    if (!card) continue;
    if (std::any_of(cards.begin(), cards.end(), [&](const CardPtr& c) { return c->CardId() == card->CardId(); }))
      continue;
    cards.push_back(card);
    // A high enough star drawn by luck restarts the count and cancels a forced card in this pack.
    if (card->CardStar() >= guaranteeStar) {
      model->SetLotteryCount(0);
      guaranteeDue = false;
    }
    if (card->CardStar() >= floor) --budget;
  }
  // The forced card fills a free place or else replaces the fifth card. If no such card can be
  // drawn, the counter stays up, so the guarantee is still due at the next random pack.
  if (guaranteeDue) {
    if (CardPtr card = Lottery1Card(pack, guaranteeStar, worldId)) {
      if (static_cast<int>(cards.size()) < LOTTERY_CARDS)
        cards.push_back(card);
      else
        cards[LOTTERY_CARDS - 1] = card;
      model->SetLotteryCount(0);
      --budget;
    }
  }
  // Raises weak cards from the front until the pack's quota of cards at or above the floor star is
  // used up. With a quota of 2, a floor of 3 and stars 1, 2, 4, 1, 1, one is left, so only the
  // first card is redrawn. A failed redraw keeps the old card but still uses up quota.
  for (std::size_t i = 0; i < cards.size() && budget > 0; ++i) {
    if (cards[i]->CardStar() >= floor) continue;
    if (CardPtr card = Lottery1Card(pack, floor, worldId)) cards[i] = card;
    --budget;
  }
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<AddLotteryCountEvent>(1));
#ifndef NDEBUG
  if (debugLottery) {
    std::string line =
        "CardBag " + std::to_string(pack.CardBagId()) + " count " + std::to_string(model->LotteryCount()) + ":";
    for (const auto& card : cards)
      line += " " + std::to_string(card->CardId()) + "(" + std::to_string(card->CardStar()) + ")";
    _lotteryDebugInfo += line + "\n";
  }
#endif
  const auto p = pack.ItemPrice() > 0 ? GalleryCardObtainPosition::Lottery : GalleryCardObtainPosition::LotteryFree;
  return model->CreateGalleryLotteryModels(cards, p, &pack);
}

// The balance is tested first so that a shortage shows the notice, and nothing is drawn unless the
// payment succeeds. A pack with a price of 0 skips the payment.
std::vector<GalleryLotteryModel> GalleryUtils::ClickLottery(const std::shared_ptr<Config::CardBagConfig>& cfg) {
  if (!cfg) return {};
  const int price = cfg->ItemPrice();
  if (price > 0) {
    if (CoinModel::Instance()->CoinNumber() < price) {
      OpenOutOfCoins();
      return {};
    }
    RMBI::ItemChangeReasonArgs args(BiEventRM9::ITEM_CHANGE_REASON_BUY_CARD_BAG);
    args.data1 = std::to_string(cfg->CardBagId());
    if (!CoinModel::Instance()->CostCoin(price, args)) return {};
  }
  return Lottery(cfg, -1);
}

std::vector<std::vector<GalleryLotteryModel>> GalleryUtils::BuyCardLottery(
    const std::shared_ptr<Config::CardBagConfig>& cfg, int times, int worldId) {
  if (!cfg || times < 1) return {};
  // The total is computed in 64 bits: 3 packs at 1000000000 make 3000000000, which an int can't
  // hold. Such a total is refused like a short balance, before the cast for the payment.
  const long long cost = static_cast<long long>(times) * cfg->ItemPrice();
  if (cost > 0) {
    if (cost > INT32_MAX || CoinModel::Instance()->CoinNumber() < cost) {
      OpenOutOfCoins();
      return {};
    }
    RMBI::ItemChangeReasonArgs args(BiEventRM9::ITEM_CHANGE_REASON_BUY_CARD_BAG);
    args.data1 = std::to_string(cfg->CardBagId());
    if (!CoinModel::Instance()->CostCoin(static_cast<int>(cost), args)) return {};
  }
#ifndef NDEBUG
  if (debugLottery) _lotteryDebugInfo.clear();
#endif
  std::vector<std::vector<GalleryLotteryModel>> packs;
  // Each pack is opened separately, so guide packs are used up first and the guarantee can fall
  // due partway through one purchase.
  for (int i = 0; i < times; ++i) packs.push_back(Lottery(cfg, worldId));
  return packs;
}

bool GalleryUtils::IsRestaurantUnlocked(const RestaurantModel* model, bool popTip) {
  // Only a known restaurant in the locked state counts as locked; a null model passes as unlocked.
  if (!model || model->RestauState != RestaurantState::Locked) return true;
  if (popTip) {
    NoticeUIData data;
    data.DescString = LocalizationManager::Instance().GetLocalizedString("&key.UI_gallery_card_unlock");
    data.OKButtonText = LocalizationManager::Instance().GetLocalizedString("&key.UI_gallery_go_level");
    data.OKCallback = [] { RestaurantUtils::FindLevelNewest(); };
    NoticeController::OpenCommonConfirmWindow(std::move(data));
  }
  return false;
}

// The first restaurant found with this room decides, and a room that no world contains counts as
// unlocked.
bool GalleryUtils::IsRestaurantUnlocked(int mapRoom, bool popTip) {
  for (const auto& [id, world] : ClientMgr::Instance()->WorldModels()) {
    if (!world) continue;
    for (const auto& r : world->Restaurants)
      if (r && r->StaticData && r->StaticData->MapRoom() == mapRoom) return IsRestaurantUnlocked(r.get(), popTip);
  }
  return true;
}

void GalleryUtils::OpengGalleryFunctionListPanel(int gt, int worldId, bool notOpenDetail) {
  GalleryFunctionsListPanelController::Open(gt, worldId, notOpenDetail);
}

void GalleryUtils::TryOpenGalleryFunctionsListPanel(int gt, std::function<void()> okCallback, int worldId) {
  NoticeUIData data;
  data.DescString = LocalizationManager::Instance().GetLocalizedString("&key.CardchangeDown");
  data.OKButtonText = LocalizationManager::Instance().GetLocalizedString("&key.CardGet");
  // The callback and arguments are captured by value because the button is pressed after this
  // function has returned. The caller's callback runs before the panel opens.
  data.OKCallback = [gt, okCallback = std::move(okCallback), worldId] {
    if (okCallback) okCallback();
    OpengGalleryFunctionListPanel(gt, worldId, false);
  };
  NoticeController::OpenCommonConfirmWindow(std::move(data));
}

std::vector<std::shared_ptr<Config::BagShopConfig>> GalleryUtils::GetBagShopConfigs(int gt) {
  // A copy of the list, so sorting it leaves the configured order alone. For the puzzle album, a
  // plain row 1 and wheel rows 2 and 3 come out as 2, 3, 1; other albums keep the configured
  // order.
  auto rows = Configs()->BagShopConfigs;
  if (gt == static_cast<int>(G::PUZZLE)) {
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
      const bool aw = a->GalleryShopType() == Config::Gallery::GalleryShopType::RotaryTable;
      const bool bw = b->GalleryShopType() == Config::Gallery::GalleryShopType::RotaryTable;
      if (aw != bw) return aw;
      return a->Id() < b->Id();
    });
  }
  return rows;
}

}  // namespace Corvane
