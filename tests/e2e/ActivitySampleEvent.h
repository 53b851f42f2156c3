#pragma once
// A small event built on the framework's bases the way a seasonal event is,
// for the end-to-end tests of the event list: its model takes the server's
// entries of its type, its lobby button shows while it runs and removes
// itself when it stops, and the button opens its window. Its layouts live
// in tests/fixtures/activity under its resource folder "BaseActivitySample"
// (the event's sub type is "Sample").
#include <string>

#include "activity/ActivityEntityBaseModel.h"
#include "activity/ui/UIActivityWindow.h"
#include "engine/Component.h"

namespace e2e {

class ActivitySampleModel : public Corvane::ActivityEntityBaseModel<ActivitySampleModel> {
 public:
  static constexpr Corvane::EActivityType kType = static_cast<Corvane::EActivityType>(19);
  static constexpr const char* kButtonSlot = "ActivitySampleButton";
  static constexpr const char* kButtonLayout = "UI/BaseActivitySample/SampleButton";

  void InitFromServerData(const std::string& activityId, const std::string& activityType, uint64_t startTime,
                          uint64_t endTime, uint64_t rewardEndTime, bool manualEnd, const std::string& configJson,
                          const std::string& activitySubType) override;
  std::string configText;

  // Registers the model for its type and its button with the lobby's event list.
  static void Install();
  static void Uninstall();
};

// The sample has no tables of its own.
class ActivitySampleConfig {};

class ActivitySampleWindow
    : public Corvane::UIActivityWindow<ActivitySampleModel, ActivitySampleConfig, ActivitySampleWindow> {
 public:
  ACTIVITY_RES_NAME(ActivitySampleWindow, "SampleMain");
  void PrivateAwake() override;
};

// The lobby button: opens the window on a tap, goes away when the event stops.
class ActivitySampleButton : public engine::Behaviour {
 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace e2e
