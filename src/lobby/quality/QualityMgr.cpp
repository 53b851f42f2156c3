/*
 * Judges the device by processor speed and memory when the scene object starts, then sets the
 * atlas choice, the screen resolution and the pool size from that. The results live in static
 * members, so a later scene object finds the earlier verdict and the computed size, until a world
 * reset clears them.
 */
#include "lobby/quality/QualityMgr.h"

#include <cmath>

#include "app/ObjectPoolManager.h"
#include "assets/ResourcesManager.h"
#include "engine/Application.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/World.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::QualityMgr, QualityMgr);

namespace Corvane {
namespace {

bool IsWeak(engine::RuntimePlatform platform, int mhz, int memoryMB) {
  const bool smallMemory = memoryMB != 0 && memoryMB <= QualityMgr::kWeakMemoryMB;
  switch (platform) {
    case engine::RuntimePlatform::Android:
      // A known speed decides alone: 1300 MHz with 1000 MB is not weak, while an unknown speed (0)
      // with the same memory is.
      return mhz != 0 ? mhz < QualityMgr::kSlowProcessorMHz : smallMemory;
    case engine::RuntimePlatform::IPhonePlayer:
      return smallMemory;
    default:
      return false;
  }
}

// Tests start from a fresh world, which stands for a fresh process here.
void ForgetOnWorldReset() {
  static bool hooked = false;
  if (hooked) return;
  hooked = true;
  engine::World::AddResetHook([] {
    QualityMgr::IsSDTexture = false;
    QualityMgr::scaleWidth = 0;
    QualityMgr::scaleHeight = 0;
    // Clearing the flag lets the next MatchQuality register the hook again.
    hooked = false;
  });
}

}  // namespace

void QualityMgr::Start() { MatchQuality(); }

void QualityMgr::MatchQuality() {
  ForgetOnWorldReset();
  const int mhz = engine::SystemInfo::ProcessorFrequency();
  const int memory = engine::SystemInfo::SystemMemorySize();
  if (IsWeak(engine::Application::Platform(), mhz, memory)) {
    IsSDTexture = true;
    engine::Debug::Log("weak device (" + std::to_string(mhz) + " MHz, " + std::to_string(memory) +
                       " MB): low-definition atlases and a lower resolution");
    SetDesignContentScale(kDesignWidth, kDesignHeight);
  }
  // Also called with false, so the manager is told either way. The flag is not lowered above, so
  // an earlier weak verdict still counts here.
  CorvaneKit::Asset::ResourcesManager::Instance()->UseSDAtlas(IsSDTexture);
  if (memory != 0 && memory <= kLowCapMemoryMB) ObjectPoolManager::Instance().lowCap(true);
}

void QualityMgr::SetDesignContentScale(int designWidth, int designHeight) {
  // The size is computed only while none is stored; later calls skip to the end and reuse it,
  // whatever design size they pass.
  if (scaleWidth == 0) {
    if (scaleHeight != 0) return;
    const int width = engine::Screen::Width();
    const int height = engine::Screen::Height();
    if (width <= 0 || height <= 0 || designWidth <= 0 || designHeight <= 0) return;
    // Single precision throughout, as the screen facts are.
    const float r = static_cast<float>(width) / static_cast<float>(height);
    const float design = static_cast<float>(designWidth) / static_cast<float>(designHeight);
    // One side grows to match the screen's shape. 2400x1080 (ratio 2.22) is wider than 956x538
    // (1.78), so the width becomes floor(538 * 2.22...) = 1195; 1920x1200 is narrower, so the
    // height becomes floor(956 / 1.6) = 597.
    if (design < r) {
      const float stretched = r * static_cast<float>(designHeight);
      designWidth = static_cast<int>(std::floor(stretched));
    } else if (design > r) {
      const float stretched = static_cast<float>(designWidth) / r;
      designHeight = static_cast<int>(std::floor(stretched));
    }
    // A screen no wider than the result, such as 800x480, stores nothing, and the resolution stays
    // untouched.
    if (static_cast<float>(designWidth) / static_cast<float>(width) < 1.0f) {
      scaleWidth = designWidth;
      scaleHeight = designHeight;
    }
  }
  if (scaleWidth >= 1 && scaleHeight >= 1) {
    // A width one off the last one makes the platform apply the size again.
    scaleWidth += scaleWidth % 2 == 0 ? 1 : -1;
    // The stored width alternates between calls: 1195 is applied as 1194, and the next call
    // applies 1195 again.
    engine::Screen::SetResolution(scaleWidth, scaleHeight);
  }
}

}  // namespace Corvane
