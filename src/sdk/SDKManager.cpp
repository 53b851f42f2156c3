#include "sdk/SDKManager.h"

#include "engine/ComponentRegistry.h"

namespace CorvaneKit {

ENGINE_REGISTER_COMPONENT(SDKManager);

}  // namespace CorvaneKit
