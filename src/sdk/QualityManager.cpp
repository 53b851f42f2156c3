#include "sdk/QualityManager.h"

#include <utility>

#include "engine/Application.h"
#include "engine/ComponentRegistry.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "sdk/DebugUtil.h"

ENGINE_REGISTER_COMPONENT_AS(CorvaneKit::Quality::QualityManager, QualityManager);

namespace CorvaneKit::Quality {

void QualityManager::Awake() { MatchQuality(); }

void QualityManager::MatchQuality() {
  if (engine::Application::Platform() == engine::RuntimePlatform::Android) {
    const int mhz = engine::SystemInfo::ProcessorFrequency();
    const int memory = engine::SystemInfo::SystemMemorySize();
    const bool lowPower = (mhz != 0 && mhz < kSlowProcessorMHz) || (memory != 0 && memory <= kSmallMemoryMB);
    if (lowPower) {
      // Tests start from a fresh world, which stands for a fresh process here.
      if (!isSDTexture) engine::World::AddResetHook([] { isSDTexture = false; });
      isSDTexture = true;
      DebugUtil::LogWarning("low power device: {0} MHz, {1} MB", mhz, memory);
    }
  }
  engine::Time::SetTargetFrameRate(isSDTexture ? kLowPowerFrameRate : kFrameRate);
  if (atlasSink) atlasSink(isSDTexture);
}

void QualityManager::SetAtlasDefinitionSink(AtlasDefinitionSink sink) { atlasSink = std::move(sink); }

}  // namespace CorvaneKit::Quality
