#pragma once
// A long-running operation (a scene load, a download) that routines can wait on.
#include <functional>
#include <vector>

namespace engine {

class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;

  float Progress() const { return progress_; }
  bool IsDone() const { return done_; }
  // A scene load holds at 0.9 while activation is not allowed.
  bool AllowSceneActivation() const { return allowSceneActivation_; }
  void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
  // Called on completion; at once when already complete.
  void OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (done_) callback(*this);
    else completed_.push_back(std::move(callback));
  }

  // For the operation's owner.
  void SetProgress(float progress) { progress_ = progress; }
  void Complete() {
    if (done_) return;
    progress_ = 1.f;
    done_ = true;
    auto callbacks = std::move(completed_);
    for (auto& cb : callbacks) cb(*this);
  }

 private:
  float progress_ = 0.f;
  bool done_ = false;
  bool allowSceneActivation_ = true;
  std::vector<std::function<void(AsyncOperation&)>> completed_;
};

}  // namespace engine
