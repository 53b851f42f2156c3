#include "sdk/SystemInfomation.h"

#include "engine/World.h"
#include "sdk/Utils.h"

namespace CorvaneKit {

void SystemInfomation::BeforeFirstScene() { Instance(); }

void SystemInfomation::InitImmediately() {
  if (asked) return;
  asked = true;
  // Tests start from a fresh world, which stands for a fresh process here.
  engine::World::AddResetHook([] {
    asked = false;
    ADID.clear();
  });
  Utils::GetADIDByPlatformAsync([](const std::string& id, bool success, const std::string&) {
    if (success) ADID = id;
  });
}

}  // namespace CorvaneKit
