#pragma once
// The player's persona (the server's profile of the player): refreshed from
// the server every 120 s of frame time, the client's part uploaded every
// 300 s, and cached in the preferences ("PlayerPropertiesPb", Base64 of its
// wire form). The login windows start it (Init) after each login of theirs.
// It also works out the player's purchase-likelihood group: paid, a stored
// marketing override, or the remote configuration's prediction. Main thread
// only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Singleton.h"

// Protocol messages, declared at the top level (no schema package).
class Personas;
namespace CorvaneKit::Network::API::Protocol {
using ::Personas;
}  // namespace CorvaneKit::Network::API::Protocol

namespace CorvaneKit::Network::PlayerProperties {

enum class PlayerPurchaseType {
  UNKNOWN = 0,
  PAID = 1,
  HIGH_POSSIBILITY_TO_PAY = 2,
  LOW_POSSIBILITY_TO_PAY = 3,
  NO_POSSIBILITY_TO_PAY = 4,
};

class PlayerPropertiesManager : public Manager<PlayerPropertiesManager> {
 public:
  static constexpr float SYNC_INTERVAL = 120;
  static constexpr float UPLOAD_INTERVAL = 300;
  static constexpr const char* PLAYER_PROPERTIES_KEY = "PlayerPropertiesPb";

  PlayerPropertiesManager();
  ~PlayerPropertiesManager() override;

  void Init(std::function<void(bool)> callback = {});
  void Sync(std::function<void(bool)> callback = {});
  void Upload();
  void ManualUpload();
  void Load();
  void Save();
  void FetchPlayerPurchaseType();
  // The group the campaign table gives the player's attribution campaign;
  // UNKNOWN when none matches or the request fails. A table that is no JSON
  // object, or a matching member that is no whole number, answers nothing.
  void FetchMarketingOverrides(std::function<void(std::int32_t)> callback);

  PlayerPurchaseType GetPlayerPurchaseType() const { return m_PlayerType; }
  bool PlayerPurchaseTypeMarketingOverride() const;
  bool IsInitialized() const { return isInitialized; }
  const Network::API::Protocol::Personas& PlayerProperties() const { return *personas; }

  // Whether `b`, lower-cased and without white space, is part of `a` treated alike.
  static bool fuzzyContains(std::string_view a, std::string_view b);

 protected:
  void Update() override;

 private:
  void OverrideStep(std::int32_t group);

  float syncTimer = 0;
  float uploadTimer = 0;
  bool syncLock = false;
  bool isInitialized = false;
  PlayerPurchaseType m_PlayerType = PlayerPurchaseType::UNKNOWN;
  std::unique_ptr<Network::API::Protocol::Personas> personas;
};

}  // namespace CorvaneKit::Network::PlayerProperties
