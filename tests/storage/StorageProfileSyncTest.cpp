// The save manager's server profile against a loopback API server: the
// fetch-or-create after a login, the version arithmetic of uploads and
// conflict replies, this device's own uploads told from another device's
// progress, conflicts and their resolution, a fetch beside an upload, and the
// hold on an unreadable stored save.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "net/APIManager.h"
#include "net/AccountLink.h"
#include "protocol/Protocol.h"
#include "sdk/DeviceHelper.h"
#include "sdk/EventManager.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "storage/StorageProfileEvents.h"
#include "support/engine/WorldTest.h"
#include "support/game/AccountStandIn.h"
#include "support/game/LoopbackApiServer.h"
#include "support/game/SettleRequests.h"

using namespace CorvaneKit;
using namespace CorvaneKit::Storage;
namespace P = CorvaneKit::Network::API::Protocol;
using engine::Preferences;
using testsupport::ApiCall;
using testsupport::ApiReply;

namespace {

ApiReply Answer(const google::protobuf::Message& reply, int error = 0) {
  ApiReply answer = ApiReply::With(reply);
  if (error) answer.errnoText = std::to_string(error);
  return answer;
}

// The server's save map: a game record at level 30 and no account record.
// Made on the main thread before the save is read (a record's setters report
// to the save manager).
std::string gServerJson;

// A reply of class T holding the server profile, sent as success or as `error`.
template <class T>
ApiReply WithProfile(uint64_t version, int error = 0, bool force = false) {
  T reply;
  reply.mutable_profile()->set_version(version);
  reply.mutable_profile()->set_force(force);
  reply.mutable_profile()->set_json(gServerJson);
  return Answer(reply, error);
}

// A save map without the local-save stamp, which every local save rewrites.
Json WithoutStamp(const std::string& text) {
  Json map = Json::parse(text);
  map["StorageCommon"].erase("updatedAt");
  return map;
}

class StorageProfileSyncTest : public testsupport::WorldTest {
 public:
  void SetUp() override { Start(); }
  void TearDown() override {
    StorageManager::SetHasLoginCheck(nullptr);
    StorageManager::SetNetworkAvailableCheck(nullptr);
    Preferences::FailWritableOpensForTests(Preferences::OpenFault::None);
    WorldTest::TearDown();
    server.reset();
  }

  // A fresh world logged in against a new server; `storedData` is put in
  // place of the stored save before it is read.
  void Start(std::optional<std::string> storedData = std::nullopt) {
    engine::World::Reset();
    StorageCook serverCook;
    serverCook.MaxLevel = 30;
    gServerJson = Json{{"StorageCook", serverCook.ToJson(true)}}.dump();
    server = std::make_unique<testsupport::LoopbackApiServer>("profile-test-secret");
    testsupport::UseApiServer(*server);
    if (storedData) Preferences::SetString(StorageManager::storageKey, *storedData);
    M()->Init({std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()});
    account.Login("tok");
    // The save asks the account whether the player is logged in, as the transport does.
    StorageManager::SetHasLoginCheck([this] { return account.LoginStatus() == Network::API::AccountLink::LOGIN; });
    DeviceHelper::GetDeviceId();  // stored in the record on first use: a change
    Network::API::APIManager::Instance();
    Step(1, 1.1);  // the first device refresh, so that nothing changes by itself later
    Step(1, 0.01);
    events.clear();
    subscriptions = {
        EventManager::Instance().Subscribe<ProfileFetchedEvent>([this](auto&) { events.push_back("fetched"); }),
        EventManager::Instance().Subscribe<ProfileCreatedEvent>([this](auto&) { events.push_back("created"); }),
        EventManager::Instance().Subscribe<ProfileConflictEvent>([this](ProfileConflictEvent& e) {
          events.push_back("conflict " + std::to_string(e.ServerProfile.version()));
          if (onConflict) onConflict(e);
        }),
        EventManager::Instance().Subscribe<ProfileReplacedEvent>([this](ProfileReplacedEvent& e) {
          events.push_back(std::string("replaced ") + (e.clear ? "clear" : "kept"));
        }),
        EventManager::Instance().Subscribe<ProfileResolvedEvent>([this](ProfileResolvedEvent& e) {
          events.push_back(std::string("resolved ") + (e.server ? "server" : "local"));
        }),
    };
  }

