#pragma once
// The steps of SeasonalHubHelpWindow; included by an edition's window source,
// which instantiates its window once:
//   template class SeasonalHubHelpWindow<EditionWindowBase, EditionHelp, EditionView>;
#include <utility>

#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/seasonal/SeasonalHubHelpWindow.h"
#include "app/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

template <class WindowBase, class Derived, class View>
void SeasonalHubHelpWindow<WindowBase, Derived, View>::PrivateAwake() {
  _view.FindChildren(this->transform(), Derived::kHelp.resetPosition);
  m_tapToContinue = _view.TapToContinue();
  easter2020ui::SetActive(m_tapToContinue.Get(), false);
}

template <class WindowBase, class Derived, class View>
void SeasonalHubHelpWindow<WindowBase, Derived, View>::OnOpenWindow(const UIWindow::Args& args) {
  WindowBase::OnOpenWindow(args);
  AudioManager::PlaySound(Derived::kHelp.sound);
  Opened();
}

template <class WindowBase, class Derived, class View>
void SeasonalHubHelpWindow<WindowBase, Derived, View>::OnAnimation(bool show, bool destroy) {
  WindowBase::OnAnimation(show, destroy);
  engine::GameObject* root = this->gameObject();
  if (!root) return;
  easter2020ui::SetActive(m_tapToContinue.Get(), true);
  // The tap hides the window only once it has appeared; it is wired once.
  if (!show || tapWired_) return;
  tapWired_ = true;
  auto* button = root->GetOrAddComponent<engine::Button>();
  engine::Ref<SeasonalHubHelpWindow> self(this);
  button->onClick.Add([self] {
    if (self) self->Hide();
  });
}

template <class WindowBase, class Derived, class View>
void SeasonalHubHelpWindow<WindowBase, Derived, View>::OnCloseWindow(bool destroy) {
  WindowBase::OnCloseWindow(destroy);
  std::function<void()> run = std::move(onClose);
  onClose = nullptr;
  if (run) run();
}

}  // namespace Corvane
