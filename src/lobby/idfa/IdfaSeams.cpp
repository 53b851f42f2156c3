/*
 * Hands the tracking prompt its platform and ad rules, either an installed implementation or a
 * built-in default. The pointers are looked up on every call, so a Set* call takes effect from the
 * next Platform() or AdRules() call.
 */
#include "lobby/idfa/IdfaSeams.h"

#include "engine/Seam.h"
#include "sdk/NativeBridge.h"

namespace {

using CorvaneKit::CorvaneNativeBridge;

// The platform through the native bridge.
class NativeTracking final : public ITrackingPlatform {
 public:
  std::int32_t ATTStatus() override { return CorvaneNativeBridge::ATTStatus(); }
  bool NeedTrackingAuthorization() override { return CorvaneNativeBridge::NeedTrackingAuthorization(); }
  void RequestTrackingAuthorization(const std::string& receiverName) override {
    CorvaneNativeBridge::RequestTrackingAuthorization(receiverName);
  }
  void OpenSettingIOS() override { CorvaneNativeBridge::OpenSettingIOS(); }
  // The bridge reports -1 where the platform has no tracking authorization.
  bool HasTrackingAuthorization() override { return CorvaneNativeBridge::ATTStatus() != -1; }
};

class NoAdRules final : public IIdfaAdRules {
 public:
  void SetSpecialOrder() override {
    engine::WarnSeamUnfilled("IdfaServices::SetAdRules", "the next interstitial check is not skipped");
  }
};

ITrackingPlatform* gPlatform = nullptr;
IIdfaAdRules* gAdRules = nullptr;

}  // namespace

ITrackingPlatform& IdfaServices::Platform() {
  // The default is created on first use and lives until the program ends, so references to it stay
  // valid after another platform is installed.
  static NativeTracking native;
  return gPlatform ? *gPlatform : native;
}

IIdfaAdRules& IdfaServices::AdRules() {
  static NoAdRules fallback;
  return gAdRules ? *gAdRules : fallback;
}

// An installed object must outlive its use here, or be taken out with null before it is destroyed.
void IdfaServices::SetPlatform(ITrackingPlatform* platform) { gPlatform = platform; }
void IdfaServices::SetAdRules(IIdfaAdRules* rules) { gAdRules = rules; }
