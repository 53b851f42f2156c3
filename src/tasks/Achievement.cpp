/*
 * Turns game events into saved achievement progress. CreateAchievement picks a class by type; the
 * constructor binds the config row and the saved record, and Start sets the event key and
 * subscribes. From then on the dispatcher calls OnValueChange(BaseEvent&), which filters the
 * event, changes the progress and calls the overload without arguments to refresh the red point.
 * Progress is written straight into the record held by the storage, so there is no separate copy
 * to write back.
 */
#include "tasks/Achievement.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <string_view>
#include <utility>

#include "app/GameEvents.h"
#include "config/CommonUtilsTime.h"
#include "config/GameTables.h"
#include "config/MapTables.h"
#include "config/WorldConfig.h"
#include "lobby/bonus/DailyBonusModel.h"
#include "storage/StorageCook.h"
#include "storage/StorageLeaderboardRecords.h"
#include "storage/StorageManager.h"
#include "tasks/AchievementModel.h"
#include "world/ClientMgr.h"
#include "world/LevelModel.h"
#include "world/RestaurantModel.h"
#include "world/WorldModel.h"
#include "world/WorldStates.h"

namespace Corvane {

namespace {

using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageCookAchievement;
using CorvaneKit::Storage::StorageManager;

// Can be null; both callers test for that before using the storage.
StorageCook* Cook() { return StorageManager::LoadedStorage<StorageCook>(); }

// A won level's events only.
template <class E>
E* WonEvent(BaseEvent& e) {
  // The cast yields null for another event type, so one null result covers both a wrong event and
  // a level that was not won.
  auto* ev = dynamic_cast<E*>(&e);
  return ev && ev->IsSucessful ? ev : nullptr;
}

class UseItemAchievement final : public Achievement {  // 0
 public:
  using Achievement::Achievement;
  void Init() override { EventKey = "USE_ITEM"; }
  void OnValueChange(BaseEvent& e) override {
    auto* ev = dynamic_cast<UseItemEvent*>(&e);
    if (!ev || !Config) return;
    // The item type is compared as decimal text, so type 3 matches "3" but not "03".
    if (std::to_string(ev->itemType) == Config->Arg1()) {
      AddProgress(1);
      // The base name must be spelled out: the override declared in this class hides the overload
      // without arguments.
      Achievement::OnValueChange();
    }
  }
};

class GetComboAchievement final : public Achievement {  // 4
 public:
  GetComboAchievement(std::string dataId, int comboLevel) : Achievement(std::move(dataId)), ComboLevel(comboLevel) {}
  void Init() override { EventKey = "GET_COMBO"; }
  void OnValueChange(BaseEvent& e) override {
    auto* ev = WonEvent<GetComboEvent>(e);
    if (!ev) return;
    // Matches one combo level exactly. With ComboLevel 3 and counts {3: 2, 4: 1}, progress grows
    // by 2, and the level 4 combo is not counted.
    if (auto it = ev->ComboCountMap.find(ComboLevel); it != ev->ComboCountMap.end()) {
      AddProgress(it->second);
      Achievement::OnValueChange();
    }
  }
  int ComboLevel = 0;
};

class ServeCustomerAchievement final : public Achievement {  // 5
 public:
  using Achievement::Achievement;
  void Init() override { EventKey = "SERVE_CUSTOMER"; }
  void OnValueChange(BaseEvent& e) override {
    auto* ev = WonEvent<ServeCustomerEvent>(e);
    if (!ev) return;
    AddProgress(ev->CustomerCount);
    Achievement::OnValueChange();
  }
};

class DishSentAchievement final : public Achievement {  // 8
 public:
  using Achievement::Achievement;
  void Init() override { EventKey = "DISH_SENT"; }
  void OnValueChange(BaseEvent& e) override {
    auto* ev = WonEvent<DishSentEvent>(e);
    if (!ev || !Config) return;
    bool matched = false;
    const std::string& foods = Config->Arg1();
    std::string::size_type start = 0;
    // Walks the comma-separated names in Arg1. For "rice,soup" with counts {rice: 2, soup: 3} it
    // adds 2, then 3. Names are matched as written, so a space after a comma becomes part of the
    // name, and a name listed twice is counted twice.
    while (true) {
      const auto comma = foods.find(',', start);
      const std::string name = foods.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
      if (auto it = ev->FoodCountMap.find(name); it != ev->FoodCountMap.end()) {
        AddProgress(it->second);
        matched = true;
      }
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    if (matched) Achievement::OnValueChange();
  }
};

// LikeCount is widened before the one is added, so the sum is made in 64 bits; 4 likes add 5.
class LikeReceivedAchievement final : public Achievement {  // 9
 public:
  using Achievement::Achievement;
  void Init() override { EventKey = "LIKE_RECEIVED"; }
  void OnValueChange(BaseEvent& e) override {
    auto* ev = WonEvent<LikeReceivedEvent>(e);
    if (!ev) return;
    // Each event adds its likes and one more.
    AddProgress(static_cast<long long>(ev->LikeCount) + 1);
    Achievement::OnValueChange();
  }
};

class LoginNewDayAchievement final : public Achievement {  // 11
 public:
  using Achievement::Achievement;
  void Init() override { EventKey = "LOGIN_NEWDAY"; }
  void OnValueChange(BaseEvent& e) override {
    if (!dynamic_cast<LoginNewDayEvent*>(&e)) return;
    StorageCook* cook = Cook();
    // Compared before CheckConsecutiveLoginDays runs, so the test sees LastLoginDay as it stood
    // when the event arrived.
    if (cook && DailyBonusModel::Today() > cook->LastLoginDay()) AddProgress(1);
    DailyBonusModel::Instance()->CheckConsecutiveLoginDays();
    Achievement::OnValueChange();
  }
};

// Progress here is a star tier from 1 to 3, recomputed from the levels of a map, and not a running
// count. Once it reaches 3 the object stops listening.
class LevelStarsAchievement final : public Achievement {  // 12
 public:
  using Achievement::Achievement;
  void Init() override { EventKey = "LEVEL_STARS"; }
  void OnValueChange(BaseEvent& e) override {
    auto* ev = dynamic_cast<LevelStarsEvent*>(&e);
    if (!ev || !Data || !Config) return;
    if (Data->AchievementProgress() > 2) {
      RemoveEventListener();
      return;
    }
    // The config row's id doubles as the map room this achievement watches.
    if (!ev->worldMapConfig || ev->worldMapConfig->MapRoom() != Config->Id()) return;
    const int room = ev->worldMapConfig->MapRoom();
    std::shared_ptr<WorldModel> world;
    int mapId = 0;
    // Finds the first world with a restaurant in that room. The inner break leaves just the
    // restaurant loop, hence the second check on `world` below.
    for (const auto& [id, candidate] : ClientMgr::Instance()->WorldModels()) {
      if (!candidate) continue;
      for (const auto& restaurant : candidate->Restaurants)
        if (restaurant && restaurant->StaticData && restaurant->StaticData->MapRoom() == room) {
          world = candidate;
          mapId = restaurant->StaticData->MapId();
          break;
        }
      if (world) break;
    }
    if (!world) return;
    int all = 0, one = 0, two = 0, three = 0;
    const std::string mapText = std::to_string(mapId);
    for (const auto& level : world->Levels) {
      if (!level || !level->StaticData || level->StaticData->MapId() != mapText) continue;
      ++all;
      const int state = static_cast<int>(level->LevelState);
      // The range tests rely on the order of the LevelState values, and Reunlock counts for all
      // three tiers. Four levels at Star3, Star3, Star2 and Reunlock give one = 4, two = 4, three
      // = 3, hence tier 2.
      if (state >= static_cast<int>(LevelState::Star1) && state <= static_cast<int>(LevelState::Reunlock)) ++one;
      if (state >= static_cast<int>(LevelState::Star2) && state <= static_cast<int>(LevelState::Reunlock)) ++two;
      if (state == static_cast<int>(LevelState::Star3) || state == static_cast<int>(LevelState::Reunlock)) ++three;
    }
    // Without this guard a map with no matching levels would have 0 == 0 in each test and be given
    // tier 3.
    if (all > 0) {
      int progress = -1;
      if (one == all) progress = 1;
      if (two == all) progress = 2;
      if (three == all) progress = 3;
      if (progress > 0) Data->AchievementProgress = progress;
    }
    if (Data->AchievementProgress() > 2) RemoveEventListener();
    Achievement::OnValueChange();
  }
};

}  // namespace

// The id "0" makes an inert object: DataId stays empty, no record is bound, and Start returns at
// once.
Achievement::Achievement(std::string dataId) {
  if (dataId == "0") return;
  DataId = std::move(dataId);
  Config = AchievementModel::Instance()->GetConfig(DataId);
  RefreshData();
}

Achievement::~Achievement() { RemoveEventListener(); }

// Kept out of the constructor because a virtual call made there would not reach the derived Init,
// leaving the event key unset.
void Achievement::Start() {
  if (DataId.empty()) return;
  Init();
  AddEventListener();
}

// Looks for a record under DataId first, and otherwise gets or creates one under the config row's
// id in decimal. Without loaded storage, Data is left as it was, and AddProgress ignores a null
// Data.
void Achievement::RefreshData() {
  StorageCook* cook = Cook();
  if (!cook) return;
  std::shared_ptr<StorageCookAchievement> record;
  if (cook->AchievementProgress.TryGetValue(DataId, record) && record) {
    Data = record;
    return;
  }
  const std::string key = Config ? std::to_string(Config->Id()) : DataId;
  Data = CorvaneKit::Storage::GetOrCreateEntry(cook->AchievementProgress, key);
}

void Achievement::AddEventListener() {
  // Dropping the old subscription first keeps a repeated call from counting each event twice.
  if (IsOnEvent) RemoveEventListener();
  if (EventKey.empty()) return;
  IsOnEvent = true;
  // The callback holds a raw `this`, so the subscription must end before the object does; the
  // destructor sees to that.
  token_ = EventDispatcher::Instance()->AddEventListener(
      EventKey, std::function<void(BaseEvent&)>([this](BaseEvent& e) { OnValueChange(e); }));
}

void Achievement::RemoveEventListener() {
  if (!IsOnEvent) return;
  IsOnEvent = false;
  // Skipped when the dispatcher no longer exists, so an achievement destroyed after it does not
  // call into it.
  if (EventDispatcher::HasInstance()) EventDispatcher::Instance()->RemoveEventListener(EventKey, token_);
  token_ = 0;
}

void Achievement::OnValueChange() { AchievementModel::Instance()->SetRedPoint(); }

void Achievement::AddProgress(long long amount) {
  if (!Data) return;
  // Added in 64 bits and then clamped, since int overflow is undefined: 2147483647 plus 5 stays
  // 2147483647.
  const long long sum = static_cast<long long>(Data->AchievementProgress()) + amount;
  Data->AchievementProgress = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

// Returns a non-null object in every case; an unknown type gives an inert one, so callers need no
// null check.
std::shared_ptr<Achievement> CreateAchievement(int type, const std::string& dataId) {
  std::shared_ptr<Achievement> a;
  switch (static_cast<EAchievementType>(type)) {
    case EAchievementType::USE_ITEM: a = std::make_shared<UseItemAchievement>(dataId); break;
    case EAchievementType::COMBO: {
      auto row = AchievementModel::Instance()->GetConfig(dataId);
      // A count that is not a number counts nothing: the object stays inert.
      const std::string arg = row ? row->Arg1() : std::string();
      if (arg.empty() || arg.find_first_not_of("-0123456789") != std::string::npos)
        return std::make_shared<Achievement>("0");
      a = std::make_shared<GetComboAchievement>(dataId, CommonUtils::StringToInt(arg));
      break;
    }
    case EAchievementType::SERVE_CUSTOMER: a = std::make_shared<ServeCustomerAchievement>(dataId); break;
    case EAchievementType::DISH_SENT: a = std::make_shared<DishSentAchievement>(dataId); break;
    case EAchievementType::LIKE_RECEIVED: a = std::make_shared<LikeReceivedAchievement>(dataId); break;
    case EAchievementType::PLAY_FOR_N_TOTAL_DAYS: a = std::make_shared<LoginNewDayAchievement>(dataId); break;
    case EAchievementType::STARS_OF_ALL_LEVELS: a = std::make_shared<LevelStarsAchievement>(dataId); break;
    default: return std::make_shared<Achievement>("0");
  }
  // Runs once the derived object is complete, so Init resolves to its override.
  a->Start();
  return a;
}

}  // namespace Corvane
