#pragma once
// A picture fetched from a web address into a texture, as a routine step:
// start it, then wait until Done(). Only HTTPS addresses are fetched (plain
// HTTP only to a loopback host); a refused address, an HTTP error, a body
// above the size limit or bytes that are no picture end with no texture and
// the reason in Error(). The HTTP transfer runs on the client's worker; the
// result is read on the main thread.
#include <cstddef>
#include <memory>
#include <string>

namespace engine {
class Texture;
}
namespace CorvaneKit::Network {
class HttpTransfer;
}

namespace Corvane {

class WebPicture {
 public:
  static constexpr std::size_t kMaxBytes = 8u << 20;

  explicit WebPicture(std::string url);
  ~WebPicture();
  WebPicture(const WebPicture&) = delete;
  WebPicture& operator=(const WebPicture&) = delete;

  // True once the result (texture or error) is known.
  bool Done();
  std::shared_ptr<engine::Texture> Texture() const { return texture_; }
  const std::string& Error() const { return error_; }
  // Stops a running transfer.
  void Dispose();

 private:
  void Finish();
  std::string url_;
  std::shared_ptr<CorvaneKit::Network::HttpTransfer> transfer_;
  std::shared_ptr<engine::Texture> texture_;
  std::string error_;
  bool done_ = false;
};

}  // namespace Corvane
