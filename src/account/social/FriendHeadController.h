#pragma once
// A friend's picture ("UI/Common/FriendHead"): when it starts with an address
// it downloads the picture in a frame-driven routine and shows it on its
// "Image". Only https addresses are fetched; a failed, broken or oversized
// download keeps the default picture (logged). The request is dropped when
// the routine ends, however it ends.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/CodeGenView.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace Corvane {

class FriendHeadController : public engine::Behaviour {
 public:
  static constexpr const char* kLayout = "UI/Common/FriendHead";
  static constexpr int kConnectTimeoutMs = 5'000;
  static constexpr int kTimeoutMs = 20'000;
  // A profile picture is small; anything larger is refused before decoding.
  static constexpr std::size_t kMaxBytes = 1u << 20;
  static constexpr int kMaxSide = 1024;

  class Bindings : public CodeGenView {
   public:
    engine::Ref<engine::Image> Image;  // "Image"
    Bindings();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };

  engine::Ref<engine::Image> ImageImage;
  std::string HeadUrl;

  void Awake() override;
  void Start() override;

  // Whether `url` may be fetched: https with a host.
  static bool IsFetchableUrl(std::string_view url);

 private:
  engine::Routine Download(std::string url);
};

}  // namespace Corvane
