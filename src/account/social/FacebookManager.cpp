/*
 * Signs the player in and out of Facebook through the Adaptra login service, and runs friend
 * queries, app requests and shares through SocialSdk and the native bridge. Login,
 * ReauthFacebookToken and LogOut share the callback slot m_callback, which Deliver answers. A
 * friend query passes through the binding check, RequestFBData for the token state, QueryFriends,
 * ParseFriends and ToInfoModels. Its callbacks may come late, so they reach the manager through a
 * weak reference to self. Update keeps the login subscription current and runs the actions that
 * callbacks have queued.
 */
#include "account/social/FacebookManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <exception>
#include <string_view>
#include <utility>

#include "account/AccountManager.h"
#include "analytics/BIManager.h"
#include "engine/Log.h"
#include "platform/social/SocialSdk.h"
#include "plugins/adaptra/Constants.h"
#include "plugins/adaptra/IUserLogin.h"
#include "plugins/adaptra/SDK.h"
#include "plugins/adaptra/UserLoginDispatcher.h"
#include "sdk/EventManager.h"
#include "sdk/NativeBridge.h"
#include "sdk/SDKEvents.h"
#include "sdk/settings/ConfigurationController.h"

namespace CorvaneKit::Account {
namespace {

using Json = nlohmann::json;
using BiEventCommon = BIManager::BiEventCommon;
using Social::SocialSdk;

// ParseFriends reads the same three fields, so a field dropped here would stay at its default in
// the models.
constexpr const char* kFriendsQuery = "me/friends?fields=id,name,picture";
constexpr const char* kInvitableQuery = "/me/invitable_friends?fields=id,name,picture";

template <class E>
void Raise() {
  EventManager::Instance().Trigger<E>()->Data().Trigger();
}

void SendGameEvent(BiEventCommon::CommonGameEventType type) { BIManager::Instance().SendCommonGameEvent(type); }

// The sizes are compared first because std::equal reads b for the full length of a. The casts are
// needed since std::tolower is undefined for negative char values.
bool SameKey(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The member of `object` whose key matches `key` in any letter case; null
// values count as absent.
const Json* Member(const Json& object, std::string_view key) {
  // The returned pointer leads into the object and is valid only while that object lives
  // unchanged. A null match does not end the search: for {"Data": null, "data": []} the array is
  // found.
  if (!object.is_object()) return nullptr;
  for (auto it = object.begin(); it != object.end(); ++it)
    if (SameKey(it.key(), key) && !it.value().is_null()) return &it.value();
  return nullptr;
}

// The three Read overloads leave out untouched when the key is absent or its value has another
// type, so the model's default survives. A height of 200 is read; "200" or 200.0 is not.
void Read(const Json& object, std::string_view key, std::string& out) {
  if (const Json* v = Member(object, key); v && v->is_string()) out = v->get<std::string>();
}
void Read(const Json& object, std::string_view key, int& out) {
  if (const Json* v = Member(object, key); v && v->is_number_integer()) out = v->get<int>();
}
void Read(const Json& object, std::string_view key, bool& out) {
  if (const Json* v = Member(object, key); v && v->is_boolean()) out = v->get<bool>();
}

// The code or sub-code of a Graph error as text (the service sends numbers).
std::string AsText(const Json* value) {
  // Absent gives an empty text, which matches no code. The number 190 and the string "190" both
  // give 190, so the caller can compare text only; other kinds are written out as JSON.
  if (!value) return {};
  if (value->is_string()) return value->get<std::string>();
  if (value->is_number_integer()) return std::to_string(value->get<long long>());
  return value->dump();
}

// A user id as one path segment: anything but letters, digits, "-", "_" and
// "~" is percent-encoded, so an id cannot reach another Graph path.
std::string PathSegment(std::string_view id) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Read as unsigned char so that bytes above 127 give a valid index into kHex. A slash, 0x2F,
  // splits into 2 and 15 and becomes %2F; a dot is encoded as well, so ".." cannot climb in the
  // path.
  for (unsigned char c : id) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    }
  }
  return out;
}

}  // namespace

// ---- life ----

void FacebookManager::InitImmediately() {
  // The shared atomic pointer is what callbacks watch. It has to exist before Subscribe, which
  // hands it on with the handlers.
  self = std::make_shared<std::atomic<FacebookManager*>>(this);
  Subscribe();
}