  static StorageManager* M() { return StorageManager::Instance(); }
  static StorageCook& Cook() { return M()->GetStorage<StorageCook>(); }
  // A new process as far as the save can tell: the store read again, a new save manager.
  static void Restart() {
    const std::filesystem::path file = Preferences::File();
    Preferences::Close();
    Preferences::Open(file);
    engine::DestroyImmediate(M()->gameObject());
  }
  static StorageCommon& Common() { return M()->GetStorage<StorageCommon>(); }
  static void Versions(uint64_t local, uint64_t ack, uint64_t syn) {
    M()->SetLocalVersion(local);
    M()->SetRemoteVersionACK(ack);
    M()->SetRemoteVersionSYN(syn);
  }

  // Frames wait while a request is on the wire, so the machine's speed adds no game time.
  static bool StepUntil(const std::function<bool()>& done) { return testsupport::StepUntilDone(done); }
  // Steps until no profile request is in flight and its answers are taken.
  static void Settle() {
    ASSERT_TRUE(StepUntil([] { return !M()->SyncLock(); })) << "a profile request never ended";
    Step(3);
  }

  template <class T>
  std::vector<T> Sent() const {
    std::vector<T> sent;
    for (const ApiCall& call : server->Calls())
      if (auto* m = dynamic_cast<const T*>(call.message.get())) sent.push_back(*m);
    return sent;
  }

  // Runs GetOrCreateProfile and settles; the callback's answer, if it came.
  std::optional<bool> Fetch() {
    std::optional<bool> result;
    M()->GetOrCreateProfile([&result](bool r) { result = r; });
    Settle();
    return result;
  }

  // A conflict reply (of class T) whose server copy is this device's upload of `version`.
  template <class T = P::SUpdateProfile>
  ApiReply OwnUploadAt(uint64_t version) const {
    T reply;
    for (const auto& sent : Sent<P::CUpdateProfile>())
      if (sent.profile().version() == version) *reply.mutable_profile() = sent.profile();
    EXPECT_EQ(reply.profile().version(), version) << "no upload of that version";
    return Answer(reply, P::PROFILE_VERSION_CONFLICTION_ERROR);
  }

