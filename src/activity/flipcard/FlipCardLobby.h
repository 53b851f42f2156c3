#pragma once
// The flip-card event in the lobby: its button in the event list (time left,
// a dot while a card is affordable, the main window on a tap), the daily
// notice, and the first steps of its tutorial (the button, then in the main
// window the token counter and the first card). Main thread only.
#include <functional>
#include <string>

#include "engine/Routine.h"
#include "lobby/buttons/MainUIScrollListButton.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

class BaseEvent;

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Corvane {

class ThanksgivingMainUI_FlipCardController;
class ThanksgivingMainUICellController;

// The event button's layout "ThanksgivingButton", bound with its root moved
// to its local zero; a missing child fails the binding (logged).
class ThanksgivingButtonView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Thanksgiving/ThanksgivingButton";
  static constexpr const char* AssetPath = "UI/Thanksgiving/ThanksgivingButton";
  engine::Ref<engine::Button> __ThanksgivingButton;
  engine::Ref<engine::Image> __ThanksgivingButtonImage;
  // The child's name ends with a blank.
  engine::Ref<engine::Text> __TimerText;
  engine::Ref<engine::GameObject> __Reminder;
  ThanksgivingButtonView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override { return BindAll(root, resetPosition); }
};

class ThanksgivingButtonController : public MainUIScrollListButton {
 public:
  static constexpr int kButtonType = 203;
  // The button under `parent`; null while the event neither runs nor pays out.
  static ThanksgivingButtonController* CreateButton(engine::Transform* parent);
  std::string Key() override;
  void Refresh();
  void OnClick();
  void OnGuide(BaseEvent& e);
  bool ReminderShown() const;
  std::string TimerText() const;
  const ThanksgivingButtonView& view() const { return view_; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  float timer_ = 0;
  ThanksgivingButtonView view_;
  uint64_t guideToken_ = 0;
  bool listening_ = false;
};

class ThanksgivingNoticeController : public UIWindow {
 public:
  static constexpr const char* kName = "ThanksgivingNotice";
  static ThanksgivingNoticeController* Open(bool hidePlayButton);
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnCloseWindow(bool destroy) override;
  void OnCloseClick();
  void OnPlayClick();
  struct View : CodeGenView {
    static constexpr const char* AssetPath4UIWindow = "Thanksgiving/ThanksgivingNotice";
    static constexpr const char* AssetPath = "UI/Thanksgiving/ThanksgivingNotice";
    engine::Ref<engine::GameObject> __ROOT, __PlayButton, __ContinueButton;
    engine::Ref<engine::GameObject> __close;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
      return BindAll(root, resetPosition);
    }
  };
  const View& view() const { return view_; }

 private:
  void CloseThen(bool continueWorldCheck, std::function<void()> then);
  View view_;
  bool closing_ = false;
};

// The tutorial's guide step; every step of it does nothing once saved.
struct ThanksgivingGuider {
  static constexpr int kStep = 111119;
  // Due: no guide shows and the step is not finished.
  static bool Check();
  // T1: the lobby button, then `action`.
  static engine::Routine StartGuiderOnMainUIButton(engine::GameObject* button, std::function<void()> action);
  // T2: the main window's token counter; any touch goes on to T3 on the card cell.
  static engine::Routine StartGuiderOnLeaves(engine::GameObject* target, ThanksgivingMainUICellController* card);
  // T3: the card cell; its touch saves the step and runs the cell's own click (GuideCallback).
  static engine::Routine StartGuiderOnCard(ThanksgivingMainUICellController* card);
  static void SendGuide(int tutorial);

  // The board chain (T4-T12) on the flip board; every board step saves the
  // tutorial when it goes unanswered. T4 sets the tutorial board.
  using Board = ThanksgivingMainUI_FlipCardController;
  static engine::Routine StartGuiderStart(Board* board);                      // T4
  static engine::Routine StartGuiderLeaves(Board* board);                     // T5
  static engine::Routine StartGuiderPLayButton(Board* board);                 // T6
  static engine::Routine StartGuiderFlipFistCard(Board* board);               // T7
  static engine::Routine StartGuiderPLayAtferFistFlip(Board* board);          // T8
  static engine::Routine StartGuiderSecondFlipCard(Board* board);             // T9
  static engine::Routine StartGuiderGotRewardOnSecondFlipCard(Board* board);  // T10
  static engine::Routine StartGuiderPLayAtferSecondFlip(Board* board);        // T11
  static engine::Routine StartGuiderPlayEnd(Board* board);                    // T12
};

}  // namespace Corvane
