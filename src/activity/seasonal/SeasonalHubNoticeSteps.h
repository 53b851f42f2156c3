/*
 * Carries a notice from its opening to its close around one static value, m_type, which the
 * notices of one instantiation share. Open stores it before the window exists, OnOpenWindow picks
 * the play label by it, and Play reads it to tell a lobby opening from a badge's. Parts a layout
 * may lack are tested at compile time, so one template serves layouts with and without a label or
 * timer.
 */
#pragma once
// The steps of SeasonalHubNotice; the edition's source includes this and
// instantiates the template once per notice.
#include <string>

#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/seasonal/SeasonalHubNotice.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Graphic.h"

namespace Corvane {

consteval bool NamesTimeLeft(const SeasonalHubNoticeEdition& notice) { return notice.timeLeft != nullptr; }

template <class Hub, class W, class TView>
W* SeasonalHubNotice<Hub, W, TView>::Open(int type) {
  m_type = type;
  if (type != 0) Hub::Bi::PromotionEvent(W::kNotice.promotion, false, false);
  // The window-type argument selects the base class's Open, brought in by the using declaration,
  // so this does not call itself.
  return SeasonalHubNotice::Open(UIWindowType::PopupTip);
}

template <class Hub, class W, class TView>
void SeasonalHubNotice<Hub, W, TView>::PrivateAwake() {
  _view.FindChildren(this->transform(), true);
  engine::Button* play = nullptr;
  // The branch not taken is never instantiated, so a layout with only a ConfirmButton still
  // compiles.
  if constexpr (requires { _view.PlayButton; }) play = _view.PlayButton.Get();
  else play = _view.ConfirmButton.Get();
  engine::Ref<W> self(static_cast<W*>(this));
  easter2020ui::WireButton(_view.closeButton.Get(), [self] {
    if (self) self->Hide();
  });
  easter2020ui::WireButton(play, [self] {
    if (self) self->Play();
  });
}

template <class Hub, class W, class TView>
void SeasonalHubNotice<Hub, W, TView>::OnOpenWindow(const UIWindow::Args& args) {
  SeasonalHubNotice::LevelEventNoticeWindow::OnOpenWindow(args);
  if constexpr (requires { _view.PlayLabel; })
    easter2020ui::SetText(_view.PlayLabel.Get(),
                          easter2020ui::Localized(m_type != 0 ? "&key.UI_button_ok" : "&key.UI_button_play"));
  // A negative time means nothing is drawn yet, which lets the Update below pass its one-second
  // check at once.
  lastTime_ = -1;
  Update();
}

template <class Hub, class W, class TView>
void SeasonalHubNotice<Hub, W, TView>::OnCloseWindow(bool destroy) {
  SeasonalHubNotice::LevelEventNoticeWindow::OnCloseWindow(destroy);
  if (W::kNotice.typeResetsAtClose) m_type = 0;
}

template <class Hub, class W, class TView>
void SeasonalHubNotice<Hub, W, TView>::Update() {
  if constexpr (requires { _view.TimerText; }) {
    static_assert(NamesTimeLeft(W::kNotice), "a notice whose layout has a timer names its text");
    engine::Text* timer = _view.TimerText.Get();
    if (!timer) return;
    // Once a second of real time; at once after opening.
    const double now = engine::Time::RealtimeSinceStartup();
    // Drawn at 10.0, the text is left alone at 10.9 and written again at 11.0.
    if (lastTime_ >= 0 && now - lastTime_ < 1.0) return;
    lastTime_ = now;
    timer->SetText(W::kNotice.timeLeft());
  }
}

template <class Hub, class W, class TView>
void SeasonalHubNotice<Hub, W, TView>::Play() {
  // Read before Hide, because a close that resets m_type to 0 would make a badge's opening look
  // like the lobby's.
  const bool fromLobby = m_type == 0;
  Hub::Bi::PromotionEvent(W::kNotice.promotion, fromLobby, true);
  this->Hide();
  if (fromLobby && W::kNotice.opensMain) Hub::OpenMain();
}

}  // namespace Corvane
