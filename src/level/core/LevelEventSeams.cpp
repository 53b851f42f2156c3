/*
 * Answers the level core's questions about live events from the registered providers, with a
 * normal-level answer as the fallback. LevelEvents::Get hands out a CombinedLevelEvents, whose
 * methods query the list through First or FirstTrue where one event decides, Fold where answers
 * add up and All where events are merely told something. NoLevelEvents supplies the fallback and,
 * apart from the recommended-level pair, warns whenever it is asked. The provider list and the
 * combined object are function-local statics, so registrations and the remembered recommended
 * level carry over from one level to the next.
 */
#include "level/core/LevelEventSeams.h"

#include <optional>
#include <utility>

#include "engine/ProviderList.h"
#include "engine/Seam.h"

namespace Corvane {

namespace {

// A game without live events: every level is a normal level.
class NoLevelEvents final : public ILevelEvents {
 public:
  // On false LevelCollection derives the map from the level id by integer division, so level 1101
  // plays on map 1.
  bool InitMapIdAndMapConfig(const LevelCollection*, int&, std::shared_ptr<const MapConfigSet>&) override {
    return Warn(false);
  }
  std::shared_ptr<LevelConfig> GetActivityLevelConfig(EActivityType, int) override {
    return Warn(std::shared_ptr<LevelConfig>{});
  }
  // Without this row DrawSuperCustomer makes no draw and Tick returns before it can dispatch the
  // scene switch.
  std::shared_ptr<ActivitySpriteConfig> GetActivitySpriteConfig(EActivityType, int) override {
    return Warn(std::shared_ptr<ActivitySpriteConfig>{});
  }
  // False sends LevelCollection to the row with its own level id in the map set, which it then
  // passes through the player's level group.
  bool GetLevelConfig(const LevelCollection*, int, MapConfigSet&, std::shared_ptr<Config::CopyConfig>&) override {
    return Warn(false);
  }
  bool GetTimelineConfig(const LevelCollection*, MapConfigSet&, std::shared_ptr<Config::TimelineConfig>&) override {
    return Warn(false);
  }
  // False makes LevelCollection run InitWorld, which finds the world through the round whose level
  // range holds the level.
  bool InitWorldIdAndWorldConfig(EActivityType, int, int&, std::shared_ptr<Config::WorldConfig>&,
                                 std::shared_ptr<Config::WorldMapConfig>&) override {
    return Warn(false);
  }
  // False lets the saved upgrade level count, or 0 when the save has none for this map and
  // upgrade.
  bool GetUpgradeLevel(int, EActivityType, int, int&) override { return Warn(false); }
  bool IsUseActivityTimeline(EActivityType) override { return Warn(false); }
  // A normal level takes the player's progress from the save.
  bool IsGenerateManualConfigFromStorage(EActivityType type) override { return Warn(static_cast<int>(type) == 0); }
  void InitActivityReward(LevelCollection*) override { Warn(); }
  bool PrepareActivity(LevelCollection*) override { return Warn(false); }
  bool IsSuperCustomerComeOutLevel(const LevelCollection*) override { return Warn(false); }
  bool IsSuperCustomerInLevel(const LevelCollection*) override { return Warn(false); }
  std::string SuperOrderFramePath(EActivityType) override { return Warn(std::string()); }

  void InitBuff(LevelCollection*) override { Warn(); }
  void OnInitAvatarAndOrder(const std::string&) override { Warn(); }
  void OnOrderFinished(LevelResult*, Customer*) override { Warn(); }
  // An empty JSON object rather than an empty string; CombinedLevelEvents treats both as no record
  // when a provider returns them.
  std::string GeneralActivityLevelDatas(LevelCollection*) override { return Warn(std::string("{}")); }

  bool OnGameEnd(LevelCollection*) override { return Warn(false); }
  bool OnGameFail(LevelCollection*) override { return Warn(false); }
  // The callback is dropped without being called, so false is all the caller gets back.
  bool TryPopMoreGuest(LevelCollection*, std::function<void()>) override { return Warn(false); }
  bool TryPopActivityMoreGuest(LevelCollection*) override { return Warn(false); }
  int SubSceneWinRewardCount(const LevelCollection*) override { return Warn(0); }
  void OnSubGameEnd(LevelCollection*) override { Warn(); }
  // Stored here so that a recommendation made while no provider takes it can still be read back;
  // neither accessor warns.
  void SetActivityRecommendLevelID(int id) override { recommendLevelId_ = id; }
  int GetActivityRecommendLevelID() override { return recommendLevelId_; }

