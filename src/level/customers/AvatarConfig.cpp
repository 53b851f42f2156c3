/*
 * Builds the table of customer figures and picks a figure name for each new customer. Init and
 * InitActivity fill Data, and GetConfig adds further figures from the NPC table when they are
 * first asked for. RandomGetName gathers the event type, the names on the floor and the guest
 * marks, then leaves the choice to ChooseName. Both the ordinary pool and the guest lists work as
 * queues: a picked name goes to the back, so the others get their turn first. All state is static
 * and lasts until Clear.
 */
#include "level/customers/AvatarConfig.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "app/CommonUtilsCollections.h"
#include "config/MapConfig.h"
#include "engine/EveryReset.h"
#include "engine/Log.h"
#include "engine/Seam.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelRandom.h"
#include "level/core/LevelSeams.h"
#include "level/customers/Customer.h"

namespace Corvane {

namespace {

// A function-local static is built on first use, so a source may be set at any point of start-up
// without depending on the initialisation order of other globals.
AvatarConfig::ActivityTypeSource& TypeSource() {
  static AvatarConfig::ActivityTypeSource source;
  return source;
}

// Tests start from an empty catalogue after every world reset.
void HookReset() {
  // The initialiser of a local static runs once, so the many entry points that call HookReset add
  // a single hook between them.
  static const bool hooked [[maybe_unused]] = (engine::AddEveryResetHook([] { AvatarConfig::Clear(); }), true);
}

// The name with every occurrence of the event type text removed.
std::string OriginalAvatarName(const std::string& eventType, std::string name) {
  // Searching for an empty text succeeds at every position and erases nothing, so without this
  // return the loop would never end.
  if (eventType.empty()) return name;
  // With event type "ghost", the name "ghostgentleman" becomes "gentleman".
  for (std::size_t at = name.find(eventType); at != std::string::npos; at = name.find(eventType, at))
    name.erase(at, eventType.size());
  return name;
}

// Moves the entry at `at` to the end of the list and returns it.
std::string TakeToBack(std::vector<std::string>& list, std::vector<std::string>::iterator at) {
  // The name is copied out first because erase invalidates the iterator. Taking b from [a, b, c]
  // leaves [a, c, b].
  std::string name = *at;
  list.erase(at);
  list.push_back(name);
  return name;
}

}  // namespace

AvatarJsonData::AvatarJsonData(float width, float height, float headMarginHeight,
                               std::vector<Config::ActionConfig> jsonData)
    : Width(width), Height(height), HeadMarginHeight(headMarginHeight), JsonData(std::move(jsonData)) {}

// Returns the first match when an id occurs twice. The pointer refers into JsonData, so it lasts
// only as long as this entry keeps its list.
const Config::ActionConfig* AvatarJsonData::FindAction(const std::string& name) const {
  for (const auto& action : JsonData)
    if (action.AnimationId.Get() == name) return &action;
  return nullptr;
}

void AvatarConfig::Init() { Init(NPCConfigManager::Instance()->NPCActionConfigsMap()); }

// Running it again replaces the entries of the ordinary figures and leaves guest entries alone.
void AvatarConfig::Init(const ActionTable& npcActions) {
  HookReset();
  for (const std::string& name : Names) {
    auto actions = npcActions.find(name);
    if (actions == npcActions.end()) {
      engine::Debug::LogError("AvatarConfig.Init: the NPC action file has no figure \"" + name + "\"");
      continue;
    }
    Data[name] = AvatarJsonData(0, 0, 0, actions->second);
  }
}

void AvatarConfig::InitActivity(const std::string& eventType, const std::string& name) {
  HookReset();
  if (!Data.count(name)) {
    // A guest that is a plain figure of its own (the ghost, the pumpkin man)
    // takes that figure's actions from the NPC table.
    const std::string original = OriginalAvatarName(eventType, name);
    // GetConfig may itself add the original figure to Data. When the guest's name does not contain
    // the event text, both names are equal and that call has already made the entry, so nothing is
    // copied.
    if (const AvatarJsonData* base = GetConfig(original)) {
      if (original != name) Data[name] = AvatarJsonData(0, 0, 0, base->JsonData);
    } else {
      engine::Debug::LogError("AvatarConfig.InitActivity " + eventType + ": no figure \"" + original +
                              "\" for the guest \"" + name + "\"");
    }
  }
  std::vector<std::string>& guests = ActivityAvatarNames[eventType];
  // Registering the same guest twice keeps one place in the list, so it does not come up more
  // often than the others.
  if (std::find(guests.begin(), guests.end(), name) == guests.end()) guests.push_back(name);
}

// The returned pointer refers into Data. Adding entries to a std::map does not move existing ones,
// so it stays valid until the entry is erased, as Clear does.
const AvatarJsonData* AvatarConfig::GetConfig(const std::string& name) {
  if (auto found = Data.find(name); found != Data.end()) return &found->second;
  const auto& npcActions = NPCConfigManager::Instance()->NPCActionConfigsMap();
  if (auto actions = npcActions.find(name); actions != npcActions.end()) {
    HookReset();
    return &(Data[name] = AvatarJsonData(0, 0, 0, actions->second));
  }
  engine::Debug::LogError("AvatarConfig.GetConfig: unknown figure \"" + name + "\"");
  return nullptr;
}

std::string AvatarConfig::RandomGetName(const std::vector<std::string>& blackList, LevelCollection* level,
                                        Customer* customer) {
  std::string eventType;
  if (TypeSource()) {
    eventType = TypeSource()();
  } else {
    engine::WarnSeamUnfilled("AvatarConfig::SetAvailableActivityTypeSource", "no event guests come");
  }
  std::vector<std::string> onFloor;
  if (level && level->CustomerMgr) onFloor = level->CustomerMgr->GetShowedAvatarNames();
  // Only a customer has an index that can be marked as a guest.
  return ChooseName(blackList, eventType, onFloor, level && customer ? &level->ShapeShiftingCustomers : nullptr,
                    customer ? customer->CustomerIndex : 0);
}

// The pool is refilled only when empty, so a black list passed while names remain has no effect on
// the ordinary figures until ResetRandomNames. Guests are checked against it on every call.
std::string AvatarConfig::ChooseName(const std::vector<std::string>& blackList, const std::string& eventType,
                                     const std::vector<std::string>& namesOnFloor,
                                     std::map<std::string, std::map<int, int>>* guestMarks, int customerIndex) {
  HookReset();
  if (RandomNames.empty()) {
    RandomNames = Names;
    for (const std::string& black : blackList) {
      // The last name is kept even when it is black-listed, so a list that covers every figure
      // still leaves one to hand out.
      if (RandomNames.size() <= 1) break;
      if (auto at = std::find(RandomNames.begin(), RandomNames.end(), black); at != RandomNames.end())
        RandomNames.erase(at);
    }
    LevelRandom::Shuffle(RandomNames);
  }
  LevelRandom::ReseedFromClock();

  if (RandomNames.empty()) {
    engine::Debug::LogError("AvatarConfig.RandomGetName: there are no figures to choose from");
    return {};
  }
  // Used when every candidate is ruled out. It is handed out without being moved to the back, so
  // the pool order stays as it was.
  const std::string fallback = RandomNames.front();

  auto guests = ActivityAvatarNames.find(eventType);
  if (guests != ActivityAvatarNames.end() && !guests->second.empty() && guestMarks) {
    if (auto marks = guestMarks->find(eventType); marks != guestMarks->end()) {
      // Only a customer whose mark is present and still 0 comes as a guest. The mark then becomes
      // 1, so a second call for the same index falls through to the ordinary pool.
      if (auto mark = marks->second.find(customerIndex); mark != marks->second.end() && mark->second == 0) {
        mark->second += 1;
        std::vector<std::string>& list = guests->second;
        auto pick = std::find_if(list.begin(), list.end(),
                                 [&](const std::string& name) { return !IsAvatarContains(blackList, name); });
        return pick == list.end() ? fallback : TakeToBack(list, pick);
      }
    }
  }

  auto pick = std::find_if(RandomNames.begin(), RandomNames.end(),
                           [&](const std::string& name) { return !IsAvatarContains(namesOnFloor, name); });
  return pick == RandomNames.end() ? fallback : TakeToBack(RandomNames, pick);
}

void AvatarConfig::ResetRandomNames() { RandomNames.clear(); }

// The test works in both directions, so a guest and the figure its name is built from block each
// other: "ghostgentleman" on the floor rules out "gentleman", and the reverse.
bool AvatarConfig::IsAvatarContains(const std::vector<std::string>& list, const std::string& name) {
  return std::any_of(list.begin(), list.end(), [&](const std::string& entry) {
    return entry.find(name) != std::string::npos || name.find(entry) != std::string::npos;
  });
}

// Compares whole names, unlike IsAvatarContains.
bool AvatarConfig::IsCollectionAvatarName(const std::string& eventType, const std::string& name) {
  auto guests = ActivityAvatarNames.find(eventType);
  return guests != ActivityAvatarNames.end() &&
         std::find(guests->second.begin(), guests->second.end(), name) != guests->second.end();
}

// Drops only the guest list; the figures' entries in Data remain.
void AvatarConfig::ClearCollectionAvatarNames(const std::string& eventType) { ActivityAvatarNames.erase(eventType); }

void AvatarConfig::SetAvailableActivityTypeSource(ActivityTypeSource source) {
  HookReset();
  TypeSource() = std::move(source);
}

void AvatarConfig::Clear() {
  Data.clear();
  RandomNames.clear();
  ActivityAvatarNames.clear();
  TypeSource() = nullptr;
}

}  // namespace Corvane