void FacebookManager::OnDestroy() {
  // A callback that still manages to lock its weak reference now reads null and leaves the manager
  // alone.
  if (self) self->store(nullptr);
}

// Runs every frame and before each call to the login service, so it has to stay cheap and must not
// add second handlers for a dispatcher already recorded in subscribedTo.
void FacebookManager::Subscribe() {
  SubscribeResults(Adaptra::SDK::GetInstance().loginDispatcher(), subscribedTo, this, self,
                   {&Adaptra::UserLoginDispatcher::onLoginOver, &Adaptra::UserLoginDispatcher::onLogoutOver,
                    &Adaptra::UserLoginDispatcher::onReauthAccessTokenOver});
}

void FacebookManager::Update() {
  // The facade makes its dispatcher when it starts, which may be after this manager.
  Subscribe();
  // Queued friend lists reach their receivers here, during the manager's own update rather than
  // inside an SDK callback.
  actionQueue.Run();
}

// ---- sign-in ----

std::vector<int> FacebookManager::Permissions() {
  // Each permission has its own switch in the configuration; with all of them off the list is
  // empty and is still passed to the service.
  const ConfigurationController& settings = ConfigurationController::Instance();
  std::vector<int> permissions;
  if (settings.kUserPermissionLoginToken) permissions.push_back(Adaptra::Constants::kUserPermissionLoginToken);
  if (settings.kUserPermissionBasicInfo) permissions.push_back(Adaptra::Constants::kUserPermissionBasicInfo);
  if (settings.kUserPermissionPublish) permissions.push_back(Adaptra::Constants::kUserPermissionPublish);
  if (settings.kUserPermissionFriendList) permissions.push_back(Adaptra::Constants::kUserPermissionFriendList);
  return permissions;
}

void FacebookManager::SetPending(Callback callback) { m_callback.Set(std::move(callback)); }

void FacebookManager::Deliver(const std::string& pluginId, const std::optional<UserInfo>& user, const SDKError& error) {
  m_callback.Deliver(pluginId, user, error);
}

bool FacebookManager::IsLoggedIn() {
  Adaptra::IUserLogin* service = Adaptra::SDK::GetInstance().loginService();
  // A service that has not started counts as signed out.
  return service && service->CheckLoggedIn();
}

// Asking for the user while signed out also starts a sign-in, without setting a callback. The
// return value is whatever the service holds at that moment, so it does not wait for that sign-in
// to end.
std::optional<FacebookManager::UserInfo> FacebookManager::GetUserInfo() {
  Adaptra::IUserLogin* service = Adaptra::SDK::GetInstance().loginService();
  if (!service) return std::nullopt;
  if (!service->CheckLoggedIn()) {
    Subscribe();
    service->Login(Permissions());
  }
  return service->GetUserInfo();
}

std::optional<FacebookManager::UserInfo> FacebookManager::Login(Callback callback) {
  // IsLoggedIn is true only with a service present, so the pointer needs no second test. On this
  // path the user is the return value, and the callback is neither stored nor called.
  if (IsLoggedIn()) return Adaptra::SDK::GetInstance().loginService()->GetUserInfo();
  // The callback and the subscription are in place before the service is called, so a result that
  // comes during the call finds both.
  SetPending(std::move(callback));
  Subscribe();
  Adaptra::IUserLogin* service = Adaptra::SDK::GetInstance().loginService();
  if (!service) {
    engine::Debug::LogWarning("[facebook] no social login service; sign-in fails");
    // The stored callback still has to be answered when no service exists. It runs inside this
    // call, before Login returns; the renewal and sign-out paths below report the same failure
    // this way.
    Deliver(std::string(Adaptra::Constants::FaceBook), std::nullopt,
            SDKError(Adaptra::Constants::kErrorNotInitialize, 0, "the social login service is not started"));
    return std::nullopt;
  }
  service->Login(Permissions());
  return std::nullopt;
}

void FacebookManager::ReauthFacebookToken(Callback callback) {
  SetPending(std::move(callback));
  Subscribe();
  Adaptra::IUserLogin* service = Adaptra::SDK::GetInstance().loginService();
  if (!service) {
    Deliver(std::string(Adaptra::Constants::FaceBook), std::nullopt,
            SDKError(Adaptra::Constants::kErrorNotInitialize, 0, "the social login service is not started"));
    return;
  }
  service->ReauthToken(Permissions());
}

