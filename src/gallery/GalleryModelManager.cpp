/*
 * Keeps the player's card collection and what follows from it: duplicates, exchanges, packs,
 * new-card flags and stage rewards. Init derives two caches from the save, the count per star and
 * the owned configs by gallery, and SaveCard updates save and caches together for packs and debris
 * exchanges alike. Reward checks compare the cached counts with the configured targets;
 * AcceptReward records a stage, pays it and opens a pop-up whose close can start the next check.
 * Init must run before the counts are read, and again when the save is replaced.
 */
#include "gallery/GalleryModelManager.h"

#include <algorithm>
#include <stdexcept>

#include "analytics/RMBI.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "assets/ResourcesManager.h"
#include "assets/VersionManager.h"
#include "config/CommonUtilsLevels.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/gallery/GalleryConfigManager.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/currency/DebrisModel.h"
#include "engine/Log.h"
#include "gallery/GalleryEvents.h"
#include "storage/StorageCook.h"
#include "storage/StorageGalleryRecords.h"
#include "storage/StorageManager.h"
#include "ui/ExtendMethods.h"
#include "ui/UIManager.h"
#include "ui/UIWindow.h"
#include "world/ClientMgr.h"
#include "world/RestaurantModel.h"
#include "world/WorldModel.h"
#include "world/WorldStates.h"
#include "config/WorldConfig.h"

