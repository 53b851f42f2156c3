#pragma once
// Puts the social, attribution and Apple sign-in plug-ins into the facade's
// factories and connects the game's seams they serve: the save sync's
// attribution source, the heartbeat's attribution event, the native bridge's
// token refresher and the tracking-consent platform. Call once at boot,
// before SDK::Initialize.
namespace Adaptra {

void InstallSocialPlugins();

}  // namespace Adaptra