void FacebookManager::LogOut(Callback callback) {
  SetPending(std::move(callback));
  Subscribe();
  Adaptra::IUserLogin* service = Adaptra::SDK::GetInstance().loginService();
  if (!service) {
    Deliver(std::string(Adaptra::Constants::FaceBook), std::nullopt,
            SDKError(Adaptra::Constants::kErrorNotInitialize, 0, "the social login service is not started"));
    return;
  }
  service->Logout();
}

// ---- Graph, requests and shares ----

bool FacebookManager::SendRequest(const std::vector<std::string>& facebookIds) {
  if (facebookIds.empty()) {
    engine::Debug::LogWarning("[facebook] SendRequest without a recipient; nothing sent");
    return false;
  }
  SocialSdk::Instance().GraphPost(PathSegment(facebookIds.front()) + "/apprequests",
                                  {{"action_type", "SEND"}, {"message", "Come play"}},
                                  [](const Social::GraphResult* result) {
                                    if (!result) engine::Debug::Log("[facebook] app request: no result");
                                    else if (!result->error.empty())
                                      engine::Debug::Log("[facebook] app request failed: " + result->error);
                                    else engine::Debug::Log("[facebook] app request sent: " + result->rawResult);
                                  });
  return false;
}

// True means that the dialog was handed to the SDK, not that the player sent anything; the outcome
// is only logged. FeedShare returns true in the same sense.
bool FacebookManager::AppRequest(const std::string& message) {
  Social::AppRequestDialog dialog;
  dialog.message = message;
  SocialSdk::Instance().AppRequest(std::move(dialog), [](const Social::AppRequestResult* result) {
    if (!result) engine::Debug::Log("[facebook] app request dialog: no result");
    else if (result->cancelled) engine::Debug::Log("[facebook] app request dialog cancelled");
    else if (!result->error.empty()) engine::Debug::Log("[facebook] app request dialog failed: " + result->error);
    else engine::Debug::Log("[facebook] app request dialog sent: " + result->requestId);
  });
  return true;
}

bool FacebookManager::MessangerShare(const std::string& linkUrl, const std::string& imageUrl,
                                     const std::string& pageId, const std::string& title,
                                     const std::string& subTitle, const std::string& buttonText) {
  // The native bridge reports trouble by throwing; the exception ends here and the caller sees
  // false.
  try {
    return CorvaneNativeBridge::FBMessagerShare(linkUrl, imageUrl, pageId, title, subTitle, buttonText);
  } catch (const std::exception& error) {
    engine::Debug::LogWarning(std::string("[facebook] Messenger share failed: ") + error.what());
    return false;
  }
}

bool FacebookManager::FeedShare(const std::string& link, const std::string& linkName,
                                const std::string& /*linkCaption*/, const std::string& linkDescription,
                                const std::string& picture, const std::string& /*mediaSource*/) {
  // Filled by position, so the values must keep the order of the dialog's members. The caption and
  // media source are accepted but not passed on.
  Social::ShareLinkDialog dialog{link, linkName, linkDescription, picture};
  SocialSdk::Instance().ShareLink(std::move(dialog), [](const Social::ShareResult* result) {
    if (!result) engine::Debug::Log("[facebook] share: no result");
    else if (result->cancelled) engine::Debug::Log("[facebook] share cancelled");
    else if (!result->error.empty()) engine::Debug::Log("[facebook] share failed: " + result->error);
    else engine::Debug::Log("[facebook] shared: " + result->postId);
  });
  return true;
}

// Finds out whether friend data can be read and reports one of the kDataAccess results. A usable
// token reports at once, while expired data access raises the pop event and leaves the report to
// the native renewal. With an inactive token only the confirm event is raised and the action is
// not called.
void FacebookManager::RequestFBData(std::function<void(int)> action) {
  auto report = [action](int result) {
    if (action) action(result);
  };
  // Expiry is asked about only for an active token; the starting values stand for no access until
  // the bridge says otherwise.
  bool active = false, expired = true;
  try {
    active = CorvaneNativeBridge::isFaceBookAccessTokenActive();
    if (active) expired = CorvaneNativeBridge::isFacebookDataAccessExpired();
  } catch (const std::exception& error) {
    // The bridge cannot tell: the data counts as out of reach, not the token as revoked.
    engine::Debug::LogWarning(std::string("[facebook] token check failed: ") + error.what());
    report(kDataAccessExpired);
    return;
  }
  if (!active) {
    Raise<ReauthFacebookAccessTokenComfirmEvent>();
    SendGameEvent(BiEventCommon::COMMON_GAME_EVENT_TYPE_REAUTH_FACEBOOK_ACCESS_TOKEN_COMFIRM);
    return;
  }
  if (!expired) {
    report(kDataAccessUsable);
    return;
  }
  Raise<ReauthFacebookDataAccessPopEvent>();
  SendGameEvent(BiEventCommon::COMMON_GAME_EVENT_TYPE_REAUTH_FACEBOOK_DATA_ACCESS_POP);
  try {
    // The renewal receives the same report function, so its result reaches the action just as a
    // direct answer would, possibly much later.
    CorvaneNativeBridge::ReauthorizeFacebookDataAccess(report);
  } catch (const std::exception& error) {
    engine::Debug::LogWarning(std::string("[facebook] data access renewal failed: ") + error.what());
    report(kDataAccessExpired);
  }
}

