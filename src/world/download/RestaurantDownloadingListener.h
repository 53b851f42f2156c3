#pragma once
// What follows a restaurant's resource download: the restaurant node on the
// map and any other view of a restaurant. A download outlives the views that
// started it, so the download keeps only a weak handle (ListenerRef) and
// skips a listener that has gone.
#include <memory>

namespace Corvane {

class RestaurantDownloadingListener {
 public:
  RestaurantDownloadingListener() = default;
  // A copy is another listener: it gets a token of its own.
  RestaurantDownloadingListener(const RestaurantDownloadingListener&) {}
  RestaurantDownloadingListener& operator=(const RestaurantDownloadingListener&) { return *this; }
  virtual ~RestaurantDownloadingListener() = default;

  virtual void Prepare2Download(bool isDownloadingStarter) = 0;
  virtual void OnDownloadVersionFileFailed() = 0;
  virtual void OnDownloadResFailed() = 0;
  virtual void OnDownloadFinished() = 0;
  virtual void OnDownloading(float rate) = 0;

  // Expires when this listener is destroyed.
  std::weak_ptr<const void> AliveToken() const { return token_; }

 private:
  std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

// A listener held without owning it; Get() is null once it was destroyed.
class ListenerRef {
 public:
  ListenerRef() = default;
  ListenerRef(RestaurantDownloadingListener* listener)  // NOLINT: implicit on purpose
      : ptr_(listener), token_(listener ? listener->AliveToken() : std::weak_ptr<const void>{}) {}
  RestaurantDownloadingListener* Get() const { return ptr_ && !token_.expired() ? ptr_ : nullptr; }
  bool Is(const RestaurantDownloadingListener* other) const { return ptr_ == other && Get(); }

 private:
  RestaurantDownloadingListener* ptr_ = nullptr;
  std::weak_ptr<const void> token_;
};

}  // namespace Corvane
