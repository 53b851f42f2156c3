#pragma once
// The steps the seasonal hubs' level-completed windows take alike: the result
// booked before anything shows, the title, the win sound with the buttons
// locked, then the follow-up (after the appear clip, or a set time): the
// edition's step before the piggy bank, the piggy-bank step, and the
// edition's step after it, which by default wakes the buttons. Exit leaves
// for the lobby and next opens the next level's start window, neither while
// the window ignores taps (by default: while locked). An edition supplies its
// layout's texts and clips, the buttons it locks, its piggy-bank rule and
// where exit and next lead.
#include <functional>
#include <string>

#include "ui/UIWindow.h"
#include "ui/UIManager.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace Corvane {

class LevelCollection;

// Which piggy-bank window a completed window's follow-up asks for.
enum class SeasonalPiggyRule {
  // The level's seam (its own rules); the follow-up goes on one frame after it goes.
  LevelSeam,
  // The first piggy bank's fill window (seasonal::OpenFirstPiggyFill); the
  // follow-up goes on at the end of the frame it goes.
  FirstBankFill,
};

class SeasonalLevelCompletedWindow : public UIWindow {
 public:
  // Real seconds the lucky days' mark shows before the piggy-bank step.
  static constexpr float kLuckyDaysSeconds = 1.0f;
  explicit SeasonalLevelCompletedWindow(SeasonalPiggyRule piggy = SeasonalPiggyRule::LevelSeam) : piggy_(piggy) {}

  // Opens the edition's window `W` at `layout` for `lc`: `prepare` gives the
  // edition's own state, then the result is booked and the window filled.
  template <class W, class Prepare>
  static W* OpenFor(const std::string& layout, LevelCollection* lc, Prepare&& prepare) {
    auto* window = UIManager::Instance()->OpenWindow<W>(layout, UIWindowType::PopupTip);
    if (!window) return nullptr;
    SeasonalLevelCompletedWindow* shared = window;
    shared->Init(lc);
    prepare(*window);
    shared->BookResult();
    shared->InitUI();
    return window;
  }
  template <class W>
  static W* OpenFor(const std::string& layout, LevelCollection* lc) {
    return OpenFor<W>(layout, lc, [](W&) {});
  }
  // The level shown; a window opened again starts its follow-up and exit afresh.
  void Init(LevelCollection* lc);
  virtual void InitUI() = 0;
  void OnClickExit();
  void OnClickNext();
  bool ButtonsLocked() const { return locked_; }
  // Exit was tapped (and taken).
  bool Left() const { return left_; }
  // The animation played last.
  const std::string& PlayedAnimation() const { return played_; }

 protected:
  // The result is booked before anything shows: leaving at any moment keeps it.
  virtual void BookResult();
  // The title; after the edition's texts and clip, ShowWon plays the win and locks the buttons.
  void ShowTitle(engine::Text* title);
  void ShowWon();
  void Play(engine::Animator* animator, const std::string& state);
  // Once, when the appear clip ends: with lucky days their mark and its
  // wait, then the follow-up.
  void AfterAppear(bool luckyDays);
  // After `delay` real seconds: BeforePiggyBank, the piggy-bank step, then
  // AfterPiggyBank. Nothing runs once the window is gone.
  void FollowUp(float delay);
  virtual void ShowLuckyDays() {}
  // The edition's step before the piggy bank; true when it placed something
  // that needs the end of the frame before the piggy bank opens.
  virtual bool BeforePiggyBank() { return false; }
  // After the piggy-bank step; by default the buttons wake.
  virtual void AfterPiggyBank() { SetButtonsInteractable(true); }
  // Locks (false) or wakes the edition's buttons.
  virtual void SetButtonsInteractable(bool on) = 0;
  // Exit and next do nothing while this holds; by default while the buttons are locked.
  virtual bool IgnoresTaps() const { return locked_; }
  // The way back of a won level; the next level's start window.
  virtual void LeaveWon() = 0;
  virtual void OpenNextStart() {}
  LevelCollection* _levelCollection = nullptr;
  bool locked_ = false;
  bool left_ = false;

 private:
  // Opens the piggy bank's window by the edition's rule; `next` runs when it goes.
  bool OpenPiggyBank(std::function<void()> next);
  SeasonalPiggyRule piggy_;
  bool ended_ = false;
  std::string played_;
};

}  // namespace Corvane
