#pragma once
// What the settings window asks of services above it: the Facebook login
// prompts, the Apple account link, the "save your progress" window, the
// account deletion confirmation and the ad rules' one-shot interstitial skip.
// Until a service is installed each call logs one warning and answers "no
// such service" (nothing bound, nothing opened).
#include <functional>
#include <string_view>
#include <utility>

namespace Corvane {

class ISettingsServices {
 public:
  virtual ~ISettingsServices() = default;
  // Opens the Facebook login prompt ("Common/FBLoginSecond" when `second`,
  // else "Common/FBLoginFirst") as a pop-up and reports `source` to the
  // analytics; false when no prompt opened.
  virtual bool OpenFacebookLoginPrompt(bool second, std::string_view source) = 0;
  // Links an Apple account; `done(success)` or `cancelled()` runs later on the
  // main thread. False when the link could not start (neither runs).
  virtual bool BindApple(std::function<void(bool)> done, std::function<void()> cancelled) = 0;
  // The account deletion confirmation; false when it did not open.
  virtual bool OpenAccountDeletion(bool isAuto) = 0;
  // Whether the "save your progress" window has an account left to link.
  virtual bool CanSaveProgress() = 0;
  // That window, in its binding mode; false when it did not open.
  virtual bool OpenSaveProgress() = 0;
  // The next interstitial check fails once (the return from a platform sheet).
  virtual void SetAdSpecialOrder() = 0;
};

// A layer over the provider installed before: every call goes to `next`;
// a feature overrides only what it answers.
class ForwardingSettingsServices : public ISettingsServices {
 public:
  explicit ForwardingSettingsServices(ISettingsServices& next) : next_(next) {}
  ISettingsServices& Next() const { return next_; }

  bool OpenFacebookLoginPrompt(bool second, std::string_view source) override {
    return next_.OpenFacebookLoginPrompt(second, source);
  }
  bool BindApple(std::function<void(bool)> done, std::function<void()> cancelled) override {
    return next_.BindApple(std::move(done), std::move(cancelled));
  }
  bool OpenAccountDeletion(bool isAuto) override { return next_.OpenAccountDeletion(isAuto); }
  bool CanSaveProgress() override { return next_.CanSaveProgress(); }
  bool OpenSaveProgress() override { return next_.OpenSaveProgress(); }
  void SetAdSpecialOrder() override { next_.SetAdSpecialOrder(); }

 private:
  ISettingsServices& next_;
};

class SettingsServices {
 public:
  // The installed services, or the default that warns once per call.
  static ISettingsServices& Get();
  // nullptr restores the default. The caller keeps `services` alive.
  static void Set(ISettingsServices* services);
};

}  // namespace Corvane
