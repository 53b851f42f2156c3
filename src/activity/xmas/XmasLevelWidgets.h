#pragma once
// The Christmas event in its levels: the snowflake counter of an ordinary
// level and the bell counter of a bell level at the top of the HUD (icons fly
// from each fully served event customer; the number changes when the first
// lands), and the result panels that count up to a level's snowflakes or
// bells. Main thread only.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "activity/xmas/XmasViews.h"
#include "engine/Math.h"
#include "level/ui/HudEventWidgets.h"
#include "engine/Fwd.h"

namespace Corvane {

class LevelCollection;

class XmasGameUIController : public engine::Behaviour, public IHudActivityWidget {
 public:
  XmasGameUIController() = default;
  // A copy binds its own layout.
  XmasGameUIController(const XmasGameUIController& other)
      : engine::Behaviour(other), IHudActivityWidget(other), bell_(other.bell_) {}
  // The counter's entry clip, played by its root's animator as it is made.
  static constexpr const char* kAppear = "XmasGameUI_appear";
  static constexpr float kFirstFlight = 0.7f;  // seconds; each further icon 0.2 s later
  static constexpr float kFlightStep = 0.2f;
  // The counter of the phase (`bell`: the bell counter) under `parent`, or
  // null when the phase is not open or the level does not collect its pickups.
  static XmasGameUIController* Create(LevelCollection* lc, engine::GameObject* parent, bool bell);
  // How many icons a count flies: 2 to 6.
  static int IconCount(int count);

  // Binds the phase's counter layout and shows 0.
  void Bind(bool bell);
  void FlyCandy(LevelCollection* lc, Customer* customer) override;
  void SetData(int count, engine::Vector2 srcPos);
  std::string ShownCount() const;
  bool Bell() const { return bell_; }
  // The counter's binding (the bell layout's for bells), or null before Bind.
  const XmasGameUIView* view() const { return view_.get(); }

 private:
  std::unique_ptr<XmasGameUIView> view_;
  bool bell_ = false;
};

// A level result's panel with the level's snowflakes or bells; its tip opens
// the event notice.
class XmasFloatingObjectController : public engine::Behaviour {
 public:
  XmasFloatingObjectController() = default;
  XmasFloatingObjectController(const XmasFloatingObjectController& other) : engine::Behaviour(other) {}
  static XmasFloatingObjectController* Create(engine::GameObject* parent, LevelCollection* lc, int sortingOrder,
                                              bool bell);
  void OnClick();
  const XmasFloatingObjectView* view() const { return view_.get(); }

 private:
  std::unique_ptr<XmasFloatingObjectView> view_;
};

// Counts a number up on a text when the panel's appear animation asks.
class XmasFloatingObjectAnimator : public engine::Behaviour {
 public:
  static constexpr float kSeconds = 0.25f;
  static constexpr const char* kAppear = "XmasFloatingObject_appear";
  void Init(engine::Text* txt, int target);
  void OnAnimationShowNumber();
  int Shown() const { return cur_; }

 private:
  engine::Text* txt_ = nullptr;
  int cur_ = 0;
  int target_ = 0;
};

}  // namespace Corvane
