/*
 * Fills and toggles the overlay's texts. Awake resolves the scene links, writes the device ids and
 * hides the texts; Update then follows the CloseFPS switch and averages the frame rate over a
 * measuring window. The last seen switch value is kept in closeFpsState, so texts are toggled only
 * when it changes.
 */
#include "lobby/quality/ShowFPS.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Graphic.h"
#include "lobby/quality/DiagnosticSources.h"
#include "sdk/NativeBridge.h"
#include "sdk/settings/ConfigurationController.h"
#include "storage/StorageCommon.h"
#include "storage/StorageManager.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::ShowFPS, ShowFPS);

namespace Corvane {
namespace {

// Tolerates an unlinked text and calls SetActive only on a real change, so repeated calls cost
// little.
void SetShown(engine::Text* text, bool shown) {
  if (text && text->gameObject()->ActiveSelf() != shown) text->gameObject()->SetActive(shown);
}

}  // namespace

bool ShowFPS::OverlaysAllowed() { return ConfigurationController::Instance().version != VersionStatus::RELEASE; }

void ShowFPS::Deserialize(const nlohmann::json& fields) {
  engine::Behaviour::Deserialize(fields);
  auto text = [this, &fields](const char* key, engine::Ref<engine::Text>& field) {
    links_.Read(fields, key, [&field](engine::GameObject* go) { field = go->GetComponent<engine::Text>(); });
  };
  text("mFpsText", mFpsText);
  text("mAndroidIDText", mAndroidIDText);
  text("mDeviceIDText", mDeviceIDText);
  text("mInfoText", mInfoText);
}

void ShowFPS::Awake() {
  // The links read in Deserialize are resolved here, before any text reference is used.
  links_.Resolve(gameObject());
  if (OverlaysAllowed()) {
    if (mAndroidIDText) mAndroidIDText->SetText("ANDROID_ID:" + CorvaneKit::CorvaneNativeBridge::getAndroidID());
    if (mDeviceIDText) mDeviceIDText->SetText("DEVICEID:" + CorvaneKit::CorvaneNativeBridge::getDeivceId());
  } else {
    for (engine::Text* text : {mFpsText.Get(), mAndroidIDText.Get(), mDeviceIDText.Get(), mInfoText.Get()})
      SetShown(text, false);
  }
  closeFpsState = OverlaysAllowed() ? DiagnosticSources::Get().CloseFPS() : true;
  for (engine::Text* text : {mAndroidIDText.Get(), mDeviceIDText.Get(), mFpsText.Get()}) SetShown(text, false);
}

void ShowFPS::Update() {
  if (!OverlaysAllowed()) return;
  IDiagnosticSources& debug = DiagnosticSources::Get();
  const bool closeFps = debug.CloseFPS();
  if (closeFps != closeFpsState) {
    const bool shown = !debug.CloseDebug() && !closeFps;
    for (engine::Text* text : {mAndroidIDText.Get(), mDeviceIDText.Get(), mFpsText.Get()}) SetShown(text, shown);
    if (mInfoText) {
      // Reads the storage only if it is already loaded; until then the player id shows as 0.
      const auto* common = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCommon>();
      mInfoText->SetText("PId:" + std::to_string(common ? common->PlayerId() : 0));
    }
    closeFpsState = closeFps;
  }
  // Nothing is counted while the overlay is closed, so hidden time does not enter the average.
  if (closeFps) return;
  mTime += engine::Time::DeltaTime();
  mFrameCount += 1;
  // The count starts at 30 frames and 1 s, so with the default window the first counted frame
  // already gives a reading: a step of 0.02 s shows 31 / 1.02 = 30.4. Later readings average just
  // over one second each.
  if (mTime > fpsMeasuringDelta) {
    mFps = static_cast<float>(mFrameCount) / mTime;
    char reading[32];
    std::snprintf(reading, sizeof reading, "FPS:%.1f", static_cast<double>(mFps));
    if (mFpsText) mFpsText->SetText(reading);
    mFrameCount = 0;
    mTime = 0;
  }
}

}  // namespace Corvane