void FacebookManager::GetFBFriendInGame(FriendsAction action) {
  if (!AccountManager::Instance()->HasBindFacebook()) {
    // An unbound player gets an empty list at once, inside this call and not through the queue.
    if (action) action({});
    return;
  }
  RequestFriends(kFriendsQuery, true, std::move(action));
}

void FacebookManager::GetFBFriendInvitable(FriendsAction action) {
  if (!AccountManager::Instance()->HasBindFacebook()) return;
  RequestFriends(kInvitableQuery, false, std::move(action));
}

void FacebookManager::RequestFriends(const std::string& query, bool queued, FriendsAction action) {
  // The report may come on a later frame: the manager is looked up again then.
  std::weak_ptr<std::atomic<FacebookManager*>> weak = self;
  // The weak reference is captured instead of this, because the renewal can outlast the manager;
  // in that case the action is dropped.
  RequestFBData([weak, query, queued, action](int result) {
    auto alive = weak.lock();
    FacebookManager* manager = alive ? alive->load() : nullptr;
    if (!manager) return;
    // A renewed access raises the success event and then goes on to the query like a usable one.
    // Any other result ends here with the failure event and an empty list.
    if (result == kDataAccessRenewed) {
      Raise<ReauthFacebookDataAccessSuccessEvent>();
      SendGameEvent(BiEventCommon::COMMON_GAME_EVENT_TYPE_REAUTH_FACEBOOK_DATA_ACCESS_SUCCESS);
    } else if (result != kDataAccessUsable) {
      Raise<ReauthFacebookDataAccessFailureEvent>();
      SendGameEvent(BiEventCommon::COMMON_GAME_EVENT_TYPE_REAUTH_FACEBOOK_DATA_ACCESS_FAILURE);
      if (!action) return;
      if (queued) manager->QueueAction([action] { action({}); });
      else action({});
      return;
    }
    manager->QueryFriends(query, queued, action);
  });
}

void FacebookManager::QueryFriends(const std::string& query, bool queued, FriendsAction action) {
  std::weak_ptr<std::atomic<FacebookManager*>> weak = self;
  SocialSdk::Instance().GraphGet(query, [weak, queued, action](const Social::GraphResult* result) {
    auto alive = weak.lock();
    FacebookManager* manager = alive ? alive->load() : nullptr;
    // Hands over the list in the way the request chose: queued lists wait for Update and are
    // dropped if the manager is gone, while unqueued ones are passed on directly even then.
    auto hand = [&](std::vector<FacebookFriendInfoModel> friends) {
      if (!action) return;
      if (queued && manager) {
        manager->QueueAction([action, friends = std::move(friends)] { action(friends); });
      } else if (!queued) {
        action(friends);
      }
    };
    // The receiver gets an empty list for every failure, so it cannot tell an error from having no
    // friends. The error check comes afterwards and needs both a result and a living manager.
    if (!result || !result->error.empty() || result->cancelled) {
      hand({});
      if (result && manager) manager->CheckGraphAPIError(*result);
      return;
    }
    auto raw = ParseFriends(result->rawResult);
    if (!raw) engine::Debug::LogWarning("[facebook] friends reply is not a JSON object; no friends");
    hand(raw && raw->Data ? ToInfoModels(*raw) : std::vector<FacebookFriendInfoModel>{});
  });
}

