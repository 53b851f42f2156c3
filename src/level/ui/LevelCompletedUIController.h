#pragma once
// The window of a won level, "Common/LevelCompletedUI": shows the rewards with
// a count-up animation and fireworks, offers to double the coins by a rewarded
// video, runs the post-level chain (event pop-ups and pendants, one after the
// other) while its buttons are locked, and on Next or Close grants the rewards,
// records the win and goes back to the world map.
//
//   LevelCompletedUIController::Open(levelCollection, chest);   // the level driver's win
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

class BaseEvent;

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace Corvane {

class LevelCollection;
class LevelResult;
class LocalizeText;

// The combo master chest earned by the win; 0 when none.
using ComboMasterActivityChestConfig = int;

class LevelCompletedUIController : public UIWindow {
 public:
  static constexpr const char* kPath = "Common/LevelCompletedUI";

  // Every node the window looks up, with the component it needs there; the
  // window checks its layout against it once (a missing one is logged).
  class Lookups : public CodeGenView {
   public:
    Lookups();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;

   private:
    std::vector<engine::Ref<engine::GameObject>> nodes_;
    std::vector<engine::Ref<engine::Button>> buttons_;
    std::vector<engine::Ref<LocalizeText>> texts_;
    std::vector<engine::Ref<engine::Image>> images_;
  };

  // Opens the window as Normal and fills it; nullptr when it cannot be created.
  static LevelCompletedUIController* Open(LevelCollection* lvCollection, ComboMasterActivityChestConfig chestConfig);
  // The cached window, nullptr when none.
  static LevelCompletedUIController* GetUI();

  // While true the fireworks keep their timing but every firework is hidden.
  bool StopEffect() const { return stopEffect_; }
  void StopEffect(bool value) { stopEffect_ = value; }
  // The window canvas's sorting order; 0 without a canvas.
  int GetSortingOrder() const;

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnCloseWindow(bool destroy) override;

  // Fills the window from the won level and starts its animation and chain.
  void Init(LevelCollection* levelCollection, ComboMasterActivityChestConfig chestConfig);
  // Grants the rewards once and records the win; `callbak` runs inside
  // ClientMgr::FinishLevel. Later calls do nothing.
  void SaveResult(std::function<void()> callbak);
  // The way back to the world map.
  void OnResultSaved(bool RecommendLevel);

  void OnClickNext();
  void OnClickClose();
  void OnClickRewardVideo();

  // The post-level chain; each routine runs on this window.
  engine::Routine CheckStart();
  engine::Routine CheckComboMasterReward();
  engine::Routine CheckActivityPendant();
  engine::Routine CheckPiggyBank(float waitEndSeconds);
  engine::Routine CheckEnd(float waitTime);

  void OnActivityDescriptionControllerShow(BaseEvent& e);
  void OnActivityDescriptionControllerHide(BaseEvent& e);

  // The video's answer (what OnClickRewardVideo hands the ad service).
  void OnRewardVideoDone(bool isFinished);
  // The coin text before the count-up: half the coins without the combo coins
  // after a double-profit level, else all of them.
  static int CoinTextOnOpen(const LevelResult& result);

  // Read by tests and the lobby.
  bool IsVideo = false;
  bool IsCompletedReunlockLevel = false;
  bool CanRunPS = false;
  int RewardCoinsBeforeVideo = 0;
  int curExpressCompeteSocre = 0;
  int LastPSIndex = -1;
  float PSLifeTime = 0;
  double LastPSLifeTime = 0;  // the engine's unscaled clock, seconds
  LevelCollection* Level() const { return levelCollection_; }
  // The four buttons can be tapped (the chain has ended).
  bool ButtonsInteractable() const;
  // SaveResult has granted this win.
  bool ResultSaved() const { return resultSaved_; }

  engine::Ref<engine::GameObject> ROOT;
  engine::Ref<engine::GameObject> mAniNode;
  engine::Ref<LocalizeText> TitleText;
  engine::Ref<engine::GameObject> VideoCoinTS;
  engine::Ref<engine::Animator> UIAnimator;
  engine::Ref<engine::GameObject> CoinTS;
  engine::Ref<engine::GameObject> ComboCoinTS;
  engine::Ref<engine::GameObject> ActivityCoinTS;
  std::vector<engine::Ref<engine::GameObject>> PSObjs;
  engine::Ref<engine::Button> closeBtn, nextBtn, videoNextBtn, doubleBtn;
  engine::Ref<LocalizeText> _buttonCoinTxetMesh;
  engine::Ref<engine::GameObject> ActivityGroup;
  engine::Ref<engine::GameObject> __ActivityTagPoint1;
  engine::Ref<engine::GameObject> _comboResult;
  engine::Ref<LocalizeText> _comboRecord;

 protected:
  void Update() override;

 private:
  engine::Routine StartAnim();
  // The fireworks' per-frame step.
  void RunFireworks();
  void SetButtonsInteractable(bool value);
  void ShowVideoButtons(bool isVideo);
  // A chain step handed to a pop-up: runs `step` on this window once, when the
  // pop-up calls it or, failing that, when the pop-up drops it.
  std::function<void()> HandOff(std::function<engine::Routine()> step);
  void RefreshAfterVideo();
  // Level finished without the normal grant path (video refresh error).
  void FinishAfterError();

  LevelCollection* levelCollection_ = nullptr;
  ComboMasterActivityChestConfig chestConfig_ = 0;
  bool stopEffect_ = true;
  bool resultSaved_ = false;
  bool coinsDoubledByVideo_ = false;
  // Raised by every Init; steps and video answers of an earlier win are dropped.
  int initSerial_ = 0;
  bool listening_ = false;
  // Dropped when the window goes, so a late hand-off finds no window.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace Corvane
