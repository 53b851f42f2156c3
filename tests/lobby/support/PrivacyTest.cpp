// Privacy consent: when it is asked, the consent window, and the consent
// surviving a restart of the save storage.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "engine/Preferences.h"
#include "lobby/support/BrowserLinks.h"
#include "lobby/support/PrivacyModel.h"
#include "lobby/support/PrivacyPolicyController.h"
#include "lobby/support/SupportFixture.h"
#include "sdk/settings/ConfigurationController.h"

namespace supporttest {
namespace {

using Corvane::PrivacyModel;
using Corvane::PrivacyPolicyController;

class PrivacyTest : public SupportFixture {
 protected:
  static bool WindowOpen() { return Windows().IsWindowOpen(PrivacyModel::kWindowPath); }
  static PrivacyPolicyController* Window() {
    return Windows().GetUIWindow<PrivacyPolicyController>(PrivacyModel::kWindowPath);
  }
  // A new process as far as the save and the preferences can tell.
  static void RestartStorage() {
    const auto file = engine::Application::PersistentDataPath() / "preferences.sqlite";
    // Values are flushed before the store is closed, because the reopened store knows just what
    // the file holds. A failed ASSERT here leaves this helper but not the test that called it.
    ASSERT_TRUE(engine::Preferences::Save());
    engine::Preferences::Close();
    engine::Preferences::Open(file);
    // Destroying the manager and starting it again with new storage objects discards the values
    // held in memory. What Cook() returns afterwards must have been read back.
    engine::DestroyImmediate(StorageManager::Instance()->gameObject());
    StorageManager::Instance()->Init({std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()});
  }
};

// The rows are the full truth table of the two marks: the window is asked for when both are
// missing, and either one is enough to suppress it.
TEST_F(PrivacyTest, EitherThePreferenceOrTheSaveFlagCountsAsConsent) {
  struct Case {
    bool preference, saveFlag, asked;
  } cases[] = {{false, false, true}, {true, false, false}, {false, true, false}, {true, true, false}};
  for (const Case& c : cases) {
    // The key is removed and not set to 0, so that rows without the preference start with no key
    // at all, whatever the row before left.
    engine::Preferences::DeleteKey(PrivacyModel::kPreferenceKey);
    if (c.preference) engine::Preferences::SetInt(PrivacyModel::kPreferenceKey, 1);
    Cook().Privacy_agreed = c.saveFlag;
    EXPECT_EQ(PrivacyModel::Instance().ShouldShowPrivacy(), c.asked) << c.preference << c.saveFlag;
    EXPECT_EQ(PrivacyModel::Instance().TryToShowPrivacy(), c.asked);
    EXPECT_EQ(WindowOpen(), c.asked);
    // A window left open from the first row would make the later rows, which expect none, fail.
    Windows().CloseAllWindows(true);
    Step();
  }
}

TEST_F(PrivacyTest, AgreeRaisesTheEventOnceAndTheConsentOutlivesARestart) {
  int accepted = 0;
  auto token = EventDispatcher::Instance()->AddEventListener("PRIVACY_ACCEPTED", [&](BaseEvent&) {
    ++accepted;
    // What the loading sequence does on the event.
    PrivacyModel::Instance().SetPrivacyAgreed(true);
  });
  ASSERT_TRUE(PrivacyModel::Instance().TryToShowPrivacy());
  Step();
  auto* agree = Node(Window(), "PrivacyPolicy/UI/AgreeButton")->GetComponent<engine::Button>();
  agree->Press();
  agree->Press();  // a second tap in the same frame
  Step(2);
  // The listener refers to the local counter, so it has to go before the test returns.
  EventDispatcher::Instance()->RemoveEventListener("PRIVACY_ACCEPTED", token);
  EXPECT_EQ(accepted, 1);
  EXPECT_FALSE(WindowOpen());
  EXPECT_TRUE(Cook().Privacy_agreed());
  EXPECT_TRUE(engine::Preferences::HasKey(PrivacyModel::kPreferenceKey));

  RestartStorage();
  EXPECT_TRUE(Cook().Privacy_agreed()) << "the save flag was written at once";
  EXPECT_FALSE(PrivacyModel::Instance().ShouldShowPrivacy());
  // The save alone keeps the answer (a reset preference store).
  engine::Preferences::DeleteKey(PrivacyModel::kPreferenceKey);
  EXPECT_FALSE(PrivacyModel::Instance().ShouldShowPrivacy());
  EXPECT_FALSE(PrivacyModel::Instance().TryToShowPrivacy());
}

TEST_F(PrivacyTest, ThePolicyButtonOpensOnlyAnHttpsPageAndKeepsTheWindow) {
  ASSERT_TRUE(PrivacyModel::Instance().TryToShowPrivacy());
  Tap(Window(), "PrivacyPolicy/UI/BtnPrivacyPolicy");
  ASSERT_EQ(engine::Application::OpenedUrls().size(), 1u);
  EXPECT_EQ(engine::Application::OpenedUrls()[0], ConfigurationController::Instance().PrivacyPolicyURL);
  EXPECT_TRUE(WindowOpen());

  // A settings file whose page is plain http.
  auto settings = engine::Resources::LoadJson(ConfigurationController::ConfigurationControllerPath);
  // Checked with ASSERT because the next line writes through the pointer.
  ASSERT_TRUE(settings);
  (*settings)["PrivacyPolicyURL"] = "http://www.example.invalid/privacy";
  // The reset also empties the list of opened addresses: one was opened above, yet the check at
  // the end expects none.
  engine::World::Reset();  // the settings are read again
  const auto root = engine::Application::PersistentDataPath() / "downloaded";
  std::filesystem::create_directories(root / "Settings");
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the downloaded root is put to use.
  std::ofstream(root / "Settings" / "ConfigurationController.json") << settings->dump(2);
  engine::Resources::SetDownloadedRoot(root);
  // Proves that the downloaded file took the place of the shipped one. Without this, the check
  // that nothing opens could be run against the wrong page. It is also the first use after the
  // reset, so the root had to be set before it.
  ASSERT_EQ(ConfigurationController::Instance().PrivacyPolicyURL, "http://www.example.invalid/privacy");
  // The reset took the booted services away, and the privacy window needs them again.
  testsupport::BootLevelServices(0);
  ASSERT_TRUE(PrivacyModel::Instance().TryToShowPrivacy());
  Tap(Window(), "PrivacyPolicy/UI/BtnPrivacyPolicy");
  EXPECT_TRUE(engine::Application::OpenedUrls().empty());
  EXPECT_TRUE(WindowOpen());
}

// The scheme is compared without regard to case and must be https. A missing host, a user name
// before the host, or a blank anywhere in the address is enough to refuse it.
TEST(BrowserLinksTest, OnlyHttpsAddressesWithAHostOpen) {
  struct Case {
    const char* url;
    bool opens;
  } cases[] = {
      {"https://help.example.com/faq?id=3", true},
      {"HTTPS://help.example.com", true},
      {"http://help.example.com", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"https://", false},
      {"https:///path", false},
      {"https://user@evil.example.com", false},
      {"https://help.example.com/a b", false},
      {"intent://x#Intent;end", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Corvane::Support::IsBrowserUrl(c.url), c.opens) << c.url;
}

}  // namespace
}  // namespace supporttest
