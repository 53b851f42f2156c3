#pragma once
// Two behaviours for test scenes (debug builds only; nothing in the game
// creates them). TestDelegate calls a typed callback through its untyped,
// late-bound form. TestFB starts the social SDK and fetches a user's profile
// picture through the social graph: the picture address must be https, the
// reply is capped in size and taken only when it decodes as a picture.
// Findings go to the log. Main thread only.
#ifndef NDEBUG

#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Texture;
}

// Protocol messages, declared at the top level (no schema package).
class CLogin;
namespace CorvaneKit::Network::API::Protocol {
using ::CLogin;
}  // namespace CorvaneKit::Network::API::Protocol

namespace CorvaneKit::Social {
struct GraphResult;
}

namespace Corvane {

class TestDelegate : public engine::Behaviour {
 public:
  // A callback invoked with an argument list.
  using Untyped = std::function<void(const std::vector<std::any>& args)>;

  void Test();
  // Calls `callback` with a list holding one login message (device id "hello").
  void send(const Untyped& callback);
  void OnLoginResult(const CorvaneKit::Network::API::Protocol::CLogin& msg);
};

class TestFB : public engine::Behaviour {
 public:
  static constexpr int kPictureSize = 128;
  // The largest picture reply taken.
  static constexpr std::size_t kMaxPictureBytes = 2u << 20;

  // Starts the social SDK, or only sends the app activation when it runs.
  void Awake() override;
  void InitCallback();
  void OnHideGame(bool isGameShown);
  void GetProfilePicture(const std::string& userId);
  void OnGetProfilePicture(const CorvaneKit::Social::GraphResult* result);
  // Downloads the picture at `url` (https only) into profilePic.
  void fetchProfilePic(const std::string& url);
  // Downloads the sample user's picture and only logs the outcome.
  void DownloadImage(const std::string& url);

  // The sample user whose picture the check fetches.
  std::string SampleUserId = "100000000000001";
  // The last picture downloaded; null until one decodes.
  std::shared_ptr<engine::Texture> profilePic;
};

}  // namespace Corvane

#endif  // NDEBUG
