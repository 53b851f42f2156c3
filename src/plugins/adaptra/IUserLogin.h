#pragma once
// A login service (social login, Sign in with Apple). Operations that take
// time answer later through the plug-in's UserLoginDispatcher on the facade;
// permission numbers are the Constants::kUserPermission* values.
#include <optional>
#include <string>
#include <vector>

#include "plugins/adaptra/AdTypes.h"
#include "plugins/adaptra/IServiceProvider.h"
#include "plugins/adaptra/PluginStructs.h"

namespace Adaptra {

class IUserLogin : public IServiceProvider {
 public:
  // The current user record; nothing when not logged in.
  virtual std::optional<UserInfo> GetUserInfo() = 0;
  // The record's status; Constants::kLoginStatusUnknown without a record.
  virtual int GetUserLoginStatus() = 0;
  virtual void Login(const std::vector<int>& allPermission) = 0;
  virtual void ReauthToken(const std::vector<int>& allPermission) = 0;
  virtual bool CheckLoggedIn() = 0;
  virtual void RefreshUserInfo() = 0;
  virtual void ChangePermission(const std::vector<int>& allPermission) = 0;
  virtual void Logout() = 0;
  virtual void LogAdEvent(AD_Type ad_Type, AD_Event_Type event_Type) = 0;
  // The social service's purchase log: the price, its currency and the parameters
  // "transactionId" and "productId".
  virtual void LogPurchaseEvent(double price, const std::string& currency, const std::string& productID,
                                const std::string& transactionID) = 0;
};

}  // namespace Adaptra
