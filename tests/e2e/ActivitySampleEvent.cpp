/*
 * Puts a sample event into the lobby's event list and takes it out again. Install connects the
 * model to the server's entries of its type and registers a button that is shown while the model
 * reports the event open. A tap on that button opens the window, which shows the time left and can
 * close itself.
 */
#include "ActivitySampleEvent.h"

#include "activity/ui/ActivityButtonListController.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace e2e {

void ActivitySampleModel::InitFromServerData(const std::string& activityId, const std::string& activityType,
                                             uint64_t startTime, uint64_t endTime, uint64_t rewardEndTime,
                                             bool manualEnd, const std::string& configJson,
                                             const std::string& activitySubType) {
  // The base takes the entry's values first; the config text is then also kept unparsed, so a test
  // can compare it with what the server sent.
  ActivityEntity::InitFromServerData(activityId, activityType, startTime, endTime, rewardEndTime, manualEnd,
                                     configJson, activitySubType);
  configText = configJson;
}

void ActivitySampleModel::Install() {
  RegisterReceiver(kType);
  Corvane::ActivityButtonListController::RegisterButton(
      kButtonSlot, Corvane::ActivityButtonListController::LayoutButton<ActivitySampleButton>(
                       kButtonLayout, [] { return Instance()->IsActivityOpened(); }, "sample event button added"));
}

void ActivitySampleModel::Uninstall() {
  Corvane::ActivityModel::UnregisterReceiver(kType, engine::FullTypeName<ActivitySampleModel>());
  Corvane::ActivityButtonListController::UnregisterButton(kButtonSlot);
}

// A layout without one of these nodes or components just goes without that part.
void ActivitySampleWindow::PrivateAwake() {
  if (engine::Transform* time = transform()->Find("Root/Time"))
    if (auto* text = time->gameObject()->GetComponent<engine::Text>()) text->SetText(activity()->GetActivityLeftTimeString());
  if (engine::Transform* close = transform()->Find("Root/close"))
    if (auto* button = close->gameObject()->GetComponent<engine::Button>()) button->onClick.Add([this] { Hide(false, true); });
}

void ActivitySampleButton::Awake() {
  if (auto* button = gameObject()->GetComponent<engine::Button>())
    button->onClick.Add([] { ActivitySampleWindow::Open(Corvane::UIWindowType::Normal); });
}

// Asked every frame, so the button removes itself soon after the event ends, without a call from
// the model.
void ActivitySampleButton::Update() {
  if (!ActivitySampleModel::Instance()->IsActivityOpened()) engine::Destroy(gameObject());
}

}  // namespace e2e
