/*
 * Runs a rush's scratch cards by rewriting one save record, raising events and analytics along the
 * way. A scratch appends its cell to CardsState, and the length of that list picks the face from
 * CardsInfo, so the two lists are read in step. Each scratch then looks for a completed symbol; a
 * free win is paid and the record is overwritten with a paid card, which stays locked until
 * OnPurchase marks it bought. A deal clears the per-card lists and flags, so the order of steps
 * around it matters.
 */
#include "activity/rush/RushCards.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "analytics/RMBI.h"
#include "app/CommonUtilsCollections.h"
#include "app/EventDispatcher.h"
#include "economy/CommonUtilsRewards.h"
#include "engine/Log.h"
#include "config/CommonUtilsTime.h"
#include "engine/Random.h"
#include "storage/StorageRushRecords.h"

namespace Corvane {
namespace {

using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;

// An empty hook tests false, which makes the callers use the real random source; SetForTests with
// two empty functions brings that source back.
RushCardRandom::ShuffleHook& ShuffleOverride() {
  static RushCardRandom::ShuffleHook hook;
  return hook;
}
RushCardRandom::PositionHook& PositionOverride() {
  static RushCardRandom::PositionHook hook;
  return hook;
}

// Face ids count from 1 and the lists from 0: id 3 reads lists[2], while 0 or 6 gives null, which
// the payout takes as no symbol rewards.
const std::vector<int>* Pair(const std::array<std::vector<int>, 5>& lists, int id) {
  return id >= 1 && id <= 5 ? &lists[id - 1] : nullptr;
}
const std::vector<int>* Pair(const std::array<std::vector<int>, 4>& lists, int id) {
  return id >= 1 && id <= 4 ? &lists[id - 1] : nullptr;
}

}  // namespace

void PutRushReward(std::vector<std::pair<int, int>>& rewards, int id, int amount) {
  for (auto& [have, n] : rewards)
    if (have == id) {
      // Replaces, does not add: putting (7, 2), (9, 1), (7, 5) leaves (7, 5), (9, 1).
      n = amount;
      return;
    }
  rewards.emplace_back(id, amount);
}

std::shared_ptr<RushOpenCardCellEvent> MakeRushOpenCardCellEvent(RushKind kind, int index, int infoId) {
  switch (kind) {
    case RushKind::Color: return std::make_shared<ColorRushOpenCardCellEvent>(index, infoId);
    case RushKind::Dessert: return std::make_shared<DessertRushOpenCardCellEvent>(index, infoId);
    case RushKind::Level: return std::make_shared<LevelRushOpenCardCellEvent>(index, infoId);
    default: return std::make_shared<RushOpenCardCellEvent>(kind, index, infoId);
  }
}

std::shared_ptr<RushBoughtCardsEvent> MakeRushBoughtCardsEvent(RushKind kind) {
  switch (kind) {
    case RushKind::Color: return std::make_shared<ColorRushBoughtCardsEvent>();
    case RushKind::Dessert: return std::make_shared<DessertRushBoughtCardsEvent>();
    case RushKind::Level: return std::make_shared<LevelRushBoughtCardsEvent>();
    default: return std::make_shared<RushBoughtCardsEvent>(kind);
  }
}

std::shared_ptr<RushClaimedCardsRewardEvent> MakeRushClaimedCardsRewardEvent(RushKind kind) {
  switch (kind) {
    case RushKind::Color: return std::make_shared<ColorRushCliamedCardsRewardEvent>();
    case RushKind::Dessert: return std::make_shared<DessertRushCliamedCardsRewardEvent>();
    case RushKind::Level: return std::make_shared<LevelRushCliamedCardsRewardEvent>();
    default: return std::make_shared<RushClaimedCardsRewardEvent>(kind);
  }
}

void RushCardRandom::Shuffle(std::vector<int>& list) {
  if (ShuffleOverride()) ShuffleOverride()(list);
  else CommonUtils::Shuffle(list);
}

int RushCardRandom::Position(int maxInclusive) {
  if (maxInclusive <= 0) return 0;
  // The result becomes an insert offset into the card, so a hook's answer is clamped: 20 for a
  // bound of 12 becomes 12.
  if (PositionOverride()) return std::clamp(PositionOverride()(maxInclusive), 0, maxInclusive);
  return engine::Random::Range(0, maxInclusive + 1);
}

void RushCardRandom::SetForTests(ShuffleHook shuffle, PositionHook position) {
  ShuffleOverride() = std::move(shuffle);
  PositionOverride() = std::move(position);
}

void SendRushCardBI(const RushCardOwner& owner, bool paidCard, int action, const std::string& data2,
                    const std::string& data3, bool isAuto) {
  BiEventRM9::OpsEvent event;
  event.set_event_id(owner.cardEventId);
  event.set_event_type(static_cast<BiEventRM9::OpsEventType>(owner.cardEventType));
  event.set_event_action(static_cast<BiEventRM9::OpsEventAction>(action));
  event.set_is_auto(isAuto);
  // A zero round leaves the field unset instead of sending 0.
  if (owner.cardEventRound) event.set_round(owner.cardEventRound);
  event.set_data1(paidCard ? "recharge" : "free");
  event.set_data2(data2);
  event.set_data3(data3);
  RMBI::SendEvent(event);
}

template <class Record>
bool RushCards<Record>::GenerateCards(bool paid) {
  std::vector<int> symbols;
  int filler = -1;
  // Symbols keep their table order and a deal uses the first five or four of them; of several
  // fillers the first one is used.
  for (const auto& info : o_.cardInfo) {
    if (info.Type == RushConfig::CardInfo::kSymbol) symbols.push_back(info.Id);
    else if (info.Type == RushConfig::CardInfo::kFiller && filler < 0) filler = info.Id;
  }
  const int kinds = paid ? kPaidSymbols : kFreeSymbols;
  if (static_cast<int>(symbols.size()) < kinds || filler < 0) {
    engine::Debug::LogError("Rush cards: the card table has fewer than " + std::to_string(kinds) +
                            " symbols or no filler; no card is dealt");
    return false;
  }
  std::vector<int> card;
  for (int s = 0; s < kinds; ++s)
    for (int c = 0; c < kCopies; ++c) card.push_back(symbols[s]);
  if (!paid) {
    while (static_cast<int>(card.size()) < kCells) card.push_back(filler);
    RushCardRandom::Shuffle(card);
  } else {
    // The 4 x 3 = 12 symbols are shuffled alone, then four fillers are inserted one by one. A
    // replaced shuffle is thus called twice for a paid card.
    RushCardRandom::Shuffle(card);
    std::vector<int> fillers(kCells - card.size(), filler);
    RushCardRandom::Shuffle(fillers);
    // p: where the first triple completes; the first two fillers go at or
    // before it while few paid cards were bought.
    int p = 0;
    // With four symbols three times each, p lies between 2 (three equal faces first) and 8 (two of
    // each symbol first).
    std::map<int, int> counts;
    for (size_t k = 0; k < card.size(); ++k)
      if (++counts[card[k]] == kCopies) {
        p = static_cast<int>(k);
        break;
      }
    for (size_t i = 0; i < fillers.size(); ++i) {
      // PaidCount rises on purchase, after the deal, so this covers cards dealt with 0, 1 or 2
      // purchases recorded. With p = 5 the first filler goes in at 0 to 5 and pushes the third
      // copy to 6; the second, again at 0 to 5, still lands before it. The last two fillers may go
      // anywhere in the 14, then 15, faces.
      const int bound = i <= 1 && r_.PaidCount.Get() <= 2 ? p : static_cast<int>(card.size());
      card.insert(card.begin() + RushCardRandom::Position(bound), fillers[i]);
    }
  }
  // PaidCount is not part of this reset: it carries over to later paid deals.
  r_.IsCardsForPaid.Set(paid);
  r_.ClaimedCardsReward.Set(false);
  r_.PaidCards.Set(false);
  r_.GiveUpCards.Set(false);
  r_.ClaimedCardsBonus.Clear();
  r_.CardIndexOfClaimedBonus.Clear();
  r_.CardsState.Clear();
  r_.CardsInfo.Clear();
  r_.CardsInfo.AddRange(card);
  return true;
}

template <class Record>
int RushCards<Record>::OpenCardCell(int index) {
  if (index < 0 || index >= kCells || IsCardCellOpened(index) || !IsCanOpenCard()) return -1;
  const bool bought = r_.PaidCards.Get();
  // Taken before the add, so the first scratch reads face 0. The checks above allow sixteen
  // distinct cells and require sixteen stored faces, which keeps k within 0 to 15.
  const int k = r_.CardsState.Count();
  r_.CardsState.Add(index);
  const int id = r_.CardsInfo[k];
  std::string text;
  if (const auto* info = FindInfo(id)) {
    if (info->Type == RushConfig::CardInfo::kSymbol) {
      text = "S" + std::to_string(id);
    } else if (info->Type == RushConfig::CardInfo::kFiller && r_.IsCardsForPaid.Get()) {
      if (o_.extra) {
        std::vector<int> indexes, weights;
        for (int b = 0; b < static_cast<int>(o_.extra->BonusType.size()); ++b) {
          // Bonuses already won are left out, so none repeats on a card. indexes maps the pick
          // back: with bonus 0 taken, pick 0 means bonus 1.
          if (IsBonusGetted(b)) continue;
          indexes.push_back(b);
          weights.push_back(b < static_cast<int>(o_.extra->BonusWeight.size()) ? o_.extra->BonusWeight[b] : 0);
        }
        const int pick = CommonUtils::RandomSelectIndex(weights);
        if (pick >= 0 && pick < static_cast<int>(indexes.size())) {
          // These two lists grow in pairs: GetBonusIndexOnCardCell finds the cell in one and reads
          // the bonus at the same place in the other.
          r_.ClaimedCardsBonus.Add(indexes[pick]);
          r_.CardIndexOfClaimedBonus.Add(index);
          text = "B" + std::to_string(indexes[pick] + 1);
        }
      }
    } else if (info->Type == RushConfig::CardInfo::kFiller) {
      r_.ClaimedCardsBonus.Add(0);
      r_.CardIndexOfClaimedBonus.Add(index);
      text = "B1";
    }
  }
  // Sent before the payout, so listeners still find the scratched card in the record; after a free
  // win it would be the new paid one.
  EventDispatcher::Instance()->DispatchEventImmediate(MakeRushOpenCardCellEvent(o_.kind, index, id));
  // The ordered type keeps the cells in number order, where the default one sorts keys as text and
  // puts Card10 before Card2. Built before the payout too, since a free win's deal empties
  // CardsState.
  nlohmann::ordered_json cells = nlohmann::ordered_json::object();
  for (int c = 0; c < kCells; ++c)
    if (const int face = GetCardCellInfo(c); face >= 1) cells["Card" + std::to_string(c)] = face;
  const int paidId = CheckCardsOpenReward();
  SendBiByOpenCard(paidId > 0, bought, text, cells.dump(2));
  return id;
}

template <class Record>
void RushCards<Record>::SendBiByOpenCard(bool getReward, bool isPaid, const std::string& data1,
                                         const std::string& cardInfoState) {
  BiEventRM9::OpsEvent event;
  event.set_event_type(static_cast<BiEventRM9::OpsEventType>(o_.openCardEventType));
  event.set_event_action(isPaid ? BiEventRM9::OPS_EVENT_ACTION_SCRATCH_RECHARGE
                                : BiEventRM9::OPS_EVENT_ACTION_SCRATCH_FREE);
  event.set_data1(data1);
  event.set_data2(getReward ? "True" : "False");
  event.set_data3(cardInfoState);
  RMBI::SendEvent(event);
}

template <class Record>
int RushCards<Record>::CheckCardsOpenReward() {
  if (r_.ClaimedCardsReward.Get()) return -1;
  std::map<int, int> counts;
  int won = -1;
  for (int k = 0; k < r_.CardsState.Count() && k < r_.CardsInfo.Count(); ++k) {
    const int id = r_.CardsInfo[k];
    // Fillers can reach three copies as well, as a paid card has four; they fail the type test
    // below and the scan goes on.
    if (++counts[id] < kCopies) continue;
    if (const auto* info = FindInfo(id); info && info->Type == RushConfig::CardInfo::kSymbol) {
      won = id;
      break;
    }
  }
  if (won < 0) return -1;
  const bool paidWin = r_.PaidCards.Get();
  RushCardPayout payout;
  payout.cardInfoId = won;
  payout.paid = paidWin;
  const std::vector<int>* types = nullptr;
  const std::vector<int>* amounts = nullptr;
  if (paidWin && o_.extra) {
    types = Pair(o_.extra->RewardType, won);
    amounts = Pair(o_.extra->RewardCount, won);
    for (int b : r_.ClaimedCardsBonus) {
      // A saved index that either list does not cover is skipped, which keeps bonusIds and
      // bonusNums the same length.
      if (b < 0 || b >= static_cast<int>(o_.extra->BonusType.size()) ||
          b >= static_cast<int>(o_.extra->BonusCount.size()))
        continue;
      payout.bonusIds.push_back(o_.extra->BonusType[b]);
      payout.bonusNums.push_back(o_.extra->BonusCount[b]);
    }
  } else if (!paidWin && o_.normal) {
    types = Pair(o_.normal->RewardType, won);
    amounts = Pair(o_.normal->RewardCount, won);
    if (r_.ClaimedCardsBonus.Count() > 0) {
      payout.bonusIds.push_back(o_.normal->BonusType);
      payout.bonusNums.push_back(o_.normal->BonusCount);
    }
  }
  if (types && amounts)
    for (size_t i = 0; i < types->size() && i < amounts->size(); ++i) PutRushReward(payout.rewards, (*types)[i], (*amounts)[i]);
  RMBI::ItemChangeReasonArgs reason(BiEventRM9::ITEM_CHANGE_REASON_SCRATCH_CARD);
  reason.data1 = paidWin ? "recharge" : "free";
  // No change events here: the reward window's cells raise them as their
  // rewards land on the counters.
  for (const auto& [id, amount] : payout.rewards)
    if (amount > 0) CommonUtils::AddRewardById(id, static_cast<uint32_t>(amount), reason, nullptr, false, GetWay::Free);
  // Amounts are tested before the cast, which would turn -1 into 4294967295. Bonuses stay apart
  // from rewards, so an id found in both is granted twice, once for each amount.
  for (size_t i = 0; i < payout.bonusIds.size(); ++i)
    if (payout.bonusNums[i] > 0)
      CommonUtils::AddRewardById(payout.bonusIds[i], static_cast<uint32_t>(payout.bonusNums[i]), reason, nullptr, false,
                                 GetWay::Free);
  const RushKind kind = o_.kind;
  // Captures the kind by value and not this, so the window can keep the callback after this object
  // is gone.
  auto onClose = [kind] { EventDispatcher::Instance()->DispatchEvent(MakeRushClaimedCardsRewardEvent(kind)); };
  // The reward window opens on the won card, before the paid card is dealt.
  if (o_.openReward) o_.openReward(payout, onClose);
  else onClose();
  // Has to come before GenerateCards, which clears the flag for the new card; set afterwards, it
  // would leave the paid card neither buyable nor scratchable. If that deal fails, the flag stays
  // set and the free card cannot pay again.
  r_.ClaimedCardsReward.Set(true);
  if (paidWin) {
    if (o_.onPaidWin) o_.onPaidWin();
  } else {
    GenerateCards(true);
  }
  return won;
}

template <class Record>
bool RushCards<Record>::OnPurchase() {
  if (!IsCanPurchase()) return false;
  r_.PaidCards.Set(true);
  // Affects later deals, not this card, whose faces were fixed when it was dealt.
  r_.PaidCount.Set(r_.PaidCount.Get() + 1);
  EventDispatcher::Instance()->DispatchEvent(MakeRushBoughtCardsEvent(o_.kind));
  return true;
}

template <class Record>
void RushCards<Record>::GiveUpPurchaseCards() {
  if (!IsCanPurchase()) return;
  // Set before the callback, so the owner already sees IsCardsEnd as true there.
  r_.GiveUpCards.Set(true);
  if (o_.onGiveUp) o_.onGiveUp();
}

// The member bodies live in this source file, so a record type without its own line here fails to
// link.
template class RushCards<CorvaneKit::Storage::StorageCookRushCardsRecord>;
template class RushCards<CorvaneKit::Storage::StorageCookHamburgerRushActivity>;
template class RushCards<CorvaneKit::Storage::StorageCookLevelRush>;
template class RushCards<CorvaneKit::Storage::StorageCookColorRushActivity>;
template class RushCards<CorvaneKit::Storage::StorageCookDessertRushActivity>;

}  // namespace Corvane
