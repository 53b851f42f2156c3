/*
 * Passes account questions and reactions on to replaceable functions held in one shared Hooks
 * object. A wrapper takes its hook from Slot by reference and lets Filled test it; Filled warns
 * when the hook is empty, and the wrapper then returns its neutral answer or does nothing.
 * SetHooks swaps the whole set, so a hook left empty in the new set goes back to its fallback.
 */
#include "net/AccountLink.h"

#include <utility>

#include "engine/Seam.h"

namespace CorvaneKit::Network::API::AccountLink {
namespace {

// Built on the first call, so hooks set while other units are still initialising find a
// constructed object.
Hooks& Slot() {
  static Hooks hooks;
  return hooks;
}

// True when the hook is there; otherwise warns once for it.
template <class F>
bool Filled(const F& hook, const char* name, const char* fallback) {
  if (hook) return true;
  engine::WarnSeamUnfilled(std::string("AccountLink::SetHooks (") + name + ")", fallback);
  return false;
}

}  // namespace

void SetHooks(Hooks hooks) { Slot() = std::move(hooks); }
const Hooks& CurrentHooks() { return Slot(); }

Status LoginStatus() {
  const auto& hook = Slot().loginStatus;
  return Filled(hook, "loginStatus", "the player counts as logged out") ? hook() : LOGOUT;
}

bool HasLogin() { return LoginStatus() == LOGIN; }

std::string Token() {
  const auto& hook = Slot().token;
  return Filled(hook, "token", "requests go without a token") ? hook() : std::string();
}

void OnTokenExpire() {
  const auto& hook = Slot().onTokenExpire;
  if (Filled(hook, "onTokenExpire", "a refused access token is kept")) hook();
}

void OnRefreshTokenExpire() {
  const auto& hook = Slot().onRefreshTokenExpire;
  if (Filled(hook, "onRefreshTokenExpire", "a refused refresh token is kept")) hook();
}

void OnFacebookAuthExpire() {
  const auto& hook = Slot().onFacebookAuthExpire;
  if (Filled(hook, "onFacebookAuthExpire", "an expired Facebook authorisation gets no reaction")) hook();
}

void Clear() {
  const auto& hook = Slot().clear;
  if (Filled(hook, "clear", "the tokens are not forgotten")) hook();
}

bool HasBindFacebook() {
  const auto& hook = Slot().hasBindFacebook;
  // The && keeps an empty hook from being called, which would throw std::bad_function_call.
  return Filled(hook, "hasBindFacebook", "no Facebook account counts as bound") && hook();
}

}  // namespace CorvaneKit::Network::API::AccountLink
