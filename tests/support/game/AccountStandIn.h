#pragma once
// The account as the transport and the services see it through their account
// link: a login status, an access token and the reactions to refused tokens
// (an expired access token leaves the login expired without a token; an
// expired refresh token, like clearing, logs out). Installed for the object's
// life, for tests below the account manager; the hooks before it come back.
//
//   testsupport::AccountStandIn account;
//   account.Login("token-1");
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "net/AccountLink.h"

namespace testsupport {

class AccountStandIn {
 public:
  using Status = CorvaneKit::Network::API::AccountLink::Status;

  AccountStandIn() : previous_(CorvaneKit::Network::API::AccountLink::CurrentHooks()) {
    namespace Link = CorvaneKit::Network::API::AccountLink;
    std::shared_ptr<State> state = state_;
    Link::SetHooks({
        .loginStatus = [state] { return state->Read().first; },
        .token = [state] { return state->Read().second; },
        .onTokenExpire =
            [state] {
              std::lock_guard guard(state->lock);
              state->token.clear();
              if (state->status == Link::LOGIN) state->status = Link::TOKEN_EXPIRED;
            },
        .onRefreshTokenExpire = [state] { state->Set(Link::LOGOUT, {}); },
        .onFacebookAuthExpire =
            [state] {
              std::lock_guard guard(state->lock);
              ++state->facebookAuthExpiries;
            },
        .clear = [state] { state->Set(Link::LOGOUT, {}); },
        .hasBindFacebook = [] { return false; },
    });
  }
  ~AccountStandIn() { CorvaneKit::Network::API::AccountLink::SetHooks(previous_); }
  AccountStandIn(const AccountStandIn&) = delete;
  AccountStandIn& operator=(const AccountStandIn&) = delete;

  // Logged in with this access token.
  void Login(std::string token) { state_->Set(CorvaneKit::Network::API::AccountLink::LOGIN, std::move(token)); }
  void Logout() { state_->Set(CorvaneKit::Network::API::AccountLink::LOGOUT, {}); }
  Status LoginStatus() const { return state_->Read().first; }
  std::string Token() const { return state_->Read().second; }
  // How often the transport reported an expired Facebook authorisation.
  int FacebookAuthExpiries() const {
    std::lock_guard guard(state_->lock);
    return state_->facebookAuthExpiries;
  }

 private:
  // Shared with the hooks; the transport may ask from its worker threads.
  struct State {
    std::mutex lock;
    Status status = CorvaneKit::Network::API::AccountLink::LOGOUT;
    std::string token;
    int facebookAuthExpiries = 0;

    std::pair<Status, std::string> Read() {
      std::lock_guard guard(lock);
      return {status, token};
    }
    void Set(Status next, std::string nextToken) {
      std::lock_guard guard(lock);
      status = next;
      token = std::move(nextToken);
    }
  };

  std::shared_ptr<State> state_ = std::make_shared<State>();
  CorvaneKit::Network::API::AccountLink::Hooks previous_;
};

}  // namespace testsupport
