// Announcements: which announcement a player is shown (targeting rules and
// their unreadable forms, the unlock level), the cool-down on server time,
// the picture download (only HTTPS or a loopback test host, only real
// pictures), the free text's language, and the window: it opens only with
// the picture held, shows the text of its type, opens the store page only
// for an HTTPS address and always lets the lobby's queue go on.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/BuildPaths.h"
#include "analytics/BIManager.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "lobby/news/NewEventController.h"
#include "lobby/news/NewEventModel.h"
#include "net/APIManager.h"
#include "protocol/Protocol.h"
#include "sdk/Ciphers.h"
#include "sdk/DeviceHelper.h"
#include "sdk/NativeBridge.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"
#include "support/game/ClientSettings.h"
#include "support/game/LevelBoot.h"
#include "support/game/LoopbackApiServer.h"
#include "support/game/SettleRequests.h"
#include "support/platform/LoopbackFileServer.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace newstest {
namespace {

using namespace CorvaneKit::Network::API::Protocol;
using CorvaneKit::Network::API::APIManager;
using CorvaneKit::Storage::StorageCommon;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;
using Corvane::NewEventController;

// Server time in milliseconds. The cool-down is given in seconds, so the two differ by a factor of
// 1000.
constexpr uint64_t kServerNow = 1'800'000'000'000;
constexpr int kUnlockLevel = 1011;
// A 1x1 picture.
constexpr const char* kPng =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAQAAAC1HAwCAAAAC0lEQVR42mNkYAAAAAYAAjCB0C8AAAAASUVORK5CYII=";

// Boots the level services with a passed unlock level, a known server time and a local file server
// for the pictures. Tests hand announcements straight to the model, and the two counters record
// whether a closed window let the lobby's queue continue or ended it.
class NewEventTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Runs ahead of the service boot, so a derived fixture can still change where the client
    // connects to.
    BeforeBoot();
    testsupport::BootLevelServices(0);
    // Works on a copy, so the other settings from the boot stay available and the original config
    // object is not altered.
    auto global = std::make_shared<Corvane::Config::GlobalConfig>(*Corvane::GameConfigManager::Instance()->GlobalConfig);
    global->AnouncementUnlockLevel = kUnlockLevel;
    Corvane::GameConfigManager::Instance()->GlobalConfig = global;
    // By default the player is past the unlock level, so a missing announcement in a test has some
    // other cause.
    SetPassed(kUnlockLevel, true);
    APIManager::Instance()->SaveServerTime(kServerNow);
    // Both paths serve the same bytes, so the picture alone does not tell which was fetched; the
    // tests go by the hit counts of the paths.
    files.Put("/a.png", {.body = *CorvaneKit::Base64::Decode(kPng)});
    files.Put("/b.png", {.body = *CorvaneKit::Base64::Decode(kPng)});
    // Arrives like any other file but cannot be decoded, while /gone.png fails in the transfer
    // itself.
    files.Put("/text.png", {.body = CorvaneKit::Bytes{'n', 'o', 't'}});
    files.Put("/gone.png", {.body = {}, .status = 404});
    // The hooks write to this fixture's counters and are therefore removed in TearDown before the
    // fixture goes away.
    Corvane::UIManager::SetWorldCheckHooks([this] { ++continues; }, [this] { ++breaks; });
  }
  void TearDown() override {
    Corvane::UIManager::SetWorldCheckHooks(nullptr, nullptr);
    WorldTest::TearDown();
  }
  virtual void BeforeBoot() {}

  static StorageCommon& Common() { return StorageManager::Instance()->GetStorage<StorageCommon>(); }
  static StorageCook& Cook() { return StorageManager::Instance()->GetStorage<StorageCook>(); }
  // The thousands of a level id select the map: 1011 / 1000 is 1, and the result is stored there
  // under the key "1011". A missing entry is created.
  static void SetPassed(int level, bool won) {
    auto record = Cook().UpgradeData->MapData(level / 1000);
    CorvaneKit::Storage::GetOrCreateEntry(record->LevelResults, std::to_string(level))->Success = won;
  }
  static NewEventModel* Model() { return NewEventModel::Instance(); }

  // The defaults describe an announcement that suits every player: no condition, a picture that
  // exists and no cool-down. A test spells out just the part it is about.
  Announcement Ann(const std::string& id, const std::string& condition = "", const std::string& path = "/a.png",
                   Announcement::MsgType type = Announcement::NEW_EVENT, uint64_t cd = 0) const {
    Announcement a;
    a.set_announcement_id(id);
    a.set_player_condition(condition);
    a.set_img_url(files.Url(path));
    a.set_msg_type(type);
    a.set_cd_seconds(cd);
    return a;
  }
  static SListAnnouncements List(std::vector<Announcement> items) {
    SListAnnouncements reply;
    for (auto& a : items) *reply.add_announcement() = a;
    return reply;
  }
  // Steps frames until no picture download runs (the transfer is real, so
  // frames are stepped with a short pause, up to a generous limit).
  void SettleDownload() {
    // The limit is real time because the transfer is real as well. It is there to stop a hanging
    // test and says nothing about how long a download may take.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (Model()->OmLoadImage && std::chrono::steady_clock::now() < limit) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // An ASSERT inside a helper leaves only the helper, so the calling test still runs on and may
    // report further failures.
    ASSERT_FALSE(Model()->OmLoadImage) << "the picture download did not end";
  }
  // Hands the list to the model as if the server had just answered, without any request. It
  // returns at once when the model starts no download.
  void Fetch(std::vector<Announcement> items) {
    Model()->OnAnnouncements(List(std::move(items)));
    SettleDownload();
  }
  std::string CurrentId() const { return Model()->Data ? Model()->Data->announcement_id() : "none"; }

  testsupport::LoopbackFileServer files;
  int continues = 0, breaks = 0;
};

