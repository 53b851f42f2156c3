/*
 * Registers two callbacks, one for the finished-download check and one for opening conditions.
 * Both ask for ActivityModel::Instance() when they run, not when Install does, so installing
 * neither creates the model nor keeps a pointer to it.
 */
#include "activity/ActivityServices.h"

#include <utility>

#include "activity/ActivityModel.h"
#include "app/SDKEventsHooks.h"
#include "level/ui/MoreguestBundleModel.h"

namespace Corvane {

void ActivityServices::Install() {
  SDKEventsHooks& hooks = SDKEventsHooks::Instance();
  // The sale model's bundles join here once it is built.
  hooks.checkEventResources.Add("activity", [] { ActivityModel::Instance()->CheckActivityResState(); });
  MoreguestBundleModel::SetOpenTypeCheck([](const std::vector<int>& openType, const std::vector<int>& openTypeParam,
                                            const std::string& logTitle, bool log) {
    return ActivityModel::Instance()->CheckOpenType(openType, openTypeParam, logTitle, log);
  });
}

}  // namespace Corvane
