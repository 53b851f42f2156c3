#pragma once
// The steps the Halloween 2020 and 2021 level-completed windows take alike:
// the result booked before anything shows, the title, the win sound with the
// buttons locked, and once the appear clip ends the lucky days' mark (then a
// second's wait), the piggy-bank step and the buttons woken. Exit leaves for
// the lobby and next opens the next level's start window, neither while
// locked. An edition supplies its layout's texts and clips, the buttons it
// locks, the mark and where exit and next lead.
#include <string>

#include "ui/UIWindow.h"
#include "ui/UIManager.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace Corvane {

class LevelCollection;

class SeasonalLevelCompletedWindow : public UIWindow {
 public:
  // Opens the edition's window `W` at `layout` for `lc`: books the result, then fills it.
  template <class W>
  static W* OpenFor(const std::string& layout, LevelCollection* lc) {
    auto* window = UIManager::Instance()->OpenWindow<W>(layout, UIWindowType::PopupTip);
    if (!window) return nullptr;
    SeasonalLevelCompletedWindow* shared = window;
    shared->Init(lc);
    shared->BookResult();
    shared->InitUI();
    return window;
  }
  void Init(LevelCollection* lc) { _levelCollection = lc; }
  virtual void InitUI() = 0;
  void OnClickExit();
  void OnClickNext();
  bool ButtonsLocked() const { return locked_; }
  // The animation played last.
  const std::string& PlayedAnimation() const { return played_; }

 protected:
  // The result is booked before anything shows: leaving at any moment keeps it.
  virtual void BookResult();
  // The title; after the edition's texts and clip, ShowWon plays the win and locks the buttons.
  void ShowTitle(engine::Text* title);
  void ShowWon();
  void Play(engine::Animator* animator, const std::string& state);
  // Once, when the appear clip ends: the lucky days' mark and a second's
  // wait while they run, the piggy-bank step, then the buttons wake.
  void AfterAppear(bool luckyDays);
  virtual void ShowLuckyDays() = 0;
  // Locks (false) or wakes the edition's buttons.
  virtual void SetButtonsInteractable(bool on) = 0;
  // The way back of a won level; the next level's start window.
  virtual void LeaveWon() = 0;
  virtual void OpenNextStart() = 0;
  LevelCollection* _levelCollection = nullptr;
  bool locked_ = false;

 private:
  bool ended_ = false;
  std::string played_;
};

}  // namespace Corvane
