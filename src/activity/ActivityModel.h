#pragma once
// The server's list of live events and its hand-out to the event models.
//
// Every loading run while logged in asks for the list (CGetResActivities);
// the reply is kept in memory for GlobalConfig.SeverActivityDataFetchCD
// seconds of the device clock, and within that time a loading run neither asks
// again nor re-applies it. Applying a reply hands every new or changed entry
// to the receivers registered for its type (the event models register
// themselves, see ActivityEntityBaseModel<T>::RegisterReceiver), records its
// bundle list for the downloads (ActivityResHotUpdate) and raises
// "ACTIVITY_UPDATE". An entry of a type that no receiver serves is listed all
// the same (check record, bundles, event) and reaches no model.
//
// An entry is "unchanged" when its type's check record holds the same id,
// times and manual-end flag; the record is written only after every receiver
// of the entry took it, so an entry whose receiver throws is logged, stays
// unrecorded and is applied again next time (the reply is then not cached, so
// the next loading run asks again). Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "activity/ActivityResHotUpdate.h"
#include "level/core/ActivityType.h"

// Protocol messages, declared at the top level (no schema package).
class ResActivity;
class SGetResActivities;
namespace CorvaneKit::Network::API::Protocol {
using ::ResActivity;
using ::SGetResActivities;
}  // namespace CorvaneKit::Network::API::Protocol

namespace Corvane {

class ActivityEntity;

// Per event type, what the entry last applied said.
struct ActivityCheckData {
  std::string ActivityId;
  uint64_t StartTime = 0;
  uint64_t EndTime = 0;
  uint64_t RewardEndTime = 0;
  bool ManualEnd = false;
};

// Kinds of opening condition (CheckOpenType).
enum class ActivityOpenType : int32_t {
  PassLevel = 1,
  PlayerType = 2,
  GreaterThanRegisterTime = 3,
  LessThanRegisterTime = 4,
  LessThanLevel = 5,
  ConflictStarterPack = 6,
  ConflictFreshManLeadBoard = 7,
};

// A model that takes the entries of one event type.
struct ActivityReceiver {
  using Entry = CorvaneKit::Network::API::Protocol::ResActivity;
  // Names the receiver in logs; a second registration of the same name for
  // the same type replaces the first.
  std::string name;
  // Which entries of the type it takes (by sub type, say); empty: all.
  std::function<bool(const Entry&)> accepts;
  // Applies the entry; may throw (the entry is then retried next time).
  std::function<void(const Entry&)> receive;
  // The model's common face, for lookups by type; may be empty.
  std::function<ActivityEntity*()> model;
};

class ActivityModel : public ActivityResHotUpdate {
 public:
  using SGetResActivities = CorvaneKit::Network::API::Protocol::SGetResActivities;
  using ResActivity = CorvaneKit::Network::API::Protocol::ResActivity;

  static constexpr const char* WINSTREAK_ACTIVITY_SUBTYPE = "TimeLimitedBoosters";

  // The instance: the one already in the world, else a new hidden object
  // " ActivityModel(Singleton)" kept across scene loads.
  static ActivityModel* Instance();

  // ---- receivers (process-wide; kept across world resets) ----
  // Receivers of one type run in registration order.
  static void RegisterReceiver(EActivityType type, ActivityReceiver receiver);
  static void UnregisterReceiver(EActivityType type, std::string_view name);
  static bool HasReceiver(EActivityType type);
  // The common faces of the models registered for the type, in order.
  static std::vector<ActivityEntity*> ModelsOf(EActivityType type);

  // Uses the cached reply while it is fresh, else asks the server.
  void RequestActivityInfosFromServer();
  // Applies a reply (fresh or cached).
  void ParseActivityServerData(const SGetResActivities& data);

  // True when every listed condition holds (all are tested, failures
  // collected into `logStr`). A kind without its parameter (the lists differ
  // in length: a bad table) fails, logged.
  bool CheckOpenType(const std::vector<int32_t>& openType, const std::vector<int32_t>& openTypeParam,
                     std::string logStr, bool log) const;
  // True when either text is empty; else both as comma-separated integers.
  bool CheckOpenType(std::string_view openType, std::string_view openTypeParam, std::string logStr) const;

  // Queues the download of every event bundle whose marker is missing (each
  // lobby entry).
  void TryPullActivityRes();

  std::map<EActivityType, ActivityCheckData> activityCheckDatas;
  bool initedData = false;
  std::string m_ActivityData;                   // the last reply as JSON text
  std::string m_ActivityDataFetchedTime = "0";  // device UTC seconds of that reply

 private:
  // False when some entry's receiver threw.
  bool ApplyReply(const SGetResActivities& data);
  // False when a receiver threw (the entry stays unrecorded).
  bool ApplyEntry(const ResActivity& entry, EActivityType type);
  void OnReply(const SGetResActivities& reply);
};

}  // namespace Corvane
