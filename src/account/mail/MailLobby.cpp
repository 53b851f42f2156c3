// The mailbox in the lobby: the letter button and its badge on the main
// window, and the list request when the lobby starts its checks. Both are
// layers over the features installed before, which keep answering the rest.
#include <memory>
#include <string>
#include <vector>

#include "account/mail/MailModel.h"
#include "economy/LobbyFeatureChecks.h"
#include "engine/ProviderLayers.h"
#include "engine/World.h"
#include "lobby/main/MainUIServices.h"

namespace Corvane {

namespace {

class MailLobbyFeatures final : public ForwardingLobbyFeatures {
 public:
  using ForwardingLobbyFeatures::ForwardingLobbyFeatures;
  void RequestMailList() override { MailModel::Instance()->RequestMailList(); }
};

// The main window's mail answers; every other question goes to `next`.
class MailMainUIFeatures final : public ForwardingMainUIFeatures {
 public:
  using ForwardingMainUIFeatures::ForwardingMainUIFeatures;

  int SystemMailCount() override { return static_cast<int>(MailModel::Instance()->Mails().size()); }
  void RefreshSystemMailRedPoint() override { MailModel::Instance()->CheckIsHaveNoReadSystemMails(); }
};

}  // namespace

void MailModel::InstallLobby() {
  engine::PushLayer<MailLobbyFeatures>(&LobbyFeatureChecks::Features, &LobbyFeatureChecks::SetFeatures);
  engine::PushLayer<MailMainUIFeatures>(&MainUIServices::Features, &MainUIServices::SetFeatures);
}

}  // namespace Corvane
