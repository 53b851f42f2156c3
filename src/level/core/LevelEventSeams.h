#pragma once
// What the level asks of the live events at its fixed points: while a level
// collection is built (an event level's map, rows, timeline, world and
// upgrade levels, the event that is live in the play), while it is played
// (an order finished, a customer shown, the event's part of the analytics
// record) and when it ends (the event windows that take over the end, the
// second chances of the events and the sub-level's reward). Each answer
// concerns only the events it serves; for any other level it sends the
// caller on its normal path (false, none, nothing done).
//
// The event framework adds its provider as the library loads; other events
// add theirs. They are asked in the order they were added: the first that
// answers true (or gives a row, a record or a level) serves the level and
// the later ones are not asked, points add up, flags hold when any provider
// says so, and notices reach every provider. A provider implements only the
// members of its events (the others decline). With no provider, or none
// answering, a level plays as a normal level: no event is live, no event
// window opens (one warning). Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "app/scenes/EActivityType.h"
#include "engine/ProviderList.h"

namespace Corvane {

namespace Config {
class CopyConfig;
class TimelineConfig;
class WorldConfig;
class WorldMapConfig;
}  // namespace Config

class ActivitySpriteConfig;
class Customer;
class LevelCollection;
class LevelConfig;
class LevelResult;
class MapConfigSet;

class ILevelEvents {
 public:
  using EActivityType = CorvaneKit::Storage::EActivityType;

  virtual ~ILevelEvents() = default;

  // ---- while LevelCollection is built -------------------------------------------
  // The event level's own map and its configuration set.
  virtual bool InitMapIdAndMapConfig(const LevelCollection* /*lc*/, int& /*mapId*/,
                                     std::shared_ptr<const MapConfigSet>& /*set*/) {
    return engine::DeclineAnswer(false);
  }
  // The event's level row and super-customer row of the level; none for others.
  virtual std::shared_ptr<LevelConfig> GetActivityLevelConfig(EActivityType /*type*/, int /*levelId*/) {
    return engine::DeclineAnswer(std::shared_ptr<LevelConfig>{});
  }
  virtual std::shared_ptr<ActivitySpriteConfig> GetActivitySpriteConfig(EActivityType /*type*/, int /*levelId*/) {
    return engine::DeclineAnswer(std::shared_ptr<ActivitySpriteConfig>{});
  }
  // The event level's copy config and timeline (true: `cfg` / `timeline` is
  // the level's, even when empty).
  virtual bool GetLevelConfig(const LevelCollection* /*lc*/, int /*activityLevelId*/, MapConfigSet& /*mapConfigs*/,
                              std::shared_ptr<Config::CopyConfig>& /*cfg*/) {
    return engine::DeclineAnswer(false);
  }
  virtual bool GetTimelineConfig(const LevelCollection* /*lc*/, MapConfigSet& /*mapConfigSet*/,
                                 std::shared_ptr<Config::TimelineConfig>& /*timeline*/) {
    return engine::DeclineAnswer(false);
  }
  // The event level's world and the world's row of its map.
  virtual bool InitWorldIdAndWorldConfig(EActivityType /*type*/, int /*mapId*/, int& /*worldId*/,
                                         std::shared_ptr<Config::WorldConfig>& /*worldConfig*/,
                                         std::shared_ptr<Config::WorldMapConfig>& /*worldMapConfig*/) {
    return engine::DeclineAnswer(false);
  }
  // The event level's level of an upgrade.
  virtual bool GetUpgradeLevel(int /*upgradeId*/, EActivityType /*type*/, int /*activityLevelId*/, int& /*level*/) {
    return engine::DeclineAnswer(false);
  }
  // The type's levels are numbered by their event level (their analytics
  // and HUD use ActivityLevelId).
  virtual bool IsUseActivityTimeline(EActivityType /*type*/) { return engine::DeclineAnswer(false); }
  // The type's levels take the player's progress (highest level, upgrades)
  // from the save.
  virtual bool IsGenerateManualConfigFromStorage(EActivityType /*type*/) { return engine::DeclineAnswer(false); }
  // The event points a level starts with.
  virtual void InitActivityReward(LevelCollection* /*lc*/) { engine::DeclineAnswer(); }
  // Chooses the live event of the play; true when one is live.
  virtual bool PrepareActivity(LevelCollection* /*lc*/) { return engine::DeclineAnswer(false); }
  // The main level that may switch to the super customer's sub-level, and
  // that sub-level.
  virtual bool IsSuperCustomerComeOutLevel(const LevelCollection* /*lc*/) { return engine::DeclineAnswer(false); }
  virtual bool IsSuperCustomerInLevel(const LevelCollection* /*lc*/) { return engine::DeclineAnswer(false); }
  // The layout of the super customer's bubble in the type's levels; empty:
  // the type has none.
  virtual std::string SuperOrderFramePath(EActivityType /*type*/) { return engine::DeclineAnswer(std::string()); }

  // ---- while it is played ---------------------------------------------------------
  // The event's buffs of a level being entered.
  virtual void InitBuff(LevelCollection* /*lc*/) { engine::DeclineAnswer(); }
  // A customer with this figure shows up.
  virtual void OnInitAvatarAndOrder(const std::string& /*avatarName*/) { engine::DeclineAnswer(); }
  virtual void OnOrderFinished(LevelResult* /*lr*/, Customer* /*customer*/) { engine::DeclineAnswer(); }
  // The event's part of the level analytics record (a JSON object).
  virtual std::string GeneralActivityLevelDatas(LevelCollection* /*lc*/) {
    return engine::DeclineAnswer(std::string());
  }

  // ---- when it ends ---------------------------------------------------------------
  // The event's completed or failed window took over; true when one opened.
  virtual bool OnGameEnd(LevelCollection* /*lc*/) { return engine::DeclineAnswer(false); }
  virtual bool OnGameFail(LevelCollection* /*lc*/) { return engine::DeclineAnswer(false); }
  // The event's second chance of a lost sub-level (`exitAction` ends it
  // when refused) and of a lost main level; true when one opened.
  virtual bool TryPopMoreGuest(LevelCollection* /*lc*/, std::function<void()> /*exitAction*/) {
    return engine::DeclineAnswer(false);
  }
  virtual bool TryPopActivityMoreGuest(LevelCollection* /*lc*/) { return engine::DeclineAnswer(false); }
  // The event points of a won sub-level.
  virtual int SubSceneWinRewardCount(const LevelCollection* /*lc*/) { return engine::DeclineAnswer(0); }
  // With the main level's collection after its SubLevelResult was set.
  virtual void OnSubGameEnd(LevelCollection* /*lc*/) { engine::DeclineAnswer(); }
  // The level an event recommended (-1: none); leaving a level forgets it.
  virtual void SetActivityRecommendLevelID(int /*id*/) { engine::DeclineAnswer(); }
  virtual int GetActivityRecommendLevelID() { return engine::DeclineAnswer(-1); }
};

// Where the level finds the providers (not owned; adding one already added
// keeps it once); Get answers for all of them. A world reset keeps them.
struct LevelEvents {
  static ILevelEvents& Get();
  static void Add(ILevelEvents* events);
  static void Remove(ILevelEvents* events);
  // Drops every provider (tests).
  static void Clear();
  // The list itself, which tests save and restore around the provider the
  // library connects as it loads.
  static engine::ProviderList<ILevelEvents>& Providers();
};

}  // namespace Corvane
