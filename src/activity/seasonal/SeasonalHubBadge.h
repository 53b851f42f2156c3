#pragma once
// The lucky-days hubs' floating badge (Christmas 2020's streak object,
// Halloween 2020's time badge): made from its layout under a parent, its
// countdown written as it wakes and once a second of real time after, and a
// tap that opens the hub's main window (every window closed first) or its
// start notice as opened by a badge. An edition derives from SeasonalHubBadge
// with its hub (`OpenMain()`) and start notice, binds its own layout, and
// gives the countdown's text (`Countdown`) and what it reads (`BadgeText`).
// A badge with its own tap rule derives from SeasonalCountdownBadge alone.
// Main thread only.
#include <string>

#include "activity/ui/LayoutUnder.h"
#include "engine/Component.h"
#include "engine/Fwd.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Graphic.h"

namespace Corvane {

namespace seasonalbadge {
// Every window closes before the main window opens.
void CloseAllWindows();
}  // namespace seasonalbadge

// A badge's countdown: written as it wakes (the edition's Awake calls
// Refresh) and once a second of real time after.
class SeasonalCountdownBadge : public engine::Behaviour {
 public:
  SeasonalCountdownBadge() = default;
  // A copy counts afresh.
  SeasonalCountdownBadge(const SeasonalCountdownBadge& other) : engine::Behaviour(other) {}
  void Update() override {
    if (engine::Time::RealtimeSinceStartup() - lastTime_ >= 1.0) Refresh();
  }
  // The countdown's text as shown; empty without one.
  std::string ShownText() const {
    const engine::Text* text = Countdown();
    return text ? text->text() : std::string();
  }

 protected:
  // The layout under `parent` with the badge `B` on it; null (logged as `name`'s) when it does not load.
  template <class B>
  static B* MakeUnder(engine::GameObject* parent, const char* layout, const char* name) {
    if (!parent) return nullptr;
    return activityui::MakeUnder<B>(parent, layout, std::string(name) + ": the layout does not load");
  }
  // Writes the countdown now and counts the next second from here.
  void Refresh() {
    lastTime_ = engine::Time::RealtimeSinceStartup();
    if (engine::Text* text = Countdown()) text->SetText(BadgeText());
  }
  // The text the countdown is written to; null without one.
  virtual engine::Text* Countdown() const = 0;
  virtual std::string BadgeText() const = 0;

 private:
  double lastTime_ = -1;
};

// The lucky-days hubs' badge: the countdown and a tap that opens the hub.
template <class Hub, class StartNotice>
class SeasonalHubBadge : public SeasonalCountdownBadge {
 public:
  // What a tap opens (the editions' `ClickOpenUI` values).
  static constexpr int kNoticeUi = 0;
  static constexpr int kMainUi = 1;
  SeasonalHubBadge() = default;
  // A copy keeps what a tap opens; it binds its own node and counts afresh.
  SeasonalHubBadge(const SeasonalHubBadge& other) : SeasonalCountdownBadge(other), click_(other.click_) {}
  void OnClick() {
    if (click_ == kMainUi) {
      seasonalbadge::CloseAllWindows();
      Hub::OpenMain();
    } else if (click_ == kNoticeUi) {
      StartNotice::Open(1);
    }
  }

 protected:
  int click_ = kNoticeUi;
};

}  // namespace Corvane