 private:
  static void Warn() { engine::WarnSeamUnfilled("LevelEvents::Add", "the level plays as a normal level"); }
  // Warns and hands the answer through, which lets each method above give its normal-level value
  // in a single return.
  template <class T>
  static T Warn(T answer) {
    Warn();
    return answer;
  }

  // -1 stands for no recommendation, the same value CombinedLevelEvents filters out of the
  // providers' answers.
  int recommendLevelId_ = -1;
};

// Built on first use, so a provider can register from another file's static initialiser without
// depending on initialisation order.
engine::ProviderList<ILevelEvents>& TheProviders() {
  static engine::ProviderList<ILevelEvents> providers;
  return providers;
}

// Predicate for First: a null row counts as no answer from that provider.
template <class T>
bool IsSet(const std::shared_ptr<T>& row) {
  return row != nullptr;
}

// The providers' answers combined; the normal-level answers stand for a
// question none answered.
class CombinedLevelEvents final : public ILevelEvents {
 public:
  // LevelCollection calls this from its constructor with itself as lc: the level id, event level
  // id, event type and sub-level flag are set, but MapId is still 0 and there is no score keeper
  // yet. A provider that returns true must also have filled set, because the caller dereferences
  // it at once to make its copy.
  bool InitMapIdAndMapConfig(const LevelCollection* lc, int& mapId, std::shared_ptr<const MapConfigSet>& set) override {
    return Or(TheProviders().FirstTrue([&](ILevelEvents& p) { return p.InitMapIdAndMapConfig(lc, mapId, set); }),
              [&] { return none_.InitMapIdAndMapConfig(lc, mapId, set); });
  }
  std::shared_ptr<LevelConfig> GetActivityLevelConfig(EActivityType type, int levelId) override {
    return Or(TheProviders().First([&](ILevelEvents& p) { return p.GetActivityLevelConfig(type, levelId); },
                                IsSet<LevelConfig>),
              [&] { return none_.GetActivityLevelConfig(type, levelId); });
  }
  std::shared_ptr<ActivitySpriteConfig> GetActivitySpriteConfig(EActivityType type, int levelId) override {
    return Or(TheProviders().First([&](ILevelEvents& p) { return p.GetActivitySpriteConfig(type, levelId); },
                                IsSet<ActivitySpriteConfig>),
              [&] { return none_.GetActivitySpriteConfig(type, levelId); });
  }
  // mapConfigs is the level's private copy of the map's set, already in place when this is asked.
  // After true the caller uses cfg as it stands, without the copy it makes of a level-group row,
  // so a provider handing out a shared row shares it with the level.
  bool GetLevelConfig(const LevelCollection* lc, int activityLevelId, MapConfigSet& mapConfigs,
                      std::shared_ptr<Config::CopyConfig>& cfg) override {
    return Or(
        TheProviders().FirstTrue([&](ILevelEvents& p) { return p.GetLevelConfig(lc, activityLevelId, mapConfigs, cfg); }),
        [&] { return none_.GetLevelConfig(lc, activityLevelId, mapConfigs, cfg); });
  }
  bool GetTimelineConfig(const LevelCollection* lc, MapConfigSet& mapConfigSet,
                         std::shared_ptr<Config::TimelineConfig>& timeline) override {
    return Or(TheProviders().FirstTrue([&](ILevelEvents& p) { return p.GetTimelineConfig(lc, mapConfigSet, timeline); }),
              [&] { return none_.GetTimelineConfig(lc, mapConfigSet, timeline); });
  }
  // The three references are LevelCollection's own members, so a provider's writes land there
  // directly. True skips InitWorld altogether. A provider that answers false should leave them
  // alone, since InitWorld checks WorldConfig for null to detect a missing world and a leftover
  // row would hide that.
  bool InitWorldIdAndWorldConfig(EActivityType type, int mapId, int& worldId,
                                 std::shared_ptr<Config::WorldConfig>& worldConfig,
                                 std::shared_ptr<Config::WorldMapConfig>& worldMapConfig) override {
    return Or(TheProviders().FirstTrue([&](ILevelEvents& p) {
      return p.InitWorldIdAndWorldConfig(type, mapId, worldId, worldConfig, worldMapConfig);
    }),
              [&] { return none_.InitWorldIdAndWorldConfig(type, mapId, worldId, worldConfig, worldMapConfig); });
  }
  // Asked once per group of three upgrade rows, so six rows mean two questions. The bool says
  // whether the event decides, not whether the upgrade is owned: true with level 0 overrides a
  // saved level of 2.
  bool GetUpgradeLevel(int upgradeId, EActivityType type, int activityLevelId, int& level) override {
    return Or(TheProviders().FirstTrue(
                  [&](ILevelEvents& p) { return p.GetUpgradeLevel(upgradeId, type, activityLevelId, level); }),
              [&] { return none_.GetUpgradeLevel(upgradeId, type, activityLevelId, level); });
  }
  bool IsUseActivityTimeline(EActivityType type) override {
    return Or(TheProviders().FirstTrue([&](ILevelEvents& p) { return p.IsUseActivityTimeline(type); }),
              [&] { return none_.IsUseActivityTimeline(type); });
  }
  // True makes LevelCollection take its highest and current unlock levels from the player's
  // progress; on false it skips that step. The fallback says true for event type 0 alone.
  bool IsGenerateManualConfigFromStorage(EActivityType type) override {
    return Or(TheProviders().FirstTrue([&](ILevelEvents& p) { return p.IsGenerateManualConfigFromStorage(type); }),
              [&] { return none_.IsGenerateManualConfigFromStorage(type); });
  }
  // Runs after the score keeper has been created, both in the constructor and in ResetByGame, so
  // providers can rely on lc having one. The fallback does nothing but warn.
  void InitActivityReward(LevelCollection* lc) override {
    if (!TheProviders().All([&](ILevelEvents& p) { p.InitActivityReward(lc); })) none_.InitActivityReward(lc);
  }
  // LevelCollection clears its two event maps just before this call, on a retry too, so a provider
  // has to fill them again each time. It ignores the returned bool.
  bool PrepareActivity(LevelCollection* lc) override {
    return Or(TheProviders().FirstTrue([&](ILevelEvents& p) { return p.PrepareActivity(lc); }),
              [&] { return none_.PrepareActivity(lc); });
  }
  // Tick can ask this on every frame until the scene switches, once its cheaper checks of the
  // level's own fields have passed, so a provider's answer should be quick.
  bool IsSuperCustomerComeOutLevel(const LevelCollection* lc) override {
    return Or(TheProviders().FirstTrue([&](ILevelEvents& p) { return p.IsSuperCustomerComeOutLevel(lc); }),
              [&] { return none_.IsSuperCustomerComeOutLevel(lc); });
  }
  bool IsSuperCustomerInLevel(const LevelCollection* lc) override {
    return Or(TheProviders().FirstTrue([&](ILevelEvents& p) { return p.IsSuperCustomerInLevel(lc); }),
              [&] { return none_.IsSuperCustomerInLevel(lc); });
  }
  // The bubble of the first event that names one.
  std::string SuperOrderFramePath(EActivityType type) override {
    return Or(TheProviders().First([&](ILevelEvents& p) { return p.SuperOrderFramePath(type); },
                                [](const std::string& path) { return !path.empty(); }),
              [&] { return none_.SuperOrderFramePath(type); });
  }

