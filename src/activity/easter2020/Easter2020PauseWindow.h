#pragma once
// The pause window of an Easter 2020 event level ("Easter2020/Easter2020Pause",
// opened by the level's pause button instead of the common pause). It pauses
// the level ("GamePause" from Init), shows the four boosts that can still be
// switched on mid-level (the recommended one marked, the win streak's buffs
// as unlimited), lets the player choose owned ones (taken from the inventory
// only on continue, each once per level) and either continues ("GameResume")
// or asks the quit warnings and the quit window, whose cancel resumes the
// level. The window is kept after it closes; every opening calls Init.
// Another event's pause derives from it and states what differs: the level
// row it reads, its recommendation, its marks and its extra decorations as
// overrides, the rest as its Edition.
// Main thread only.
#include <memory>

#include "activity/seasonal/SeasonalPauseBoosts.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

class BaseEvent;

namespace Corvane {

class ActivityLevelConfig;
class ActivityLevelModel;
class ActivityLevelStartModel;
class Easter2020ActivityModel;

// Its title, level, boost nodes and choices are the SeasonalPauseParts.
class Easter2020PauseController : public UIWindow, public SeasonalPauseParts {
 public:
  static constexpr const char* kLayout = "Easter2020/Easter2020Pause";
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

  static Easter2020ActivityModel* BellActivityModel();
  // Opens the window over the running level and calls Init(lc, false).
  static Easter2020PauseController* Open(Corvane::LevelCollection* lc);

  Easter2020PauseController();
  ~Easter2020PauseController() override;
  const View& view() const { return _view; }
  // The level row Init read.
  const std::shared_ptr<ActivityLevelConfig>& LevelConfig() const { return _levelConfig; }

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

 protected:
  // What an edition of the window changes besides its overrides.
  struct Edition {
    bool plates = true;            // "plate" / "plateChecked" follow the choice
    bool storeGetsLevelId = true;  // the boost store's extra carries the level id (data1)
    bool destroyOnClose = false;   // closing destroys the window; otherwise it is kept
    const char* logTag = "event pause";
  };
  explicit Easter2020PauseController(const Edition& edition);

  // The level row whose start data decide unlocks and the recommendation.
  virtual std::shared_ptr<ActivityLevelConfig> ShownLevel(Corvane::LevelCollection* lc);
  virtual bool IsRecommend(BoostTypeEnum type) const;
  // "mark" and "markChecked": both hidden with `forceHide`, else the one of `isChecked`.
  virtual void RefreshSprite(engine::Transform* node, bool isChecked, bool forceHide);
  // Runs after a boost button is drawn, and after all four are.
  virtual void DecorateBoostButton(engine::Transform* /*node*/, BoostTypeEnum /*type*/) {}
  virtual void OnBoostsBuilt() {}
  const ActivityLevelStartModel* StartModel() const { return _levelStartModel.get(); }
  View _view;

 private:
  using BoostRow = seasonal::PauseBoostRow;
  bool Used(const BoostRow& row) const;
  bool Unlocked(BoostTypeEnum type) const;
  void InitBoostButton(bool useBoost, engine::Transform* node, BoostTypeEnum boostType, bool hasAnyUnlimited);
  void OnClickBoost(const BoostRow& row);
  void RefreshBoosts();
  void Listen(bool on);

  const Edition edition_;
  std::shared_ptr<ActivityLevelConfig> _levelConfig;
  std::shared_ptr<ActivityLevelModel> _levelModel;
  std::unique_ptr<ActivityLevelStartModel> _levelStartModel;
  bool listening_ = false;
};

}  // namespace Corvane
