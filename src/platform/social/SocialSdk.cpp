/*
 * Stands in for the social service inside the process: each login, graph request, dialog and
 * picture request is recorded, its outcome is chosen from queued or posed answers, and the
 * callback is posted to the main-thread dispatcher. Tokens, records and counters change during the
 * call itself, so the caller sees them before its callback runs. An outcome without a result
 * reaches the callback as a null pointer, which callbacks must expect. Queued answers are used up
 * in call order, even by calls that pass no callback. Only the app events and purchases sit behind
 * a lock; the other members are used without one.
 */
#include "platform/social/SocialSdk.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/Singleton.h"
#include "engine/Threads.h"

namespace CorvaneKit::Social {

namespace {

// The product is 5,184,000,000, more than 32 bits hold; the LL on the first factor makes the whole
// multiplication 64-bit.
constexpr std::int64_t kTokenLifetimeMs = 60LL * 24 * 3600 * 1000;  // the service's 60 days

// Posting keeps a callback from running inside the call that started it, so the caller can finish
// its own work first.
void Later(std::function<void()> work) { engine::MainThreadDispatcher::Post(std::move(work)); }

// UTC milliseconds since 1970: whole microseconds rounded half to even, as
// the SDK's clock counts them.
std::int64_t NowMs() {
  using namespace std::chrono;
  // The cast to microseconds cuts any finer part first, so ties are judged on whole microseconds:
  // 1,500 gives 2 ms, and 2,500 also gives 2 ms because 2 is even.
  return round<milliseconds>(duration_cast<microseconds>(system_clock::now().time_since_epoch())).count();
}

}  // namespace

SocialSdk& SocialSdk::Instance() { return Singleton<SocialSdk>::Instance(); }

// onInit is posted whether or not initialisation succeeded, so it has to ask IsInitialized itself.
// A repeated call replaces the hide callback and sets the state anew, which can turn an
// initialised SDK back to uninitialised.
void SocialSdk::Init(InitCallback onInit, HideCallback onHide) {
  ++initCalls;
  hideCallback = std::move(onHide);
  initialized = initSucceeds;
  if (onInit) Later(std::move(onInit));
}

// Calls made before a successful Init are dropped, not counted later.
void SocialSdk::ActivateApp() {
  if (initialized) ++activations;
}

// Runs the callback directly on the caller's stack, unlike the answers that go through Later.
void SocialSdk::HideGame(bool isGameShown) {
  if (hideCallback) hideCallback(isGameShown);
}

// Takes an answer off the queue, so it must run exactly once per login. With Cancel and Fail
// queued, the third login gets the default.
SocialSdk::Answer SocialSdk::NextLoginAnswer() {
  if (loginAnswers.empty()) return defaultLoginAnswer;
  Answer answer = loginAnswers.front();
  loginAnswers.pop_front();
  return answer;
}

// A fixed text wins over a non-empty environment setting, and that wins over a numbered text. The
// counter moves only on the last path, so logins with a posed text leave no gaps in the numbering.
std::string SocialSdk::NewTokenText() {
  if (tokenText) return *tokenText;
  if (const char* posed = std::getenv(kUserTokenSetting); posed && *posed) return posed;
  return "local-token-" + std::to_string(nextToken++);
}

// App requests and shared links draw from this one queue in call order. An empty queue means
// success; there is no settable default as there is for logins.
SocialSdk::Answer SocialSdk::NextDialogAnswer() {
  if (dialogAnswers.empty()) return Answer::Succeed;
  Answer answer = dialogAnswers.front();
  dialogAnswers.pop_front();
  return answer;
}

// Read and publish logins differ only in the recorded kind; StartLogin gives both an access token
// in the same way.
void SocialSdk::LogInWithReadPermissions(std::vector<std::string> permissions, LoginCallback callback) {
  StartLogin({LoginKind::Read, std::move(permissions), {}}, std::move(callback));
}

void SocialSdk::LogInWithPublishPermissions(std::vector<std::string> permissions, LoginCallback callback) {
  StartLogin({LoginKind::Publish, std::move(permissions), {}}, std::move(callback));
}

void SocialSdk::LogInWithLimited(std::vector<std::string> permissions, std::string nonce, LoginCallback callback) {
  StartLogin({LoginKind::Limited, std::move(permissions), std::move(nonce)}, std::move(callback));
}

// Shared path of the three logins. Recording, taking the answer and changing the tokens all come
// before the callback check, so a login without a callback still has its full effect.
void SocialSdk::StartLogin(LoginRequest request, LoginCallback callback) {
  // Stored as a copy because the kind, nonce and permissions are read again below.
  loginRequests.push_back(request);
  const Answer answer = NextLoginAnswer();
  // The token changes when the login succeeds, before its answer arrives, as
  // the service's own token store does.
  std::shared_ptr<LoginResult> result;
  switch (answer) {
    case Answer::NoResult:
      // The result stays null, and the callback receives nullptr.
      break;
    case Answer::Cancel:
      result = std::make_shared<LoginResult>();
      // A cancelled login leaves the error empty and a failed one leaves this flag false, so the
      // two can be told apart. Neither touches the tokens already held.
      result->cancelled = true;
      break;
    case Answer::Fail:
      result = std::make_shared<LoginResult>();
      result->error = errorText;
      break;
    case Answer::Succeed:
      result = std::make_shared<LoginResult>();
      // A limited login sets only the authentication token and leaves a held access token alone.
      // Both can be held at once, and either one makes IsLoggedIn true.
      if (request.kind == LoginKind::Limited) {
        authenticationToken = AuthenticationToken{NewTokenText(), request.nonce};
        result->authenticationToken = authenticationToken;
      } else {
        AccessToken token;
        token.tokenString = NewTokenText();
        token.userId = user.userId;
        token.expirationTimeMs = NowMs() + kTokenLifetimeMs;
        // Earlier grants carry over only for the same user. Holding "email" and asking for "email"
        // and "user_friends" yields those two, without a duplicate; a token of another user
        // contributes nothing.
        if (accessToken && accessToken->userId == user.userId) token.permissions = accessToken->permissions;
        for (const std::string& p : request.permissions)
          if (std::find(token.permissions.begin(), token.permissions.end(), p) == token.permissions.end())
            token.permissions.push_back(p);
        accessToken = token;
        result->accessToken = token;
      }
      break;
  }
  if (!callback) return;
  // The posted work shares ownership of the result, which keeps the raw pointer valid while the
  // callback runs. A callback that needs the data later must copy it.
  Later([callback = std::move(callback), result] { callback(result.get()); });
}

// The user stays set, so the next login brings back the same profile, but the granted permissions
// go with the token and must be requested again.
void SocialSdk::LogOut() {
  ++logOuts;
  accessToken.reset();
  authenticationToken.reset();
}

namespace {

// With start position 0, rfind can match only at the very beginning and does not search the rest
// of the text.
bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

nlohmann::json FriendList(const std::vector<GraphFriend>& friends) {
  // Made an array explicitly so that an empty friend list is written as [] and not as null.
  nlohmann::json data = nlohmann::json::array();
  for (const GraphFriend& f : friends) {
    data.push_back({{"id", f.id},
                    {"name", f.name},
                    {"picture",
                     {{"data",
                       {{"height", f.pictureHeight},
                        {"width", f.pictureWidth},
                        {"is_silhouette", f.pictureIsSilhouette},
                        {"url", f.pictureUrl}}}}}});
  }
  return {{"data", data}};
}

}  // namespace

// Order matters here: a posed reply comes first and so answers even when nobody is logged in, then
// the login check, then the generated replies.
GraphResult SocialSdk::AnswerGraphGet(const std::string& query) const {
  GraphResult result;
  // The whole query is the key: a reply posed for "/me" is not used for "/me?fields=name".
  if (auto posed = graphReplies.find(query); posed != graphReplies.end()) return posed->second;
  if (!IsLoggedIn()) {
    result.error = "an active access token must be used";
    return result;
  }
  // The friend paths must be tested before "/me", because "/me/friends" starts with "/me" too and
  // would get the user's own fields.
  if (StartsWith(query, "me/friends") || StartsWith(query, "/me/friends")) {
    result.rawResult = FriendList(friends).dump();
  } else if (StartsWith(query, "/me/invitable_friends") || StartsWith(query, "me/invitable_friends")) {
    result.rawResult = FriendList(invitableFriends).dump();
  } else if (StartsWith(query, "/me")) {
    // The fields named in the query are not looked at; id, name and picture are sent regardless.
    nlohmann::json reply{{"id", user.userId}, {"name", user.name}, {"picture", {{"data", {{"url", ""}}}}}};
    // An empty e-mail leaves the field out, so a reader has to cope with its absence.
    if (!user.email.empty()) reply["email"] = user.email;
    result.rawResult = reply.dump();
  } else {
    result.error = "unknown graph path";
  }
  return result;
}

// Draws from the same answer queue as GraphPost, so mixed GET and POST calls use up the queued
// answers in the order they are made.
void SocialSdk::GraphGet(std::string query, GraphCallback callback) {
  graphQueries.push_back(query);
  Answer answer = Answer::Succeed;
  if (!graphAnswers.empty()) {
    answer = graphAnswers.front();
    graphAnswers.pop_front();
  }
  std::shared_ptr<GraphResult> result;
  // Null only for NoResult; the branches below dereference it only for the other answers.
  if (answer != Answer::NoResult) result = std::make_shared<GraphResult>();
  if (answer == Answer::Cancel) result->cancelled = true;
  if (answer == Answer::Fail) {
    result->error = errorText;
    result->rawResult = graphErrorReply;
  }
  // Replaces the whole result. Succeed here means that the request went through: the reply can
  // still carry an error, such as an unknown path or no login.
  if (answer == Answer::Succeed) *result = AnswerGraphGet(query);
  if (!callback) return;
  Later([callback = std::move(callback), result] { callback(result.get()); });
}

// Neither the path nor the posed replies affect the outcome. A logged-in success returns the next
// number, for example {"request":"1"}.
void SocialSdk::GraphPost(std::string query, std::map<std::string, std::string> form, GraphCallback callback) {
  graphPosts.push_back({query, std::move(form)});
  Answer answer = Answer::Succeed;
  if (!graphAnswers.empty()) {
    answer = graphAnswers.front();
    graphAnswers.pop_front();
  }
  std::shared_ptr<GraphResult> result;
  if (answer != Answer::NoResult) result = std::make_shared<GraphResult>();
  if (answer == Answer::Cancel) result->cancelled = true;
  if (answer == Answer::Fail) {
    result->error = errorText;
    result->rawResult = graphErrorReply;
  }
  if (answer == Answer::Succeed) {
    // Without a login no number is drawn, so the next successful post or dialog gets it.
    if (!IsLoggedIn()) result->error = "an active access token must be used";
    else result->rawResult = nlohmann::json{{"request", std::to_string(nextPost++)}}.dump();
  }
  if (!callback) return;
  Later([callback = std::move(callback), result] { callback(result.get()); });
}

// A dialog's result as `answer` says (none for NoResult); a success carries
// `id` in its `idField`.
template <class Result>
std::shared_ptr<Result> DialogResult(SocialSdk::Answer answer, const std::string& error, std::string Result::*idField,
                                     std::string id) {
  if (answer == SocialSdk::Answer::NoResult) return nullptr;
  auto result = std::make_shared<Result>();
  if (answer == SocialSdk::Answer::Cancel) result->cancelled = true;
  if (answer == SocialSdk::Answer::Fail) result->error = error;
  // The pointer to member lets one template fill requestId for app requests and postId for shared
  // links.
  if (answer == SocialSdk::Answer::Succeed) (*result).*idField = std::move(id);
  return result;
}

void SocialSdk::AppRequest(AppRequestDialog dialog, AppRequestCallback callback) {
  appRequests.push_back(std::move(dialog));
  const Answer answer = NextDialogAnswer();
  // The number is drawn only on success, from the counter shared with graph posts: an app request
  // gets "1", a cancelled share gets none, the next share gets "2".
  auto result = DialogResult(answer, errorText, &AppRequestResult::requestId,
                             answer == Answer::Succeed ? std::to_string(nextPost++) : std::string());
  if (!callback) return;
  Later([callback = std::move(callback), result] { callback(result.get()); });
}

// Like AppRequest, this does not check for a login; the queued answer alone decides.
void SocialSdk::ShareLink(ShareLinkDialog dialog, ShareCallback callback) {
  shareLinks.push_back(std::move(dialog));
  const Answer answer = NextDialogAnswer();
  auto result = DialogResult(answer, errorText, &ShareResult::postId,
                             answer == Answer::Succeed ? std::to_string(nextPost++) : std::string());
  if (!callback) return;
  Later([callback = std::move(callback), result] { callback(result.get()); });
}

void SocialSdk::GetPicture(PictureRequest request, PictureCallback callback) {
  std::shared_ptr<PictureReply> reply;
  // Must come before the request is moved into the record, which would leave its url unspecified.
  // The reply is copied now, so posing another one later does not change an answer already on its
  // way.
  if (auto found = pictureAnswers.find(request.url); found != pictureAnswers.end() && found->second)
    reply = std::make_shared<PictureReply>(*found->second);
  pictureRequests.push_back(std::move(request));
  if (!callback) return;
  Later([callback = std::move(callback), reply] { callback(reply.get()); });
}

void SocialSdk::LogAppEvent(std::string name, std::optional<double> valueToSum,
                            std::map<std::string, std::string> parameters) {
  // Events may come from other threads; growing the vector while another thread appends or copies
  // it would be a data race.
  std::lock_guard guard(eventsLock);
  appEvents.push_back({std::move(name), valueToSum, std::move(parameters)});
}

void SocialSdk::LogPurchase(double price, std::string currency, std::map<std::string, std::string> parameters) {
  std::lock_guard guard(eventsLock);
  purchases.push_back({price, std::move(currency), std::move(parameters)});
}

std::vector<AppEvent> SocialSdk::AppEvents() const {
  // The copy is complete before the guard is released, so the caller can walk it without the lock.
  std::lock_guard guard(eventsLock);
  return appEvents;
}

std::vector<PurchaseEvent> SocialSdk::Purchases() const {
  std::lock_guard guard(eventsLock);
  return purchases;
}

std::string SocialSdk::AppId() const {
  // Read on each call, so a changed setting takes effect at once. The null check is needed because
  // a string cannot be built from a null pointer.
  const char* id = std::getenv(kAppIdSetting);
  return id ? std::string(id) : std::string();
}

// Keeps the token text and permissions and moves only the expiry. With no access token, as after a
// limited login alone, nothing changes but `done` is still posted.
void SocialSdk::RefreshCurrentAccessToken(std::function<void()> done) {
  if (accessToken) accessToken->expirationTimeMs = NowMs() + kTokenLifetimeMs;
  if (done) Later(std::move(done));
}

}  // namespace CorvaneKit::Social
