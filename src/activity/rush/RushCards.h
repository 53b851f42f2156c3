#pragma once
// The scratch cards that end a rush: sixteen cells whose faces are stored in
// reveal order (the k-th cell scratched shows the k-th stored face id, which
// cell it is only decides where it shows). The free card holds five symbols
// three times and one filler; the first symbol whose third copy is revealed
// wins its rewards, and every filler revealed before it adds a bonus. A free
// win deals the paid card, which is bought in the store or given up; a paid
// win or a give-up ends the cards.
//
// RushCards<Record> runs these rules over an owner's save record (the
// seasonal rushes' per-instance records, the level rush's single record) and
// tables; RushCardOwner says what differs between owners. Queries read the
// record and never deal or write. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "activity/rush/RushConfig.h"
#include "app/BaseEvent.h"

namespace Corvane {

// Which rush raised a card event: both rushes raise their card events under
// the same names, and a window listens only to its own rush's.
enum class RushKind { Hamburger, Level, Color, Dessert };

struct RushCardEvents {
  static constexpr const char* kOpenCardCell = "LEVEL_RUSH_OPEN_CARD_CELL";        // raised at once
  static constexpr const char* kBoughtCards = "LEVEL_RUSH_BOUGHT_CARDS_EVENT";      // queued
  static constexpr const char* kClaimedReward = "LEVEL_RUSH_CLAIMED_CARDS_REWARD";  // queued
};

class RushOpenCardCellEvent : public BaseEvent {
 public:
  RushOpenCardCellEvent(RushKind kind, int index, int infoId)
      : BaseEvent(RushCardEvents::kOpenCardCell), Kind(kind), CardIndex(index), CardInfoId(infoId) {}
  RushKind Kind;
  int CardIndex = -1;
  int CardInfoId = -1;
};

class RushBoughtCardsEvent : public BaseEvent {
 public:
  explicit RushBoughtCardsEvent(RushKind kind) : BaseEvent(RushCardEvents::kBoughtCards), Kind(kind) {}
  RushKind Kind;
};

class RushClaimedCardsRewardEvent : public BaseEvent {
 public:
  explicit RushClaimedCardsRewardEvent(RushKind kind) : BaseEvent(RushCardEvents::kClaimedReward), Kind(kind) {}
  RushKind Kind;
};

// Each rush's own card events: the shared event with the rush's kind set.
template <class Event, RushKind K>
class RushCardEventOf : public Event {
 public:
  template <class... Args>
    requires std::is_constructible_v<Event, RushKind, Args...>
  RushCardEventOf(Args... args) : Event(K, args...) {}  // NOLINT(google-explicit-constructor): the event's own arguments
};
template <RushKind K>
using RushOpenCardCellEventOf = RushCardEventOf<RushOpenCardCellEvent, K>;
template <RushKind K>
using RushBoughtCardsEventOf = RushCardEventOf<RushBoughtCardsEvent, K>;
template <RushKind K>
using RushClaimedCardsRewardEventOf = RushCardEventOf<RushClaimedCardsRewardEvent, K>;

using ColorRushOpenCardCellEvent = RushOpenCardCellEventOf<RushKind::Color>;
using ColorRushBoughtCardsEvent = RushBoughtCardsEventOf<RushKind::Color>;
using ColorRushCliamedCardsRewardEvent = RushClaimedCardsRewardEventOf<RushKind::Color>;
using DessertRushOpenCardCellEvent = RushOpenCardCellEventOf<RushKind::Dessert>;
using DessertRushBoughtCardsEvent = RushBoughtCardsEventOf<RushKind::Dessert>;
using DessertRushCliamedCardsRewardEvent = RushClaimedCardsRewardEventOf<RushKind::Dessert>;
using LevelRushOpenCardCellEvent = RushOpenCardCellEventOf<RushKind::Level>;
using LevelRushBoughtCardsEvent = RushBoughtCardsEventOf<RushKind::Level>;
using LevelRushCliamedCardsRewardEvent = RushClaimedCardsRewardEventOf<RushKind::Level>;

// The event a rush of `kind` raises: its own named type.
std::shared_ptr<RushOpenCardCellEvent> MakeRushOpenCardCellEvent(RushKind kind, int index, int infoId);
std::shared_ptr<RushBoughtCardsEvent> MakeRushBoughtCardsEvent(RushKind kind);
std::shared_ptr<RushClaimedCardsRewardEvent> MakeRushClaimedCardsRewardEvent(RushKind kind);

// What a won card pays, as granted and as the reward window shows it.
struct RushCardPayout {
  int cardInfoId = -1;
  bool paid = false;           // won on the paid card
  // The symbol's rewards (id, amount) in the order of first appearance; a
  // repeated id keeps its place and takes the later amount.
  std::vector<std::pair<int, int>> rewards;
  std::vector<int> bonusIds;   // the bonuses won, in order
  std::vector<int> bonusNums;
};

// Puts `amount` of `id` into an ordered reward list (first place, later amount).
void PutRushReward(std::vector<std::pair<int, int>>& rewards, int id, int amount);

struct RushCardOwner {
  RushKind kind = RushKind::Hamburger;
  // The set's card pictures, read as their shared fields.
  RushConfig::RecordsView<RushConfig::CardInfo> cardInfo;
  const RushConfig::NormalCard* normal = nullptr;
  const RushConfig::ExtraCard* extra = nullptr;
  // Analytics: the open-card event type, the card events' id and type.
  int openCardEventType = 0;
  std::string cardEventId;
  int cardEventType = 0;
  uint32_t cardEventRound = 0;
  // A paid win ends the cards and, for the hamburger rush, its round.
  std::function<void()> onPaidWin;
  std::function<void()> onGiveUp;
  // Opens the reward window with what was granted; `onClose` queues the
  // claimed event. Unset in headless use: the event is queued at once.
  std::function<void(const RushCardPayout&, std::function<void()> onClose)> openReward;
};

// The dealing's random sources: the shuffle (cryptographic) and the insert
// positions (uniform in [0, max]). Tests may replace both.
struct RushCardRandom {
  static void Shuffle(std::vector<int>& list);
  static int Position(int maxInclusive);
  using ShuffleHook = std::function<void(std::vector<int>&)>;
  using PositionHook = std::function<int(int)>;
  static void SetForTests(ShuffleHook shuffle, PositionHook position);
};

// Sends a card analytics event (actions of the card windows).
void SendRushCardBI(const RushCardOwner& owner, bool paidCard, int action, const std::string& data2,
                    const std::string& data3, bool isAuto);

template <class Record>
class RushCards {
 public:
  static constexpr int kCells = 16;
  static constexpr int kFreeSymbols = 5;
  static constexpr int kPaidSymbols = 4;
  static constexpr int kCopies = 3;