  std::unique_ptr<testsupport::LoopbackApiServer> server;
  testsupport::AccountStandIn account;
  std::vector<std::string> events;
  std::function<void(ProfileConflictEvent&)> onConflict;
  std::vector<std::shared_ptr<void>> subscriptions;
};

TEST_F(StorageProfileSyncTest, FetchOrCreateAfterALogin) {
  struct Case {
    const char* name;
    std::function<ApiReply()> get;
    std::optional<ApiReply> create;
    uint64_t local, ack, syn;
    std::optional<bool> result;  // nothing: the callback still waits
    std::vector<std::string> events;
    uint64_t wantLocal, wantAck, wantSyn;
    bool created = false;
    bool reconciled = false;  // a 50 that only confirms a version
  };
  const std::vector<Case> cases = {
      {"fetched", [] { return Answer(P::SGetProfile()); }, std::nullopt, 12, 8, 10, true, {"fetched"}, 12, 8, 10},
      {"no profile yet: created", [] { return ApiReply::Error(P::PROFILE_NOT_EXISTS_ERROR); },
       Answer(P::SCreateProfile()), 12, 0, 0, true, {"created"}, 12, 12, 0, true},
      {"no profile yet, creation fails", [] { return ApiReply::Error(P::PROFILE_NOT_EXISTS_ERROR); },
       ApiReply::Error(P::UNKNOWN_ERROR), 12, 0, 0, false, {}, 12, 0, 0, true},
      {"server at the confirmed version", [] { return WithProfile<P::SGetProfile>(8, 50); }, std::nullopt, 12, 8,
       10, true, {}, 12, 8, 8, false, true},
      // Nothing says this device uploaded what the server holds under its number.
      {"server at the unconfirmed upload's number with other progress",
       [] { return WithProfile<P::SGetProfile>(10, 50); }, std::nullopt, 12, 8, 10, std::nullopt, {"conflict 10"}, 12,
       8, 10},
      {"another device uploaded", [] { return WithProfile<P::SGetProfile>(20, 50); }, std::nullopt, 12, 8, 10,
       std::nullopt, {"conflict 20"}, 12, 8, 10},
      {"forced server copy", [] { return WithProfile<P::SGetProfile>(20, 50, true); }, std::nullopt, 12, 8, 10, true,
       {"replaced clear", "resolved server"}, 20, 20, 20},
      {"conflict reply without a profile", [] { return ApiReply::Error(P::PROFILE_VERSION_CONFLICTION_ERROR); },
       std::nullopt, 12, 8, 10, false, {}, 12, 8, 10},
      {"other error", [] { return ApiReply::Error(P::DATABASE_DUPLICATE_KEY_ERROR); }, std::nullopt, 12, 8, 10, false,
       {}, 12, 8, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    // The frame step uploads nothing here, so the fetch's own outcome shows.
    StorageManager::SetNetworkAvailableCheck([] { return false; });
    server->On("CGetProfile", [&c](const ApiCall&) { return c.get(); });
    if (c.create) server->On("CCreateProfile", [&c](const ApiCall&) { return *c.create; });
    Versions(c.local, c.ack, c.syn);
    const std::string save = M()->ToJson();
    EXPECT_EQ(Fetch(), c.result);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(M()->LocalVersion(), c.wantLocal);
    EXPECT_EQ(M()->RemoteVersionACK(), c.wantAck);
    EXPECT_EQ(M()->RemoteVersionSYN(), c.wantSyn);
    EXPECT_EQ(M()->InConflict(), !c.result.has_value());
    if (c.reconciled) {
      EXPECT_FALSE(M()->SyncForceRemote()) << "the next upload waits for its interval";
    }
    auto gets = Sent<P::CGetProfile>();
    ASSERT_EQ(gets.size(), 1u);
    EXPECT_EQ(gets[0].old_version(), c.ack);
    auto creates = Sent<P::CCreateProfile>();
    ASSERT_EQ(creates.size(), c.created ? 1u : 0u);
    if (c.created) {
      EXPECT_EQ(creates[0].profile().version(), c.local);
      EXPECT_EQ(WithoutStamp(creates[0].profile().json()), WithoutStamp(save));
    }
  }

  // Logged out: no request, false at once.
  Start();
  account.Logout();
  std::optional<bool> result;
  M()->GetOrCreateProfile([&](bool r) { result = r; });
  EXPECT_EQ(result, false);
  Step(5);
  EXPECT_TRUE(Sent<P::CGetProfile>().empty());
}

TEST_F(StorageProfileSyncTest, UploadVersionArithmetic) {
  // Each step: the versions before, the server's answer, what was sent, the versions after.
  struct Upload {
    const char* name;
    uint64_t local;
    std::function<ApiReply()> reply;
    uint64_t sentOld;
    uint64_t wantAck, wantSyn;
  };
  const std::vector<Upload> steps = {
      {"confirmed", 10, [] { return WithProfile<P::SUpdateProfile>(10); }, 8, 10, 10},
      {"confirmation lost", 11, [] { return ApiReply::Error(P::HTTP_ERROR); }, 10, 10, 11},
      {"second confirmation lost: the first unconfirmed version is kept", 12,
       [] { return ApiReply::Error(P::HTTP_ERROR); }, 10, 10, 11},
      {"conflict at the unconfirmed upload only confirms it", 12, [this] { return OwnUploadAt(11); }, 10, 11, 11},
      {"reply version not above the confirmed one", 13, [] { return WithProfile<P::SUpdateProfile>(9); }, 11, 11, 13},
      {"reply without a profile confirms nothing", 14, [] { return Answer(P::SUpdateProfile()); }, 11, 11, 13},
      {"conflict at the confirmed version: the upload is made again", 14,
       [] { return WithProfile<P::SUpdateProfile>(11, 50); }, 11, 11, 11},
      {"made again", 14, [] { return WithProfile<P::SUpdateProfile>(14); }, 11, 14, 14},
  };
  // Each upload is started here; the frame step starts none.
  StorageManager::SetNetworkAvailableCheck([] { return false; });
  Versions(10, 8, 8);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Upload& u = steps[i];
    SCOPED_TRACE(u.name);
    server->On("CUpdateProfile", [&u](const ApiCall&) { return u.reply(); });
    M()->SetLocalVersion(u.local);
    M()->UploadProfile();
    EXPECT_TRUE(M()->SyncLock());
    Settle();
    auto sent = Sent<P::CUpdateProfile>();
    ASSERT_EQ(sent.size(), i + 1);
    EXPECT_EQ(sent.back().profile().version(), u.local);
    EXPECT_EQ(sent.back().old_version(), u.sentOld);
    EXPECT_EQ(WithoutStamp(sent.back().profile().json()), WithoutStamp(M()->ToJson()));
    EXPECT_EQ(M()->RemoteVersionACK(), u.wantAck);
    EXPECT_EQ(M()->RemoteVersionSYN(), u.wantSyn);
    EXPECT_FALSE(M()->SyncForceRemote()) << "the next upload waits for its interval";
    EXPECT_TRUE(events.empty()) << "no conflict event for this device's own versions";
  }

  // The server has no profile: it is created from the save.
  server->On("CUpdateProfile", [](const ApiCall&) { return ApiReply::Error(P::PROFILE_NOT_EXISTS_ERROR); });
  M()->SetLocalVersion(15);
  M()->UploadProfile();
  Settle();
  ASSERT_EQ(Sent<P::CCreateProfile>().size(), 1u);
  EXPECT_EQ(Sent<P::CCreateProfile>()[0].profile().version(), 15u);
  EXPECT_EQ(M()->RemoteVersionACK(), 15u);
  EXPECT_EQ(events, std::vector<std::string>{"created"});
}

TEST_F(StorageProfileSyncTest, TrueConflictWaitsForTheResolution) {
  for (bool useServer : {false, true}) {
    SCOPED_TRACE(useServer ? "take the server copy" : "keep this device's save");
    Start();
    Cook().MaxLevel = 4;
    Common().PlayerId = 9;
    Versions(15, 8, 8);
    server->On("CGetProfile", [](const ApiCall&) { return WithProfile<P::SGetProfile>(20, 50); });
    std::optional<bool> result;
    M()->GetOrCreateProfile([&](bool r) { result = r; });
    Settle();
    EXPECT_EQ(events, std::vector<std::string>{"conflict 20"});
    ASSERT_TRUE(M()->InConflict());
    EXPECT_FALSE(result) << "the login waits for the choice";

    // No upload while the conflict waits; local saves go on.
    Cook().MaxLevel = 5;
    Step(62, 0.5);
    EXPECT_TRUE(Sent<P::CUpdateProfile>().empty());

    M()->ResolveProfileConfict(*M()->InConflictProfile(), useServer);
    EXPECT_EQ(result, true);
    EXPECT_FALSE(M()->InConflict());
    EXPECT_EQ(M()->RemoteVersionACK(), 20u);
    EXPECT_EQ(M()->RemoteVersionSYN(), 20u);
    if (useServer) {
      EXPECT_EQ(events, (std::vector<std::string>{"conflict 20", "replaced clear", "resolved server"}));
      EXPECT_EQ(Cook().MaxLevel(), 30);
      EXPECT_EQ(M()->LocalVersion(), 20u);
    } else {
      EXPECT_EQ(events, (std::vector<std::string>{"conflict 20", "resolved local"}));
      EXPECT_EQ(Cook().MaxLevel(), 5);
      EXPECT_EQ(M()->LocalVersion(), 21u) << "the device's save counts as newer";
      server->On("CUpdateProfile", [](const ApiCall&) { return WithProfile<P::SUpdateProfile>(21); });
      Step(62, 0.5);
      Settle();
      auto sent = Sent<P::CUpdateProfile>();
      ASSERT_EQ(sent.size(), 1u) << "the kept save is uploaded";
      EXPECT_EQ(sent[0].old_version(), 20u);
      EXPECT_EQ(sent[0].profile().version(), 21u);
      EXPECT_EQ(M()->RemoteVersionACK(), 21u);
    }
  }
}

TEST_F(StorageProfileSyncTest, AListenerMayResolveInsideTheConflictEvent) {
  onConflict = [](ProfileConflictEvent& e) { M()->ResolveProfileConfict(e.ServerProfile, true); };
  Versions(15, 8, 8);
  server->On("CUpdateProfile", [](const ApiCall&) { return WithProfile<P::SUpdateProfile>(20, 50); });
  M()->UploadProfile();
  Settle();
  EXPECT_EQ(events, (std::vector<std::string>{"conflict 20", "replaced clear", "resolved server"}));
  EXPECT_FALSE(M()->InConflict());
  EXPECT_FALSE(M()->SyncLock());
  EXPECT_EQ(Cook().MaxLevel(), 30);
}

// The lock is a flag, not a count: a fetch goes out at once beside an upload.
TEST_F(StorageProfileSyncTest, AFetchIsSentWhileAnUploadIsInFlight) {
  std::atomic<bool> fetched{false};
  server->On("CGetProfile", [&fetched](const ApiCall&) {
    fetched = true;
    return Answer(P::SGetProfile());
  });
  // The upload's answer waits for the fetch (a generous cap for a busy machine).
  std::atomic<bool> fetchedWhileTheUploadWaited{false};
  server->On("CUpdateProfile", [&](const ApiCall&) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!fetched && std::chrono::steady_clock::now() < limit) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    fetchedWhileTheUploadWaited = fetched.load();
    return WithProfile<P::SUpdateProfile>(15);
  });
  Versions(15, 8, 8);
  M()->UploadProfile();
  std::optional<bool> result;
  M()->GetOrCreateProfile([&](bool r) { result = r; });
  ASSERT_TRUE(StepUntil([&] { return result.has_value() && M()->RemoteVersionACK() == 15; }));
  EXPECT_TRUE(fetchedWhileTheUploadWaited) << "the fetch waited for the upload";
  EXPECT_EQ(result, true);
  ASSERT_EQ(Sent<P::CGetProfile>().size(), 1u);
  EXPECT_EQ(Sent<P::CGetProfile>()[0].old_version(), 8u) << "sent before the upload's confirmation";
  Settle();
  EXPECT_EQ(M()->RemoteVersionACK(), 15u);
}

