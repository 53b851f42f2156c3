#pragma once
// The express race in levels: the HUD's points counter, the race widget of
// the level-completed and retry windows (with its twin and the fly icon,
// which nothing else creates), and the leave-level warning that shows what a
// win of the recommended level gives now and after one more entry.
#include <cstdint>
#include <functional>
#include <string>

#include "economy/LevelUiSeams.h"
#include "activity/express/ExpressCompeteViews.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "level/ui/HudEventWidgets.h"
#include "ui/UIWindow.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
struct Sprite;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class LevelCollection;

namespace ExpressCompete2021Define {
inline constexpr const char* PATH_FLY = "UI/Activities/ExpressCompete/ExpressCompeteFly";
inline constexpr const char* ICON_POINTS = "ExpressCompete2021_Icon_Point";
inline constexpr const char* ANIMATION_FLY_APPEAR = "FlyCom_appear";
}  // namespace ExpressCompete2021Define

// The HUD's counter of the points a win of this level gives.
class ExpressCompeteGameUIController : public engine::Behaviour, public IHudActivityWidget {
 public:
  ExpressCompeteGameUIController() = default;
  // A clone binds its own children when it wakes.
  ExpressCompeteGameUIController(const ExpressCompeteGameUIController& other)
      : engine::Behaviour(other), IHudActivityWidget(other), lc(other.lc), m_rewardCount(other.m_rewardCount) {}
  // Finished orders and flown counts change nothing here: the counter shows
  // what a win of the level gives.
  void SetData(int /*count*/, engine::Vector3 /*from*/) {}
  const ExpressCompeteGameUIView& view() const { return _view; }
  static constexpr const char* resName = "ExpressCompeteGameUI";
  void SetLevelCollection(LevelCollection* level);
  uint64_t rewardCount() const { return m_rewardCount; }
  void SetRewardCount(uint64_t count);
  bool IsExpressCompete() const override { return true; }

  LevelCollection* lc = nullptr;

 protected:
  void Awake() override;

 private:
  uint64_t m_rewardCount = 0;
  engine::Ref<engine::Animator> m_animator;
  engine::Ref<engine::Text> m_QuantityText;
  ExpressCompeteGameUIView _view;
};

// The race widget of the level-end windows; its time text follows the race.
class ExpressCompeteRankingFloatingObjectCopyController : public engine::Behaviour {
 public:
  ExpressCompeteRankingFloatingObjectCopyController() = default;
  ExpressCompeteRankingFloatingObjectCopyController(const ExpressCompeteRankingFloatingObjectCopyController& other)
      : engine::Behaviour(other), m_CanClick(other.m_CanClick) {}
  const ExpressCompeteRankingFloatingObjectCopyView& view() const { return _view; }
  static ExpressCompeteRankingFloatingObjectCopyController* Open(engine::Transform* parent, int sortingOrder,
                                                                 bool canClick);
  void SetClickState(bool canClick) { m_CanClick = canClick; }
  bool CanClick() const { return m_CanClick; }
  void OnClick();
  engine::Transform* FlyPosition();

  engine::Ref<engine::Image> imageIcon;
  engine::Ref<engine::Button> TipButton;
  engine::Ref<engine::Transform> FlyPos;
  engine::Ref<engine::Text> QuantityText;

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool m_CanClick = false;
  ExpressCompeteRankingFloatingObjectCopyView _view;
};

// The widget's twin, with an icon it can show or hide.
class ExpressCompeteRankingFloatingObjectController : public engine::Behaviour {
 public:
  ExpressCompeteRankingFloatingObjectController() = default;
  ExpressCompeteRankingFloatingObjectController(const ExpressCompeteRankingFloatingObjectController& other)
      : engine::Behaviour(other), m_CanClick(other.m_CanClick) {}
  const ExpressCompeteRankingFloatingObjectView& view() const { return _view; }
  static ExpressCompeteRankingFloatingObjectController* Open(engine::Transform* parent, int sortingOrder,
                                                             bool canClick);
  void SetClickState(bool canClick) { m_CanClick = canClick; }
  void SetImage(bool show, const std::shared_ptr<engine::Sprite>& sprite);
  void OnClick();

  engine::Ref<engine::Image> imageIcon;
  engine::Ref<engine::Button> TipButton;
  engine::Ref<engine::Transform> FlyPos;
  engine::Ref<engine::Text> QuantityText;

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool m_CanClick = false;
  ExpressCompeteRankingFloatingObjectView _view;
};

// The flying points icon.
class ExpressCompeteFlyController : public engine::Behaviour {
 public:
  ExpressCompeteFlyController() = default;
  ExpressCompeteFlyController(const ExpressCompeteFlyController& other) : engine::Behaviour(other) {}
  const ExpressCompeteFlyView& view() const { return _view; }
  void PlyEffectAppear();
  void StopEffect();
  void SetImage(const std::shared_ptr<engine::Sprite>& sprite);

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Image> icon;

 protected:
  void Awake() override;

 private:
  ExpressCompeteFlyView _view;
};

// The leave-level warning of the race's recommended level.
class ExpressCompeteCandyDiscontinueWarningController : public UIWindow {
 public:
  const ExpressCompeteCandyDiscontinueWarningView& view() const { return _view; }
  // True when the warning opened: the race is open, it counts in this level
  // and a win of the level gives points.
  static bool Open(std::function<void()> actionOpenLastWindow, std::function<void()> closeWarningCallback,
                   LevelCollection* level, const std::string& failOrQuit);
  void Init(std::function<void()> actionOpenLastWindow, std::function<void()> closeWarningCallback,
            LevelCollection* level, const std::string& failOrQuit);
  void PrivateAwake() override;
  void OnWarningClick();
  void OnExitClick();

  engine::Ref<engine::Text> __TargetQuantityText;
  engine::Ref<engine::Text> __TargetQuantityNextText;
  engine::Ref<engine::Text> DescriptionText;
  engine::Ref<engine::Button> ExitBtn;
  engine::Ref<engine::Button> WarningBtn;
  LevelCollection* Level = nullptr;
  std::string FailOrQuit;

 private:
  void Leave(bool back);
  std::function<void()> ActionOpenLastWindow;
  std::function<void()> ActionCloseWarningCallback;
  ExpressCompeteCandyDiscontinueWarningView _view;
};

// Opens the race widget on a level-end window's event group, on the completed
// window only when the level earned points: a second later those fly from
// the window's points cell into the widget and `done` runs. False (and
// `done` never runs) when no widget opened.
bool OpenExpressCompeteLevelEndWidget(const LevelWindowPendantCall& call, int sortingOrder, std::function<void()> done);

}  // namespace Corvane