TEST_F(NewEventTest, TheTargetingRulesForATableOfPlayers) {
  const int platform = static_cast<int>(CorvaneKit::DeviceHelper::GetPlatform());
  const int version = CorvaneKit::CorvaneNativeBridge::GetVersionCode();
  const std::string p = std::to_string(platform);
  // Any number other than the current platform's will do for a rule that must not apply here.
  const std::string other = std::to_string(platform + 1);
  // Sits on the edges of the ranges below: [5000,9000] and [1000,5000] both match, so both ends
  // are inclusive, while [5001,9000] misses by one.
  Common().InstalledAt = 5000;
  // paid and facebook describe the player, not the rule; matches is the expected verdict for that
  // player under the condition.
  struct Case {
    std::string condition;
    bool paid, facebook, matches;
  };
  // The version limit is exclusive: version + 1 matches, the running version itself does not, and
  // an entry for another platform is ignored. When several rules are given all must hold, so an
  // unpaid player on the wrong platform is turned down.
  const std::vector<Case> cases = {
      {"", false, false, true},
      {"{}", false, false, true},
      {R"({"createdTimeRange":[5000,9000]})", false, false, true},
      {R"({"createdTimeRange":[1000,5000]})", false, false, true},
      {R"({"createdTimeRange":[5001,9000]})", false, false, false},
      {R"({"isPaid":true})", false, false, false},
      {R"({"isPaid":false})", true, false, false},
      {R"({"isPaid":true})", true, false, true},
      {R"({"isFacebook":true})", false, true, true},
      {R"({"isFacebook":false})", false, true, false},
      {R"({"platform":)" + p + "}", false, false, true},
      {R"({"platform":)" + other + "}", false, false, false},
      {R"({"maxNativeVersion":{")" + p + R"(":")" + std::to_string(version + 1) + R"("}})", false, false, true},
      {R"({"maxNativeVersion":{")" + p + R"(":")" + std::to_string(version) + R"("}})", false, false, false},
      {R"({"maxNativeVersion":{")" + other + R"(":"0"}})", false, false, true},
      {R"({"isPaid":false,"platform":)" + other + "}", false, false, false},
      // What cannot be evaluated does not match.
      {"[1,2]", false, false, false},
      {"not json", false, false, false},
      {R"({"createdTimeRange":[1000]})", false, false, false},
      {R"({"createdTimeRange":[-1,9000]})", false, false, false},
      {R"({"isPaid":"yes"})", false, false, false},
      {R"({"maxNativeVersion":{"x":"1"}})", false, false, false},
      {R"({"maxNativeVersion":{")" + p + R"(":"new"}})", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.condition);
    // A single purchase of 99 cents already makes the player a paying one, and an id that is not
    // empty counts as a Facebook login.
    Common().RevenueUSDCents = c.paid ? 99 : 0;
    Common().FacebookId = c.facebook ? "fb-1" : "";
    EXPECT_EQ(NewEventModel::MatchesPlayer(c.condition), c.matches);
  }
}

