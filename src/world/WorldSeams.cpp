/*
 * Hands out the lobby, event and event-map providers behind WorldServices. Three file-wide
 * pointers start null; each getter returns the installed provider or, while its pointer is null, a
 * default object that warns and gives a neutral answer. Callers can therefore use the reference
 * before anything is installed.
 */
#include "world/WorldSeams.h"

#include "engine/Seam.h"

namespace Corvane {
namespace {

// No lobby is shown: there are no restaurant nodes and no event mark.
class NoLobby final : public IWorldLobby {
 public:
  void RefreshRestaurantControllers() override { Warn(); }
  bool NeedCheckActityRecommendedNextLevel() override {
    Warn();
    return false;
  }
  void GetAcitvityRecommendLevel() override { Warn(); }

 private:
  static void Warn() { engine::WarnSeamUnfilled("WorldServices.Lobby", "no lobby controller to refresh"); }
};

class NoEvents final : public IWorldEvents {
 public:
  bool IsExpressCompeteOpened() override {
    engine::WarnSeamUnfilled("WorldServices.Events", "the express compete event is not open");
    return false;
  }
};

// No event is connected: every map uses its own numbered bundles.
class NoEventMaps final : public IWorldEventMaps {
 public:
  std::optional<std::vector<std::string>> AllResInMap(int) override { return Warn(); }
  std::optional<std::vector<std::string>> AllResInGameScene(int) override { return Warn(); }

 private:
  // nullopt_t converts to the optional that both list calls return, so one helper serves them.
  static std::nullopt_t Warn() {
    engine::WarnSeamUnfilled("WorldServices.EventMaps", "no event map lists; maps use their numbered bundles");
    return std::nullopt;
  }
};

NoLobby gNoLobby;
NoEvents gNoEvents;
NoEventMaps gNoEventMaps;
IWorldLobby* gLobby = nullptr;
IWorldEvents* gEvents = nullptr;
IWorldEventMaps* gEventMaps = nullptr;

}  // namespace

// The pointer is read on each call, so a provider set later is used from the next call on; a
// reference kept from before still names the old one.
IWorldLobby& WorldServices::Lobby() { return gLobby ? *gLobby : gNoLobby; }
IWorldEvents& WorldServices::Events() { return gEvents ? *gEvents : gNoEvents; }
void WorldServices::SetLobby(IWorldLobby* lobby) { gLobby = lobby; }
void WorldServices::SetEvents(IWorldEvents* events) { gEvents = events; }
IWorldEventMaps& WorldServices::EventMaps() { return gEventMaps ? *gEventMaps : gNoEventMaps; }
void WorldServices::SetEventMaps(IWorldEventMaps* maps) { gEventMaps = maps; }

}  // namespace Corvane