namespace Corvane {

using BiEventRM9 = RMBI::BiEventRM9;
using G = Config::Gallery::GalleryType;
using K = Config::Gallery::GalleryCardType;
using CorvaneKit::Storage::StorageGallery;
using CorvaneKit::Storage::StorageGalleryCard;
using CorvaneKit::Storage::StorageGalleryReward;

namespace {

GalleryConfigManager* Configs() { return GalleryConfigManager::Instance(); }

// The reasons' numbers in `_biDictionary`.
static_assert(BiEventRM9::ITEM_CHANGE_REASON_REDEEM_CARD == 24 && BiEventRM9::ITEM_CHANGE_REASON_BUY_CARD_BAG == 25 &&
              BiEventRM9::ITEM_CHANGE_REASON_ACHIEVEMENT == 26 && BiEventRM9::ITEM_CHANGE_REASON_FREE_CARD_BAG == 27);

BiEventRM9::ItemChangeReason ReasonOf(GalleryCardObtainPosition p) {
  const auto& table = GalleryModelManager::Instance()->_biDictionary;
  const auto it = table.find(p);
  return static_cast<BiEventRM9::ItemChangeReason>(it != table.end() ? it->second
                                                                     : BiEventRM9::ITEM_CHANGE_REASON_BUY_CARD_BAG);
}

DebrisModel::GalleryDebrisType DebrisOf(const Config::CardConfig& c) {
  return static_cast<DebrisModel::GalleryDebrisType>(c.GalleryDebrisType());
}

// An absent save shows up as std::out_of_range; turning it into null lets the callers fall back to
// no cards, zero or false.
CorvaneKit::Storage::StorageCook* CookSave() {
  try {
    return &CorvaneKit::Storage::StorageManager::Instance()->GetStorage<CorvaneKit::Storage::StorageCook>();
  } catch (const std::out_of_range&) {
    return nullptr;
  }
}

int Size(const std::optional<std::vector<std::shared_ptr<Config::CardConfig>>>& list) {
  return list ? static_cast<int>(list->size()) : 0;
}

}  // namespace

// ---- GalleryCardModel ----

void GalleryCardModel::Init() {
  // Starts from an empty index, so that another Init after a save change leaves no card of the old
  // save behind. Saved ids without a config are left out here but stay in the save.
  _cardConfigMapping = {};
  auto* cook = CookSave();
  if (!cook) return;
  for (int id : cook->Gallery.Get().CardsDict.Keys())
    if (auto cfg = Configs()->GetCardConfig(id)) _cardConfigMapping.Add(cfg);
}

void GalleryCardModel::OnAddCard4Restaurant(int cardId) {
  if (auto cfg = Configs()->GetCardConfig(cardId)) _cardConfigMapping.Add(cfg);
}

std::optional<std::vector<std::shared_ptr<Config::CardConfig>>> GalleryCardModel::GetCardConfigs(
    G galleryType, int mapRoom, K kind) const {
  return _cardConfigMapping.GetConfigList(galleryType, mapRoom, kind);
}

std::vector<std::shared_ptr<Config::CardConfig>> GalleryCardModel::GetPuzzleConfigList(int galleryPuzzleType) const {
  return _cardConfigMapping.GetPuzzleConfigList(galleryPuzzleType);
}

// ---- cards ----

StorageGallery* GalleryModelManager::Save() const {
  auto* cook = CookSave();
  return cook ? &cook->Gallery.Get() : nullptr;
}

// Stars 1 to 5 map to slots 0 to 4: a 3-star card raises slot 2. Other values are ignored, which
// keeps the index inside the array.
void GalleryModelManager::CountStar(int star) {
  if (star >= 1 && star <= 5) ++_myCardsCount[static_cast<std::size_t>(star - 1)];
}

void GalleryModelManager::Init() {
  // Cleared first because the loop below adds to the counters; a second Init would otherwise
  // double them.
  _myCardsCount.fill(0);
  StorageGallery* save = Save();
  if (!save) {
    _galleryCardModel.Init();
    return;
  }
  // Cards stored under an old id move to their current id once per save.
  if (save->CardDictFixVersion() < 1 && !Configs()->CardConfigs.empty()) {
    // Needs loaded card configs: against an empty table, no id would be known as a card. The
    // repair comes before the counting below, so that moved cards are counted under the id they
    // end up with.
    CorvaneKit::Storage::GalleryCardIdLookup lookup;
    lookup.isCardId = [](int id) { return Configs()->GetCardConfig(id) != nullptr; };
    lookup.currentIdOf = [](int oldId) {
      auto cfg = Configs()->GetCardConfigByCardId2(oldId);
      return cfg ? cfg->CardId() : 0;
    };
    // Each id handed back is paid in debris like a duplicate, with events off.
    for (int owned : save->RepairCardIds(lookup))
      if (auto cfg = Configs()->GetCardConfig(owned)) AddDebrisRedeemCard(*cfg, false);
  }
  for (int id : save->CardsDict.Keys())
    if (auto cfg = Configs()->GetCardConfig(id)) CountStar(cfg->CardStar());
  _galleryCardModel.Init();
}

bool GalleryModelManager::IsMyCard(int cardId) const {
  const StorageGallery* save = Save();
  return save && save->CardsDict.ContainsKey(cardId);
}

int GalleryModelManager::GetMyCardsCount(int star) const {
  return star >= 1 && star <= 5 ? _myCardsCount[static_cast<std::size_t>(star - 1)] : 0;
}

// Gives one card and returns what became of it: -1 when the config or the save is missing, and
// then nothing changes; the card's CardChipReward when it was already owned and turned into
// debris; 0 when it is new. With disEvent false the new-card event is held back; for a duplicate
// the flag goes along to the debris balance.
int GalleryModelManager::SaveCard(int cardId, GalleryCardObtainPosition p, const Config::CardBagConfig* cardBagConfig,
                                  bool disEvent) {
  const std::string packText = cardBagConfig ? std::to_string(cardBagConfig->CardBagId()) : std::string();
  auto cfg = Configs()->GetCardConfig(cardId);
  StorageGallery* save = Save();
  if (!cfg || !save) return -1;
  if (save->CardsDict.ContainsKey(cardId)) {
    // Both branches add the same amount of debris; what differs is the reason and the text sent
    // with it.
    if (p == GalleryCardObtainPosition::Debris) {
      AddDebrisRedeemCard(*cfg, disEvent);
    } else {
      RMBI::ItemChangeReasonArgs args(ReasonOf(p));
      args.data1 = packText;
      args.cardId = static_cast<std::uint64_t>(cardId);
      DebrisModel::Instance()->Add(DebrisOf(*cfg), cfg->CardChipReward(), args, disEvent);
    }
    return cfg->CardChipReward();
  }
  // From here on the card is new. Counter, save and card model all change before the event, so a
  // listener that asks IsMyCard or the counts gets the new state.
  CountStar(cfg->CardStar());
  // The result is not looked at, so the balance must have been compared before, as
  // ExchangeCardByDebris does.
  if (p == GalleryCardObtainPosition::Debris) CostDebrisRedeemCard(*cfg);
  auto card = std::make_shared<StorageGalleryCard>();
  card->CardId = cardId;
  card->HasShownNewFlag = false;
  save->CardsDict.Add(cardId, card);
  _galleryCardModel.OnAddCard4Restaurant(cardId);
  if (disEvent)
    EventDispatcher::Instance()->DispatchEvent(
        std::make_shared<GalleryGetNewCardEvent<std::shared_ptr<Config::CardConfig>>>(cfg, GalleryEventNames::kGetNewCard));
  const auto reason = ReasonOf(p);
  RMBI::ItemChangeReasonArgs args(reason);
  args.data1 = reason == BiEventRM9::ITEM_CHANGE_REASON_REDEEM_CARD ? std::to_string(cfg->CardType()) : packText;
  args.cardId = static_cast<std::uint64_t>(cardId);
  RMBI::SendItemChangeEvent(BiEventRM9::ITEM_CARD, 1, 1, args);
  return 0;
}

void GalleryModelManager::AddDebrisRedeemCard(const Config::CardConfig& config, bool disEvent) {
  RMBI::ItemChangeReasonArgs args(BiEventRM9::ITEM_CHANGE_REASON_REDEEM_CARD);
  args.data1 = std::to_string(config.CardType());
  args.cardId = static_cast<std::uint64_t>(config.CardId());
  DebrisModel::Instance()->Add(DebrisOf(config), config.CardChipReward(), args, disEvent);
}

bool GalleryModelManager::CostDebrisRedeemCard(const Config::CardConfig& config) {
  RMBI::ItemChangeReasonArgs args(BiEventRM9::ITEM_CHANGE_REASON_REDEEM_CARD);
  args.data1 = std::to_string(config.CardChipType());
  args.cardId = static_cast<std::uint64_t>(config.CardId());
  return DebrisModel::Instance()->Cost(DebrisOf(config), config.CardChip(), args, true);
}

// Owned cards and achievement cards cannot be bought. For the rest, the price CardChip is compared
// with the balance of the card's own debris type: a price of 50 passes at a balance of 50 and
// fails at 49.
bool GalleryModelManager::IsCanExchangeCard(const Config::CardConfig& config) const {
  if (IsMyCard(config.CardId()) || config.GalleryCardType() == K::ACHIEVEMENT) return false;
  return DebrisModel::Instance()->GetValue(DebrisOf(config)) >= config.CardChip();
}

bool GalleryModelManager::ExchangeCardByDebris(int cardId) {
  auto cfg = Configs()->GetCardConfig(cardId);
  // The balance is checked first: a short balance buys nothing.
  if (!cfg || !IsCanExchangeCard(*cfg)) return false;
  return SaveCard(cardId, GalleryCardObtainPosition::Debris, nullptr, true) == 0;
}

bool GalleryModelManager::IsHaveCanExchangedCardInMapRoom(int mapRoom, G gType, K gCardType) const {
  // The restaurant of that very room must be unlocked (a room number alone,
  // the map room modulo 100, would name a restaurant of every world).
  bool unlocked = false;
  for (const auto& [id, world] : ClientMgr::Instance()->WorldModels()) {
    if (!world) continue;
    for (const auto& r : world->Restaurants)
      if (r && r->StaticData && r->StaticData->MapRoom() == mapRoom && r->RestauState != RestaurantState::Locked)
        unlocked = true;
  }
  if (!unlocked) return false;
  auto cards = Configs()->GetCardConfigs(gType, mapRoom, gCardType);
  if (!cards) return false;
  return std::any_of(cards->begin(), cards->end(), [this](const auto& c) { return c && IsCanExchangeCard(*c); });
}

bool GalleryModelManager::IsHaveCanExchangeInPuzzle(int galleryPuzzleType) const {
  auto cards = Configs()->GetPuzzleConfigList(galleryPuzzleType);
  return std::any_of(cards.begin(), cards.end(), [this](const auto& c) { return c && IsCanExchangeCard(*c); });
}

// Returns the id of the first reward row, in table order, whose set holds a card the player could
// buy now, or -1. Restaurant rows must also name a room that some world model contains and that is
// unlocked. Gallery types other than restaurant and puzzle give -1.
int GalleryModelManager::GetRemindExchangedGalleryRewardConfigId(G galleryType) const {
  for (const auto& row : Configs()->GetRewardConfigs()) {
    if (!row) continue;
    if (galleryType == G::RESTAURANT) {
      if (row->GalleryType() != G::RESTAURANT) continue;
      const int room = row->GalleryMapRoom();
      bool hasRestaurant = false;
      for (const auto& [id, world] : ClientMgr::Instance()->WorldModels()) {
        if (!world) continue;
        for (const auto& r : world->Restaurants)
          if (r && r->StaticData && r->StaticData->MapRoom() == room) hasRestaurant = true;
      }
      if (hasRestaurant && IsHaveCanExchangedCardInMapRoom(room, row->GalleryType(), row->GalleryCardType()))
        return row->RewardId();
    } else if (galleryType == G::PUZZLE) {
      if (row->GalleryType() == G::PUZZLE && IsHaveCanExchangeInPuzzle(row->GalleryPuzzleType())) return row->RewardId();
    } else {
      return -1;
    }
  }
  return -1;
}

bool GalleryModelManager::ShouldShowNewFlag(int cardId) const {
  const StorageGallery* save = Save();
  std::shared_ptr<StorageGalleryCard> card;
  return save && save->CardsDict.TryGetValue(cardId, card) && card && !card->HasShownNewFlag();
}

void GalleryModelManager::SaveHasShownNewFlag(int cardId) {
  StorageGallery* save = Save();
  std::shared_ptr<StorageGalleryCard> card;
  if (!save || !save->CardsDict.TryGetValue(cardId, card) || !card) return;
  // Written before the event so that listeners who ask again see the card as visited. The event
  // goes out on each call that finds the card, even when the flag was already set.
  card->HasShownNewFlag = true;
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>(GalleryEventNames::kCardVisited));
}

