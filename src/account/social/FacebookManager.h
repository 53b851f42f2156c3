#pragma once
// The game's access to Facebook. Sign-in, re-authorisation and sign-out go
// through the plug-in layer's social login service; Graph queries, app
// requests and link shares through the social SDK; the token's data access
// and Messenger shares through the native bridge.
//
// Rules a caller must know:
// - One pending sign-in receiver: a new Login, ReauthFacebookToken or LogOut
//   with a callback replaces the pending one (which is then never called).
// - Every sign-in result and every friend list reaches its receiver on the
//   main thread, whatever thread the service reported on. Friend lists go
//   through a locked queue drained by the frame step; a result that cannot
//   take the lock in time is kept and delivered on a later frame.
// - No token is ever logged.
//
// A Manager<T> singleton; the engine steps it every frame.
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/social/ActionQueue.h"
#include "account/social/PendingSignIn.h"
#include "engine/Singleton.h"
#include "engine/Threads.h"
#include "plugins/adaptra/PluginStructs.h"

namespace Adaptra {
class UserLoginDispatcher;
}

namespace CorvaneKit::Social {
struct GraphResult;
}

namespace CorvaneKit::Account {

class FacebookManager : public Manager<FacebookManager> {
 public:
  using UserInfo = Adaptra::UserInfo;
  using SDKError = Adaptra::SDKError;
  // (plug-in id, the service's user record, the error; err 0 is success).
  using Callback = std::function<void(const std::string&, const std::optional<UserInfo>&, const SDKError&)>;

  // Friend models, read from the Graph reply (keys matched without regard to case).
  struct FacebookFriendImageModel {
    int Height = 0;
    int Width = 0;
    bool Is_sihouette = false;
    std::string Url;
  };
  struct FacebookDataModel {
    std::optional<FacebookFriendImageModel> Data;
  };
  struct FacebookFriendModel {
    std::string Id;
    std::string Name;
    std::optional<FacebookDataModel> Picture;
  };
  struct FacebookRawDataModel {
    std::optional<std::vector<FacebookFriendModel>> Data;
  };
  // What callers get for one friend.
  struct FacebookFriendInfoModel {
    std::string Id;
    std::string Name;
    std::string AvatarUrl;
    int AvatarHeight = 0;
    int AvatarWidth = 0;
    bool Is_sihouette = false;
    bool operator==(const FacebookFriendInfoModel&) const = default;
  };
  using FriendsAction = std::function<void(const std::vector<FacebookFriendInfoModel>&)>;

  // How long queueing or draining waits for the queue's lock.
  static constexpr std::chrono::milliseconds kQueueLockWait = ActionQueue::kLockWait;
  // RequestFBData's reports.
  static constexpr int kDataAccessUsable = 100;
  static constexpr int kDataAccessRenewed = 1;
  static constexpr int kDataAccessExpired = 0;

  // When true only Graph error 190 with sub-code 460 counts as a revoked token.
  bool ReauthFacebookAccessTokenCareCode = true;

  // ---- sign-in ----
  bool IsLoggedIn();
  // Starts a sign-in without a receiver when not signed in; the service's
  // current record (nothing while it has none).
  std::optional<UserInfo> GetUserInfo();
  // Signed in: the record at once, and `callback` is not used. Otherwise the
  // sign-in starts and its result goes to `callback` (when given); nothing
  // is returned.
  std::optional<UserInfo> Login(Callback callback);
  void ReauthFacebookToken(Callback callback);
  void LogOut(Callback callback);

  // ---- Graph, requests and shares ----
  // A gift or request to the first id of the list; always false (the reply is only logged).
  bool SendRequest(const std::vector<std::string>& facebookIds);
  // The app-request dialog with the message only; always true.
  bool AppRequest(const std::string& message);
  // Messenger's share through the native bridge; its answer (false when the bridge fails).
  bool MessangerShare(const std::string& linkUrl, const std::string& imageUrl, const std::string& pageId,
                      const std::string& title, const std::string& subTitle, const std::string& buttonText);
  // The share-link dialog; `linkCaption` and `mediaSource` are not used. Always true.
  bool FeedShare(const std::string& link, const std::string& linkName, const std::string& linkCaption,
                 const std::string& linkDescription, const std::string& picture, const std::string& mediaSource);
  // Friends who play the game, on the main thread through the queue: an empty
  // list without a bound account or on any failure; never called while the
  // token is inactive (the re-authorisation prompt is raised instead).
  void GetFBFriendInGame(FriendsAction action);
  // Friends who can be invited, straight to `action`; nothing happens
  // without a bound account.
  void GetFBFriendInvitable(FriendsAction action);
  // Makes sure the token and its data access are usable: reports
  // kDataAccessUsable, kDataAccessRenewed or kDataAccessExpired; never
  // reports while the token is inactive.
  void RequestFBData(std::function<void(int)> action);
  // Reports a Graph error and raises the re-authorisation prompt for a revoked token.
  void CheckGraphAPIError(const Social::GraphResult& result);
  void OnFacebookAuthExpire() {}
  void HandleFacebookDelegate(const std::string& /*result*/) {}
  void HandleFacebookDelegate1(const std::string& /*result*/) {}

  // Reads a Graph friends reply; nothing when it is not a JSON object.
  static std::optional<FacebookRawDataModel> ParseFriends(const std::string& rawJson);
  static std::vector<FacebookFriendInfoModel> ToInfoModels(const FacebookRawDataModel& raw);

  // Hands `action` to the main thread's next frame step. Safe from any thread.
  void QueueAction(std::function<void()> action);
  // The queue's lock (a test holds it to pose a slow frame).
  engine::ReaderWriterLock& ActionQueueLock() { return actionQueue.Lock(); }

  // A service's result for the pending receiver (from the login dispatcher, on any thread).
  void Deliver(const std::string& pluginId, const std::optional<UserInfo>& user, const SDKError& error);

 protected:
  void InitImmediately() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // The permission numbers for a sign-in, from the server settings.
  static std::vector<int> Permissions();
  void Subscribe();
  // Hands a result to the pending receiver (taken and cleared), on the main thread.
  void SetPending(Callback callback);
  // Makes sure the data access is usable, then queries; `queued` hands the
  // result to the main thread's queue, else straight to `action`.
  void RequestFriends(const std::string& query, bool queued, FriendsAction action);
  void QueryFriends(const std::string& query, bool queued, FriendsAction action);

  PendingSignIn m_callback;  // the one pending sign-in, re-authorisation or sign-out receiver
  ActionQueue actionQueue;  // friend lists for the main thread
  // The dispatcher subscribed to (the facade creates it at its start).
  Adaptra::UserLoginDispatcher* subscribedTo = nullptr;
  // Handlers reach the manager through this; cleared when it is destroyed.
  std::shared_ptr<std::atomic<FacebookManager*>> self;
};

using FacebookFriendInfoModel = FacebookManager::FacebookFriendInfoModel;

}  // namespace CorvaneKit::Account