  RushCards(Record& record, const RushCardOwner& owner) : r_(record), o_(owner) {}

  bool IsCardsEnd() const { return r_.GiveUpCards.Get() || (r_.ClaimedCardsReward.Get() && r_.PaidCards.Get()); }
  // Deals the free card when the unlocked record has none yet.
  void EnsureDealt() {
    if (!IsCardsEnd() && r_.CardsInfo.Count() == 0) GenerateCards(false);
  }
  bool IsPaidCard() const { return r_.IsCardsForPaid.Get(); }
  bool IsCanOpenCard() const {
    return !r_.ClaimedCardsReward.Get() && (!r_.IsCardsForPaid.Get() || r_.PaidCards.Get()) &&
           r_.CardsInfo.Count() == kCells;
  }
  bool IsCanPurchase() const {
    return r_.IsCardsForPaid.Get() && !r_.ClaimedCardsReward.Get() && !r_.PaidCards.Get() && !r_.GiveUpCards.Get();
  }
  bool IsCardCellOpened(int index) const { return r_.CardsState.Contains(index); }
  int GetCardCellInfo(int index) const {
    const int k = r_.CardsState.IndexOf(index);
    return k >= 0 && k < r_.CardsInfo.Count() ? r_.CardsInfo[k] : -1;
  }
  int GetOpenedPatternCount(int cardInfoId) const {
    int n = 0;
    for (int k = 0; k < r_.CardsState.Count() && k < r_.CardsInfo.Count(); ++k) n += r_.CardsInfo[k] == cardInfoId;
    return n;
  }
  bool IsBonusGetted(int bonusIndex) const { return r_.ClaimedCardsBonus.Contains(bonusIndex); }
  int GetBonusIndexOnCardCell(int index) const {
    const int k = r_.CardIndexOfClaimedBonus.IndexOf(index);
    return k >= 0 && k < r_.ClaimedCardsBonus.Count() ? r_.ClaimedCardsBonus[k] : -1;
  }
  const RushConfig::CardInfo* FindInfo(int id) const { return RushConfig::FindById(o_.cardInfo, id); }
  // The distinct symbols of the card, ascending by id.
  std::vector<RushConfig::CardInfo> GetShowCardInfos() const {
    std::vector<RushConfig::CardInfo> out;
    std::map<int, const RushConfig::CardInfo*> seen;
    for (int id : r_.CardsInfo)
      if (const auto* info = FindInfo(id); info && info->Type == RushConfig::CardInfo::kSymbol) seen[id] = info;
    for (auto& [id, info] : seen) out.push_back(*info);
    return out;
  }

  // Deals a free or paid card. False (and nothing changed) when the tables
  // cannot make one: fewer symbols than the card needs, or no filler.
  bool GenerateCards(bool paid);
  // Scratches a cell; the revealed face id, or -1 for a cell already
  // scratched, outside the card, or a card that cannot be scratched.
  int OpenCardCell(int index);
  // The analytics of one scratched cell: whether the scratch made the card
  // pay, whether the card was a bought paid one, the cell's label and the
  // scratched cells' JSON text.
  void SendBiByOpenCard(bool getReward, bool isPaid, const std::string& data1, const std::string& cardInfoState);
  // Pays a won card once; the winning face id, or -1.
  int CheckCardsOpenReward();
  // The store's delivery of a bought paid card; false when the card cannot
  // be bought (nothing changes then).
  bool OnPurchase();
  void GiveUpPurchaseCards();

 private:
  Record& r_;
  const RushCardOwner& o_;
};

}  // namespace Corvane