TEST_F(NewEventTest, TheFirstAnnouncementForThisPlayerIsChosenAndItsPictureDownloaded) {
  Common().RevenueUSDCents = 0;
  // The list is searched in order: "paid" does not fit a player without purchases, "second" does,
  // and "third" is not considered any more although it would fit too.
  Fetch({Ann("paid", R"({"isPaid":true})", "/b.png"), Ann("second"), Ann("third", "", "/b.png")});
  EXPECT_EQ(CurrentId(), "second");
  ASSERT_TRUE(Model()->wwwImage);
  EXPECT_EQ(Model()->wwwImage->Width(), 1);
  EXPECT_EQ(files.Hits("/a.png"), 1u);
  // Pictures of announcements that were passed over are not downloaded.
  EXPECT_EQ(files.Hits("/b.png"), 0u);

  // A held picture is kept until it was shown, whatever is fetched next.
  Fetch({Ann("third", "", "/b.png")});
  EXPECT_EQ(CurrentId(), "third");
  // Only the announcement changed; the picture in memory still comes from /a.png, so no second
  // transfer started.
  EXPECT_EQ(files.Hits("/b.png"), 0u);

  // None for this player, or an empty list: no current announcement.
  Fetch({Ann("paid", R"({"isPaid":true})")});
  EXPECT_EQ(CurrentId(), "none");
  // Sets a current announcement first, so that the empty list has something to clear.
  Fetch({Ann("x")});
  Fetch({});
  EXPECT_EQ(CurrentId(), "none");
}

TEST_F(NewEventTest, NothingPopsBeforeTheUnlockLevelIsPassed) {
  SetPassed(kUnlockLevel, false);
  Fetch({Ann("a")});
  EXPECT_EQ(CurrentId(), "none");
  // The level is checked before any transfer, so a player below it causes no picture traffic.
  EXPECT_EQ(files.Hits("/a.png"), 0u);
}

TEST_F(NewEventTest, PicturesComeOnlyFromAllowedAddressesAndMustBePictures) {
  // The first three addresses are refused for what they are: plain HTTP to a foreign host, a local
  // file and a relative path. The last two are allowed but deliver no usable picture.
  for (const std::string& url : {std::string("http://example.invalid/a.png"), std::string("file:///etc/passwd"),
                                 std::string("../../a.png"), files.Url("/text.png"), files.Url("/gone.png")}) {
    SCOPED_TRACE(url);
    Announcement a = Ann("a");
    a.set_img_url(url);
    Fetch({a});
    // A failed picture does not remove the announcement. It stays current, and the missing picture
    // alone keeps the window shut.
    EXPECT_EQ(CurrentId(), "a");
    EXPECT_FALSE(Model()->wwwImage);
    EXPECT_EQ(NewEventController::TryOpen(), nullptr) << "no picture, no window";
  }
}

