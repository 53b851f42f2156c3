#pragma once
// The lucky-days hubs' notices (Christmas 2020's and Halloween 2020's start,
// lucky-days and reward-period notices): opened with a type (0 by the lobby,
// else by a badge; a typed open is reported to the promotion analytics), the
// play label by that type where the layout has one, the time left once a
// second where the layout has a timer, close hides; play reports, hides and,
// when the lobby opened it and the edition asks, goes on into the main
// window. An edition derives each notice from SeasonalHubNotice with its hub
// (model, sheets, analytics, `OpenMain`), its layout's binding and one
// SeasonalHubNoticeEdition value (`kNotice`). The steps are in
// SeasonalHubNoticeSteps.h, which the edition's source includes and
// instantiates once. Main thread only.
#include <string>

#include "activity/ui/LevelEventNoticeWindow.h"
#include "engine/Fwd.h"
#include "ui/UIWindow.h"

namespace Corvane {

// One notice of an edition.
struct SeasonalHubNoticeEdition {
  int promotion = 0;               // the notice's number in the promotion analytics
  bool typeResetsAtClose = false;  // the type is back to 0 when the notice closes (else it stays)
  bool opensMain = false;          // play, when the lobby opened it, opens the main window
  std::string (*timeLeft)() = nullptr;  // the timer's text (a layout with a timer needs one)
};

// The start notice, alike in every edition: typed opens, the type reset at
// close, on into the main window from the lobby, the state's time left.
template <class Model>
inline constexpr SeasonalHubNoticeEdition kSeasonalStartNotice{
    .promotion = 0, .typeResetsAtClose = true, .opensMain = true,
    .timeLeft = [] { return Model::Instance()->GetStateLastTimeString(); }};

// `Hub` names `Model`, `Config`, `Bi` and `OpenMain()`; `W` is the notice's
// class (with `kNotice`), `TView` its layout's binding (close and play or
// confirm buttons; a play label and a timer text where it has them).
template <class Hub, class W, class TView>
class SeasonalHubNotice : public LevelEventNoticeWindow<typename Hub::Model, typename Hub::Config, W> {
 public:
  using View = TView;
  using LevelEventNoticeWindow<typename Hub::Model, typename Hub::Config, W>::Open;
  const View& view() const { return _view; }
  // How the open notice was opened.
  static inline int m_type = 0;
  static int Type() { return m_type; }
  // Sets the type; one other than 0 is reported as the notice's showing.
  static W* Open(int type);
  void PrivateAwake() override;
  void OnOpenWindow(const UIWindow::Args& args) override;
  void OnCloseWindow(bool destroy) override;
  void Update() override;

 protected:
  // The play tap's steps.
  void Play();
  View _view;

 private:
  double lastTime_ = -1;
};

}  // namespace Corvane
