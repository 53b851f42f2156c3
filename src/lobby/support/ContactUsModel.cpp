/*
 * Talks to the game server for the support chat through APIManager, where each request carries its
 * own reply and error handlers. Fetching stores the conversation in the model before the caller
 * hears of it, and sending gathers account and device facts into one message that is kept as well
 * as sent. A FAQ report answers through the event bus instead of a callback, and its failure is
 * only logged.
 */
#include "lobby/support/ContactUsModel.h"

#include <string>

#include "config/CommonUtilsTime.h"
#include "engine/Log.h"
#include "lobby/support/ContactUsConfigManager.h"
#include "lobby/support/ContactUsEvents.h"
#include "net/APIManager.h"
#include "protocol/EnumText.h"
#include "sdk/DeviceHelper.h"
#include "sdk/NativeBridge.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"

namespace Corvane {

namespace P = CorvaneKit::Network::API::Protocol;
using CorvaneKit::DeviceHelper;
using CorvaneKit::Network::API::APIManager;
using CorvaneKit::Network::API::ErrorCode;
using CorvaneKit::Storage::StorageCommon;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;

namespace {

const char* NetworkName(DeviceHelper::NetworkStatus status) {
  switch (status) {
    case DeviceHelper::NetworkStatus::NoNetwork: return "NoNetwork";
    case DeviceHelper::NetworkStatus::Cellular: return "Cellular";
    case DeviceHelper::NetworkStatus::Wifi: return "Wifi";
    default: return "Unknown";
  }
}

// The error code goes in as its enum text, so the log can be read without a table of codes.
void LogError(const char* what, ErrorCode code, const std::string& text) {
  engine::Debug::LogError(std::string("[contact us] ") + what + " failed: " + P::EnumValueText(code) + " " + text);
}

}  // namespace

// The callbacks are captured by value because the handlers can run after this call has returned.
// Either may be empty.
void ContactUsModel::GetMessageList(Callback resultCB, Callback errorCB) {
  APIManager::Instance()->Send<P::CListUserComplainMessage, P::SListUserComplainMessage>(
      P::CListUserComplainMessage{},
      [resultCB](const P::SListUserComplainMessage& reply) {
        // HasInstance keeps a late reply from reaching for a model that no longer exists. The list
        // is stored before resultCB runs, so the callback can already read the new conversation
        // from MessageList.
        if (ContactUsModel::HasInstance()) ContactUsModel::Instance()->MessageList = reply;
        if (resultCB) resultCB();
      },
      [errorCB](ErrorCode code, const std::string& text, const P::SListUserComplainMessage*) {
        LogError("the conversation request", code, text);
        if (errorCB) errorCB();
      });
}

void ContactUsModel::SenMyMessage(const std::string& email, const std::string& message, Callback resultCB,
                                  Callback errorCB) {
  P::UserComplainMessage msg;
  msg.set_message(message);
  msg.set_message_type(P::UserComplainMessage::COMPLAIN);
  msg.set_created_at(static_cast<uint64_t>(CommonUtils::GetTimeStamp()));
  msg.set_email(email);
  // Storage that is not loaded gives null. Its fields then stay unset and the message still goes
  // out, so a player can write to support before the save is available.
  if (const auto* common = StorageManager::LoadedStorage<StorageCommon>()) {
    msg.set_player_id(common->PlayerId());
    msg.set_revenue_usd_cents(common->RevenueUSDCents());
    msg.set_res_version(common->ResVersion());
  }
  if (const auto* cook = StorageManager::LoadedStorage<StorageCook>())
    msg.set_last_level(static_cast<uint32_t>(cook->LastLevel()));
  msg.set_device_type(DeviceHelper::GetDeviceType());
  msg.set_device_model(DeviceHelper::GetDeviceModel());
  msg.set_device_memory(std::to_string(DeviceHelper::GetTotalMemory()));
  msg.set_network_type(NetworkName(DeviceHelper::GetNetworkStatus()));
  // A failing version lookup costs only this one field: the exception is logged and the message is
  // sent without it.
  try {
    msg.set_native_version(std::to_string(CorvaneKit::CorvaneNativeBridge::GetVersionCode()));
  } catch (const std::exception& ex) {
    engine::Debug::LogException(ex, "[contact us] the native version code");
  }
  msg.set_platform(DeviceHelper::GetPlatform());
  // Kept once all fields are filled and before the request starts, so it holds the last message
  // tried, even if sending it fails.
  TempSendMessage = msg;

  P::CSendUserComplainMessage request;
  *request.mutable_message() = msg;
  APIManager::Instance()->Send<P::CSendUserComplainMessage, P::SSendUserComplainMessage>(
      request, [resultCB](const P::SSendUserComplainMessage&) {
        if (resultCB) resultCB();
      },
      [errorCB](ErrorCode code, const std::string& text, const P::SSendUserComplainMessage*) {
        LogError("sending the message", code, text);
        if (errorCB) errorCB();
      });
}

void ContactUsModel::AutoSendFaq(int faqId, const std::string& locale) {
  P::CAutoSendUserComplainMessage request;
  request.set_id(static_cast<uint32_t>(faqId));
  request.set_locale(locale);
  APIManager::Instance()->Send<P::CAutoSendUserComplainMessage, P::SAutoSendUserComplainMessage>(
      request,
      [](const P::SAutoSendUserComplainMessage& reply) {
        // The entry is looked up by the id in the reply, not by the one sent. A successor of 0
        // means there is no follow-up, and an id without an entry raises nothing.
        auto faq = Config::ContactUsConfigManager::Instance().GetFaq(static_cast<int>(reply.id()));
        if (faq && faq->Successor() != 0) ContactUsEvents::Raise(ContactUsEvents::kQuestionServerBack, faq->Successor());
      },
      [](ErrorCode code, const std::string& text, const P::SAutoSendUserComplainMessage*) {
        LogError("reporting the FAQ choice", code, text);
      });
}

std::string ContactUsModel::GetSubscribeEmailAddress() {
  const auto* common = StorageManager::LoadedStorage<StorageCommon>();
  if (!common) return {};
  if (!common->Email().empty()) return common->Email();
  return common->FacebookEmail();
}

}  // namespace Corvane