namespace {
// Stops at the first unvisited card that pred accepts. The flag is tested before pred, which
// spares a config lookup for visited cards.
template <class Pred>
bool AnyNew(const StorageGallery* save, Pred pred) {
  if (!save) return false;
  for (const auto& [id, card] : save->CardsDict) {
    if (!card || card->HasShownNewFlag()) continue;
    if (pred(id)) return true;
  }
  return false;
}
}  // namespace

bool GalleryModelManager::HasAnyNewCard() const {
  return AnyNew(Save(), [](int) { return true; });
}

bool GalleryModelManager::HasAnyNewCard(G galleryType) const {
  return AnyNew(Save(), [galleryType](int id) {
    auto cfg = Configs()->GetCardConfig(id);
    return cfg && cfg->GalleryType() == galleryType;
  });
}

// A world id of 0 or less stands for all worlds and K::None for all card types. The world is the
// map room divided by 100 as integers: room 203 gives 2, so it matches world 2. Types other than
// restaurant and achievement answer false at once.
bool GalleryModelManager::HasAnyNewCardInWorld(G galleryType, int worldId, K cardType) const {
  if (galleryType != G::RESTAURANT && galleryType != G::ACHIEVEMENT) return false;
  return AnyNew(Save(), [&](int id) {
    auto cfg = Configs()->GetCardConfig(id);
    if (!cfg) return false;
    return (worldId <= 0 || worldId == cfg->GalleryMapRoom() / 100) &&
           (cardType == K::None || cardType == cfg->GalleryCardType()) && cfg->GalleryType() == galleryType;
  });
}

