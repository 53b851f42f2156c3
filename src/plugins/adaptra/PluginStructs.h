#pragma once
// Records that travel through the dispatchers and the provider interfaces:
// the result of an outside operation (SDKError), the login services' user
// record (UserInfo), a plug-in's identity (PluginDefine), and the message and
// parameter records of the native message channel. Outside results are
// reported as an SDKError, never thrown.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plugins/adaptra/AdTypes.h"
#include "plugins/adaptra/AdsUnitDefine.h"

namespace Adaptra::PluginStructs {

struct SDKError {
  SDKError() = default;
  SDKError(int errorNo, int channelErrorNo, std::string msg)
      : err(errorNo), channelErrno(channelErrorNo), errmsg(std::move(msg)) {}

  bool IsSuccess() const { return err == 0; }
  // "[SDKPluginError err(..), channelErrno(..), errmsg(..)]"
  std::string ToString() const;

  int err = 0;
  int channelErrno = 0;
  std::string errmsg;
};

struct UserInfo {
  // Nothing for an empty array; otherwise, as far as the array reaches:
  // userId, userName, userToken, email, status and the comma-separated
  // permissions (an entry that is not a number is logged and skipped).
  static std::optional<UserInfo> Decode(const std::vector<std::string>& str, std::size_t startIndex);

  std::string userId;
  std::string userName;
  std::string userToken;
  std::string email;
  int status = 0;
  // Granted permission numbers; empty when none.
  std::vector<int> userPermissions;
  std::string appleIdentityToken;
  std::string appleAuthorizationCode;
  // 0 classic Facebook login, 1 limited login.
  int facebookMode = 0;
};

struct PluginDefine {
  PluginDefine() = default;
  PluginDefine(std::string id, std::string type, std::string version)
      : m_PluginParam(std::move(id)), m_PluginName(std::move(type)), m_PluginVersion(std::move(version)) {}
  // The services list is not kept.
  PluginDefine(std::string id, std::string type, std::string version, const std::vector<int>& /*services*/)
      : PluginDefine(std::move(id), std::move(type), std::move(version)) {}

  // "[PluginDefine pluginId(..), pluginType(..), pluginVersion(..))]"
  std::string ToString() const;

  std::string m_PluginParam;
  std::string m_PluginName;
  std::string m_PluginVersion;
};

// ---- Native message channel records (not built by the game today) ----

struct ProductInfo {
  // productId, productType, price, description, title.
  std::vector<std::string> Encode() const;
  // Nothing when fewer than startIndex + 5 texts exist or a number does not parse.
  static std::optional<ProductInfo> Decode(const std::vector<std::string>& str, std::size_t startIndex);
  // Consecutive groups of five until one fails.
  static std::vector<ProductInfo> DecodeMany(const std::vector<std::string>& str, std::size_t startIndex);
  std::string ToString() const;

  std::string productId;
  std::string description;
  std::string title;
  std::string localePrice;
  int productType = 2;  // kProductTypeConsume
  int price = 0;
};

struct PaymentInfo {
  std::string productId, payload, desc, paymentId;
  int count = 0;
  int productType = 0;
  std::string purchaseReceipt, purchaseSignature, purchaseInfo;
};

struct DataStatPurchase : PaymentInfo {
  DataStatPurchase& CopyPaymentInfo(const PaymentInfo& pi) {
    static_cast<PaymentInfo&>(*this) = pi;
    return *this;
  }
  std::string userId;
  int revenue = 0;
};

struct DataStatLogin {
  std::string userId;
};

struct MessageBase {
  void Clear() {
    msg = 0;
    error.reset();
    pluginId.clear();
    context.clear();
  }
  int msg = 0;
  std::string pluginId;
  std::string context;
  std::optional<SDKError> error;
};

struct MSGPayment : MessageBase {
  PaymentInfo paymentInfo;
};
struct MSGPaymentArray : MessageBase {
  std::vector<PaymentInfo> paymentInfos;
};
struct MSGProductArray : MessageBase {
  std::vector<ProductInfo> productInfos;
};
struct MSGAdsLoaded : MessageBase {
  AdsUnitPtr adsUnit;
};
struct MSGAdsWatched : MessageBase {
  AdsUnitPtr adsUnit;
};
struct MSGAdsPlayFinished : MessageBase {
  AdsUnitPtr adsUnit;
};
struct MSGAdsAvailabilityChanged : MessageBase {
  AdsUnitPtr adsUnit;
  bool newAvailability = false;
};
struct MSGNetworkStatusChanged : MessageBase {
  int newStatus = 0;
};

struct RETPluginArray {
  std::vector<PluginDefine> allPlugins;
};
struct RETAdsUnitArray {
  std::vector<AdsUnitPtr> units;
};
struct PARAMLogin {
  std::vector<int> permissions;
  std::string context;
};
struct PARAMPay {
  std::string productId, desc, payload;
  int count = 0;
};
struct PARAMProductArray {
  std::vector<ProductInfo> infos;
};
struct PreloadAdsParam {
  std::string m_Placement;
  AD_Type m_Type = AD_Type::Unknown;
};
struct PARAMErrorReport {
  std::string logFilePath;
  std::string reason;
  std::vector<std::string> stackTrace;
  std::string gameVersion;
  int urgentLevel = 0;
  std::string userId;
  std::string userContact;
  std::int64_t utcTimeInSeconds = 0;
  std::string description;
};
struct SDKPluginError {
  std::string pluginId;
  SDKError error;
};

// Plain JSON of the record's public fields, as the analytics groups send it.
std::string ToJson(const DataStatLogin& login);
std::string ToJson(const DataStatPurchase& purchase);

}  // namespace Adaptra::PluginStructs

namespace Adaptra {
using PluginStructs::PluginDefine;
using PluginStructs::SDKError;
using PluginStructs::UserInfo;
}  // namespace Adaptra
