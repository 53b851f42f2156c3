#pragma once
// The color and the dessert rush's own windows: the main window (the round's
// stages on the streak bar, claimed one at a time, then the cards), the fail
// notice, the exit warning in a level, the rules, the last-stage tip, the
// badge in the level-completed window and the lobby button (event list
// types 213 and 211). The color rush's layouts are under
// "UI/Activities/ColorRush/", the dessert rush's under "UI/DessertRush/".
// InstallSeasonalRushWindows() points the models' window hooks here.
#include <functional>
#include <string>

#include "activity/rush/ColorRushActivityModel.h"
#include "activity/rush/DessertRushActivityModel.h"
#include "activity/rush/RushCardWindows.h"
#include "engine/Routine.h"
#include "lobby/buttons/MainUIScrollListButton.h"

namespace engine {
class Transform;
}

namespace Corvane {

void InstallSeasonalRushWindows();
void UninstallSeasonalRushWindows();

// Base of the two main windows: the lock, the claim chain and the timer.
class SeasonalRushMainBase : public RushWindow {
 public:
  bool Locked() const { return disableOperate_; }

 protected:
  engine::Routine Jump(float from, float to, float seconds);
  // The bound progress bar the jumps move.
  virtual engine::Slider* MainBar() const = 0;
  bool disableOperate_ = false;
  bool inLevel_ = false;
};

// "Activities/ColorRush/ColorRushMainPanel": the colouring picture of nine
// parts, one per stage of the event; on opening it first catches up with the
// progress made since the player last saw it.
class ColorRushMainUIController : public SeasonalRushMainBase {
 public:
  static constexpr const char* kPath = "Activities/ColorRush/ColorRushMainPanel";
  static constexpr const char* kTrail = "UI/Activities/ColorRush/ColorRushMainPanel_Trail";
  static constexpr int kParts = 9;
  static ColorRushMainUIController* Open(bool isAuto, bool inLevel);
  static ColorRushMainUIController* Get();
  static void Close();

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void PlaySliderAnimation(const RushConfig::Round& round, int stage, std::function<void()> onEnd);
  void CheckCard(float delay);
  // Picture part k (in colouring order) shows.
  bool PartShown(int k) const;
  float BarValue() const;
  const ColorRushBoardView& view() const { return view_; }

 private:
  engine::Slider* MainBar() const override { return view_.Bar.Get(); }
  ColorRushBoardView view_{true};
  engine::Routine Opening();
  engine::Routine InitState(std::function<void()> complete);
  engine::Routine DrawStage(int part, int cell, int to, int from, float max, float delay);
  engine::Routine AfterSlider(float delay, std::function<void()> onEnd);
  engine::Routine AfterReward();
  engine::Routine DelayOpenCard(float delay);
  engine::Routine Timer();
  void Completion();
  void CheckStateReward(bool updatePicture);
  void OnCloseGetReward();
  void UpdateRound();
  void UpdatePicture(bool effect);
  void UpdateBoxState();
  void UpdateI18n();
  void CheckCloseInReward();
  void SetCells(int shown);
  void ShowPart(int k);
  void FlyTrail(int cell, int part);
  void OnGiftClick(int i);
  int FinishedParts() const;  // B: the parts of the finished rounds
  int CoveredClaims() const;  // r: the claimed stages the streak still covers
};

// "DessertRush/DessertRushMainUI": one dessert picture per progress step.
class DessertRushMainUIController : public SeasonalRushMainBase {
 public:
  static constexpr const char* kPath = "DessertRush/DessertRushMainUI";
  static DessertRushMainUIController* Open(bool isAuto, bool inLevel);
  static DessertRushMainUIController* Get();
  static void Close();

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void PlaySliderAnimation(const RushConfig::Round& round, int stage, std::function<void()> onEnd);
  void CheckCard();
  float BarValue() const;
  const RushStagesView& view() const { return view_; }

 private:
  engine::Slider* MainBar() const override { return view_.Bar.Get(); }
  RushStagesView view_{RushStagesView::kMain | RushStagesView::kPicture};
  engine::Routine AfterSlider(std::function<void()> onEnd);
  engine::Routine AfterReward();
  engine::Routine Timer();
  void CheckStateReward();
  void OnCloseGetReward();
  void UpdateRound();
  void UpdatePicture(bool effect);
  void UpdateBoxState();
  void UpdateI18n();
  void CheckCloseInReward();
  void OnGiftClick(int i);
};

class ColorRushFailNoticeController : public RushWindow {
 public:
  static constexpr const char* kPath = "Activities/ColorRush/ColorRushFailNoticePanel";
  static ColorRushFailNoticeController* Open();
  void PrivateAwake() override;
  const RushFailNoticeView& view() const { return view_; }

