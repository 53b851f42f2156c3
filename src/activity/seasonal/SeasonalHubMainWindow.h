#pragma once
// The base of the reward-track hubs' home screens (Christmas 2020, Halloween
// 2020): the activity window and the shared track sequences over the
// edition's model, sheets, track types and binding, and what both screens do
// alike: the window found by Get, the bottom canvas following the input lock,
// the clock and fake track ticking each frame, the binding made on awake,
// the prepared and first-open flags. The edition names itself and supplies
// `Bind()` (it befriends this base) and its own taps, guides and openings.
// The steps sit in SeasonalHubMainWindowSteps.h, which the edition's window
// source includes and instantiates once.
#include "activity/ui/LevelEventHubSequences.h"
#include "activity/ui/UIActivityWindow.h"
#include "engine/Fwd.h"
#include "engine/Object.h"

namespace Corvane {

template <class Self, class Model, class Config, class Types, class View>
class SeasonalHubMainWindow : public UIActivityWindow<Model, Config, Self>, public LevelEventHubSequences<Self, Types> {
  using Window = UIActivityWindow<Model, Config, Self>;

 public:
  // The last opening came from the lobby rather than a tap.
  static inline bool m_isAuto = false;
  // The open main window, or none.
  static Self* Get() { return Window::Get(); }

  using Window::inputState;
  void inputState(bool value) override;
  // The fake track follows the real one's scroll.
  void UpdateFakeScroll();

  const View& view() const { return _view; }
  bool IsPrepared() const { return m_prepared; }
  bool FirstOpen() const { return m_firstOpen; }

  void PrivateAwake() override;
  void Update() override;

 protected:
  bool bound_ = false;
  bool m_prepared = false;
  bool m_firstOpen = false;
  View _view;
  engine::Ref<engine::Canvas> m_levelCanvas;
  engine::Ref<engine::GraphicRaycaster> m_bottomCanvas;

 private:
  engine::Component* HeaderHost() override { return this; }
};

}  // namespace Corvane