// Three outcomes are kept apart: nothing when the text is not a JSON object, a model without Data
// when the array is missing, and a filled Data otherwise. For {"data": [{"id": "7"}, 5]} the list
// holds one friend with Id 7; the 5 is skipped.
std::optional<FacebookManager::FacebookRawDataModel> FacebookManager::ParseFriends(const std::string& rawJson) {
  // With exceptions turned off, broken text yields a discarded value, which fails the object test
  // on the next line.
  const Json reply = Json::parse(rawJson, nullptr, false);
  if (!reply.is_object()) return std::nullopt;
  FacebookRawDataModel raw;
  const Json* data = Member(reply, "Data");
  if (!data || !data->is_array()) return raw;
  // Set before the loop, so an empty array gives an empty list and not a missing one.
  raw.Data.emplace();
  for (const Json& entry : *data) {
    if (!entry.is_object()) continue;
    FacebookFriendModel model;
    Read(entry, "Id", model.Id);
    Read(entry, "Name", model.Name);
    if (const Json* picture = Member(entry, "Picture"); picture && picture->is_object()) {
      // The picture can be present without image data, which is why ToInfoModels tests both
      // levels.
      model.Picture.emplace();
      if (const Json* image = Member(*picture, "Data"); image && image->is_object()) {
        FacebookFriendImageModel img;
        Read(*image, "Height", img.Height);
        Read(*image, "Width", img.Width);
        // The graph spells it "is_silhouette"; the model's own spelling is read too.
        Read(*image, "Is_sihouette", img.Is_sihouette);
        // Read last, so this spelling wins when a reply carries both.
        Read(*image, "is_silhouette", img.Is_sihouette);
        Read(*image, "Url", img.Url);
        model.Picture->Data = img;
      }
    }
    raw.Data->push_back(std::move(model));
  }
  return raw;
}

// Gives one entry per friend in the same order; a friend without a picture is kept, with the
// avatar fields at their defaults.
std::vector<FacebookFriendInfoModel> FacebookManager::ToInfoModels(const FacebookRawDataModel& raw) {
  std::vector<FacebookFriendInfoModel> friends;
  if (!raw.Data) return friends;
  for (const FacebookFriendModel& model : *raw.Data) {
    FacebookFriendInfoModel info;
    info.Id = model.Id;
    info.Name = model.Name;
    if (model.Picture && model.Picture->Data) {
      info.AvatarUrl = model.Picture->Data->Url;
      info.AvatarHeight = model.Picture->Data->Height;
      info.AvatarWidth = model.Picture->Data->Width;
      info.Is_sihouette = model.Picture->Data->Is_sihouette;
    }
    friends.push_back(std::move(info));
  }
  return friends;
}

// The analytics event is sent before the reply is parsed, so errors whose text is not JSON are
// still reported.
void FacebookManager::CheckGraphAPIError(const Social::GraphResult& result) {
  BiEventCommon::ErrorEvent event;
  event.set_errno("FacebookGraphAPIError");
  event.set_errmsg("error : " + result.error + " result : " + result.rawResult);
  BIManager::Instance().SendErrorEvent(event);

  const Json reply = Json::parse(result.rawResult, nullptr, false);
  if (reply.is_discarded()) {
    engine::Debug::LogWarning("[facebook] Graph error reply is not JSON; not checked");
    return;
  }
  // Keys are matched exactly from here on, unlike the friend parsing, which ignores letter case.
  const Json* error = reply.is_object() && reply.contains("error") ? &reply.at("error") : nullptr;
  if (!error || !error->is_object()) return;
  std::string type = error->contains("type") && error->at("type").is_string() ? error->at("type").get<std::string>()
                                                                              : std::string();
  // Lowered so that "OAuthException" and other spellings compare equal to the literal below.
  std::transform(type.begin(), type.end(), type.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const std::string code = AsText(error->contains("code") ? &error->at("code") : nullptr);
  const std::string subCode = AsText(error->contains("error_subcode") ? &error->at("error_subcode") : nullptr);
  // With ReauthFacebookAccessTokenCareCode off, any error of this type raises the confirm event.
  // With it on, code 190 and sub-code 460 are both required: 190 with 463 raises nothing.
  if (type == "oauthexception" && (!ReauthFacebookAccessTokenCareCode || (code == "190" && subCode == "460")))
    Raise<ReauthFacebookAccessTokenComfirmEvent>();
}

// ---- the main-thread queue ----

void FacebookManager::QueueAction(std::function<void()> action) { actionQueue.Enqueue(std::move(action)); }

}  // namespace CorvaneKit::Account
