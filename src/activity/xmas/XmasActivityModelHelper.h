#pragma once
// What joins the two phases of the Christmas event: the phase state (computed
// at every call from both models and server time, never stored), the one
// save record both phases share, the lobby notices and the entry to the
// bell-phase scene. The windows it opens are reached through XmasWindows,
// which the windows fill (unset: nothing opens, one warning). Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Fwd.h"

namespace CorvaneKit::Storage {
class StorageCookXmasActivity;
}
namespace Corvane::Config {
class GalleryActivityConfig;
}

namespace Corvane {

class ActivityConfig;
class XmasButtonController;
class LevelCollection;
class ActivityStage;

// The windows the event's models open.
struct XmasWindows {
  std::function<void(bool isAuto)> openNotice;
  std::function<void()> openDoubleRewardNotice;
  // The Christmas scene and the bell main window over it.
  std::function<void()> openBellScene;
  std::function<void(bool isAuto)> openBellLevelStart;
  // The bell retry window over a lost bell level.
  std::function<void(LevelCollection* level)> openBellRetry;
  std::function<void()> closeAllWindows;
  static XmasWindows& Instance();
};

class XmasActivityModelHelper {
 public:
  enum class ActivityState : int {
    None = 0,
    Snow = 1,
    SnowCompletedButBellNotStart = 2,
    SnowNotCompletedAndBellStart = 3,
    Bell = 4,
    RewardSnow = 5,
    RewardBell = 6,
  };
  static const char* StateName(ActivityState state);

  static ActivityState CurrentState();
  // 23 in states 1-3, 24 in state 4, 0 otherwise.
  static int CurrentActivityType();
  // The shared record, created on first use; null before a save is loaded.
  static std::shared_ptr<CorvaneKit::Storage::StorageCookXmasActivity> GetStorage(const std::string& activityId);
  static std::string GetLeftTimeStr(ActivityState state = ActivityState::None);

  static bool CheckActivityNoticePop();
  static bool CheckDoubleRewardNoticePop();
  // The lobby pop-up checks the event registers, by name.
  static constexpr const char* kNoticeCheck = "CheckXmasNotice";
  static constexpr const char* kGuideCheck = "CheckXmasButtonGuide";
  static bool NothingHappenedInRewardTime();
  // The entry button under `parent`; none in state None or when nothing
  // happened before the reward time.
  static XmasButtonController* CreateButton(engine::Transform* parent);

  static void OnSnowCompleted();
  static void EnterBellActivity();
  static void EnterBellActivityScene(bool openLevelStartWindow);
  // The bell scene's three sprite atlases; the loading sequence's preload step
  // calls it when the next scene is the activity scene of type 24.
  static void PreloadBellActivitySceneResources();
  static constexpr const char* kBellSceneAtlases[] = {"UIXmasStage1Atlas/UIXmasStage1Atlas",
                                                      "UIXmasStage2Atlas/UIXmasStage2Atlas",
                                                      "UIXmasSceneAtlas/UIXmasSceneAtlas"};
  // Builds the bell scene once the activity scene is entered for type 24.
  static void CreateBellActivityScene();
  // Outside state None: ends the version manager's protect mode and, online,
  // downloads map 99's level bundles in the background.
  static void DownloadRestaurantResource();
#ifndef NDEBUG
  static void ResetStorageActivityData();
#endif

  // ---- shared by the two phase models ----
  // A resource path token: [A-Za-z0-9_]* (the sub type, a decoration's image name).
  static bool IsSafeToken(const std::string& text);
  // The first Xmas album row with that puzzle type; null when none.
  static std::shared_ptr<const Config::GalleryActivityConfig> AlbumConfig(int puzzleType);
  // ceil(rate x n) in single precision; 0 without a row or for n <= 0.
  static int DiamondsFor(const ActivityConfig* row, int n);
  // Pays a stage's rewards and reward card.
  static void GrantStageRewards(const ActivityStage& stage);
  static void CloseAllWindows();

  // The device clock of the daily notice (ms since 1970); tests pin it.
  static void SetDeviceClock(std::function<int64_t()> clock);
  // A scene change request of EnterBellActivityScene; tests record it instead.
  static void SetSceneChanger(std::function<void()> change);
  static bool PendingLevelStart();

 private:
  static bool openLevelStartWindow_;
};

}  // namespace Corvane
