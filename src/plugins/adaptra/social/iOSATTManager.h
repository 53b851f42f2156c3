#pragma once
// The tracking-consent manager: whether the consent question may be asked
// automatically, the request itself, the remembered answer and the server's
// switch file "att.version" (fetched beside the resource root). Its state is
// three preferences kept across runs. Where the platform does not ask for
// tracking consent (Android) the automatic request never fires.
// Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/Singleton.h"
#include "platform/tracking/ATTResponsor.h"

namespace CorvaneKit::Network {
class HttpTransfer;
}

namespace Adaptra {

// NONE stands for the platform's NULL (a macro in C++): unknown or not applicable.
enum class NeedTrackingType { NONE = 0, NEED = 1, ALREADY = 2 };

class iOSATTManager : public Manager<iOSATTManager>, public IATTResponsor {
 public:
  static constexpr const char* KEY_ATT_FORBID = "ATTFORBIDKeyVersion2";
  static constexpr const char* KEY_ATT_REQUEST_ALREADY = "ATTREQUESTALREADY";
  static constexpr const char* KEY_ATT_STATE_VALUE = "ATTSTATEVALUE";

  NeedTrackingType GetNeedTrackingAuthorizationType();
  void AutoTracking();
  void SetForbidAutoModeState(bool state);
  void OnATTAccepted(const std::string& message) override;
  void OnATTRefused(const std::string& message) override;
  // Starts a fetch of the switch file; it finishes in a later frame step.
  void RequestATTState();
  // The same from a given resource address.
  void RequestATTStateFrom(const std::string& resServerUrl);
  bool IsRequestingATTState() const { return !m_Transfers.empty(); }

  // The switch file's address: the resource address with its last path
  // segment (and a trailing slash) replaced by "/att.version".
  static std::string SwitchFileUrl(const std::string& resServerUrl);

 protected:
  void Update() override;

 private:
  void Finish(CorvaneKit::Network::HttpTransfer& transfer);
  std::vector<std::shared_ptr<CorvaneKit::Network::HttpTransfer>> m_Transfers;
};

}  // namespace Adaptra