// Achievement cards with a map room of 0 or less belong to no world; a world id above 0 in
// HasAnyNewCardInWorld cannot match them, as their quotient is 0 or negative.
bool GalleryModelManager::HasNewCardInGeneralAchievement() const {
  return AnyNew(Save(), [](int id) {
    auto cfg = Configs()->GetCardConfig(id);
    return cfg && cfg->GalleryMapRoom() <= 0 && cfg->GalleryType() == G::ACHIEVEMENT;
  });
}

// Activity cards live in a dictionary of their own, so HasAnyNewCard does not cover them.
bool GalleryModelManager::HasAnyNewActivityCard() const {
  const StorageGallery* save = Save();
  if (!save) return false;
  for (const auto& [id, card] : save->ActivityCardsDict)
    if (card && !card->HasShownNewFlag()) return true;
  return false;
}

// Counts owned cards from the cached model. Puzzle cards are grouped by puzzle type instead of map
// room and have CurrentPuzzleCards.
int GalleryModelManager::CurrentCards(G galleryType, int mapRoom, K galleryCardType) const {
  if (galleryType != G::RESTAURANT && galleryType != G::ACHIEVEMENT) return 0;
  return Size(_galleryCardModel.GetCardConfigs(galleryType, mapRoom, galleryCardType));
}

int GalleryModelManager::CurrentPuzzleCards(int galleryPuzzleType) const {
  return static_cast<int>(_galleryCardModel.GetPuzzleConfigList(galleryPuzzleType).size());
}

