#pragma once
// The flip-card event in its levels: the token counter at the top of the
// HUD (token icons fly from each fully served event customer; the number
// changes when the first lands) and the warning before a level that has
// collected tokens is failed or quit. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "level/ui/HudEventWidgets.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class AnimationPlayer;
class Button;
class Canvas;
class RectTransform;
class GameObject;
class Image;
class LayoutTemplate;
class Text;
}  // namespace engine

namespace Corvane {

class LevelCollection;

// The counter's layout "ThanksgivingGameUI", bound without moving it.
class ThanksgivingGameUIView : public CodeGenView {
 public:
  engine::Ref<engine::AnimationPlayer> Animation;
  engine::Ref<engine::Image> __LeafImage;
  engine::Ref<engine::Text> __QuantityText;
  ThanksgivingGameUIView();
  bool FindChildren(engine::Transform* root, bool resetPosition = false) override;
};

// The flying token icon "ThanksgivingFlyMapleleaves": one image on its root.
class ThanksgivingFlyMapleleavesView : public CodeGenView {
 public:
  engine::Ref<engine::Image> Image;
  ThanksgivingFlyMapleleavesView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// The leave warning's layout "ThanksgivingDiscontinueWarning".
class ThanksgivingDiscontinueWarningView : public CodeGenView {
 public:
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::GameObject> __ROOT;
  engine::Ref<engine::Image> __ROOTImage;
  engine::Ref<engine::Text> __TargetQuantityText;
  engine::Ref<engine::Text> __DescriptionText;
  engine::Ref<engine::Button> __ExitButton;
  engine::Ref<engine::Text> __ExitText;
  engine::Ref<engine::Button> __WarningButton;
  engine::Ref<engine::Text> __WarningText;
  ThanksgivingDiscontinueWarningView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

class ThanksgivingGameUIController : public engine::Behaviour, public IHudActivityWidget {
 public:
  static constexpr float kFirstFlight = 0.7f;  // seconds; each further icon 0.2 s later
  static constexpr float kFlightStep = 0.2f;
  // The counter under `parent`, or null when the level does not collect the event's tokens.
  static ThanksgivingGameUIController* Create(LevelCollection* lc, engine::GameObject* parent);
  // How many icons a count flies: 2 to 6.
  static int IconCount(int candyNum);

  void Awake() override;
  void FlyCandy(LevelCollection* lc, Customer* customer) override;
  void SetData(int candyNum, engine::Vector2 srcPos);
  std::string ShownCount() const;
  // False when the layout lacks a bound child (logged; Create then gives no counter).
  bool Bound() const { return bound_; }
  const ThanksgivingGameUIView& View() const { return view_; }

 private:
  ThanksgivingGameUIView view_;
  bool bound_ = false;
  // The flying icon, loaded once when the counter is made.
  std::shared_ptr<const engine::LayoutTemplate> flyTemplate_;
};

// The badge's layout "ThanksgivingFloatingObject", bound with its root moved
// to its local zero; a missing child fails the binding (logged).
class ThanksgivingFloatingObjectView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Thanksgiving/ThanksgivingFloatingObject";
  static constexpr const char* AssetPath = "UI/Thanksgiving/ThanksgivingFloatingObject";
  engine::Ref<engine::RectTransform> Rect;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Button> TipButton;
  engine::Ref<engine::RectTransform> __QuantityGroup;
  engine::Ref<engine::Text> __QuantityText;
  ThanksgivingFloatingObjectView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// A badge of the level screen with the level's tokens at its start; its tip
// opens the notice with Continue. The HUD places it at every level start.
class ThanksgivingFloatingObjectController : public engine::Behaviour {
 public:
  // Null when the level does not collect the event's tokens, or when the
  // badge's layout lacks a bound child (logged; the copy is removed).
  static ThanksgivingFloatingObjectController* Create(engine::GameObject* parent, LevelCollection* lc, int sortingOrder);
  void Awake() override;
  void OnClick();
  bool Bound() const { return bound_; }
  const ThanksgivingFloatingObjectView& View() const { return view_; }

 private:
  ThanksgivingFloatingObjectView view_;
  bool bound_ = false;
};

// What the badge's appear clip calls by name: the moment the number appears.
class ThanksgivingFloatingObjectAppearAnimationEvent {
 public:
  virtual ~ThanksgivingFloatingObjectAppearAnimationEvent() = default;
  virtual void OnAnimationShowNumber() = 0;
};

// Counts a number up on a text when the badge's appear animation asks.
class ThanksgivingFloatingObjectAnimator : public engine::Behaviour,
                                           public ThanksgivingFloatingObjectAppearAnimationEvent {
 public:
  static constexpr float kSeconds = 0.25f;
  // Lets clips reach OnAnimationShowNumber (once).
  static void RegisterAnimationEvents();
  void Awake() override;
  void Init(engine::Text* txt, int target);
  void OnAnimationShowNumber() override;
  int Shown() const { return cur_; }

 private:
  engine::Text* txt_ = nullptr;
  int cur_ = 0;
  int target_ = 0;
};

class ThanksgivingDiscontinueWarningController : public UIWindow {
 public:
  static constexpr const char* kName = "ThanksgivingDiscontinueWarning";
  // True when the warning opened; it then owns both actions (exactly one runs).
  static bool Open(std::function<void()> actionOpenLastWindow, std::function<void()> closeWarningCallback,
                   LevelCollection* lc, const std::string& failOrQuit);
  void Init(std::function<void()> actionOpenLastWindow, std::function<void()> closeWarningCallback,
            LevelCollection* lc, const std::string& failOrQuit);
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnCloseClick();
  void OnContinueClick();
  const ThanksgivingDiscontinueWarningView& View() const { return view_; }

  LevelCollection* Level = nullptr;
  std::function<void()> ActionOpenLastWindow;
  std::function<void()> ActionCloseWarningCallback;
  std::string FailOrQuit;

 private:
  void CloseThen(std::function<void()> then);
  ThanksgivingDiscontinueWarningView view_;
  bool closing_ = false;
};

}  // namespace Corvane
