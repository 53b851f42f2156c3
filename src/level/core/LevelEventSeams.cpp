#include "level/core/LevelEventSeams.h"

#include "engine/Seam.h"

namespace Corvane {

namespace {

// A game without live events: every level is a normal level.
class NoLevelEvents final : public ILevelEvents {
 public:
  bool InitMapIdAndMapConfig(const LevelCollection*, int&, std::shared_ptr<const MapConfigSet>&) override {
    return Warn(false);
  }
  std::shared_ptr<LevelConfig> GetActivityLevelConfig(EActivityType, int) override {
    return Warn(std::shared_ptr<LevelConfig>{});
  }
  std::shared_ptr<ActivitySpriteConfig> GetActivitySpriteConfig(EActivityType, int) override {
    return Warn(std::shared_ptr<ActivitySpriteConfig>{});
  }
  bool GetLevelConfig(const LevelCollection*, int, MapConfigSet&, std::shared_ptr<Config::CopyConfig>&) override {
    return Warn(false);
  }
  bool GetTimelineConfig(const LevelCollection*, MapConfigSet&, std::shared_ptr<Config::TimelineConfig>&) override {
    return Warn(false);
  }
  bool InitWorldIdAndWorldConfig(EActivityType, int, int&, std::shared_ptr<Config::WorldConfig>&,
                                 std::shared_ptr<Config::WorldMapConfig>&) override {
    return Warn(false);
  }
  bool GetUpgradeLevel(int, EActivityType, int, int&) override { return Warn(false); }
  bool IsUseActivityTimeline(EActivityType) override { return Warn(false); }
  // A normal level takes the player's progress from the save.
  bool IsGenerateManualConfigFromStorage(EActivityType type) override { return Warn(static_cast<int>(type) == 0); }
  void InitActivityReward(LevelCollection*) override { Warn(); }
  bool PrepareActivity(LevelCollection*) override { return Warn(false); }
  bool IsSuperCustomerComeOutLevel(const LevelCollection*) override { return Warn(false); }
  bool IsSuperCustomerInLevel(const LevelCollection*) override { return Warn(false); }

  void InitBuff(LevelCollection*) override { Warn(); }
  void OnInitAvatarAndOrder(const std::string&) override { Warn(); }
  void OnOrderFinished(LevelResult*, Customer*) override { Warn(); }
  std::string GeneralActivityLevelDatas(LevelCollection*) override { return Warn(std::string("{}")); }

  bool OnGameEnd(LevelCollection*) override { return Warn(false); }
  bool OnGameFail(LevelCollection*) override { return Warn(false); }
  bool TryPopMoreGuest(LevelCollection*, std::function<void()>) override { return Warn(false); }
  bool TryPopActivityMoreGuest(LevelCollection*) override { return Warn(false); }
  int SubSceneWinRewardCount(const LevelCollection*) override { return Warn(0); }
  void OnSubGameEnd(LevelCollection*) override { Warn(); }
  void SetActivityRecommendLevelID(int id) override { recommendLevelId_ = id; }
  int GetActivityRecommendLevelID() override { return recommendLevelId_; }

 private:
  static void Warn() { engine::WarnSeamUnfilled("LevelEvents::Set", "the level plays as a normal level"); }
  template <class T>
  static T Warn(T answer) {
    Warn();
    return answer;
  }

  int recommendLevelId_ = -1;
};

ILevelEvents*& Installed() {
  static ILevelEvents* events = nullptr;
  return events;
}

}  // namespace

ILevelEvents& LevelEvents::Get() {
  static NoLevelEvents none;
  return Installed() ? *Installed() : none;
}

void LevelEvents::Set(ILevelEvents* events) { Installed() = events; }

}  // namespace Corvane