 private:
  RushFailNoticeView view_;
};

class DessertRushFailNoticeController : public RushWindow {
 public:
  static constexpr const char* kPath = "DessertRush/DessertRushFailNotice";
  static DessertRushFailNoticeController* Open();
  void PrivateAwake() override;
  const RushFailNoticeView& view() const { return view_; }

 private:
  RushFailNoticeView view_;
};

// The rules. The color rush's closes on a tap only after 3 s of game time
// (closing at once when the game is paused: a frozen clock would keep it).
class ColorRushHelpUIController : public RushWindow {
 public:
  static constexpr const char* kPath = "Activities/ColorRush/ColorRushHelpPanel";
  static ColorRushHelpUIController* Open();
  void PrivateAwake() override;
  bool Closable() const { return closable_; }

  const RushRootButtonView& view() const { return view_; }

 private:
  RushRootButtonView view_;
  engine::Routine Unlock();
  bool closable_ = false;
};

class DessertRushHelpUIController : public RushWindow {
 public:
  static constexpr const char* kPath = "DessertRush/DessertRushHelpUI";
  static DessertRushHelpUIController* Open();
  void PrivateAwake() override;
  const RushRootButtonView& view() const { return view_; }

 private:
  RushRootButtonView view_;
};

// The exit warning in a target level that banked the streak: the round's
// progress, stay or leave. Null unless the rush runs and the level banked.
class ColorRushFailUIController : public RushWindow {
 public:
  static constexpr const char* kPath = "Activities/ColorRush/ColorRushFailPanel";
  static ColorRushFailUIController* Open(std::function<void()> stay, std::function<void()> leave, int levelId,
                                         const std::string& failOrQuit);
  static ColorRushFailUIController* Get();
  void PrivateAwake() override;
  // In the lobby with the cards unlocked: the paid or the free card window.
  void CheckCard();
  const ColorRushBoardView& view() const { return view_; }

 private:
  ColorRushBoardView view_{false};
  void UpdateRound();
  void OnGiftClick(int i);
  std::function<void()> stay_;
  std::function<void()> leave_;
  int levelId_ = 0;
  std::string failOrQuit_;
};

class DessertRushFailUIController : public RushWindow {
 public:
  static constexpr const char* kPath = "DessertRush/DessertRushFailUI";
  static DessertRushFailUIController* Open(std::function<void()> stay, std::function<void()> leave, int levelId,
                                           const std::string& failOrQuit);
  void PrivateAwake() override;
  const RushStagesView& view() const { return view_; }

 private:
  RushStagesView view_{RushStagesView::kExit};
  void UpdateRound();
  void OnGiftClick(int i);
  engine::Routine Timer();
  std::function<void()> stay_;
  std::function<void()> leave_;
  int levelId_ = 0;
  std::string failOrQuit_;
};

// The tip of the last stage of the last round, whose prize is the cards.
class ColorRushTipRewardController : public RushWindow {
 public:
  static constexpr const char* kPath = "Activities/ColorRush/ColorRushTipReward";
  static ColorRushTipRewardController* Open(engine::Transform* gift);
  void PrivateAwake() override;
  const RushTipRewardView& view() const { return view_; }

 private:
  RushTipRewardView view_{true};
};

class DessertRushTipRewardController : public RushWindow {
 public:
  static constexpr const char* kPath = "DessertRush/DessertRushTipReward";
  static DessertRushTipRewardController* Open(engine::Transform* gift);
  void PrivateAwake() override;
  const RushTipRewardView& view() const { return view_; }

 private:
  RushTipRewardView view_{true};
};

// The badge in the level-completed window: the stage picture and the streak
// over the round's goal, its bar moving by the win just added. The dessert
// badge's tap opens its main window. Null unless the rush runs.
class ColorRushFloatingObjectController : public engine::Behaviour {
 public:
  static constexpr const char* kLayout = "UI/Activities/ColorRush/ColorRushFloatingObject";
  static ColorRushFloatingObjectController* Create(engine::Transform* parent, int sortingOrder);

 protected:
  void Start() override;
};

class DessertRushFloatingObjectController : public engine::Behaviour {
 public:
  static constexpr const char* kLayout = "UI/DessertRush/DessertRushFloatingObject";
  static DessertRushFloatingObjectController* Create(engine::Transform* parent, int sortingOrder);
  void OnClick();

 protected:
  void Awake() override;
  void Start() override;
};

class ColorRushButtonController : public MainUIScrollListButton {
 public:
  static constexpr const char* kLayout = "UI/Activities/ColorRush/ColorRushButton";
  static ColorRushButtonController* Create(engine::Transform* parent);
  std::string Key() override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void UpdateTime();
  float tick_ = 1.0f;
};

class DessertRushButtonController : public MainUIScrollListButton {
 public:
  static constexpr const char* kLayout = "UI/DessertRush/DessertRushButton";
  static DessertRushButtonController* Create(engine::Transform* parent);
  std::string Key() override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void UpdateTime();
  float tick_ = 1.0f;
};

}  // namespace Corvane
