#pragma once
// The hubs' help page that a tap on the window dismisses (Christmas 2020's
// win-streak help, Halloween 2020's main help): its tap-to-continue line stays
// hidden until an animation of the window ends; once the window has appeared
// a tap on its root (given a button when its layout has none) hides it with
// its animation; at close `onClose` runs once. An edition derives its window
// from SeasonalHubHelpWindow over its event window base, names its sound and
// view binding in a SeasonalHubHelpEdition value (`kHelp`) and fills its texts
// and sends its analytics in `Opened()`. The steps are in
// SeasonalHubHelpWindowSteps.h, which the edition's source includes and
// instantiates once. Main thread only.
#include <functional>

#include "engine/Object.h"
#include "ui/UIWindow.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Corvane {

// One edition's help page.
struct SeasonalHubHelpEdition {
  const char* sound;   // played as it opens
  bool resetPosition;  // the view binding moves the root to zero
};

// `WindowBase` is the edition's event window base over `Derived`; `View`
// binds the layout and gives its tap-to-continue line (`TapToContinue()`).
template <class WindowBase, class Derived, class View>
class SeasonalHubHelpWindow : public WindowBase {
 public:
  void PrivateAwake() override;
  void OnOpenWindow(const UIWindow::Args& args) override;
  void OnCloseWindow(bool destroy) override;
  void OnAnimation(bool show, bool destroy) override;
  const View& view() const { return _view; }
  // Runs once when the window closes.
  std::function<void()> onClose;

 protected:
  // The edition's own steps as the window opens (texts, analytics).
  virtual void Opened() {}
  View _view;
  engine::Ref<engine::GameObject> m_tapToContinue;

 private:
  bool tapWired_ = false;
};

}  // namespace Corvane
