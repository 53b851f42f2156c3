#pragma once
// The level's heads-up display: the goal bar or bars, the seconds or
// customers left and the closing banner, the five combo bars, the icons of the
// boosts chosen before the level and of the timed boost buffs, the small- and
// big-food buttons, the pause button, the tip buttons, the rewards flying from
// customers to the goal icon and the slots of event widgets. It also ends the
// level: once nothing is left and no served food is still flying on the desk
// it dispatches "GameEnd" on the level bus, once, until more time, more
// customers or a second chance clears the end.
//
// A scene component on the root of the layout "UI/Common/GameUI"; the nodes
// are bound when the component wakes. At the level start it opens the start
// targets window, which pauses the level; OnShowTargetEnd resumes it after
// the secondary-target guide and starts the event widgets. Main thread only.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/scenes/EActivityType.h"
#include "economy/LevelEnums.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "level/core/ComboManager.h"
#include "level/core/LevelSeams.h"
#include "level/pool/GamePrefabEnum.h"

class BaseEvent;

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Scrollbar;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class LevelCollection;
class Customer;
class LocalizeText;

class GameUIController : public engine::Behaviour, public IGameUIController {
 public:
  using EActivityType = CorvaneKit::Storage::EActivityType;

  // The threshold of the closing banner: seconds of a timed level, customers otherwise.
  static constexpr int C_ShowCloseTime = 3;
  static constexpr int C_ShowCloseCustomerCount = 1;
  // The secondary-target guide.
  static constexpr int kSecondaryTargetGuideStep = 720015;
  static constexpr int kSecondaryTargetTutorialId = 20010;
  // A streak widget holds the level this long before the combo-master check.
  static constexpr float kStreakWidgetSeconds = 2.5f;

  // One combo bar: "TopGameUI/Image/Combo/ComboSlider_<n>".
  struct ComboUI {
    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::Slider> ComboProgressSlider;
    engine::Ref<engine::Text> ComboCountText;  // "ComboTimeGroup/BgImage/ComboTimeText"
  };

  GameUIController();

  // Binds the layout's nodes and buttons (once).
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool pause) override;

  // ---- called by the level driver ----
  void Init(LevelCollection* levelCollection) override;
  void ResetByGame() override;
  void Tick(float deltaTime) override;
  // Pause also closes an open tip.
  void Pause() override;
  void Resume() override { IsPause = false; }
  bool IsGameEnd() const override { return isGameEnd_; }
  void ClearGameEnd() override { isGameEnd_ = false; }
  void OnPrivideFood(Customer* customer) override;
  void OnCombo(Customer* customer, int comboCount) override;
  void OnOrderFinish(Customer* customer, bool finished) override;

  // ---- the level's end ----
  // The seconds or customers left; ends the level at 0 once no food flies.
  void RefreshRemainCount();
  // floor(TimeOut - elapsed level time) for a timed level, else the customers
  // queued and on the floor.
  int RemainingCount() const;

  // ---- goals ----
  virtual void SetProgressValue(int value);
  virtual void SetSecondProgressValue(int value);
  static void SetLevelTargetImage(engine::Image* image, GamePassTypeEnum passType);

  // ---- level start and event widgets ----
  void OnShowTargetEnd();
  bool StartGuideSecondaryTargetLevel(engine::GameObject* target, std::function<void()> callback);
  void InitActivity();
  void InitAcvitityData();
  void ChangeTopPendant();
  void ClearTopPendant() override;
  bool IsGameUIExist(EActivityType activityType) const;
  engine::Routine CheckWinStreak();
  bool CheckWinStreak(BoostTypeEnum typeEnum);
  bool CheckWinStreakTimeBuff();
  engine::Routine ChecMysteryBox();
  bool CheckMysteryBox(BoostTypeEnum typeEnum);
  void CheckComboMaster();
  void DelayResumeGame();
  void DelayResumeGameAfterComboMaster();
  void ClearComboMaster();

  // ---- warnings before a quit or a fail ----
  // True when a warning window opened; it then owns both callbacks.
  bool TryWaringBeforeFailing(std::function<void()> actionOpenLastWindow, std::function<void()> closeWarningCallback,
                              const std::string& failOrQuit) override;

  // ---- buttons ----
  void OnTimeClick();
  void OnLevelTargetClick();
  void OnLevelFailTypeClick();
  void OnClickPauseBtn();
  void BackButtonCallBack();
  void OnClickSmallFood();
  void OnClickBigFood();
  // A touch of the guide's mask, in the HUD's local space, on a food button.
  void CheckClickEvent(float x, float y);
  static bool CheckIsClickObject(engine::Transform* node, float x, float y);
#ifndef NDEBUG
  void OnClickDebug();
