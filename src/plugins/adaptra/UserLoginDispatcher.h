#pragma once
// Results of a login service: one event per operation, each called with the
// reporting plug-in's name ("FaceBook", "Apple"), its current user record
// (nothing when it has none) and an SDKError that is success when err is 0.
// The facade owns the live instances (social login and Apple); subscribers
// run on the raising thread (see DispatcherEvent).
#include <optional>
#include <string>

#include "plugins/adaptra/DispatcherEvent.h"
#include "plugins/adaptra/PluginStructs.h"

namespace Adaptra {

class UserLoginDispatcher {
 public:
  using UserLoginEvent = DispatcherEvent<const std::string&, const std::optional<UserInfo>&, const SDKError&>;
  using UserLoginCallback = UserLoginEvent::Handler;

  // A process-wide instance the game does not use (the facade's are live).
  static UserLoginDispatcher& GetInstance();

  UserLoginEvent onLoginOver;
  UserLoginEvent onLogoutOver;
  UserLoginEvent onRefreshUserInfoOver;
  UserLoginEvent onChangePermissionOver;
  UserLoginEvent onReauthAccessTokenOver;

  void ProcessLoginOver(const std::string& pluginId, const std::optional<UserInfo>& userInfo, const SDKError& error) {
    onLoginOver.Raise(pluginId, userInfo, error);
  }
  void ProcessLogoutOver(const std::string& pluginId, const std::optional<UserInfo>& userInfo, const SDKError& error) {
    onLogoutOver.Raise(pluginId, userInfo, error);
  }
  void ProcessRefreshUserInfoOver(const std::string& pluginId, const std::optional<UserInfo>& userInfo,
                                  const SDKError& error) {
    onRefreshUserInfoOver.Raise(pluginId, userInfo, error);
  }
  void ProcessChangePermissionOver(const std::string& pluginId, const std::optional<UserInfo>& userInfo,
                                   const SDKError& error) {
    onChangePermissionOver.Raise(pluginId, userInfo, error);
  }
  void ProcessReauthAccessTokenOver(const std::string& pluginId, const std::optional<UserInfo>& userInfo,
                                    const SDKError& error) {
    onReauthAccessTokenOver.Raise(pluginId, userInfo, error);
  }

  void RemoveAll(const void* owner);
};

}  // namespace Adaptra
