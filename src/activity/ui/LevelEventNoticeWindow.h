#pragma once
// The base of the level events' notice windows (the Halloween 2020 and
// Christmas 2020 notices): opened by the event's folder and their layout
// name, input on while open, the listeners dropped at close. A layout
// without an appear animation tweens its input node (the notices' "ROOT",
// the reward-period notices' "WinStreakNotice") in and out; the end of the
// opening tween is reported to OnAnimation as the end of an appear state.
// Main thread only.
#include <optional>
#include <string>
#include <utility>

#include "activity/ui/UIActivityWindow.h"
#include "engine/anim/Animator.h"

namespace Corvane {

template <class TModel, class TConfig, class W>
class LevelEventNoticeWindow : public UIActivityWindow<TModel, TConfig, W> {
 public:
  using Base = UIActivityWindow<TModel, TConfig, W>;
  void PlayAnimation(bool show, std::optional<std::string> stateName, bool destroy) override {
    engine::Animator* anim = this->animator();
    engine::Transform* node = anim && anim->Controller() ? nullptr : this->inputNode();
    if (!node) return Base::PlayAnimation(show, std::move(stateName), destroy);
    engine::Ref<LevelEventNoticeWindow> self(this);
    if (show) {
      activityui::TweenOpen(node, [self, destroy] {
        if (self) self->OnAnimation(true, destroy);
      });
      return;
    }
    this->inputState(false);
    activityui::TweenClose(node, [self, destroy] {
      if (self) self->OnAnimation(false, destroy);
    });
  }
};

}  // namespace Corvane