#endif
  std::string GetCollectionCustomersForDebug() const;
  std::string GetSecondLevelPassForDebug() const;

  // ---- effects ----
  void FlyDish(Customer* customer);
  void FlyLike(Customer* customer);
  void FlySmile(Customer* customer);
  void FlyCoin(Customer* customer);
  void FlySmallFoodEffect(engine::Vector3 targetPos, std::function<void()> cb) override;
  void FlyBigFoodEffect(std::function<void()> action) override;
  engine::Transform* Node() override { return transform(); }

  // ---- combo bars, boost icons, food buttons ----
  void SetComboCount(int count) override;
  void SetComboProgressValue(float percent) override;
  void ResetComboUI() override;
  void UpdateBoostBuff(float dt) override;
  void BoostBuffEnd() override;
  void DoBoostAnim() override;
  void RefreshBoostIconVisible() override;
  void RefreshFoodBoostUI() override;
  // On landscape-right the boost icons move to the screen's right side
  // (50 points in from its edge), in every other orientation back to x = 0.
  virtual void RefreshOnScreenOrientationChanged();
  void ActionWhenCustomerWalkIn(int walkInCustomerCount) override;

  // ---- layout refresh of full-screen iOS screens ----
  // Wait to the end of the frame, then 0.67 s (SetFullScreenIOS: 0.1 s), then
  // post ScreenOrientationChangedEvent so the icons take their place once the
  // layout settled. Started only on full-screen iOS devices: when the HUD is
  // enabled, by RefreshBoostIconVisible and by the first timed buff shown.
  engine::Routine SetFullScreenIOSDelay();
  engine::Routine SetFullScreenIOS();

  // ---- fields ----
  engine::Ref<engine::GameObject> DebugTS;
  Corvane::LevelCollection* LevelCollection = nullptr;  // not owned
  engine::Ref<LocalizeText> RemainCount;
  bool IsTimeType = false;
  GameFailedTypeEnum FailTypeEnum = GameFailedTypeEnum::E_None;
  GamePassTypeEnum PassType = GamePassTypeEnum::E_None;
  GamePassTypeEnum SecondPassType = GamePassTypeEnum::E_None;
  engine::Ref<LocalizeText> ProgressText;
  engine::Ref<engine::Slider> ProgressSlider;
  engine::Ref<LocalizeText> SecondProgressText;
  engine::Ref<engine::Slider> SecondProgressSlider;
  engine::Ref<engine::GameObject> _targetGroup;
  engine::Ref<engine::GameObject> _twoTargetGroup;
  engine::Ref<engine::Animator> ComboAnimator;
  bool IsPause = false;
  engine::Ref<LocalizeText> SmallFoodText;
  engine::Ref<LocalizeText> BigFoodText;
  engine::Ref<engine::GameObject> ComboRootTs;
  std::vector<ComboUI> ComboUIs;
  engine::Ref<engine::GameObject> GameTimeIconTs;
  engine::Ref<engine::GameObject> FlyGoalTS;
  engine::Ref<engine::GameObject> SecondFlyGoalTS;
  engine::Ref<engine::GameObject> NoticeTS;
  engine::Ref<engine::GameObject> LimitTS;
  // The number shown last; -1 before the first.
  int LastRemain = -1;
  engine::Ref<engine::GameObject> SmallFoodTS;
  engine::Ref<engine::GameObject> BigFoodTS;
  engine::RoutineHandle progressFill_;
  engine::Ref<engine::GameObject> BuffObj;
  engine::Ref<engine::GameObject> WinStreakGameUI;
  engine::Ref<engine::GameObject> MysteryBoxGameUI;
  engine::Ref<engine::GameObject> ComboMaster;
  engine::Ref<engine::GameObject> _comboMasterBeforeGameDisplayController;
  engine::Ref<engine::GameObject> _comboMasterInGameSignController;
  ComboManager::OnAddCombo _onAddComboDelegate;
  engine::Ref<engine::GameObject> CollectionRankRootTS;
  engine::Ref<engine::GameObject> FlySmileTargetTS;
  engine::Ref<LocalizeText> CollectionRankCount;
  engine::Ref<engine::GameObject> ThanksgivingGameUi;
  std::map<EActivityType, engine::Ref<engine::GameObject>> m_ActivityGameUIs;
  engine::Ref<engine::GameObject> _activityGameUITop;
  // In insertion order: super cook, double profit, instant cook, add combo time.
  std::vector<std::pair<BoostTypeEnum, engine::Ref<engine::GameObject>>> BuffMap;
  std::vector<std::pair<BoostTypeEnum, engine::Ref<engine::GameObject>>> BoostBuffMap;
  std::vector<engine::Ref<engine::GameObject>> BoostBuffPositions;
  std::vector<std::pair<BoostTypeEnum, engine::Ref<engine::Scrollbar>>> BoostBuffScrollbar;
  engine::Ref<engine::Button> pauseBtn;
  engine::Ref<engine::GameObject> _levelTarget;
  bool isRefreshIOS = false;

 protected:
  virtual void PrivateInit();
  // Gives a coin effect of a served order (the pay effect and each flying
  // coin) an event's own picture; the ordinary HUD keeps the pool's.
  virtual void DressCoinEffect(engine::GameObject* effect) { (void)effect; }
  // Starts SetFullScreenIOSDelay on a full-screen iOS device (elsewhere nothing).
  void StartFullScreenIOSDelay();

 private:
  void BindNodes();
  void OnStoreEvent(BaseEvent&) { RefreshFoodBoostUI(); }
  void OnOrientationEvent(BaseEvent&) { RefreshOnScreenOrientationChanged(); }
  engine::Routine PostOrientationChangedAfter(double seconds);
  void BindFoodButtons();
  void RefreshNoticeTS(bool visible);
  void OpenTip(engine::GameObject* anchor, const std::string& key, const std::string& arg);
  void StartSecondaryTargetThenResume();
  void ShowStreakWidget(engine::Ref<engine::GameObject>* field, engine::GameObject* widget);
  void FlyAlong(engine::GameObject* clone, engine::Vector3 start, engine::Vector3 end, float a, float b, float time,
                float delay, std::function<void()> arrived);
  void FlyToGoal(GamePrefabEnum kind, engine::GameObject* from, const char* sound);
  engine::GameObject* Node(const char* path) const;
  engine::GameObject* BuffIcon(BoostTypeEnum type) const;
  void ShowBuffIcon(BoostTypeEnum type, bool visible);

  bool isGameEnd_ = false;
  bool bound_ = false;
  // Expires with the HUD; delayed work checks it.
  std::shared_ptr<int> lifeToken_ = std::make_shared<int>(0);
};

}  // namespace Corvane
