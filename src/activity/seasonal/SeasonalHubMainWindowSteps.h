#pragma once
// The steps of SeasonalHubMainWindow; included by an edition's home screen
// source (its window and binding complete), which instantiates it once:
//   template class SeasonalHubMainWindow<Window, Model, Config, Types, View>;
#include "activity/seasonal/SeasonalHubMainWindow.h"
#include "activity/ui/LevelEventHubViews.h"
#include "engine/ui/Canvas.h"

namespace Corvane {

template <class Self, class Model, class Config, class Types, class View>
void SeasonalHubMainWindow<Self, Model, Config, Types, View>::inputState(bool value) {
  Window::inputState(value);
  if (m_bottomCanvas) m_bottomCanvas->SetEnabled(value);
}

template <class Self, class Model, class Config, class Types, class View>
void SeasonalHubMainWindow<Self, Model, Config, Types, View>::UpdateFakeScroll() {
  MatchFakeTrack(_view);
}

template <class Self, class Model, class Config, class Types, class View>
void SeasonalHubMainWindow<Self, Model, Config, Types, View>::PrivateAwake() {
  static_cast<Self&>(*this).Bind();
}

template <class Self, class Model, class Config, class Types, class View>
void SeasonalHubMainWindow<Self, Model, Config, Types, View>::Update() {
  this->TickClockAndFakeTrack(_view);
}

}  // namespace Corvane
