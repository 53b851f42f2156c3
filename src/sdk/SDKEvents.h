#pragma once
// SDK bus events that no other unit declares: the update check, deep links,
// push tokens, Facebook re-authorisation, disk and asset-check notices, the
// confirm window asked by the SDK, the ads manager's load failure
// (AdsLoadFailEvent: a load error other than success and "delayed"), and the
// ad, purchase and resource-server events that this game declares but does
// not raise. Every event carries its
// payload in public fields that keep their defaults until `Data` sets them;
// a raise reads EventManager::Instance().Trigger<E>()->Data(...).Trigger().
// The account, profile, download, config-hub and push-channel events live
// beside their raisers (account/AccountEvents.h, storage/StorageProfileEvents.h,
// assets/DownloadFileEvent.h, config/ConfigHubManager.h, net/SocketIOManager.h,
// storage/StorageCommon.h).
#include <cstdint>
#include <functional>
#include <string>

#include "sdk/Subject.h"
#include "sdk/Utils.h"

namespace CorvaneKit {

// Declares an event class without payload whose Data() only returns it.
#define CORVANE_EMPTY_SDK_EVENT(Name)      \
  class Name : public Subject<Name> {      \
   public:                                 \
    Name& Data() { return *this; }         \
  }

CORVANE_EMPTY_SDK_EVENT(ConnectResServerSuccessEvent);
CORVANE_EMPTY_SDK_EVENT(AdsLoadFailEvent);
CORVANE_EMPTY_SDK_EVENT(AdsCloseEvent);
CORVANE_EMPTY_SDK_EVENT(AdjustIdUpdatedEvent);
CORVANE_EMPTY_SDK_EVENT(IAPInitialized);
CORVANE_EMPTY_SDK_EVENT(ReauthFacebookDataAccessPopEvent);
CORVANE_EMPTY_SDK_EVENT(ReauthFacebookDataAccessSuccessEvent);
CORVANE_EMPTY_SDK_EVENT(ReauthFacebookDataAccessFailureEvent);
CORVANE_EMPTY_SDK_EVENT(ReauthFacebookAccessTokenComfirmEvent);
CORVANE_EMPTY_SDK_EVENT(DiskFullEvent);
CORVANE_EMPTY_SDK_EVENT(AssetCheckClearEvent);

#undef CORVANE_EMPTY_SDK_EVENT

class ConnectResServerFailEvent : public Subject<ConnectResServerFailEvent> {
 public:
  ConnectResServerFailEvent& Data(std::string error) {
    Error = std::move(error);
    return *this;
  }
  std::string Error;
};

// The app-version check's answer. `updateResult` holds an AppUpdateResult
// value (0 Newest, 1 Suggested, 2 Force).
class CheckUpdateEvent : public Subject<CheckUpdateEvent> {
 public:
  enum class CheckUpdateEventType : int {
    CHECK_UPDATE_EVENT_TYPE_START = 0,
    CHECK_UPDATE_EVENT_TYPE_FINISH = 1,
    CHECK_UPDATE_EVENT_TYPE_FAILURE = 2,
  };
  CheckUpdateEvent& Data(CheckUpdateEventType type, int result, std::string error) {
    checkUpdateEventType = type;
    updateResult = result;
    errno_ = std::move(error);
    return *this;
  }
  CheckUpdateEventType checkUpdateEventType = CheckUpdateEventType::CHECK_UPDATE_EVENT_TYPE_START;
  int updateResult = 0;
  std::string errno_;  // the error text ("errno" is taken by the C library)
};

class ABTestRequestFinishEvent : public Subject<ABTestRequestFinishEvent> {
 public:
  ABTestRequestFinishEvent& Data(bool ok) {
    success = ok;
    return *this;
  }
  bool success = false;
};

// A dynamic link arrived; its query as names and values.
class DeepLinkEvent : public Subject<DeepLinkEvent> {
 public:
  // Nothing is set for an absent query; otherwise "route", "title" and
  // "content" (exact names) fill their fields and rawData is the whole query.
  DeepLinkEvent& Data(const NameValueCollection* query) {
    if (!query) return *this;
    for (const auto& [name, values] : query->Entries()) {
      std::string value = query->Get(name).value_or("");
      if (name == "route") route = value;
      else if (name == "title") title = value;
      else if (name == "content") content = value;
    }
    rawData = *query;
    return *this;
  }
  std::string route;
  std::string title;
  std::string content;
  NameValueCollection rawData;
};

// The push messaging token arrived. The token is never logged.
class FirebaseInstanceIdReceived : public Subject<FirebaseInstanceIdReceived> {
 public:
  FirebaseInstanceIdReceived& Data(std::string id) {
    FirebaseInstanceId = std::move(id);
    return *this;
  }
  std::string FirebaseInstanceId;
};

// A confirm window that an SDK service asks the game to show.
class ConfirmWindowEvent : public Subject<ConfirmWindowEvent> {
 public:
  struct UIData {
    std::string DescString;
    std::function<void()> OKCallback;
    std::string OKButtonText;
    bool HasCancelButton = false;
    std::function<void()> CancelCallback;
    std::string CancelButtonText;
    bool HasCloseButton = true;
    bool HasOkButton = true;
  };
  ConfirmWindowEvent& Data(UIData data) {
    UiData = std::move(data);
    return *this;
  }
  UIData UiData;
};

class AdsOnCurrencySpend : public Subject<AdsOnCurrencySpend> {
 public:
  // A negative cut is stored as 0.
  AdsOnCurrencySpend& Data(std::string currency, int amount);
  std::string name;
  int cut = 0;
};

// A pending purchase found by the purchase flow's periodic check; the record
// is the purchase flow's own text form.
class UnfulfilledPaymentPending : public Subject<UnfulfilledPaymentPending> {
 public:
  UnfulfilledPaymentPending& Data(std::string payment) {
    data = std::move(payment);
    return *this;
  }
  std::string data;
};

// A message of the push messaging service, as its text form.
class FireBaseOnMessageReceivedEvent : public Subject<FireBaseOnMessageReceivedEvent> {
 public:
  FireBaseOnMessageReceivedEvent& Data(std::string text) {
    message = std::move(text);
    return *this;
  }
  std::string message;
};

}  // namespace CorvaneKit
