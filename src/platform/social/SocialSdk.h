#pragma once
// The social SDK of this build: login (read, publish and limited), tokens and
// profile, graph requests, graph pictures and app events, the way the outside social service
// answers them. A test (or the game's debug tools) drives it through the
// control members: how the next logins and graph requests end, which user the
// service knows, whether initialisation succeeds. Everything the game sent is
// recorded (login requests with their permissions and nonce, graph queries,
// app events, purchases, activations) so tests can assert it; nothing leaves
// the process.
//
// Like the real SDK, its results arrive on the main thread: a login, graph
// request, dialog or initialisation answers from the main-thread work queue,
// at the next frame. The graph answers the current user ("/me..."), the
// friends who play ("me/friends...") and those who can be invited
// ("/me/invitable_friends..."), or a reply posed for an exact query. The app id comes from the setting "CORVANE_FACEBOOK_APP_ID"
// (environment); it is never a literal here and never logged.
// A world reset restores everything.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace CorvaneKit::Social {

struct AccessToken {
  std::string tokenString;
  std::string userId;
  std::int64_t expirationTimeMs = 0;  // Unix milliseconds (device clock)
  std::vector<std::string> permissions;  // granted, in grant order
};

// The limited login's token; it carries the nonce the login was asked with.
struct AuthenticationToken {
  std::string tokenString;
  std::string nonce;
};

struct Profile {
  std::string userId;
  std::string name;
  std::string email;
};

struct LoginResult {
  bool cancelled = false;
  std::string error;  // empty unless failed
  std::optional<AccessToken> accessToken;
  std::optional<AuthenticationToken> authenticationToken;
};

struct GraphResult {
  bool cancelled = false;
  std::string error;
  std::string rawResult;  // the reply's JSON text
};

enum class LoginKind { Read, Publish, Limited };

struct LoginRequest {
  LoginKind kind = LoginKind::Read;
  std::vector<std::string> permissions;
  std::string nonce;  // limited only
};

// A picture of the social graph fetched over HTTP (e.g. a user's picture).
struct PictureRequest {
  std::string url;
  int connectTimeoutMs = 0;
  int timeoutMs = 0;  // the whole request
  bool useCache = false;
  bool useCookies = false;
};

struct PictureReply {
  long status = 0;
  std::vector<std::uint8_t> body;
};

// A friend as the graph lists it.
struct GraphFriend {
  std::string id;
  std::string name;
  std::string pictureUrl;
  int pictureWidth = 50;
  int pictureHeight = 50;
  bool pictureIsSilhouette = false;
};

struct GraphPostCall {
  std::string query;
  std::map<std::string, std::string> form;
};

// The app-request dialog's content (empty members are not shown).
struct AppRequestDialog {
  std::string message;
  std::vector<std::string> to;
  std::string data;
  std::string title;
};

struct AppRequestResult {
  bool cancelled = false;
  std::string error;
  std::string requestId;
};

// The share-link dialog's content.
struct ShareLinkDialog {
  std::string contentUrl;
  std::string contentTitle;
  std::string contentDescription;
  std::string photoUrl;
};

struct ShareResult {
  bool cancelled = false;
  std::string error;
  std::string postId;
};

struct AppEvent {
  std::string name;
  std::optional<double> valueToSum;
  std::map<std::string, std::string> parameters;
};

struct PurchaseEvent {
  double price = 0;
  std::string currency;
  std::map<std::string, std::string> parameters;
};

class SocialSdk {
 public:
  using InitCallback = std::function<void()>;
  using HideCallback = std::function<void(bool isGameShown)>;
  // nullptr: the SDK gave no result object.
  using LoginCallback = std::function<void(const LoginResult*)>;
  using GraphCallback = std::function<void(const GraphResult*)>;

  static constexpr const char* kAppIdSetting = "CORVANE_FACEBOOK_APP_ID";

  // Created on first use; a world reset drops it. Main thread only.
  static SocialSdk& Instance();

  // ---- what the game calls ----
  bool IsInitialized() const { return initialized; }
  // Answers `onInit` at the next frame (initialised or not, as the control
  // says); `onHide` is kept for the SDK's own screens.
  void Init(InitCallback onInit, HideCallback onHide);
  void ActivateApp();
  bool IsLoggedIn() const { return accessToken.has_value() || authenticationToken.has_value(); }
  std::optional<AccessToken> CurrentAccessToken() const { return accessToken; }
  std::optional<AuthenticationToken> CurrentAuthenticationToken() const { return authenticationToken; }
  std::optional<Profile> CurrentProfile() const { return IsLoggedIn() ? std::optional<Profile>(user) : std::nullopt; }
  void LogInWithReadPermissions(std::vector<std::string> permissions, LoginCallback callback);
  void LogInWithPublishPermissions(std::vector<std::string> permissions, LoginCallback callback);
  void LogInWithLimited(std::vector<std::string> permissions, std::string nonce, LoginCallback callback);
  void LogOut();
  // GET of the social graph; "/me..." answers the current user's fields.
  void GraphGet(std::string query, GraphCallback callback);
  // POST of form fields to the social graph (an app request to a user:
  // "<id>/apprequests"); answers a request id.
  void GraphPost(std::string query, std::map<std::string, std::string> form, GraphCallback callback);
  // The SDK's own dialogs; each answers as the next dialog answer says.
  using AppRequestCallback = std::function<void(const AppRequestResult*)>;
  using ShareCallback = std::function<void(const ShareResult*)>;
  void AppRequest(AppRequestDialog dialog, AppRequestCallback callback);
  void ShareLink(ShareLinkDialog dialog, ShareCallback callback);
  void LogAppEvent(std::string name, std::optional<double> valueToSum, std::map<std::string, std::string> parameters);
  void LogPurchase(double price, std::string currency, std::map<std::string, std::string> parameters);
  // Whether this platform offers the limited login (never on Android, the
  // build's posture; a test may pose one that does).
  bool OffersLimitedLogin() const { return limitedLoginOffered; }
  // The app id of the SDK's own settings; empty when the setting is missing.
  std::string AppId() const;
  // HTTP GET of a graph picture; answers at the next frame with the reply
  // posed for its address, or nullptr (no response) when none is posed.
  using PictureCallback = std::function<void(const PictureReply*)>;
  void GetPicture(PictureRequest request, PictureCallback callback);
  // Renews the access token's expiry (when logged in); `done` at the next frame.
  void RefreshCurrentAccessToken(std::function<void()> done);

