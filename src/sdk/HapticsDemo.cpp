/*
 * Passes the component's lifetime and button clicks on to the static haptics manager.
 */
#include "sdk/HapticsDemo.h"

#include "engine/ComponentRegistry.h"
#include "sdk/HapticsManager.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(HapticsDemo);

void HapticsDemo::Awake() { Haptics::HapticsManager::Init(); }

// This releases the one handler that all users of the manager share.
void HapticsDemo::OnDestroy() { Haptics::HapticsManager::Release(); }

void HapticsDemo::OnClickVibrate() { Haptics::HapticsManager::Vibrate(500); }

void HapticsDemo::OnClickHaptics(Haptics::HapticTypes type) { Haptics::HapticsManager::Haptics(type); }

}  // namespace Corvane