  void InitBuff(LevelCollection* lc) override {
    if (!TheProviders().All([&](ILevelEvents& p) { p.InitBuff(lc); })) none_.InitBuff(lc);
  }
  void OnInitAvatarAndOrder(const std::string& avatarName) override {
    if (!TheProviders().All([&](ILevelEvents& p) { p.OnInitAvatarAndOrder(avatarName); }))
      none_.OnInitAvatarAndOrder(avatarName);
  }
  void OnOrderFinished(LevelResult* lr, Customer* customer) override {
    if (!TheProviders().All([&](ILevelEvents& p) { p.OnOrderFinished(lr, customer); })) none_.OnOrderFinished(lr, customer);
  }
  // The record of the first event that writes one.
  std::string GeneralActivityLevelDatas(LevelCollection* lc) override {
    // Both an empty string and an empty JSON object mean that an event has nothing to record, so
    // neither may hide a later event's real record.
    return Or(TheProviders().First([&](ILevelEvents& p) { return p.GeneralActivityLevelDatas(lc); },
                                [](const std::string& json) { return !json.empty() && json != "{}"; }),
              [&] { return none_.GeneralActivityLevelDatas(lc); });
  }

  bool OnGameEnd(LevelCollection* lc) override {
    return Or(TheProviders().FirstTrue([&](ILevelEvents& p) { return p.OnGameEnd(lc); }),
              [&] { return none_.OnGameEnd(lc); });
  }
  bool OnGameFail(LevelCollection* lc) override {
    return Or(TheProviders().FirstTrue([&](ILevelEvents& p) { return p.OnGameFail(lc); }),
              [&] { return none_.OnGameFail(lc); });
  }
  bool TryPopMoreGuest(LevelCollection* lc, std::function<void()> exitAction) override {
    // Wrapped before the query so that every provider asked receives a copy of the same run-once
    // callback; wrapping inside the lambda would give each its own, and two providers could then
    // both run the exit.
    exitAction = engine::RunOnce(std::move(exitAction));
    return Or(TheProviders().FirstTrue([&](ILevelEvents& p) { return p.TryPopMoreGuest(lc, exitAction); }),
              [&] { return none_.TryPopMoreGuest(lc, exitAction); });
  }
  bool TryPopActivityMoreGuest(LevelCollection* lc) override {
    return Or(TheProviders().FirstTrue([&](ILevelEvents& p) { return p.TryPopActivityMoreGuest(lc); }),
              [&] { return none_.TryPopActivityMoreGuest(lc); });
  }
  int SubSceneWinRewardCount(const LevelCollection* lc) override {
    // Points add up across events instead of the first answer winning: 2, 0 and 3 give 5.
    return Or(TheProviders().Fold(0, [&](ILevelEvents& p) { return p.SubSceneWinRewardCount(lc); },
                               [](int sum, int points) { return sum + points; }),
              [&] { return none_.SubSceneWinRewardCount(lc); });
  }
  void OnSubGameEnd(LevelCollection* lc) override {
    if (!TheProviders().All([&](ILevelEvents& p) { p.OnSubGameEnd(lc); })) none_.OnSubGameEnd(lc);
  }
  void SetActivityRecommendLevelID(int id) override {
    // The id goes to none_ only when All reports false, which is where the getter's fallback later
    // looks for it.
    if (!TheProviders().All([&](ILevelEvents& p) { p.SetActivityRecommendLevelID(id); })) none_.SetActivityRecommendLevelID(id);
  }
  int GetActivityRecommendLevelID() override {
    return Or(TheProviders().First([](ILevelEvents& p) { return p.GetActivityRecommendLevelID(); },
                                [](int id) { return id != -1; }),
              [&] { return none_.GetActivityRecommendLevelID(); });
  }

 private:
  // The fallback comes as a callable, not a value, because asking none_ logs a warning; evaluating
  // it up front would warn even when a provider had answered.
  template <class R, class F>
  static R Or(std::optional<R> answer, F&& fallback) {
    return engine::OrDefault(std::move(answer), std::forward<F>(fallback));
  }

  // Lives as long as the combined object, and so keeps its recommended level between calls.
  NoLevelEvents none_;
};

}  // namespace

// The returned reference can be kept: the object holds no copy of the providers and goes back to
// the list on each call, so later Add, Remove and Clear calls take effect through it.
ILevelEvents& LevelEvents::Get() {
  static CombinedLevelEvents combined;
  return combined;
}

void LevelEvents::Add(ILevelEvents* events) { TheProviders().Add(events); }
void LevelEvents::Remove(ILevelEvents* events) { TheProviders().Remove(events); }
void LevelEvents::Clear() { TheProviders().Clear(); }
engine::ProviderList<ILevelEvents>& LevelEvents::Providers() { return TheProviders(); }

}  // namespace Corvane