bool GalleryModelManager::IsPuzzleCompletedAnimationPlayed(int galleryPuzzleType) const {
  const StorageGallery* save = Save();
  return save && save->PuzzleCompletedAnimations.Contains(galleryPuzzleType);
}

void GalleryModelManager::SavePuzzleCompletedAnimation(int galleryPuzzleType) {
  StorageGallery* save = Save();
  if (save && !save->PuzzleCompletedAnimations.Contains(galleryPuzzleType))
    save->PuzzleCompletedAnimations.Add(galleryPuzzleType);
}

bool GalleryModelManager::ShouldShowIcon() const {
  const auto& global = GameConfigManager::Instance()->GlobalConfig;
  return global && CommonUtils::IsPassedLevel(global->GalleryPassLevel());
}

void GalleryModelManager::SendGameEventAlbumCardShop() const {
  // A biGalleryType of -1 is sent as lobby; otherwise gallery type, puzzle type and map room go
  // out as texts in that order.
  if (biGalleryType == -1) {
    RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_ALBUM_CARD_SHOP, "lobby");
    return;
  }
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_ALBUM_CARD_SHOP, std::to_string(biGalleryType),
                      std::to_string(biGalleryPuzzleType), std::to_string(biGalleryMapRoom));
}

// ---- card packs ----

std::vector<GalleryLotteryModel> GalleryModelManager::CreateGalleryLotteryModels(const std::vector<CardPtr>& ans,
                                                                                 GalleryCardObtainPosition p,
                                                                                 const Config::CardBagConfig* cfg) {
  std::vector<GalleryLotteryModel> models;
  for (const auto& card : ans) {
    if (!card) continue;
    GalleryLotteryModel m;
    m.CardConfig = card;
    // Read before SaveCard stores the card, or every card would look owned. With new card 7 twice
    // in one pack, the first gets HaveBeenOwned false and Debris 0, the second true and its
    // CardChipReward. Events are off for the whole pack.
    m.HaveBeenOwned = IsMyCard(card->CardId());
    m.Debris = SaveCard(card->CardId(), p, cfg, false);
    models.push_back(std::move(m));
  }
  return models;
}

std::optional<std::vector<GalleryLotteryModel>> GalleryModelManager::CreateGuideGalleryLotteryModels() {
  auto pack = GetGuideCardBagConfig();
  if (!pack) return std::nullopt;
  std::vector<CardPtr> cards;
  for (int id : pack->CardId())
    if (auto cfg = Configs()->GetCardConfig(id)) cards.push_back(cfg);
  // Marked as opened before the cards are handed out, so that the next call moves on to the
  // following pack.
  SaveGuideLotteryPackage(pack->CardBagId());
  const auto p = pack->ItemPrice() > 0 ? GalleryCardObtainPosition::Lottery : GalleryCardObtainPosition::LotteryFree;
  return CreateGalleryLotteryModels(cards, p, pack.get());
}

// Lists the unopened guide packs in configured order: with guide ids 1, 2, 3 and pack 1 opened, 2
// and 3 remain and GetGuideCardBagConfig takes 2. The list is empty once as many packs are
// recorded as there are guide ids.
std::vector<std::shared_ptr<Config::CardBagConfig>> GalleryModelManager::GetGuideCardBagConfigList() const {
  std::vector<std::shared_ptr<Config::CardBagConfig>> packs;
  const auto& guide = Configs()->CardBagConfigGuideIds;
  const StorageGallery* save = Save();
  if (!guide || !save || save->CardBagNewPlayer.Count() >= static_cast<int>(guide->size())) return packs;
  for (int id : *guide) {
    if (save->CardBagNewPlayer.Contains(id)) continue;
    if (auto pack = Configs()->GetCardBagConfig(id)) packs.push_back(pack);
  }
  return packs;
}

std::shared_ptr<Config::CardBagConfig> GalleryModelManager::GetGuideCardBagConfig() const {
  auto packs = GetGuideCardBagConfigList();
  return packs.empty() ? nullptr : packs.front();
}

void GalleryModelManager::SaveGuideLotteryPackage(int packageId) {
  StorageGallery* save = Save();
  if (save && !save->CardBagNewPlayer.Contains(packageId)) save->CardBagNewPlayer.Add(packageId);
}

bool GalleryModelManager::IsCardBagFreeEnd() const {
  for (const auto& pack : GetGuideCardBagConfigList())
    if (pack->ItemPrice() <= 0) return false;
  return true;
}

