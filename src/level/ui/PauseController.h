#pragma once
// The pause window "Common/Pause" over a running level. While it is open the
// level is paused ("GamePause" from Init, "GameResume" on continue). It
// switches music and sounds, opens the discard setting and the boost help
// tip, lets the player tick any of the four start boosts the level has not
// used yet (taken from the inventory only on continue; a store refresh
// redraws the buttons and drops the ticks), and leads to the quit window.
// The window is kept after its first opening; every opening calls Init.
// Main thread only.
#include <array>
#include <functional>
#include <memory>
#include <utility>

#include "economy/LevelEnums.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

class BaseEvent;

namespace Corvane {

class LevelCollection;
class LevelResult;
class LevelStartModel;

class PauseController : public UIWindow {
 public:
  static constexpr const char* kPath = "Common/Pause";

  PauseController();
  ~PauseController() override;
  // `commonExtras` false: the window has no help, music, sound or discard
  // buttons (an event's pause wires only continue, exit and the boosts).
  explicit PauseController(bool commonExtras);

  // The children the window reaches, bound from its root.
  class View : public CodeGenView {
   public:
    engine::Ref<engine::GameObject> Pause, UsePropGroup;
    engine::Ref<engine::Text> Title, StepText;
    engine::Ref<engine::Transform> Boost1, Boost2, Boost3, Boost4;
    engine::Ref<engine::Button> Boost1Button, Boost2Button, Boost3Button, Boost4Button;
    engine::Ref<engine::Button> HelpButton, ContinueButton, ExitButton;
    engine::Ref<engine::Button> MusicButton, SoundButton, CookingDiscardButton;
    engine::Ref<engine::GameObject> MusicOpenSp, MusicCloseSp, SoundOpenSp, SoundCloseSp;
    explicit View(bool commonExtras = true);
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  const View& view() const { return _view; }

  // The four start boosts in the order every step treats them.
  static constexpr std::array<BoostTypeEnum, 4> kBoosts{BoostTypeEnum::E_SupperCook, BoostTypeEnum::E_DoubleProfit,
                                                        BoostTypeEnum::E_InstantCook, BoostTypeEnum::E_AddComboTime};

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void Update() override;
  void OnDestroy() override;

  // An event level's own pause rules: the event's recommendation per boost,
  // whether the buttons carry the "mark" and the "plate" pictures, and
  // quitting from any event level (a warning or the quit window that is
  // cancelled resumes the level). An event's pause reads "unlimited" from the
  // win streak's buffs alone, and only super cook, double profit and instant
  // cook take every recommended mark away. Set before Init; without them the
  // window keeps the common rules.
  struct EventRules {
    std::function<bool(BoostTypeEnum)> recommend;
    // "mark" shows an unchosen boost, "markChecked" a chosen one; a locked one shows neither.
    bool marks = true;
    // "plate" shows an unchosen or locked boost, "plateChecked" a chosen one.
    bool plates = true;
    // The store opened for a boost not owned names the level in its purchase analytics.
    bool levelInStoreExtra = true;
    // Continue and close destroy the window (the next pause makes a new one).
    bool destroyOnClose = false;
    // The event found a level to stand for its start model; without one
    // every boost shows locked.
    bool hasStartModel = true;
    // A boost already working in the level counts as unlocked even below
    // its unlock level.
    bool usedCountsUnlocked = true;
  };
  void SetEventRules(EventRules rules) { eventRules_ = std::move(rules); }
  bool HasEventRules() const { return static_cast<bool>(eventRules_.recommend); }

  // `isRefresh` has no effect.
  void Init(Corvane::LevelCollection* level, bool isRefresh = false);

  void OnClickContinue();
  void OnClickExit();
  void OnClickSuperCook();
  void OnClickDoubleCoin();
  void OnClickInstantCook();
  void OnClickComboTime();
  void OnTipClick();
  void OnClickMusicButton();
  void OnClickSoundButton();
  void OnClickSet();
  // "REFRESH_BOOST_STORE" / "REFRESH_PURCHASE_STORE": redraws the boost buttons.
  void OnRefreshBoostStoreEvent(BaseEvent& event);
  void OnClickClose();

  // The "used in this level" flag of a start boost (false for other types).
  bool IsUsed(BoostTypeEnum type) const;
  bool IsChosen(BoostTypeEnum type) const;

  engine::Ref<engine::Text> TitleText;
  Corvane::LevelCollection* LevelCollection = nullptr;  // not owned
  std::unique_ptr<Corvane::LevelStartModel> LevelStartModel;
  engine::Ref<engine::GameObject> mAniNode;
  engine::Ref<engine::Transform> SuperCookTS, DoubleCoinTS, InstantCookTS, ComboTimeTS;
  bool chooseSuperCook = false;
  bool chooseDoubleCoin = false;
  bool chooseInstantCook = false;
  bool chooseAddComboTime = false;
  engine::Ref<engine::Button> _tipButton;
  engine::Ref<engine::GameObject> CakeButton;
  engine::Ref<engine::Button> MusicButton;
  engine::Ref<engine::GameObject> MusicOpenSp, MusicCloseSp;
  engine::Ref<engine::Button> SoundButton;
  engine::Ref<engine::GameObject> SoundOpenSp, SoundCloseSp;
  engine::Ref<engine::Button> CookingDiscardButton;
  engine::Ref<engine::Text> ClickNumberText;

 private:
  void OnClickBoost(BoostTypeEnum type, engine::Transform* node);
  void RefreshBoostButtons();
  void InitBoostButton(BoostTypeEnum type, engine::Transform* node, bool anyUnlimited);
  // The "mark" pair: hidden both with `forceHide`, else the one of `isChecked`.
  void RefreshSprite(engine::Transform* node, bool isChecked, bool forceHide);
  // The "plate" pair of an event's button.
  void RefreshPlate(engine::Transform* node, bool isChecked, bool locked);
  // The boost counts as unlimited here (the common window: the win streak or
  // the mystery box; an event's: the win streak).
  bool Grants(BoostTypeEnum type) const;
  void RefreshMusicAndSound();
  // One start boost: its level flag, its tick and its button.
  struct BoostRow {
    BoostTypeEnum type;
    bool Corvane::LevelResult::*used;
    bool PauseController::*chosen;
    engine::Ref<engine::Transform> PauseController::*node;
  };
  // The row of a start boost; null for other types.
  static const BoostRow* Row(BoostTypeEnum type);
  bool& ChosenFlag(BoostTypeEnum type);
  engine::Transform* BoostNode(BoostTypeEnum type) const;
  bool IsAvailable(BoostTypeEnum type) const;
  bool UsedCountsUnlocked(BoostTypeEnum type) const;
  int DataLevelId() const;

  View _view;
  bool listening_ = false;
  EventRules eventRules_;
};

}  // namespace Corvane
