#pragma once
// The pause window of a Christmas 2020 event level
// ("Christmas2020/Christmas2020Pause", opened by the level's pause button
// instead of the common pause). It pauses the level ("GamePause" from Init),
// shows the level's number and the four boosts that can still be switched on
// mid-level (the recommended one marked, the win streak's buffs as
// unlimited), lets the player choose owned ones (taken from the inventory
// only on continue, each once per level) and either continues ("GameResume")
// or asks the leave warnings and the quit window, whose cancel resumes the
// level. It has no settings, and a boost taken here leaves the timed buffs
// running. Continue and close destroy the window; every opening calls Init.
// Main thread only.
#include <array>
#include <memory>

#include "economy/LevelEnums.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

class BaseEvent;

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class ActivityLevelConfig;
class ActivityLevelModel;
class ActivityLevelStartModel;
class Christmas2020ActivityModel;
class LevelCollection;
class LevelResult;

class Christmas2020PauseController : public UIWindow {
 public:
  static constexpr const char* kLayout = "Christmas2020/Christmas2020Pause";
  class View : public CodeGenView {
   public:
    engine::Ref<engine::GameObject> Pause, UsePropGroup;
    engine::Ref<engine::Text> Title;
    engine::Ref<engine::Transform> Boost[4];
    engine::Ref<engine::Button> BoostButton[4];
    engine::Ref<engine::Button> ContinueButton, ExitButton;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };

  static Christmas2020ActivityModel* BellActivityModel();
  // Opens the window over the running level and calls Init(lc, false).
  static Christmas2020PauseController* Open(Corvane::LevelCollection* lc);

  Christmas2020PauseController();
  ~Christmas2020PauseController() override;
  const View& view() const { return _view; }

  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnCloseWindow(bool destroy) override;
  void OnDestroy() override;

  // `isRefresh` has no effect.
  void Init(Corvane::LevelCollection* lc, bool isRefresh);
  // "REFRESH_BOOST_STORE" / "REFRESH_PURCHASE_STORE" (and Init): redraws the
  // four boost buttons; the choices fall back to what the level uses.
  void OnRefreshBoostStoreEvent(BaseEvent& e);
  void OnClickSuperCook();
  void OnClickDoubleCoin();
  void OnClickInstantCook();
  void OnClickComboTime();
  void OnClickContinue();
  void OnClickClose();
  void OnClickExit();
  // What a cancelled quit warning or quit window runs: the level resumes.
  static void ResetPause();

  engine::Ref<engine::Text> TitleText;
  Corvane::LevelCollection* LevelCollection = nullptr;  // not owned
  engine::Ref<engine::GameObject> mAniNode;
  engine::Ref<engine::Transform> SuperCookTS, DoubleCoinTS, InstantCookTS, ComboTimeTS;
  bool chooseSuperCook = false;
  bool chooseDoubleCoin = false;
  bool chooseInstantCook = false;
  bool chooseAddComboTime = false;
  engine::Ref<engine::GameObject> CakeButton;

 private:
  // One boost of the window: its type, its level flag, its choice and its button.
  struct BoostRow {
    BoostTypeEnum type;
    bool LevelResult::*used;
    bool Christmas2020PauseController::*chosen;
    engine::Ref<engine::Transform> Christmas2020PauseController::*node;
  };
  static const std::array<BoostRow, 4>& Rows();
  bool Used(const BoostRow& row) const;
  bool Unlocked(BoostTypeEnum type) const;
  void InitBoostButton(bool useBoost, engine::Transform* node, BoostTypeEnum boostType, bool hasAnyUnlimited);
  void OnClickBoost(const BoostRow& row);
  void RefreshBoosts();
  void Listen(bool on);

  View _view;
  std::shared_ptr<ActivityLevelConfig> _levelConfig;
  std::shared_ptr<ActivityLevelModel> _levelModel;
  std::unique_ptr<ActivityLevelStartModel> _levelStartModel;
  bool listening_ = false;
};

}  // namespace Corvane
