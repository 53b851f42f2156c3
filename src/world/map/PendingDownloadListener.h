#pragma once
// Stand-in declaration of the restaurant download listener until the
// download unit's own header is merged; same operations, same order.
namespace Corvane {

class RestaurantDownloadingListener {
 public:
  virtual ~RestaurantDownloadingListener() = default;
  virtual void Prepare2Download(bool isDownloadingStarter) = 0;
  virtual void OnDownloadVersionFileFailed() = 0;
  virtual void OnDownloadResFailed() = 0;
  virtual void OnDownloadFinished() = 0;
  virtual void OnDownloading(float rate) = 0;
};

}  // namespace Corvane