TEST_F(NewEventTest, TheCoolDownCountsOnServerTimeFromTheClose) {
  // 86,400 seconds are one day, which is 86,400,000 ms on the server clock used below.
  Fetch({Ann("a", "", "/a.png", Announcement::NEW_EVENT, 86400)});
  ASSERT_NE(NewEventController::TryOpen(), nullptr);
  auto* window = Corvane::UIManager::Instance()->GetUIWindow<NewEventController>(NewEventController::kPath);
  ASSERT_NE(window, nullptr);
  window->OnClickClose();
  // Gives the closing window enough frames to finish and disappear from the manager.
  Step(120);
  EXPECT_FALSE(Corvane::UIManager::Instance()->GetUIWindow<NewEventController>(NewEventController::kPath));
  EXPECT_FALSE(Model()->wwwImage) << "the shown picture is dropped";
  // Compared with GE because the server time may have run on a little between SaveServerTime and
  // the close.
  EXPECT_GE(Model()->LastPopWindowTime, static_cast<int64_t>(kServerNow));

  // The next loading run fetches it again: held back for a day of server time.
  Fetch({Ann("a", "", "/a.png", Announcement::NEW_EVENT, 86400)});
  EXPECT_EQ(CurrentId(), "none");
  // One minute before the day is over, then one minute after it. The margin on both sides
  // outweighs the real time the test itself takes, which an exact boundary would not.
  APIManager::Instance()->SaveServerTime(kServerNow + 86'400'000 - 60'000);
  Fetch({Ann("a", "", "/a.png", Announcement::NEW_EVENT, 86400)});
  EXPECT_EQ(CurrentId(), "none");
  APIManager::Instance()->SaveServerTime(kServerNow + 86'400'000 + 60'000);
  Fetch({Ann("a", "", "/a.png", Announcement::NEW_EVENT, 86400)});
  EXPECT_EQ(CurrentId(), "a");
  EXPECT_TRUE(Model()->wwwImage);
}

TEST_F(NewEventTest, TheFreeTextFollowsTheLanguageThenEnglishThenTheMessage) {
  Announcement a = Ann("a", "", "/a.png", Announcement::CUSTOMIZE);
  a.set_msg_text("plain");
  // Set directly, since the choice of text needs neither a fetch nor a picture.
  Model()->Data = std::make_shared<Announcement>(a);
  EXPECT_EQ(Model()->GetCustomizeMsg(), "plain");
  auto& locale = Corvane::LocalizationManager::Instance();
  locale.SetCurrentLocale("jp");
  const std::string current = locale.GetCurrentLocale();
  // The steps below need a current language other than English; otherwise the "en" entry would be
  // the player's own and the fallback would go untested. The locale is read back instead of being
  // assumed.
  ASSERT_NE(current, "en");
  (*Model()->Data->mutable_locale_msg_infos())["en"] = "english";
  EXPECT_EQ(Model()->GetCustomizeMsg(), "english");
  (*Model()->Data->mutable_locale_msg_infos())[current] = "";
  EXPECT_EQ(Model()->GetCustomizeMsg(), "") << "a present entry wins even when empty";
  // With only "zz" left there is no entry for the current language or for English, so the text
  // comes from msg_text again.
  Model()->Data->mutable_locale_msg_infos()->clear();
  (*Model()->Data->mutable_locale_msg_infos())["zz"] = "other";
  EXPECT_EQ(Model()->GetCustomizeMsg(), "plain");
}

TEST_F(NewEventTest, TheWindowShowsTheTextOfItsTypeAndOnlyTheCloseButtonLetsTheQueueGoOn) {
  const auto& locale = Corvane::LocalizationManager::Instance();
  struct Case {
    Announcement::MsgType type;
    bool useMainButton;
    std::string text1;  // empty: Text1 hidden and Text2 shows the free text
  };
  // The expected texts are looked up in the same localization table the game uses, so the test
  // does not depend on the wording. Two types are left by the main button, the other two by the
  // close button.
  const std::vector<Case> cases = {
      {Announcement::CUSTOMIZE, false, ""},
      {Announcement::NEW_RESTAURANT, true, locale.GetLocalizedString("&key.UI_game_announcement_new_map_msg")},
      {Announcement::NEW_EVENT, true, locale.GetLocalizedString("&key.UI_game_announcement_new_event_msg")},
      {Announcement::NEW_FEATURE, false, locale.GetLocalizedString("&key.UI_game_announcement_new_feature_msg")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    Announcement a = Ann("a", "", "/a.png", c.type);
    a.set_msg_text("free text");
    Fetch({a});
    // The list of opened addresses grows over all cases, so each case compares with the length it
    // started from.
    const int opened = static_cast<int>(engine::Application::OpenedUrls().size());
    int nextChecks = 0;
    // A coroutine that counts how often its body runs. nextChecks lives for one turn of the loop,
    // so the routine has to be finished within the Step(120) below.
    NewEventController::NextCheck next = [&nextChecks]() -> engine::Routine {
      ++nextChecks;
      co_return;
    };
    auto* window = NewEventController::TryOpen({next});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Data->announcement_id(), "a");
    ASSERT_TRUE(window->view.Image3 && window->view.Image3->sprite());
    // The window displays the very texture the model holds, not a copy.
    EXPECT_EQ(window->view.Image3->sprite()->texture, Model()->wwwImage);
    EXPECT_EQ(window->view.Text1->gameObject()->ActiveSelf(), !c.text1.empty());
    EXPECT_EQ(window->view.Text2->gameObject()->ActiveSelf(), c.text1.empty());
    if (c.text1.empty()) {
      EXPECT_EQ(window->view.Text2->text(), "free text");
    } else {
      EXPECT_EQ(window->view.Text1->text(), c.text1);
    }

    // The hook counters also run on from case to case, hence the difference instead of fixed
    // totals.
    const int continuesBefore = continues, breaksBefore = breaks;
    if (c.useMainButton) window->OnClickButton();
    else window->OnClickClose();
    Step(120);
    EXPECT_FALSE(Corvane::UIManager::Instance()->GetUIWindow<NewEventController>(NewEventController::kPath));
    EXPECT_EQ(continues, continuesBefore + (c.useMainButton ? 0 : 1));
    EXPECT_EQ(breaks, breaksBefore + (c.useMainButton ? 1 : 0)) << "the store page ends the queue's walk";
    // The routine passed to TryOpen runs exactly once for either button, whatever happens to the
    // queue.
    EXPECT_EQ(nextChecks, 1);
    EXPECT_EQ(static_cast<int>(engine::Application::OpenedUrls().size()), opened + (c.useMainButton ? 1 : 0));
    if (c.useMainButton) {
      EXPECT_EQ(engine::Application::OpenedUrls().back(), "https://www.example.invalid/update");
    }
    // Closing the window recorded the time of this popup; it is cleared so that the next case
    // starts like a first showing.
    Model()->LastPopWindowTime = 0;
  }
}

// The fetch itself, against a loopback game server.
class FetchFromServerTest : public NewEventTest {
 protected:
  void BeforeBoot() override {
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    // Members are constructed before SetUp runs, so the server already has its port here. Client
    // and server must be given the same key.
    testsupport::PointClientAtServer(server.Port(), "secret");
  }
  // Steps frames until `done` holds, up to a generous limit of real time.
  bool StepUntil(const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done() && std::chrono::steady_clock::now() < limit) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Asks once more after the loop, so a condition that came true right at the limit still counts
    // as met.
    return done();
  }
  testsupport::LoopbackApiServer server{"secret"};
};

TEST_F(FetchFromServerTest, TheReplyChoosesTheAnnouncementAndAnErrorChangesNothing) {
  // Atomic, so the handler can count on whichever thread the server runs it.
  std::atomic<int> calls{0};
  server.On("CListAnnouncements", [&](const testsupport::ApiCall&) {
    // Only the first request gets a list; each later one is answered with error 500.
    return ++calls == 1 ? testsupport::ApiReply::With(List({Ann("from-server")})) : testsupport::ApiReply::Error(500);
  });
  Model()->GetUpdateInfo();
  Step();
  ASSERT_TRUE(testsupport::SettleRequests());
  // The reply and the picture are two separate transfers: the requests being settled does not mean
  // that the picture has arrived.
  ASSERT_TRUE(StepUntil([&] { return Model()->wwwImage != nullptr; }));
  EXPECT_EQ(CurrentId(), "from-server");

  Model()->GetUpdateInfo();
  Step();
  ASSERT_TRUE(testsupport::SettleRequests());
  // Proves that the second request really reached the server, so the unchanged id below is the
  // result of the error and not of a skipped fetch.
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(CurrentId(), "from-server") << "a failed fetch keeps the current announcement";
}

}  // namespace
}  // namespace newstest
