/*
 * Decides which event takes part in a level and passes the level's customer, order, sub-level and
 * saving steps on to the events. The static methods share one process-wide state: the filled
 * slots, the installed hooks and the name of the live event. PrepareActivity has to run first,
 * because it records that name; finished orders count only for the event that bears it, and
 * SaveResult uses it to choose the models that receive the level. The Halloween super-customer and
 * rogue-like methods go by the level's type number instead, the former mostly with its id range
 * and sub-level flag as well.
 */
#include "activity/level/ActivityUtils.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "activity/ActivityModelInterface.h"
#include "activity/config/ActivityTableRecords.h"
#include "activity/level/ActivityLevelConfig.h"
#include "app/AudioManager.h"
#include "config/CommonUtilsTime.h"
#include "config/MapTables.h"
#include "engine/EveryReset.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Seam.h"
#include "level/core/ActivitySpriteConfig.h"
#include "level/core/ActivityType.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/customers/Avatar.h"
#include "level/customers/AvatarConfig.h"
#include "level/customers/Customer.h"
#include "level/customers/OrderFrameController.h"

namespace Corvane {

namespace {

using Slot = ActivityLevelSlot;

struct UtilsState {
  std::string AvailableActivityType;
  std::map<int, ActivityUtils::TokenCallback> AddTokenCallback;
  // -1 means that no level is recommended; the world reset restores it.
  int activityRecommendLevelID = -1;
  // Indexed by the slot's numeric value, so Count must stay the last enumerator. An empty pointer
  // is an event that does not run.
  std::array<std::shared_ptr<IActivityLevelEvent>, static_cast<size_t>(Slot::Count)> slots;
  std::function<bool()> leaderboardJoin;
  std::function<void(LevelCollection*)> buffInit;
};

UtilsState& S() {
  // The level an event recommends and the event a level plays belong to one
  // world: every world starts without them (the installed hooks stay).
  static UtilsState& state = []() -> UtilsState& {
    // The initializer runs once, so the reset hook is registered once however often S is called.
    // The hook can name the object directly because it is static.
    static UtilsState made;
    engine::AddEveryResetHook([] {
      made.activityRecommendLevelID = -1;
      made.AvailableActivityType.clear();
    });
    return made;
  }();
  return state;
}

int Num(EActivityType type) { return static_cast<int>(type); }

// The event must not be null; callers test the slot first. This name is the key into the
// collection's maps and the value compared with the live event.
std::string NameOf(IActivityLevelEvent* event) { return ActivityTypeToName(event->ActivityType()); }

constexpr int kLeaderboard = 1;
constexpr int kHalloween2020 = 34;
constexpr int kHalloween2021 = 47;
constexpr int kRogueLike = 36;

}  // namespace

// ---- slots --------------------------------------------------------------------------

void ActivityUtils::SetLevelEvent(ActivityLevelSlot slot, std::shared_ptr<IActivityLevelEvent> event) {
  // Count is the array's size and not a slot, so it and anything above it are refused before the
  // index is used.
  if (slot >= Slot::Count) return;
  S().slots[static_cast<size_t>(slot)] = std::move(event);
}

IActivityLevelEvent* ActivityUtils::GetLevelEvent(ActivityLevelSlot slot) {
  if (slot >= Slot::Count) return nullptr;
  // The slot keeps ownership. The raw pointer stays usable only as long as something holds the
  // event, so fetch it again instead of storing it across a change of slots or a reset.
  return S().slots[static_cast<size_t>(slot)].get();
}

IActivityLevelEvent* ActivityUtils::OpenedLevelEvent(ActivityLevelSlot slot) {
  IActivityLevelEvent* event = GetLevelEvent(slot);
  // Opened is asked anew on every call, so an event that closes during a level stops being
  // returned here although it may still be the live one by name.
  return event && event->IsActivityOpened() ? event : nullptr;
}

void ActivityUtils::SetLeaderboardJoinCheck(std::function<bool()> check) { S().leaderboardJoin = std::move(check); }
void ActivityUtils::SetBuffInit(std::function<void(LevelCollection*)> init) { S().buffInit = std::move(init); }

// Assigns a fresh value into the same object, so the world-reset hook registered in S keeps
// working afterwards.
void ActivityUtils::ResetForTests() { S() = UtilsState{}; }

// ---- the live event ------------------------------------------------------------------

bool ActivityUtils::IsActivityAvailableInGameState(EActivityType type) {
  return IsActivityAvailableInGameState(ActivityTypeToName(type));
}

bool ActivityUtils::IsActivityAvailableInGameState(const std::string& typeName) {
  // The empty test matters when no event is live: without it an empty type name would count as a
  // match.
  return !S().AvailableActivityType.empty() && S().AvailableActivityType == typeName;
}

// Refers to the shared string itself, which the next PrepareActivity or world reset changes; copy
// it to keep the name of the current level.
const std::string& ActivityUtils::GetAvailableActivityType() { return S().AvailableActivityType; }

bool ActivityUtils::PrepareActivity(LevelCollection* lc) {
  // Cleared before any early return, so a level without an event does not inherit the live event
  // of the level before it.
  S().AvailableActivityType.clear();
  if (!lc) return false;
  const int type = Num(lc->ActivityType);
  if (type == kLeaderboard) {
    const bool joins = S().leaderboardJoin ? S().leaderboardJoin() : false;
    if (!S().leaderboardJoin) engine::WarnSeamUnfilled("ActivityUtils::SetLeaderboardJoinCheck", "no leaderboard level is live");
    // A leaderboard level the player does not join is not finished here: it goes on to the
    // candidates below like an ordinary level. One that is joined skips the generic step, so no
    // customers are picked for it.
    if (joins) {
      S().AvailableActivityType = "OPS_EVENT_TYPE_LEADERBOARD";
      lc->IsCollectionActivity["OPS_EVENT_TYPE_LEADERBOARD"] = true;
      return true;
    }
  }
  // A rogue-like level is live by its type alone, without asking whether the event is opened. With
  // an empty slot the level's own type supplies the name.
  if (type == kRogueLike) {
    IActivityLevelEvent* rogue = GetLevelEvent(Slot::RogueLike);
    S().AvailableActivityType = ActivityTypeToName(rogue ? rogue->ActivityType() : lc->ActivityType);
    return true;
  }
  // The order decides which event is live when several are opened; the bell,
  // Easter and Christmas events take part only in their own levels.
  struct Candidate {
    Slot slot;
    bool ownLevelsOnly;
  };
  // Halloween2020 is not a candidate, so this list does not make it live; SaveResult reaches its
  // model separately.
  static constexpr std::array<Candidate, 8> kOrder{{{Slot::HalloweenCandy, false},
                                                    {Slot::Thanksgiving, false},
                                                    {Slot::XmasSnow, false},
                                                    {Slot::XmasBell, true},
                                                    {Slot::Easter2020, true},
                                                    {Slot::Christmas2020, true},
                                                    {Slot::ExpressCompete2021, false},
                                                    {Slot::Halloween2021, false}}};
  // A level of one of those events is its own: of the events that join every
  // level, only the candy event (asked first) still takes part in it.
  bool ownEventLevel = false;
  // Only the slot has to be filled and the type has to match. The event need not be opened, so a
  // closed event's own level still keeps out the events that join every level, apart from the
  // candy event.
  for (const Candidate& c : kOrder)
    if (IActivityLevelEvent* event = GetLevelEvent(c.slot); c.ownLevelsOnly && event)
      ownEventLevel = ownEventLevel || event->ActivityType() == lc->ActivityType;
  // The first event that prepares successfully wins. In an Easter level, an opened candy event is
  // taken; if it is closed, Thanksgiving and XmasSnow are skipped as joiners, and Easter2020 gets
  // its turn.
  for (const Candidate& c : kOrder) {
    IActivityLevelEvent* event = GetLevelEvent(c.slot);
    if (!event) continue;
    if (c.ownLevelsOnly && event->ActivityType() != lc->ActivityType) continue;
    if (ownEventLevel && !c.ownLevelsOnly && c.slot != Slot::HalloweenCandy) continue;
    if (PrepareActivity(event, lc)) {
      // The name is written only after the event has prepared, so code the event runs while
      // preparing still sees no live event.
      S().AvailableActivityType = NameOf(event);
      return true;
    }
  }
  return false;
}

bool ActivityUtils::PrepareActivity(IActivityLevelEvent* event, LevelCollection* lc) {
  // False makes the caller try its next candidate. Past this point the result is true, even when
  // no customer ends up picked.
  if (!event || !lc || !event->IsActivityOpened()) return false;
  const std::string name = NameOf(event);
  auto& picked = lc->ShapeShiftingCustomers[name];
  // Empties picks left from an earlier preparation of the same collection, so that they do not add
  // to the new ones.
  picked.clear();
  lc->IsCollectionActivity[name] = true;
  if (ActivityModelInterface* model = event->Model()) model->Prepare2PlayLevel(*lc, true);

  ActivityConfigManagerInterface* config = event->ConfigManager();
  std::shared_ptr<ActivityLevelProbability> row = config ? config->GetActivityLevelProbabilityConfig(*lc) : nullptr;
  // Without a probability row the event is live all the same, only with no shape-shifting
  // customers.
  if (!row) return true;

  // Slots: the customers of an untimed level, or the level time over the
  // row's coefficient.
  int slots = 0;
  const int timeOut = lc->CopyConfig ? lc->CopyConfig->TimeOut() : 0;
  if (timeOut < 1) {
    slots = lc->TimelineConfig ? static_cast<int>(lc->TimelineConfig->Infos().size()) : 0;
  } else {
    const float coefficient = static_cast<float>(row->TimeCoefficient());
    // The quotient is cut down to whole slots: a time of 95 with a coefficient of 10 gives 9.5 and
    // so 9 slots. A coefficient of zero or less gives none, and the limit on the next line keeps
    // the conversion to int within range.
    const float quotient = coefficient > 0 ? static_cast<float>(timeOut) / coefficient : 0.0f;
    slots = std::isfinite(quotient) && quotient < 1e6f ? static_cast<int>(quotient) : 0;
  }
  if (slots < 1) {
    engine::Debug::LogWarning("ActivityUtils.PrepareActivity: " + name + " has no customer slot in level " +
                              std::to_string(lc->LevelId) + "; no customer shape-shifts");
    return true;
  }
  // The spread is twice the expected number of event customers. With a probability of 0.25 and 8
  // slots it is 0.25 * 8 * 2 = 4, which makes top 4. The cap of 1e6 protects the conversion to
  // int.
  const double spread = static_cast<double>(row->Probability()) * slots * 2;
  const int top = spread > 0 ? static_cast<int>(std::min(spread, 1e6)) : 0;
  // One is added to the draw, so a level with a slot asks for at least one event customer even
  // when top is 0.
  int picks = engine::Random::Range(0, top + 1) + 1;
  // Never more picks than slots: every slot yields at most one event customer.
  picks = std::min(picks, slots);
  try {
    // The keys of picked are customer indices, each starting with the value 0. If the generator
    // throws, the error is logged and the event stays live with whatever was picked until then.
    for (int index : CommonUtils::GenerateRandom(picks, 0, slots)) picked[index] = 0;
  } catch (const std::exception& e) {
    engine::Debug::LogError("ActivityUtils.PrepareActivity: " + std::string(e.what()));
  }
  return true;
}

void ActivityUtils::OnOrderFinished(LevelResult* lr, Customer* customer) {
  static constexpr std::array<Slot, 6> kOrder{Slot::HalloweenCandy, Slot::Thanksgiving,  Slot::XmasSnow,
                                              Slot::XmasBell,       Slot::Easter2020,    Slot::Christmas2020};
  // Each slot is offered the order, and the overload below turns away events that are not the live
  // one, so this loop needs no test of its own.
  for (Slot slot : kOrder) OnOrderFinished(GetLevelEvent(slot), lr, customer);
}

// Pays only when the event is live, the customer wears one of its avatars and the whole order has
// been provided. Every missing piece along the way gives 0 and leaves the count untouched.
int ActivityUtils::OnOrderFinished(IActivityLevelEvent* event, LevelResult* lr, Customer* customer) {
  if (!event || !lr || !customer || !lr->LevelCollection) return 0;
  const std::string name = NameOf(event);
  if (!IsActivityAvailableInGameState(name)) return 0;
  const std::string avatarName = customer->Avatar ? customer->Avatar->AvatarName : std::string();
  if (!AvatarConfig::IsCollectionAvatarName(name, avatarName)) return 0;
  if (!customer->OrderController || !customer->OrderController->IsProvideAll(false)) return 0;
  ActivityConfigManagerInterface* config = event->ConfigManager();
  if (!config) return 0;
  std::shared_ptr<ActivityLevelProbability> row = config->GetActivityLevelProbabilityConfig(*lr->LevelCollection);
  if (!row) return 0;
  // The table's currency enum has the same values as the interface's.
  const auto currency = static_cast<ActivityConfig::CurrencyType>(static_cast<int>(config->CurrencyType()));
  const std::optional<std::vector<int>> list = row->Expectation(currency);
  if (!list || list->size() < 2) return 0;
  // The two values may stand in either order in the table: {3, 1} gives lo 1 and hi 3. Entries
  // after the second are ignored.
  const int lo = std::min((*list)[0], (*list)[1]);
  const int hi = std::max((*list)[0], (*list)[1]);
  const int amount = engine::Random::Range(lo, hi + 1);
  // Adds to the level's running count under the event's name; a first order starts that count at
  // zero.
  lr->CurrentActivityCount[name] += amount;
  return amount;
}

void ActivityUtils::SaveResult(LevelCollection* lc) {
  if (!lc) return;
  static constexpr std::array<Slot, 8> kOrder{Slot::HalloweenCandy, Slot::Thanksgiving,       Slot::XmasSnow,
                                              Slot::XmasBell,       Slot::Easter2020,         Slot::Christmas2020,
                                              Slot::ExpressCompete2021, Slot::Halloween2021};
  for (Slot slot : kOrder) {
    IActivityLevelEvent* event = GetLevelEvent(slot);
    if (!event) continue;
    const std::string name = NameOf(event);
    auto it = lc->IsCollectionActivity.find(name);
    // Both marks are needed: the name chosen for this play, and the flag that PrepareActivity set
    // in this very collection. The lookup uses find so that saving adds no entries to the map.
    const bool live = IsActivityAvailableInGameState(name) && it != lc->IsCollectionActivity.end() && it->second;
    // An open event's own level counts for it even when an event that joins
    // every level (the candy event) was the live one of the play; else the
    // win is lost and the same level comes again.
    const bool ownLevel =
        lc->ActivityLevelId > 0 && event->ActivityType() == lc->ActivityType && event->IsActivityOpened();
    if (!live && !ownLevel) continue;
    if (ActivityModelInterface* model = event->Model()) model->SaveResult(*lc);
  }
  // These two check the level themselves.
  for (Slot slot : {Slot::Halloween2020, Slot::RogueLike})
    if (IActivityLevelEvent* event = GetLevelEvent(slot))
      if (ActivityModelInterface* model = event->Model()) model->SaveResult(*lc);
}

void ActivityUtils::OnInitAvatarAndOrder(const std::string& avatarName) {
  // Goes by the avatar's name alone, with fixed event types, so neither the slots nor the live
  // event are consulted.
  if (AvatarConfig::IsCollectionAvatarName(ActivityTypeToName(EActivityType::OPS_EVENT_TYPE_HALLOWEEN_CANDY), avatarName))
    AudioManager::PlaySound("sfx_pumpkinguy_show");
  if (AvatarConfig::IsCollectionAvatarName(ActivityTypeToName(EActivityType::OPS_EVENT_TYPE_EASTER), avatarName))
    AudioManager::PlaySound("sfx_easter_bunny_show");
}

// ---- super customers ------------------------------------------------------------------

namespace {
bool InSuperCustomerRange(const LevelCollection* lc) {
  const int type = Num(lc->ActivityType);
  // Both bounds belong to the range: 97000 and 97999 count, 98000 does not. The type must match as
  // well, so another event's level with such an id is not taken for one of these.
  return (type == kHalloween2020 || type == kHalloween2021) && lc->LevelId >= 97000 && lc->LevelId <= 97999;
}
}  // namespace

bool ActivityUtils::IsSuperCustomerComeOutLevel(const LevelCollection* lc) {
  // The main level of the pair; the same range with SubLevel set is the level inside, which
  // IsSuperCustomerInLevel answers for. No level satisfies both.
  return lc && InSuperCustomerRange(lc) && !lc->SubLevel;
}

bool ActivityUtils::IsSuperCustomerInLevel(const LevelCollection* lc) {
  return lc && InSuperCustomerRange(lc) && lc->SubLevel;
}

void ActivityUtils::InitActivityReward(LevelCollection* lc) {
  // Type 47 passes the range test but is turned away here; its reward is added in OnSubGameEnd
  // instead.
  if (!lc || Num(lc->ActivityType) != kHalloween2020 || !IsSuperCustomerComeOutLevel(lc)) return;
  if (!lc->LevelResult || !lc->ActivityLevelConfig) return;
  // Set, not added, so entering the level again does not pile up the reward.
  lc->LevelResult->CurrentActivityCount["OPS_EVENT_TYPE_HALLOWEEN2020"] = lc->ActivityLevelConfig->RewardPoint();
}

int ActivityUtils::SubSceneWinRewardCount(const LevelCollection* lc) {
  // The counterpart for the sub-level of type 34: it only reports the points, and the caller has
  // to credit them.
  if (!lc || Num(lc->ActivityType) != kHalloween2020 || !IsSuperCustomerInLevel(lc) || !lc->ActivitySpriteConfig)
    return 0;
  return lc->ActivitySpriteConfig->RewardPoint();
}

void ActivityUtils::OnSubGameEnd(LevelCollection* lc) {
  if (!lc || Num(lc->ActivityType) != kHalloween2021) return;
  IActivityLevelEvent* event = GetLevelEvent(Slot::Halloween2021);
  if (!event) return;
  std::shared_ptr<ActivitySpriteConfig> row;
  if (IActivityLevelSource* source = event->LevelSource())
    for (const auto& r : source->SpriteConfigList())
      if (r && r->LevelId() == lc->LevelId) {
        row = r;
        break;
      }
  const bool won = lc->SubLevelResult == LevelCollection::SubLevelState::Win;
  // The event is told in either case: a loss, or a level without a row, reports 0.
  event->AddCurLvRewardNum(row && won ? row->RewardPoint() : 0);
}

void ActivityUtils::InitBuff(LevelCollection* lc) {
  if (!lc || Num(lc->ActivityType) != kRogueLike) return;
  if (S().buffInit) S().buffInit(lc);
  else engine::WarnSeamUnfilled("ActivityUtils::SetBuffInit", "the rogue-like level plays without buffs");
}

void ActivityUtils::SetActivtiyRecommendLevelID(int id) { S().activityRecommendLevelID = id; }
int ActivityUtils::GetActivityRecommendLevelID() { return S().activityRecommendLevelID; }

// ---- tokens ----------------------------------------------------------------------------

void ActivityUtils::SetAddTokenCallback(int rewardID, TokenCallback callback) {
  // A second callback for the same reward id replaces the first.
  S().AddTokenCallback[rewardID] = std::move(callback);
}

void ActivityUtils::AddToken(int rewardID, int rewardNum, bool disEvent) {
  auto it = S().AddTokenCallback.find(rewardID);
  // A reward id nobody registered, or one registered with an empty function, is ignored without a
  // message.
  if (it == S().AddTokenCallback.end() || !it->second) return;
  it->second(rewardNum, disEvent);
}

}  // namespace Corvane