int GalleryModelManager::NewbieLotteryCount() const {
  const StorageGallery* save = Save();
  return save ? save->CardBagNewPlayer.Count() : 0;
}

int GalleryModelManager::LotteryCount() const {
  const StorageGallery* save = Save();
  return save ? save->LottryCount() : 0;
}

void GalleryModelManager::SetLotteryCount(int value) {
  if (StorageGallery* save = Save()) save->LottryCount = value;
}

// ---- stage rewards ----

int GalleryModelManager::GetRewardState(int rewardId) const {
  // The result is the number of stages claimed, in order from the first; no record means 0. A
  // record with a Target of 1 or more counts as fully claimed: with three targets, 999999 < 3 is
  // false, so nothing more is offered.
  const StorageGallery* save = Save();
  std::shared_ptr<StorageGalleryReward> record;
  if (!save || !save->RewardsDict.TryGetValue(rewardId, record) || !record) return 0;
  if (record->Target() >= 1) return 999999;
  return record->ClaimedStage();
}

int GalleryModelManager::GetRewardStageNum(const Config::RewardConfig& rewardConfig) const {
  return static_cast<int>(rewardConfig.TargetList().size());
}

// The number of claimed stages doubles as the zero-based index of the next one. With targets 3, 6,
// 9 and one stage claimed, targets[1] = 6 is needed: five cards give false, six give true. The
// size test comes first and keeps the index in range once all stages are claimed.
bool GalleryModelManager::HasAvailableReward(const Config::RewardConfig& cfg, int currentCardsCount) const {
  const int claimed = GetRewardState(cfg.RewardId());
  const auto targets = cfg.TargetList();
  return claimed < static_cast<int>(targets.size()) && currentCardsCount >= targets[static_cast<std::size_t>(claimed)];
}

bool GalleryModelManager::IsHaveCanClaimReward(G galleryType, int mapRoom, K galleryCardType) const {
  auto rows = Configs()->GetRewardConfigs(galleryType, mapRoom, galleryCardType);
  if (!rows) return false;
  const int count = CurrentCards(galleryType, mapRoom, galleryCardType);
  return std::any_of(rows->begin(), rows->end(), [&](const auto& r) { return r && HasAvailableReward(*r, count); });
}

bool GalleryModelManager::HasAnyAvailablePuzzleReward() const {
  for (const auto& row : Configs()->GetRewardConfigs())
    if (row && row->GalleryType() == G::PUZZLE && HasAvailableReward(*row, CurrentPuzzleCards(row->GalleryPuzzleType())))
      return true;
  return false;
}

GalleryRewardModel::RewardState GalleryModelManager::GetRewardStateWithStage(const Config::RewardConfig& config,
                                                                              int state, int collectCount) const {
  // Here state counts from 1. With targets 3, 6, 9, one stage claimed and 9 cards, stage 1 is
  // Claimed, stage 2 CanClaim and stage 3 CannotClaim, because stages are claimed strictly in
  // turn.
  const int claimed = GetRewardState(config.RewardId());
  if (claimed >= state) return GalleryRewardModel::RewardState::Claimed;
  const auto targets = config.TargetList();
  if (state == claimed + 1 && state >= 1 && state <= static_cast<int>(targets.size()) &&
      collectCount >= targets[static_cast<std::size_t>(state - 1)])
    return GalleryRewardModel::RewardState::CanClaim;
  return GalleryRewardModel::RewardState::CannotClaim;
}

// While one of these windows is open, AcceptReward pays nothing. The first is the reward pop-up
// itself, so the next reward has to wait until it closes.
const std::vector<std::string>& GalleryModelManager::RewardBlockingWindows() {
  static const std::vector<std::string> windows{"Common/PublicGetAward", "Gallery/GalleryCardInformation",
                                                "GalleryPuzzle/GalleryPuzzleCardInformation"};
  return windows;
}

