/*
 * Implements the data, login and ads provider interfaces with fakes whose main calls become
 * journal lines such as "adjust.Initialize". Tests hand the same journal to several fakes under
 * different names, so one list shows who was called and in what order. Whether a start throws or a
 * play is accepted is fixed in the constructor. The other methods do nothing or return a fixed
 * answer.
 */
#pragma once
// Providers for the facade and group tests: each records the calls it gets
// into a shared journal and can be told to throw from its start or answer
// as a real service would (accept a play, report an id).
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "plugins/adaptra/IAdsProvider.h"
#include "plugins/adaptra/IDataStatProvider.h"
#include "plugins/adaptra/ILogProvider.h"
#include "plugins/adaptra/IUserLogin.h"

namespace adaptratest {

using Journal = std::vector<std::string>;

class TestDataStat : public Adaptra::IDataStatProvider {
 public:
  TestDataStat(std::string name, std::shared_ptr<Journal> journal, bool throwOnInit = false)
      : name_(std::move(name)), journal_(std::move(journal)), throwOnInit_(throwOnInit) {}
  void Initialize() override {
    // Written before the throw, so a refused start still appears in the journal.
    journal_->push_back(name_ + ".Initialize");
    if (throwOnInit_) throw std::runtime_error(name_ + " start refused");
  }
  void TrackEvent(const std::string& eventId, std::int64_t secondsInUTC, const std::string& info) override {
    // Gives, for example, "adjust.TrackEvent social_login 0 {}"; tests compare this text exactly,
    // so spacing and order matter.
    journal_->push_back(name_ + ".TrackEvent " + eventId + " " + std::to_string(secondsInUTC) + " " + info);
  }
  std::string GetTrackeeID() override { return trackeeId; }
  std::string GetTrackerUrl(const std::string& name) override { return "url/" + name; }
  void DisposePlugin(const std::string& id) override { journal_->push_back(name_ + ".Dispose " + id); }

  // Public so that a test can choose the id to report; it is empty until then.
  std::string trackeeId;

 private:
  std::string name_;
  std::shared_ptr<Journal> journal_;
  bool throwOnInit_;
};

// Records only its start and its disposal. It stands for a user who is not logged in: there is no
// user info, and the login, logout and permission calls change nothing.
class TestLogin : public Adaptra::IUserLogin {
 public:
  TestLogin(std::string name, std::shared_ptr<Journal> journal, bool throwOnInit = false)
      : name_(std::move(name)), journal_(std::move(journal)), throwOnInit_(throwOnInit) {}
  // Not marked as an override, so callers need the concrete type; the facade tests capture it in
  // the start function they give to the factory.
  void Initialize() {
    journal_->push_back(name_ + ".Initialize");
    if (throwOnInit_) throw std::runtime_error(name_ + " start refused");
  }
  std::optional<Adaptra::UserInfo> GetUserInfo() override { return std::nullopt; }
  int GetUserLoginStatus() override { return 3; }
  void Login(const std::vector<int>&) override {}
  void ReauthToken(const std::vector<int>&) override {}
  bool CheckLoggedIn() override { return false; }
  void RefreshUserInfo() override {}
  void ChangePermission(const std::vector<int>&) override {}
  void Logout() override {}
  void LogAdEvent(Adaptra::AD_Type, Adaptra::AD_Event_Type) override {}
  void LogPurchaseEvent(double, const std::string&, const std::string&, const std::string&) override {}
  // Adds the id it was given, so a test can see which plug-in name was passed on.
  void DisposePlugin(const std::string& id) override { journal_->push_back(name_ + ".Dispose " + id); }

 private:
  std::string name_;
  std::shared_ptr<Journal> journal_;
  bool throwOnInit_;
};

// One flag answers both whether an ad is ready and whether a play is accepted, so a test can line
// up willing and refusing providers and read from the journal which ones were asked.
class TestAds : public Adaptra::IAdsProvider {
 public:
  TestAds(std::string name, std::shared_ptr<Journal> journal, bool accepts)
      : name_(std::move(name)), journal_(std::move(journal)), accepts_(accepts) {}
  void Initialize() override {}
  bool PlayAds(const Adaptra::AdsUnitPtr&, const std::string&) override {
    // Recorded before the answer, so a provider that refuses still shows that it was tried.
    journal_->push_back(name_ + ".PlayAds");
    return accepts_;
  }
  bool DisposeAd(const Adaptra::AdsUnitPtr&) override { return false; }
  bool IsAdsReady(const Adaptra::AdsUnitPtr&) override {
    journal_->push_back(name_ + ".IsAdsReady");
    return accepts_;
  }
  std::vector<Adaptra::AdsUnitPtr> PreloadAds() override {
    // Reports the call but offers no units, so a caller has nothing to load from this fake.
    journal_->push_back(name_ + ".PreloadAds");
    return {};
  }
  void SpendCurrency() override {}
  void SetMuted(bool) override {}
  bool IsMuted() override { return false; }
  void ShowBanner() override {}
  void HideBanner() override {}
  void ShowMRec() override {}
  void HideMRec() override {}
  void UpdateBannerPosition(float, float) override {}
  void UpdateMRECPosition(float, float) override {}
  void SetBannerWidth(float) override {}
  void SetTestDeviceAdvertisingIdentifiers(const std::string&) override {}
  void HandleLoad(Adaptra::AD_Type) override {}
  void DisposePlugin(const std::string& id) override { journal_->push_back(name_ + ".Dispose " + id); }

 private:
  std::string name_;
  std::shared_ptr<Journal> journal_;
  bool accepts_;
};

}  // namespace adaptratest
