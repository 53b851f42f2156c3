#pragma once
// The catalogue of customer figures and the choice of each new customer's
// figure. Process-wide state: the catalogue is filled once by the start-up
// loading (Init, right after the NPC action file is read), the name pool is
// emptied at every level start and refilled at the first choice, and the
// events keep their own guest lists.
//
// The choice never hands out a figure already on the floor (or walking out)
// while the pool has another, applies the map's black list once per refill,
// and lets an event's marked customers come as that event's guests.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "config/MapTables.h"

namespace Corvane {

class Customer;
class LevelCollection;

// One figure: its size (0 for every figure made here) and its actions.
struct AvatarJsonData {
  float Width = 0;
  float Height = 0;
  float HeadMarginHeight = 0;
  std::vector<Config::ActionConfig> JsonData;

  AvatarJsonData() = default;
  AvatarJsonData(float width, float height, float headMarginHeight, std::vector<Config::ActionConfig> jsonData);

  // The action whose AnimationId is `name`; nullptr when the figure has none.
  const Config::ActionConfig* FindAction(const std::string& name) const;
};

class AvatarConfig {
 public:
  using ActionTable = std::map<std::string, std::vector<Config::ActionConfig>>;

  // The ordinary figures, in their fixed order.
  static inline const std::vector<std::string> Names{"japanwomen",        "footballguy", "richcousin",
                                                     "sportboy",          "richlittlebrother", "gentleman",
                                                     "redhairgirl",       "oldprofessor", "oldfatwomen"};
  static inline std::map<std::string, AvatarJsonData> Data;
  // The pool the next ordinary figure is taken from; empty after a reset.
  static inline std::vector<std::string> RandomNames;
  // Event type text -> that event's guest figures.
  static inline std::map<std::string, std::vector<std::string>> ActivityAvatarNames;

  // Fills Data for every ordinary figure from the NPC action file's table
  // (NPCConfigManager). A figure missing from the table is logged and left out.
  static void Init();
  static void Init(const ActionTable& npcActions);
  // Registers an event's guest figure; an unknown guest moves like the figure
  // its name is made from (the name without the event type text).
  static void InitActivity(const std::string& eventType, const std::string& name);
  // The figure's entry; nullptr (and a logged error) for an unknown figure.
  // A name outside the catalogue but present in the NPC action file (such as
  // an event's special guest) is registered from that file on first use.
  static const AvatarJsonData* GetConfig(const std::string& name);

  // The figure of a new customer of the level: the event's guest when the
  // customer is marked as one, else the next ordinary figure not on the floor.
  static std::string RandomGetName(const std::vector<std::string>& blackList, LevelCollection* level,
                                   Customer* customer);
  // The same choice on plain values: the event type text that applies, the
  // figures on the floor (and walking out), the level's guest marks (event
  // type text -> customer index -> times shown as a guest; may be null) and
  // the customer's index.
  static std::string ChooseName(const std::vector<std::string>& blackList, const std::string& eventType,
                                const std::vector<std::string>& namesOnFloor,
                                std::map<std::string, std::map<int, int>>* guestMarks, int customerIndex);
  static void ResetRandomNames();

  // Some entry contains the name or the name contains the entry (so an empty
  // entry matches every name).
  static bool IsAvatarContains(const std::vector<std::string>& list, const std::string& name);
  static bool IsCollectionAvatarName(const std::string& eventType, const std::string& name);
  static void ClearCollectionAvatarNames(const std::string& eventType);

  // The event type text that applies to the current level, from the event
  // layer; until it is connected, no event applies (warned once).
  using ActivityTypeSource = std::function<std::string()>;
  static void SetAvailableActivityTypeSource(ActivityTypeSource source);

  // Empties the catalogue, the pool and the guest lists (tests; World::Reset).
  static void Clear();
};

}  // namespace Corvane