  // ---- control ----
  enum class Answer { Succeed, Cancel, Fail, NoResult };
  void SetInitSucceeds(bool succeeds) { initSucceeds = succeeds; }
  void SetOffersLimitedLogin(bool offered) { limitedLoginOffered = offered; }
  // How the next logins end, in order; then the default (Succeed). A
  // successful login grants the requested permissions (plus those held).
  void QueueLoginAnswer(Answer answer) { loginAnswers.push_back(answer); }
  void SetDefaultLoginAnswer(Answer answer) { defaultLoginAnswer = answer; }
  void QueueGraphAnswer(Answer answer) { graphAnswers.push_back(answer); }
  void QueueDialogAnswer(Answer answer) { dialogAnswers.push_back(answer); }
  // The raw reply that comes with a failed graph request (the service's
  // error object, e.g. {"error":{"type":"OAuthException","code":190}}).
  void SetGraphErrorReply(std::string rawResult) { graphErrorReply = std::move(rawResult); }
  // The reply to one exact graph query, instead of the generated one.
  void SetGraphReply(std::string query, GraphResult reply) { graphReplies[std::move(query)] = std::move(reply); }
  // The friends who play the game and those who can be invited.
  void SetFriends(std::vector<GraphFriend> friends) { this->friends = std::move(friends); }
  void SetInvitableFriends(std::vector<GraphFriend> friends) { invitableFriends = std::move(friends); }
  // The token text of later successful logins (one fixed text, so an outside
  // table can know it); nullopt: a fresh numbered text each time.
  void SetTokenText(std::optional<std::string> text) { tokenText = std::move(text); }
  void SetErrorText(std::string text) { errorText = std::move(text); }
  // The user the service logs in; its name and e-mail answer graph requests.
  void SetUser(Profile profile) { user = std::move(profile); }
  // Poses a held token (as if from an earlier session); nullopt drops it.
  void SetAccessToken(std::optional<AccessToken> token) { accessToken = std::move(token); }
  void SetAuthenticationToken(std::optional<AuthenticationToken> token) { authenticationToken = std::move(token); }
  // The reply to picture requests for `url`; nullopt: no response at all.
  void SetPictureAnswer(std::string url, std::optional<PictureReply> reply) {
    pictureAnswers[std::move(url)] = std::move(reply);
  }
  // The SDK's own screen covers (false) or uncovers (true) the game.
  void HideGame(bool isGameShown);

  // ---- what a test reads ----
  const std::vector<LoginRequest>& LoginRequests() const { return loginRequests; }
  const std::vector<std::string>& GraphQueries() const { return graphQueries; }
  const std::vector<GraphPostCall>& GraphPosts() const { return graphPosts; }
  const std::vector<AppRequestDialog>& AppRequests() const { return appRequests; }
  const std::vector<ShareLinkDialog>& ShareLinks() const { return shareLinks; }
  int LogOuts() const { return logOuts; }
  const std::vector<PictureRequest>& PictureRequests() const { return pictureRequests; }
  // Copies: app and purchase events may be logged from any thread, as the
  // real service allows (ad impressions arrive on the ad service's thread).
  std::vector<AppEvent> AppEvents() const;
  std::vector<PurchaseEvent> Purchases() const;
  int Activations() const { return activations; }
  int InitCalls() const { return initCalls; }

 private:
  void StartLogin(LoginRequest request, LoginCallback callback);
  Answer NextLoginAnswer();
  Answer NextDialogAnswer();
  std::string NewTokenText();
  // The generated reply of a GET that succeeded.
  GraphResult AnswerGraphGet(const std::string& query) const;

  bool initialized = false;
  bool initSucceeds = true;
  bool limitedLoginOffered = false;
  HideCallback hideCallback;
  std::optional<AccessToken> accessToken;
  std::optional<AuthenticationToken> authenticationToken;
  Profile user{"1000100010001", "Local Player", "player@example.com"};
  std::deque<Answer> loginAnswers, graphAnswers, dialogAnswers;
  std::string graphErrorReply;
  std::map<std::string, GraphResult> graphReplies;
  std::vector<GraphFriend> friends, invitableFriends;
  std::optional<std::string> tokenText;
  std::vector<GraphPostCall> graphPosts;
  std::vector<AppRequestDialog> appRequests;
  std::vector<ShareLinkDialog> shareLinks;
  int logOuts = 0;
  std::uint64_t nextPost = 1;
  Answer defaultLoginAnswer = Answer::Succeed;
  std::string errorText = "the service could not be reached";
  std::uint64_t nextToken = 1;
  std::vector<LoginRequest> loginRequests;
  std::vector<std::string> graphQueries;
  std::map<std::string, std::optional<PictureReply>> pictureAnswers;
  std::vector<PictureRequest> pictureRequests;
  mutable std::mutex eventsLock;  // guards appEvents and purchases
  std::vector<AppEvent> appEvents;
  std::vector<PurchaseEvent> purchases;
  int activations = 0;
  int initCalls = 0;
};

}  // namespace CorvaneKit::Social