// Grants at most one stage per call, the first reachable one in table order, and returns
// AcceptReward's answer even if that is false, without trying further rows. A claimed count of 1
// reads targets[1] and passes stage 2.
bool GalleryModelManager::CheckCanAcceptReward() {
  for (const auto& row : Configs()->GetRewardConfigs()) {
    if (!row) continue;
    const int claimed = GetRewardState(row->RewardId());
    const auto targets = row->TargetList();
    if (claimed >= static_cast<int>(targets.size())) continue;
    const int target = targets[static_cast<std::size_t>(claimed)];
    int count = -1;
    if (row->GalleryType() == G::RESTAURANT || row->GalleryType() == G::ACHIEVEMENT)
      count = CurrentCards(row->GalleryType(), row->GalleryMapRoom(), row->GalleryCardType());
    else if (row->GalleryType() == G::PUZZLE)
      count = CurrentPuzzleCards(row->GalleryPuzzleType());
    else
      continue;
    if (count < target) continue;
    // Each pop-up's close looks for the next reachable stage.
    return AcceptReward(row, claimed + 1, [] { GalleryModelManager::Instance()->CheckCanAcceptReward(); });
  }
  return false;
}

bool GalleryModelManager::AcceptReward(const std::shared_ptr<Config::RewardConfig>& config, int stage,
                                       OnCloseCallback onClose) {
  if (!config) return false;
  for (const auto& path : RewardBlockingWindows())
    if (UIManager::Instance()->IsWindowOpen(path)) return false;
  const auto rewards = config->RewardList();
  if (stage < 1 || stage > static_cast<int>(rewards.size())) {
    engine::Debug::LogError("AcceptReward Error reward id " + std::to_string(config->RewardId()) +
                            ", state : " + std::to_string(stage));
    return false;
  }
  StorageGallery* save = Save();
  if (!save) return false;
  std::shared_ptr<StorageGalleryReward> record;
  if (!save->RewardsDict.TryGetValue(config->RewardId(), record) || !record) {
    record = std::make_shared<StorageGalleryReward>();
    save->RewardsDict.Set(config->RewardId(), record);
  }
  record->RewardId = config->RewardId();
  // Recorded before anything is paid, so code that runs during the payment or the events finds the
  // stage claimed and cannot collect it twice.
  record->ClaimedStage = stage;
  const auto nums = config->RewardNumList();
  const auto& ids = rewards[static_cast<std::size_t>(stage - 1)];
  // Used when the config has no count list for this stage; the loop below then pays nothing. It is
  // a named variable because counts is a reference and needs something that outlives the line.
  const std::vector<int> noCounts;
  const auto& counts = static_cast<std::size_t>(stage - 1) < nums.size() ? nums[static_cast<std::size_t>(stage - 1)]
                                                                         : noCounts;
  // Ids and counts are paired by position and the shorter list ends the loop. Ids without a reward
  // config are skipped.
  for (std::size_t i = 0; i < ids.size() && i < counts.size(); ++i) {
    if (!GameConfigManager::Instance()->GetRewardConfig(ids[i])) continue;
    RMBI::ItemChangeReasonArgs args(BiEventRM9::ITEM_CHANGE_REASON_ALBUM_REWARD);
    args.data1 = std::to_string(config->RewardId());
    // A negative count is raised to 0 before the cast, which would otherwise turn -1 into
    // 4294967295.
    CommonUtils::AddRewardById(ids[i], static_cast<uint32_t>(std::max(0, counts[i])), args, nullptr, true,
                               GetWay::Free);
  }
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>(GalleryEventNames::kGetRewards));
  EventDispatcher::Instance()->DispatchEvent(
      std::make_shared<BaseEvent>(GalleryEventNames::kAutoGetRewards, std::vector<std::any>{config}));
  // The window gets config, stage and callback in this order as std::any, whose contents can only
  // be taken out with the exact types put in here.
  UIManager::Instance()->OpenWindow("Common/PublicGetAward", UIWindowType::PopupTip,
                                    {std::any(config), std::any(stage), std::any(std::move(onClose))});
  return true;
}

// ---- downloads ----

void GalleryModelManager::MergeRes(const std::string& key, FileDict& needDownloadFiles) {
  auto files = CorvaneKit::Asset::VersionManager::Instance()->GetUpdateFilesDict(
      AssetBundleEnum::GroupNames.at(AssetBundleEnum::GroupEnum::GalleryGame), key);
  // An entry already in the dictionary is left alone by emplace, so a file listed earlier keeps
  // its md5.
  for (auto& [file, md5] : files) needDownloadFiles.emplace(file, md5);
}

void GalleryModelManager::PreloadGalleryGameCommonAtlas() {
  CorvaneKit::Asset::ResourcesManager::Instance()->LoadSpriteAtlas("GalleryGameCommonAtlas/GalleryGameCommonAtlas");
}

}  // namespace Corvane
