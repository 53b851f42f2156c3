#pragma once
// The window "Common/LevelRetry": the failed level shown again as a start
// panel (stars, goals, fail rule, limit, the four start boosts). Playing again
// restarts the loaded level in place ("GameReset") when the failed window
// opened it over that level, else through the Loading scene; a rewarded video
// adds one free bonus boost and restarts 4 seconds later. The window also
// leads to the restaurant's upgrades and back to the map.
#include <memory>
#include <vector>

#include "economy/LevelEnums.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "level/ui/LevelRetryView.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

class BaseEvent;

namespace Corvane {

class BoostModel;
class LevelCollection;
class LevelModel;
class LevelStartModel;

class LevelRetryController : public UIWindow {
 public:
  static constexpr const char* kPath = "Common/LevelRetry";

  LevelRetryController();
  ~LevelRetryController() override;

  LevelRetryView _view;
  Corvane::LevelCollection* LevelCollection = nullptr;  // the failed level; not owned
  std::unique_ptr<Corvane::LevelStartModel> LevelStartModel;
  // Selected boosts of LevelStartModel, in selection order; not owned.
  std::vector<BoostModel*> SelectBoost;
  // "__Prop1" to "__Prop4".
  std::vector<engine::Ref<engine::Transform>> BoostTransform;
  engine::Ref<engine::GameObject> ROOT;
  engine::Ref<engine::GameObject> ActivityGroup;
  engine::Ref<engine::Button> _tipButton;
  std::vector<BoostTypeEnum> _freeBoosts;
  bool showAdsButton = false;
  int boostIdByAds = 0;
  bool _buttonEnabled = true;

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnCloseWindow(bool destroy = false) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

  void Init(Corvane::LevelCollection* lc);
  void UpdateTime();
  void SetBoostState(engine::Transform* boost, BoostModel& model);
  void SetPassNode(engine::Transform* node, int type);
  void SetFailedNode(engine::Transform* node, int type);
  void SetGlobalLimitNode(engine::Transform* node, int type);
  void OnBtnBoost1();
  void OnBtnBoost2();
  void OnBtnBoost3();
  void OnBtnBoost4();
  void OnBtnBoost(int i, engine::Transform* boostTr);
  void OnSelectBoost(engine::Transform* node, bool use);
  std::vector<BoostTypeEnum> GetActivedBoosts() const;
  void OnPlayAgain();
  void OnPlayAgainByAds();
  void OnAdsFinished();
  engine::Routine StartGame();
  void OnUpgrade();
  void OnClickClose();
  void OnTipClick();
  engine::Routine CheckActivityPendant();
  int GetSortingOrder() const;

 private:
  void OnRefreshBoostStoreEvent(BaseEvent& e);
  void OnActivityDescriptionControllerShow(BaseEvent& e);
  void OnActivityDescriptionControllerHide(BaseEvent& e);
  void RefreshAllBoosts();
  void SetAdsButtonsEnabled(bool enabled);
  int CurrentLevelId() const;
  bool IsSelected(const BoostModel* model) const;

  std::shared_ptr<Corvane::LevelModel> levelModel_;
  engine::RoutineHandle updateTimer_;
  engine::RoutineHandle startGame_;
  bool listening_ = false;
};

}  // namespace Corvane
