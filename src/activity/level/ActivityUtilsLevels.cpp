// The questions LevelCollection asks while it builds a level: for an event
// level, the event's map, world, rows, copy config, timeline and upgrade
// levels; false (the level's ordinary source) for any other level, and for an
// event level whose event does not run.
#include <string>

#include "activity/level/ActivityLevelConfig.h"
#include "activity/level/ActivityUtils.h"
#include "config/MapConfig.h"
#include "config/MapTables.h"
#include "config/WorldConfig.h"
#include "engine/Log.h"
#include "engine/Seam.h"
#include "level/core/ActivitySpriteConfig.h"
#include "level/core/ActivityType.h"
#include "level/core/LevelCollection.h"
#include "level/generator/TimelineManager.h"

namespace Corvane {

namespace {

using Slot = ActivityLevelSlot;

int Num(EActivityType type) { return static_cast<int>(type); }

// These must equal the numeric values of EActivityType, because the switches below compare them
// with the result of Num. ActivityUtilsWindows.cpp keeps its own copies, so a changed enum value
// has to be followed in both places.
constexpr int kXmasBell = 24;
constexpr int kEaster = 25;
constexpr int kHalloween2020 = 34;
constexpr int kChristmas2020 = 35;
constexpr int kRogueLike = 36;
constexpr int kHalloween2021 = 47;
constexpr int kEventWorldId = 99;

// The event of a level event type; null for other types.
IActivityLevelEvent* LevelEventOf(int type) {
  // A type that a method below accepts also needs a case here. Without one SourceOf finds no
  // source, and the method falls back to the ordinary level.
  switch (type) {
    case kXmasBell: return ActivityUtils::GetLevelEvent(Slot::XmasBell);
    case kEaster: return ActivityUtils::GetLevelEvent(Slot::Easter2020);
    case kHalloween2020: return ActivityUtils::GetLevelEvent(Slot::Halloween2020);
    case kChristmas2020: return ActivityUtils::GetLevelEvent(Slot::Christmas2020);
    case kRogueLike: return ActivityUtils::GetLevelEvent(Slot::RogueLike);
    case kHalloween2021: return ActivityUtils::GetLevelEvent(Slot::Halloween2021);
    default: return nullptr;
  }
}

// The level data of the type's event; null (warned once per type) when the
// event does not run.
IActivityLevelSource* SourceOf(int type) {
  IActivityLevelEvent* event = LevelEventOf(type);
  IActivityLevelSource* source = event ? event->LevelSource() : nullptr;
  // Two cases end here: no event for the type, and an event that hands out no level data. Callers
  // therefore need only one null check and no warning of their own.
  if (!source)
    engine::WarnSeamUnfilled("ActivityUtils level source (" + ActivityTypeToName(static_cast<EActivityType>(type)) + ")",
                          "the event level takes the normal-level path");
  return source;
}

// Both ends count: 97000 and 97999 are in, 96999 and 98000 are out. The level is read without a
// null check, so callers test it first.
bool InSuperCustomerRange(const LevelCollection* lc) {
  const int type = Num(lc->ActivityType);
  return (type == kHalloween2020 || type == kHalloween2021) && lc->LevelId >= 97000 && lc->LevelId <= 97999;
}

// Null rows are skipped, and the first row wins when several carry the same level id. Null means
// that no row matched.
template <class Row>
std::shared_ptr<Row> FirstWithLevelId(const std::vector<std::shared_ptr<Row>>& rows, int levelId) {
  for (const auto& row : rows)
    if (row && row->LevelId() == levelId) return row;
  return nullptr;
}

// The row is found by the map level id (LevelId), not by ActivityLevelId. The level must not be
// null.
std::shared_ptr<ActivitySpriteConfig> SubLevelRow(const LevelCollection* lc) {
  IActivityLevelSource* source = SourceOf(Num(lc->ActivityType));
  return source ? FirstWithLevelId(source->SpriteConfigList(), lc->LevelId) : nullptr;
}

}  // namespace

// Both outputs are written only after the configuration set is found, so a false return leaves the
// caller's map id and set as they were.
bool ActivityUtils::InitMapIdAndMapConfig(const LevelCollection* lc, int& mapId,
                                          std::shared_ptr<const MapConfigSet>& set) {
  if (!lc) return false;
  const int type = Num(lc->ActivityType);
  int id = 0;
  switch (type) {
    case kHalloween2020:
    case kHalloween2021:
      // A Halloween level outside the range leaves before SourceOf is asked, so it logs no warning
      // about a missing event.
      if (!InSuperCustomerRange(lc)) return false;
      id = 97;
      break;
    case kEaster: id = 98; break;
    case kXmasBell: id = 99; break;
    case kChristmas2020: id = 96; break;
    // The rogue-like map id is known only to the event, so id stays 0 until the source has been
    // fetched below.
    case kRogueLike: break;
    default: return false;
  }
  IActivityLevelSource* source = SourceOf(type);
  if (!source) return false;
  if (type == kRogueLike) id = source->ActivityMapId();
  std::shared_ptr<const MapConfigSet> found = source->MapConfigSetOf(id);
  if (!found) {
    engine::Debug::LogError("ActivityUtils.InitMapIdAndMapConfig: the event of type " + std::to_string(type) +
                            " has no configuration set for map " + std::to_string(id) + "; the level's own map is used");
    return false;
  }
  // A rogue-like level plays its event map's rows in the kitchen of the map it names.
  mapId = type == kRogueLike && source->ResourceMapId() > 0 ? source->ResourceMapId() : id;
  set = std::move(found);
  return true;
}

// Types other than these three get null before the source is asked, so they cause no warning.
std::shared_ptr<LevelConfig> ActivityUtils::GetActivityLevelConfig(EActivityType type, int levelId) {
  const int t = Num(type);
  if (t != kHalloween2020 && t != kChristmas2020 && t != kHalloween2021) return nullptr;
  IActivityLevelSource* source = SourceOf(t);
  return source ? FirstWithLevelId(source->LevelConfigList(), levelId) : nullptr;
}

std::shared_ptr<ActivitySpriteConfig> ActivityUtils::GetActivitySpriteConfig(EActivityType type, int levelId) {
  const int t = Num(type);
  if (t != kHalloween2020 && t != kHalloween2021) return nullptr;
  IActivityLevelSource* source = SourceOf(t);
  return source ? FirstWithLevelId(source->SpriteConfigList(), levelId) : nullptr;
}

// True means that the event has answered, not that cfg is set: the lookup of the map level's copy
// config may leave it null. On false, cfg has not been touched.
bool ActivityUtils::GetLevelConfig(const LevelCollection* lc, int activityLevelId, MapConfigSet& mapConfigs,
                                   std::shared_ptr<Config::CopyConfig>& cfg) {
  if (!lc) return false;
  const int type = Num(lc->ActivityType);
  switch (type) {
    case kXmasBell:
    case kEaster: {
      IActivityLevelSource* source = SourceOf(type);
      if (!source) return false;
      // Two ids are at work: the base values come from the map level (LevelId), while the
      // overriding row is matched by the event's own level number (activityLevelId).
      cfg = mapConfigs.GetCopyConfig(lc->LevelId);
      std::shared_ptr<ActivityLevelConfig> row;
      for (const auto& r : source->ActivityLevelConfigs())
        if (r && r->ActivityLevelId() == activityLevelId) {
          row = r;
          break;
        }
      if (!row) {
        // A missing row is logged but still ends in true, so the level is built from the values of
        // the event's map.
        engine::Debug::LogError("ActivityUtils.GetLevelConfig: no event level " + std::to_string(activityLevelId) +
                                " of type " + std::to_string(type) + "; the map level's values stay");
      } else if (cfg) {
        cfg->OverlappedDefaultPatience = row->OverlappedDefaultPatience();
        cfg->LevelFailType = row->LevelFailType();
        cfg->LevelPassType = row->LevelPassType();
        cfg->LevelPassValue = row->LevelPassValue();
        cfg->TimeOut = row->Timeout();
        cfg->ShuffleTimeline = row->ShuffleTimeline();
      }
      return true;
    }
    case kHalloween2020:
    case kHalloween2021: {
      // Only the event itself is required here, not its level data. The data is needed just for a
      // sub-level, where SubLevelRow fetches it.
      if (!LevelEventOf(type)) return false;
      cfg = mapConfigs.GetCopyConfig(lc->LevelId);
      if (!lc->SubLevel || !cfg) return true;
      // The sub-level is won by serving Target dishes within Lifetime seconds.
      if (std::shared_ptr<ActivitySpriteConfig> row = SubLevelRow(lc)) {
        // A row with Target 8 and Lifetime 60 gives LevelPassValue 8 and TimeOut 60, replacing
        // whatever the map level had in these four fields.
        cfg->LevelFailType = 0;
        cfg->LevelPassType = 1;
        cfg->TimeOut = row->Lifetime();
        cfg->LevelPassValue = row->Target();
      } else {
        engine::Debug::LogError("ActivityUtils.GetLevelConfig: no super-customer row for level " +
                                std::to_string(lc->LevelId) + "; the map level's values stay");
      }
      return true;
    }
    case kRogueLike: {
      IActivityLevelSource* source = SourceOf(type);
      std::shared_ptr<Config::CopyConfig> own = source ? source->CurrentLevelConfig(lc->LevelId, lc->ActivityLevelId)
                                                       : nullptr;
      if (!own) return false;
      // The caller gets a new CopyConfig object, so assigning to its fields does not change the
      // event's config.
      cfg = std::make_shared<Config::CopyConfig>(*own);
      return true;
    }
    // Christmas 2020 also ends here: it has its own map set and timeline rules, but its copy
    // config is left to the caller.
    default:
      return false;
  }
}

bool ActivityUtils::GetTimelineConfig(const LevelCollection* lc, MapConfigSet& mapConfigSet,
                                      std::shared_ptr<Config::TimelineConfig>& timeline) {
  if (!lc) return false;
  const int type = Num(lc->ActivityType);
  const auto* copy = lc->CopyConfig.get();
  // Captures by reference, which holds because it is called only inside this method. The spawn
  // bounds come from the level's copy config, so without one the result is null. That null is
  // written with its full type because both returns must deduce the same type.
  auto generate = [&](std::string_view foodWeightFix, int customers, int maxDishes, int customerType,
                      float maxDensity, std::string_view foods) {
    if (!copy) return std::shared_ptr<Config::TimelineConfig>{};
    return TimelineManager::Instance()->GenerateTimelineConfig(
        lc->LevelId, foodWeightFix, customers, maxDishes, mapConfigSet.FoodConfigs, mapConfigSet.FoodGroupConfigs(),
        customerType, 0.0f, maxDensity, copy->MinSpawn(), copy->MaxSpawn(), foods);
  };
  switch (type) {
    case kXmasBell:
    case kEaster: {
      IActivityLevelSource* source = SourceOf(type);
      auto own = source ? source->GetTimeLineConfigByActivityLevelId(lc->ActivityLevelId) : nullptr;
      if (!own) {
        // SourceOf has already warned when there is no source, so only a missing timeline row is
        // logged here.
        if (source)
          engine::Debug::LogError("ActivityUtils.GetTimelineConfig: event level " +
                                  std::to_string(lc->ActivityLevelId) + " has no timeline; the map's is used");
        return false;
      }
      timeline = std::make_shared<Config::TimelineConfig>(*own);
      return true;
    }
    case kHalloween2020:
    case kHalloween2021:
    case kChristmas2020: {
      IActivityLevelSource* source = SourceOf(type);
      if (!source) return false;
      // Christmas 2020 shares this branch but has no super-customer sub-level, so it goes straight
      // on to the check for configured levels.
      if (type != kChristmas2020 && lc->SubLevel && InSuperCustomerRange(lc)) {
        std::shared_ptr<ActivitySpriteConfig> row = SubLevelRow(lc);
        if (!row) return false;
        // One customer orders everything: with Target 8 the call asks for 1 customer, at most 8
        // dishes and a maximum density of 8.0.
        timeline = generate(row->FoodWeightFix(), 1, row->Target(), TimelineManager::kSuperCustomer,
                            static_cast<float>(row->Target()), row->Timeline());
        // Unlike the earlier returns, a failed generation has already set timeline to null when
        // false is returned.
        return timeline != nullptr;
      }
      // A configured event level returns false so that the caller uses its ordinary timeline
      // source; only levels missing from the configuration are generated.
      if (source->IsLevelInConfig(lc->ActivityLevelId)) return false;
      // Past the configured event levels: a generated timeline.
      if (!copy) return false;
      timeline = generate(copy->FoodWeightFix(), copy->CustomerCount(), 3, TimelineManager::kNormalCustomer,
                          copy->MaxDensity(), "");
      return timeline != nullptr;
    }
    case kRogueLike: {
      IActivityLevelSource* source = SourceOf(type);
      auto own = source ? source->TimelineConfigOf(lc->LevelId, lc->ActivityLevelId) : nullptr;
      if (!own) return false;
      timeline = std::make_shared<Config::TimelineConfig>(*own);
      return true;
    }
    default:
      return false;
  }
}

bool ActivityUtils::InitWorldIdAndWorldConfig(EActivityType type, int mapId, int& worldId,
                                              std::shared_ptr<Config::WorldConfig>& worldConfig,
                                              std::shared_ptr<Config::WorldMapConfig>& worldMapConfig) {
  const int t = Num(type);
  switch (t) {
    case kXmasBell:
    case kEaster:
    case kHalloween2020:
    case kChristmas2020:
    case kHalloween2021:
    case kRogueLike: break;
    default: return false;
  }
  IActivityLevelSource* source = SourceOf(t);
  if (!source) return false;
  int id = kEventWorldId;
  int mapEntry = mapId;
  // The mapId argument is ignored for a rogue-like level, because InitMapIdAndMapConfig may have
  // replaced it with the resource map. The event's own map id finds the right entry.
  if (t == kRogueLike) {
    id = source->ActivityWorldId();
    mapEntry = source->ActivityMapId();
  }
  worldId = id;
  worldConfig = source->WorldConfigOf(id);
  worldMapConfig = source->WorldMapConfigOf(id, mapEntry);
  // Missing rows are logged, yet the method still returns true with worldId set, so either pointer
  // can be null after a true result.
  if (!worldConfig || !worldMapConfig)
    engine::Debug::LogError("ActivityUtils.InitWorldIdAndWorldConfig: the event of type " + std::to_string(t) +
                            " has no world row " + std::to_string(id) + " or no entry for map " +
                            std::to_string(mapEntry));
  return true;
}

bool ActivityUtils::GetUpgradeLevel(int upgradeId, EActivityType type, int activityLevelId, int& level) {
  const int t = Num(type);
  switch (t) {
    case kXmasBell:
    case kEaster: {
      IActivityLevelSource* source = SourceOf(t);
      if (!source) return false;
      // The table is keyed by the id as decimal text, so upgrade 1203 is looked up as "1203". With
      // no table or no entry, level keeps the value the caller passed in, and the answer is still
      // true.
      if (auto upgrades = source->GetUpgradeConfigByActivityLevelId(activityLevelId))
        if (auto it = upgrades->find(std::to_string(upgradeId)); it != upgrades->end()) level = it->second;
      return true;
    }
    case kHalloween2020:
    case kChristmas2020:
    case kRogueLike:
      // Every cooker and food at its first level.
      level = 0;
      return true;
    default:
      return false;
  }
}

// 24, 25, 34 and 35 are the event constants named at the top. Rogue-like (36) and Halloween 2021
// (47) answer false, although GetTimelineConfig handles them.
bool ActivityUtils::IsUseActivityTimeline(EActivityType type) {
  switch (Num(type)) {
    case 4: case 10: case 24: case 25: case 34: case 35: return true;
    default: return false;
  }
}

bool ActivityUtils::IsGenerateManualConfigFromStorage(EActivityType type) {
  // 34, 35 and 36 are left out, which agrees with GetUpgradeLevel: it gives those types level 0
  // whatever the player has reached.
  switch (Num(type)) {
    // A league level (1) is a world-map level: it keeps the player's progress too.
    case 0: case 1: case 4: case 13: case 24: case 25: return true;
    default: return false;
  }
}

int ActivityUtils::GetSwitchToLevelId(EActivityType /*type*/, int levelId) { return levelId; }

}  // namespace Corvane
