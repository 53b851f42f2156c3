/*
 * Holds the process-wide set of hooks, created on first use.
 */
#include "app/SDKEventsHooks.h"

namespace Corvane {

SDKEventsHooks& SDKEventsHooks::Instance() {
  static SDKEventsHooks hooks;
  return hooks;
}

}  // namespace Corvane
