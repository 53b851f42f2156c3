#pragma once
// Whether the rate-us prompt is due and its opening. The prompt comes after a
// won level, once the unlock level is reached, at most once per UTC day of the
// device clock, and never again once the player chose rate or "later". The
// state lives in the save record's rateUsData; the model itself only carries
// IsFirstPop. Main thread only.
#include <cstdint>
#include <functional>

#include "ui/UIWindow.h"

namespace Corvane {

class RateUsModel {
 public:
  static constexpr const char* kWindowPath = "Common/RateUs";

  static RateUsModel& Instance();

  // Set by a check that finds the prompt never opened; cleared when the prompt closes.
  bool IsFirstPop = false;

  // The rule; reads the won-level flag without clearing it.
  bool ShouldPopUpRateUs();
  // Opens the prompt (Normal) with `objs` and stamps the day. True when it opened.
  bool PopUpRateUs(const UIWindow::Args& objs = {});

  // The device clock in Unix milliseconds (tests pose another; nullptr restores it).
  static int64_t NowMs();
  static void SetClock(std::function<int64_t()> clock);
};

}  // namespace Corvane