TEST_F(StorageProfileSyncTest, FailedValidationRestoresFromTheServer) {
  // The server's copy in a successful fetch replaces the save; an error
  // answer (a conflict reply too) restores nothing.
  const struct {
    const char* name;
    ApiReply (*reply)();
    bool restored;
  } cases[] = {
      {"fetched", [] { return WithProfile<P::SGetProfile>(20); }, true},
      {"conflict reply", [] { return WithProfile<P::SGetProfile>(20, 50); }, false},
      {"transport error", [] { return ApiReply::Error(P::HTTP_ERROR); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    StorageManager::SetNetworkAvailableCheck([] { return false; });
    Cook().MaxLevel = 4;
    Versions(15, 8, 8);
    M()->SetProfileValidator([](StorageManager&) { return false; });
    server->On("CGetProfile", [&c](const ApiCall&) { return c.reply(); });
    M()->UploadProfile();
    Settle();
    EXPECT_TRUE(Sent<P::CUpdateProfile>().empty());
    EXPECT_FALSE(M()->SyncLock());
    EXPECT_EQ(Cook().MaxLevel(), c.restored ? 30 : 4);
    EXPECT_EQ(M()->LocalVersion(), c.restored ? 20u : 15u);
    EXPECT_EQ(events, c.restored ? (std::vector<std::string>{"replaced clear", "resolved server"})
                                 : std::vector<std::string>{});
  }
}

// A conflict reply at the number of this device's unconfirmed upload is that
// upload (its confirmation lost) only when it holds that upload's save;
// another device's progress under the same number is a conflict.
TEST_F(StorageProfileSyncTest, AServerCopyAtTheUnconfirmedUploadsNumberIsCheckedForItsSave) {
  const struct {
    const char* name;
    std::function<std::string(const std::string& uploaded)> serverJson;
    bool confirmed;
  } cases[] = {
      {"the upload's save", [](const std::string& uploaded) { return uploaded; }, true},
      {"the upload's save in another member order",
       [](const std::string& uploaded) { return nlohmann::json::parse(uploaded).dump(2); }, true},
      {"other progress", [](const std::string&) { return gServerJson; }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    Cook().MaxLevel = 6;
    Versions(12, 8, 8);
    server->On("CUpdateProfile", [](const ApiCall&) { return ApiReply::Error(P::HTTP_ERROR); });
    M()->UploadProfile();
    Settle();
    ASSERT_EQ(M()->RemoteVersionSYN(), 12u);
    const std::string uploaded = Sent<P::CUpdateProfile>().at(0).profile().json();

    // A later start: the confirmation never came, the server holds version 12.
    Restart();
    M()->Init({std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()});
    server->On("CGetProfile", [&c, uploaded](const ApiCall&) {
      P::SGetProfile reply;
      reply.mutable_profile()->set_version(12);
      reply.mutable_profile()->set_json(c.serverJson(uploaded));
      return Answer(reply, P::PROFILE_VERSION_CONFLICTION_ERROR);
    });
    const auto result = Fetch();
    if (c.confirmed) {
      EXPECT_EQ(result, true);
      EXPECT_TRUE(events.empty());
      EXPECT_EQ(M()->RemoteVersionACK(), 12u);
    } else {
      EXPECT_FALSE(result.has_value()) << "the login waits for the choice";
      EXPECT_EQ(events, std::vector<std::string>{"conflict 12"});
      EXPECT_EQ(M()->RemoteVersionACK(), 8u) << "nothing confirmed";
      EXPECT_EQ(Cook().MaxLevel(), 6) << "nothing replaced before the choice";
    }
  }
}

// A conflict reply whose copy is one of this device's earlier uploads (by
// version and save) is built on in the same start: the save goes over it at
// once, counted newer than it when a kill left the save behind it. Any other
// copy is the player's choice.
TEST_F(StorageProfileSyncTest, AConflictWithThisDevicesEarlierUploadIsBuiltOnAtOnce) {
  const struct {
    const char* name;
    // What the next start plays before the server's copy is found.
    void (*play)();
    uint64_t serverAt;   // 10 and 12 are this device's uploads
    bool ownCopy;        // the server holds that upload, not other progress
    uint64_t wantLocal;  // after the reconciliation
    bool uploadAgain;
  } cases[] = {
      {"the later upload landed; more was played", [] { Cook().MaxLevel = 9; }, 12, true, 13, true},
      {"the earlier upload landed; more was played", [] { Cook().MaxLevel = 9; }, 10, true, 13, true},
      {"a kill left the save behind the upload it had sent",
       [] {
         M()->SetLocalVersion(9);
         Cook().MaxLevel = 2;
       },
       12, true, 13, true},
      {"nothing played since the upload", [] {}, 12, true, 12, false},
      {"another device's progress under that number", [] { Cook().MaxLevel = 9; }, 12, false, 13, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    StorageManager::SetNetworkAvailableCheck([] { return false; });
    // Two uploads whose confirmations are lost: 10, then 12.
    Cook().MaxLevel = 6;
    Versions(10, 8, 8);
    server->On("CUpdateProfile", [](const ApiCall&) { return ApiReply::Error(P::HTTP_ERROR); });
    M()->UploadProfile();
    Settle();
    Cook().MaxLevel = 7;
    M()->SetLocalVersion(12);
    M()->UploadProfile();
    Settle();
    ASSERT_EQ(M()->RemoteVersionSYN(), 10u) << "the first unconfirmed upload is kept";
    const ApiReply landed =
        c.ownCopy ? OwnUploadAt<P::SGetProfile>(c.serverAt) : WithProfile<P::SGetProfile>(c.serverAt, 50);

    // A later start plays, then finds the server's copy at its login.
    Restart();
    M()->Init({std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()});
    c.play();
    server->On("CGetProfile", [&landed](const ApiCall&) { return landed; });
    server->On("CUpdateProfile", [](const ApiCall& call) {
      const auto& sent = static_cast<const P::CUpdateProfile&>(*call.message);
      return WithProfile<P::SUpdateProfile>(sent.profile().version());
    });
    const std::string played = M()->ToJson();
    const auto result = Fetch();
    if (!c.ownCopy) {
      EXPECT_FALSE(result.has_value()) << "the login waits for the choice";
      EXPECT_EQ(events, std::vector<std::string>{"conflict " + std::to_string(c.serverAt)});
      EXPECT_EQ(M()->RemoteVersionACK(), 8u);
      EXPECT_EQ(Cook().MaxLevel(), 9) << "nothing replaced before the choice";
      continue;
    }
    EXPECT_EQ(result, true);
    EXPECT_TRUE(events.empty()) << "no choice about this device's own upload";
    EXPECT_EQ(M()->RemoteVersionACK(), c.serverAt);
    EXPECT_EQ(M()->RemoteVersionSYN(), c.serverAt);
    EXPECT_EQ(M()->LocalVersion(), c.wantLocal);
    EXPECT_FALSE(M()->SyncForceRemote()) << "the upload waits for its interval";

    // The next upload takes what the player has over the server's copy.
    StorageManager::SetNetworkAvailableCheck([] { return true; });
    Step(64, 0.5);
    Settle();
    const auto uploads = Sent<P::CUpdateProfile>();
    if (!c.uploadAgain) {
      EXPECT_EQ(uploads.size(), 2u) << "the server holds the save: nothing to upload";
      continue;
    }
    ASSERT_EQ(uploads.size(), 3u) << "the save went over the server's copy";
    EXPECT_EQ(uploads.back().old_version(), c.serverAt);
    EXPECT_EQ(uploads.back().profile().version(), c.wantLocal);
    EXPECT_EQ(WithoutStamp(uploads.back().profile().json()), WithoutStamp(played));
    EXPECT_EQ(M()->RemoteVersionACK(), c.wantLocal);
  }
}

// A conflict reply without the server's copy: the copy is fetched, and its
// own conflict reply reconciled; the next upload waits for the interval.
TEST_F(StorageProfileSyncTest, AConflictReplyWithoutItsCopyFetchesIt) {
  StorageManager::SetNetworkAvailableCheck([] { return false; });
  Cook().MaxLevel = 6;
  Versions(10, 8, 8);
  server->On("CUpdateProfile", [](const ApiCall&) { return ApiReply::Error(P::PROFILE_VERSION_CONFLICTION_ERROR); });
  server->On("CGetProfile", [](const ApiCall&) { return WithProfile<P::SGetProfile>(8, 50); });
  M()->UploadProfile();
  Settle();
  EXPECT_EQ(Sent<P::CGetProfile>().size(), 1u) << "the server's copy was fetched";
  EXPECT_EQ(M()->RemoteVersionSYN(), 8u) << "the server holds the confirmed version";
  EXPECT_TRUE(events.empty());

  StorageManager::SetNetworkAvailableCheck([] { return true; });
  Step(40, 0.5);
  Settle();
  EXPECT_EQ(Sent<P::CUpdateProfile>().size(), 1u) << "no upload before the interval";
  Step(24, 0.5);
  Settle();
  EXPECT_EQ(Sent<P::CUpdateProfile>().size(), 2u);
}

TEST_F(StorageProfileSyncTest, UnreadableStoredSaveWaitsForTheServersCopy) {
  Start("not a stored save");
  ASSERT_TRUE(M()->StoredSaveUnreadable());
  const std::string stored = Preferences::GetString(StorageManager::storageKey);

  // Nothing goes up before the server has answered.
  Cook().MaxLevel = 3;
  M()->UploadProfile();
  Step(62, 0.5);
  EXPECT_TRUE(Sent<P::CUpdateProfile>().empty());
  EXPECT_EQ(Preferences::GetString(StorageManager::storageKey), stored);

  // The server's copy, taken at the player's conflict choice, lifts the hold.
  onConflict = [](ProfileConflictEvent& e) { M()->ResolveProfileConfict(e.ServerProfile, true); };
  server->On("CGetProfile", [](const ApiCall&) { return WithProfile<P::SGetProfile>(20, 50); });
  EXPECT_EQ(Fetch(), true);
  EXPECT_TRUE(Sent<P::CCreateProfile>().empty());
  EXPECT_FALSE(M()->StoredSaveUnreadable());
  EXPECT_NE(Preferences::GetString(StorageManager::storageKey), stored) << "the server copy is saved";
  EXPECT_EQ(Cook().MaxLevel(), 30);
}

TEST_F(StorageProfileSyncTest, UnreadableStoredSaveBecomesTheAccountsWhenTheServerHasNone) {
  Start("not a stored save");
  ASSERT_TRUE(M()->StoredSaveUnreadable());
  const std::string stored = Preferences::GetString(StorageManager::storageKey);

  // With no copy on the server, holding the save would keep nothing the
  // player does; the unreadable bytes stay under their own key.
  server->On("CGetProfile", [](const ApiCall&) { return ApiReply::Error(P::PROFILE_NOT_EXISTS_ERROR); });
  Cook().MaxLevel = 3;
  EXPECT_EQ(Fetch(), true);
  ASSERT_EQ(Sent<P::CCreateProfile>().size(), 1u);
  EXPECT_EQ(Json::parse(Sent<P::CCreateProfile>()[0].profile().json())["StorageCook"]["maxLevel"], 3);
  EXPECT_FALSE(M()->StoredSaveUnreadable());
  EXPECT_FALSE(M()->AwaitingServerCopy());
  EXPECT_EQ(Preferences::GetString(StorageManager::unreadableKey), stored);

  EXPECT_TRUE(M()->SaveToLocal());
  EXPECT_NE(Preferences::GetString(StorageManager::storageKey), stored) << "local saves resume";
}

}  // namespace
