// One event level is generated when first asked for, from its player tier and
// the event map's tables, and kept (in memory and as JSON in the save) so the
// start window, the level scene, a replay after a revive and a restart of the
// app all see the same level. A hand-made row of the game level id replaces
// the generated settings. Callers get the cache itself: a level works on
// deep copies of what it is handed.
#include <cctype>
#include <cmath>
#include <functional>
#include <map>

#include "activity/roguelike/RogueLikeActivityModel.h"
#include "config/MapTables.h"
#include "level/core/LevelRandom.h"
#include "level/generator/TimelineManager.h"
#include "storage/StorageRogueLikeRecords.h"

namespace Corvane {

using Config::CopyConfig;
using Config::Json;
using Config::PlayerTier;
using Config::TimelineConfig;
using Config::RogueLike::RogueLikeBuffConfigManager;

namespace {

// The keys are the column names CopyConfig::FromJson is given back in
// ReadLevelAndTimeLineFromStorage. A column missing from this list does not reach the save, so a
// level read after a restart would lack a value that the freshly generated one had.
Json ToJson(const CopyConfig& c) {
  return Json{{"LevelId", c.LevelId()},
              {"LvName", c.LvName()},
              {"LvNum", c.LvNum()},
              {"MapId", c.MapId()},
              {"UnlockFragment", c.UnlockFragment()},
              {"ShuffleTimeline", c.ShuffleTimeline()},
              {"OverlappedDefaultPatience", c.OverlappedDefaultPatience()},
              {"LevelPassValue", c.LevelPassValue()},
              {"SecondLevelPassValue", c.SecondLevelPassValue()},
              {"BonusDiamond", c.BonusDiamond()},
              {"InvalidExtraLevel", c.InvalidExtraLevel()},
              {"LevelPassType", c.LevelPassType()},
              {"SecondLevelPassType", c.SecondLevelPassType()},
              {"TimeOut", c.TimeOut()},
              {"LevelFailType", c.LevelFailType()},
              {"CookerExp", c.CookerExp()},
              {"FoodWeightFix", c.FoodWeightFix()},
              {"CustomerCount", c.CustomerCount()},
              {"MaxDensity", c.MaxDensity()},
              {"MinDensity", c.MinDensity()},
              {"MaxSpawn", c.MaxSpawn()},
              {"MinSpawn", c.MinSpawn()},
              {"PromptLocation", c.PromptLocation()},
              {"PatientTime", c.PatientTime()},
              {"CustomerGapTime", c.CustomerGapTime()},
              {"LevelDifficulty", c.LevelDifficulty()}};
}

// Infos starts as an explicit array, so a timeline without customers is written as [] and not as
// null. The rows keep their order.
Json ToJson(const TimelineConfig& t) {
  Json infos = Json::array();
  for (const auto& i : t.Infos())
    infos.push_back(Json{{"Time", i.Time()},
                         {"GameCustomerType", i.GameCustomerType()},
                         {"Foods", i.Foods()},
                         {"RelatedFoodIndex1", i.RelatedFoodIndex1()},
                         {"RelatedFoodIndex2", i.RelatedFoodIndex2()}});
  return Json{{"LevelId", t.LevelId()}, {"Infos", std::move(infos)}};
}

// The tier's numeric properties by name, as the growth rows name them.
using FloatField = Config::Column<float> PlayerTier::*;
using IntField = Config::Column<int> PlayerTier::*;
// Maps a column name to a pointer to member, so GetPlayerTier can change a column it knows only by
// its name in a growth row. The keys start with a capital; GetPlayerTier brings the row's name to
// that form before it looks here.
const std::map<std::string, FloatField>& FloatFields() {
  static const std::map<std::string, FloatField> m{
      {"MinDensity", &PlayerTier::MinDensity},     {"MaxDensity", &PlayerTier::MaxDensity},
      {"MinSpawn", &PlayerTier::MinSpawn},         {"MaxSpawn", &PlayerTier::MaxSpawn},
      {"TimeCoefficient", &PlayerTier::TimeCoefficient}, {"TipsCoefficient", &PlayerTier::TipsCoefficient},
      {"ComboCoefficient", &PlayerTier::ComboCoefficient}};
  return m;
}
// The whole-number columns need their own map because the column type differs, and their grown
// value has to go through TruncToInt on its way back.
const std::map<std::string, IntField>& IntFields() {
  static const std::map<std::string, IntField> m{
      {"Id", &PlayerTier::Id},
      {"MinCustomerCount", &PlayerTier::MinCustomerCount}, {"MaxCustomerCount", &PlayerTier::MaxCustomerCount},
      {"MinTimeout", &PlayerTier::MinTimeout},             {"MaxTimeout", &PlayerTier::MaxTimeout},
      {"MinPatience", &PlayerTier::MinPatience},           {"MaxPatience", &PlayerTier::MaxPatience}};
  return m;
}

// Linear growth over d levels, held between lo and hi. With current 10, p1 0.5, d 4 and p2 1 the
// result is 10 + (2 + 1) = 13, or 12 when hi is 12. A NaN passes both comparisons and comes out as
// it is.
float Grow(float current, float p1, int d, float p2, float lo, float hi) {
  float v = current + (p1 * static_cast<float>(d) + p2);
  if (v < lo) return lo;
  if (v > hi) return hi;
  return v;
}

// Cuts toward zero, so 12.9 gives 12 and -12.9 gives -12. Casting a float outside the int range is
// undefined in C++, hence the limits first; as a float, 2147483647 is rounded up to 2147483648, so
// >= catches the first value that does not fit. NaN and both infinities give 0.
int TruncToInt(float v) {
  if (!std::isfinite(v)) return 0;
  if (v >= 2147483647.0f) return std::numeric_limits<int>::max();
  if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

}  // namespace

// A level with its own row gets a copy of that row. Any other id gets a copy of the last row,
// grown by the density rows, so the caller may change the result without touching the tables. Null
// means there is no usable tier at all, and GeneralLevelConfig then gives up.
std::shared_ptr<PlayerTier> RogueLikeActivityModel::GetPlayerTier(int activityLevelId) const {
  const auto& buffs = RogueLikeBuffConfigManager::Instance();
  const auto& tiers = buffs.PlayerTierList;
  if (!tiers || tiers->empty()) return nullptr;
  if (auto row = Config::FindFirst(tiers, &PlayerTier::Id, activityLevelId)) return std::make_shared<PlayerTier>(*row);
  if (!tiers->back()) return nullptr;
  auto tier = std::make_shared<PlayerTier>(*tiers->back());
  // Distance from the last row: level 25 after a last row with Id 20 gives 5. It is taken before
  // the loop because Id is itself a column that a growth row can change.
  const int d = activityLevelId - tier->Id();
  if (!buffs.PlayerTierDensityList) return tier;
  for (const auto& row : *buffs.PlayerTierDensityList) {
    // The name must not be empty, since its first character is overwritten below.
    if (!row || row->FunctionDensity().empty()) continue;
    std::string name = row->FunctionDensity();
    // toupper is undefined for negative char values, hence the cast. A row named minDensity now
    // finds MinDensity.
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    // Each row works on the tier as the rows before it left it, so two rows for one column add up
    // in table order. A name found in neither map is skipped.
    if (auto f = FloatFields().find(name); f != FloatFields().end()) {
      auto& column = (*tier).*(f->second);
      column = Grow(column(), row->Parametric1(), d, row->Parametric2(), row->Limitmin(), row->Limitmax());
    } else if (auto i = IntFields().find(name); i != IntFields().end()) {
      auto& column = (*tier).*(i->second);
      column = TruncToInt(
          Grow(static_cast<float>(column()), row->Parametric1(), d, row->Parametric2(), row->Limitmin(), row->Limitmax()));
    }
  }
  return tier;
}

// A level in memory wins over the stored one, so the getters can call this each time at little
// cost. The fields are assigned only after both texts have parsed, which keeps a level from being
// paired with a missing timeline.
void RogueLikeActivityModel::ReadLevelAndTimeLineFromStorage() {
  if (_currentLevelConfig && _timelineConfig) return;
  auto r = GetStorage();
  if (!r || r->LevelConfigJson().empty() || r->TimeLineConfigJson().empty()) return;
  // Exceptions are switched off: unreadable text gives a discarded value, which is not an object
  // and ends in the branch below. The cache then stays empty and the getter generates the level.
  const Json level = Json::parse(r->LevelConfigJson(), nullptr, false);
  const Json timeline = Json::parse(r->TimeLineConfigJson(), nullptr, false);
  if (!level.is_object() || !timeline.is_object()) {
    LogError("RogueLike: the stored level of {0} does not read; it is generated again", r->GenerateActivityLevelId());
    return;
  }
  // The getters compare this id with the one asked for, so it has to come back together with the
  // two configs.
  _activityLevelIdForGeneration = r->GenerateActivityLevelId();
  _currentLevelConfig = std::make_shared<CopyConfig>();
  _currentLevelConfig->FromJson(level, "levelConfigJson");
  _timelineConfig = std::make_shared<Config::TimelineConfig>();
  _timelineConfig->FromJson(timeline, "timeLineConfigJson");
}

// Writes the level, its timeline and its id as one set, or nothing when a part is missing. Without
// storage the level lives in memory only.
void RogueLikeActivityModel::SaveLevelAndTimeLineToStorage() {
  auto r = GetStorage();
  if (!r || !_currentLevelConfig || !_timelineConfig) return;
  r->LevelConfigJson = ToJson(*_currentLevelConfig).dump();
  r->TimeLineConfigJson = ToJson(*_timelineConfig).dump();
  r->GenerateActivityLevelId = _activityLevelIdForGeneration;
}

// Clears the memory side only. The JSON in the save is not touched here, so the next getter reads
// it back if it is still there.
void RogueLikeActivityModel::ResetLevelAndTimeLineCache() {
  _currentLevelConfig = nullptr;
  _timelineConfig = nullptr;
  _activityLevelIdForGeneration = 0;
}

// Both ids must match the cache, otherwise the level is generated. GeneralLevelConfig leaves the
// cache alone when it fails, so the result can then be null or the level held before.
std::shared_ptr<CopyConfig> RogueLikeActivityModel::CurrentLevelConfig(int mapLevelId, int activityLevelId) {
  ReadLevelAndTimeLineFromStorage();
  if (!_currentLevelConfig || _currentLevelConfig->LevelId() != mapLevelId ||
      _activityLevelIdForGeneration != activityLevelId)
    GeneralLevelConfig(mapLevelId, activityLevelId);
  return _currentLevelConfig;
}

// The check looks at the level config although the timeline is returned, because the two are set
// and cleared together; whichever getter comes first produces both. The return type is written
// with Config:: since the method's own name hides the type inside the class.
std::shared_ptr<Config::TimelineConfig> RogueLikeActivityModel::TimelineConfig(int mapLevelId, int activityLevelId) {
  ReadLevelAndTimeLineFromStorage();
  if (!_currentLevelConfig || _currentLevelConfig->LevelId() != mapLevelId ||
      _activityLevelIdForGeneration != activityLevelId)
    GeneralLevelConfig(mapLevelId, activityLevelId);
  return _timelineConfig;
}

std::shared_ptr<CopyConfig> RogueLikeActivityModel::GetCurrentLevelConfig() {
  const int level = GetCurrentActivityLevelId();
  return CurrentLevelConfig(GetLevelIdByActivityLevelId(level), level);
}

void RogueLikeActivityModel::GeneralLevelConfig(int mapLevelId, int activityLevelId) {
  const auto& sets = RogueLikeLevelConfigManager::Instance().MapConfigDict();
  auto setIt = sets.find(RogueLikeLevelConfigManager::Instance().ActivityMapId());
  auto tier = GetPlayerTier(activityLevelId);
  if (setIt == sets.end() || !setIt->second || !tier) {
    LogError("RogueLike: level {0} cannot be generated (no event map tables or no player tiers)", activityLevelId);
    return;
  }
  // The generator may adjust the food-group rows it reads: it gets a copy.
  MapConfigSet set = setIt->second->DeepCopy();
  std::shared_ptr<Config::TimelineConfig> timeline;
  if (const auto& rows = set.TimelineConfigs())
    for (const auto& row : *rows)
      if (row && row->LevelId() == activityLevelId) {
        timeline = std::make_shared<Config::TimelineConfig>(*row);
        break;
      }
  // Points into set, so set has to outlive the generator call. The level's own row is taken,
  // otherwise the last one; without rows the generator gets null.
  const UpgradeExpectationConfig* expectation = nullptr;
  if (const auto& rows = set.UpgradeExpectationConfigs; rows && !rows->empty()) {
    expectation = &rows->back();
    for (const auto& row : *rows)
      if (row.LevelId == activityLevelId) {
        expectation = &row;
        break;
      }
  }
  // A player's run draws from the gameplay source as it stands, so a run restarted after a declined revive
  // gets a new level of the same number; a fixed seed (the robot, the tests) replays the level.
  if (LevelRandom::Fixed()) LevelRandom::BeginLevel(mapLevelId);
  auto level = TimelineManager::Instance()->GenerateLevelConfig(set, mapLevelId, expectation, *tier, timeline);
  // Looked up by the map level id, while the timeline row above is matched by the activity level
  // id. Only the settings are replaced; the timeline stays.
  if (auto handMade = Config::FindFirst(set.CopyConfigs, &CopyConfig::LevelId, mapLevelId))
    level = std::make_shared<CopyConfig>(*handMade);
  // Leaving before the first assignment keeps the cache and the save at their earlier state.
  if (!level || !timeline) {
    LogError("RogueLike: the generator made no level {0}", activityLevelId);
    return;
  }
  // The three fields come first because SaveLevelAndTimeLineToStorage reads them.
  _currentLevelConfig = level;
  _timelineConfig = timeline;
  _activityLevelIdForGeneration = activityLevelId;
  SaveLevelAndTimeLineToStorage();
}

}  // namespace Corvane
