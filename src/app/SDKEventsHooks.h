#pragma once
// What the SDK events handler asks of features built above it: the progress
// choice window, the models refreshed after the save was replaced, the
// events' bundle check and the deep-link model. The features fill the hooks
// when they install; the handler warns once for an empty one when its turn
// comes (the deep-link hook is optional and stays quiet). The refresh and the
// bundle check are lists that every feature adds its function to, under its
// own key; all of them run, in the order they were added.
#include <array>
#include <functional>
#include <string_view>

#include "engine/ProviderList.h"

// A protocol message, declared at the top level (no schema package).
class Profile;
namespace CorvaneKit {
class DeepLinkEvent;
namespace Network::API::Protocol {
using ::Profile;
}
}  // namespace CorvaneKit

namespace Corvane {

struct SDKEventsHooks {
  // The progress-choice window's controller: the server profile, and its
  // process-wide "a choice is open" flag.
  std::function<void(const CorvaneKit::Network::API::Protocol::Profile&)> chooseProgressSetData;
  std::function<void(bool)> setChooseProgressOpen;
  // After the save was replaced: achievement and daily-task listeners, the
  // gallery models and the user groups of the piggy banks and the sale. The
  // handler runs them in the order of kRefreshOrder (by key), then any other.
  engine::FunctionList<> refreshAfterProfileReplaced;
  static constexpr std::array<std::string_view, 7> kRefreshOrder = {
      "achievements", "daily tasks", "gallery", "event albums", "piggy bank", "piggy bank 2022", "store offers"};
  // The event and sale models' check of their bundles.
  engine::FunctionList<> checkEventResources;
  // The deep-link model.
  std::function<void(CorvaneKit::DeepLinkEvent&)> deepLink;
  static SDKEventsHooks& Instance();
};

}  // namespace Corvane
