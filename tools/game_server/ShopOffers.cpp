/*
 * Answers sale requests by parsing a JSON file into the protocol reply, and looks up client
 * configuration texts by route. Both handlers take the same path: check the request's type, take
 * the file's path from settings, load it, then answer through Ok or Fail. Nothing is kept between
 * requests, so an edited file counts from the next one.
 */
#include "game_server/ShopOffers.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include <google/protobuf/util/json_util.h>
#include <nlohmann/json.hpp>

#include "protocol/bundle_activity.proto.h"
#include "protocol/common.proto.h"
#include "protocol/error_code.proto.h"
#include "game_server/Handlers.h"
#include "protocol/others.proto.h"
#include "protocol/shop.proto.h"

namespace Loopback {
namespace {

namespace P = CorvaneKit::Network::API::Protocol;
using google::protobuf::Message;

std::optional<std::string> ReadFile(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

template <class T>
std::optional<T> LoadMessage(const std::string& path, std::string& error) {
  auto text = ReadFile(path, error);
  if (!text) return std::nullopt;
  T message;
  // The default options refuse a field that T does not have, so a misspelt key fails the whole
  // file instead of being skipped.
  auto status = google::protobuf::util::JsonStringToMessage(*text, &message);
  if (!status.ok()) {
    error = path + ": " + std::string(status.message());
    return std::nullopt;
  }
  return message;
}

template <class T>
const T& As(const Message& message) {
  const T* typed = google::protobuf::DynamicCastToGenerated<T>(&message);
  if (!typed) throw std::logic_error("request of an unexpected type: " + message.GetTypeName());
  return *typed;
}

Handlers::Outcome Fail(P::ErrorCode code, std::string text) { return {code, std::move(text), nullptr}; }

template <class T>
Handlers::Outcome Ok(std::unique_ptr<T> reply) {
  return {P::SUCCESS, {}, std::move(reply)};
}

}  // namespace

std::optional<P::SGetShopConfig> LoadShopConfig(const std::string& path, std::string& error) {
  return LoadMessage<P::SGetShopConfig>(path, error);
}

std::optional<P::SGetNewResBundles> LoadSaleBundles(const std::string& path, std::string& error) {
  return LoadMessage<P::SGetNewResBundles>(path, error);
}

std::optional<std::string> LoadClientConfig(const std::string& path, const std::string& route, std::string& error) {
  auto text = ReadFile(path, error);
  if (!text) return std::nullopt;
  // With exceptions turned off, a syntax error gives a discarded value. That is no object either,
  // so both cases end in the error below.
  const auto root = nlohmann::json::parse(*text, nullptr, false);
  if (!root.is_object()) {
    error = path + ": not a JSON object of routes";
    return std::nullopt;
  }
  auto it = root.find(route);
  // `error` stays untouched here: no value beside an empty error means that the route is absent.
  if (it == root.end()) return std::nullopt;
  // {"a": "x"} gives x without its quotes, {"a": {"b": 1}} gives {"b":1}.
  if (it->is_string()) return it->get<std::string>();
  return it->dump();
}

Handlers::Outcome Handlers::GetShopConfig(const Message& message, std::uint64_t, std::int64_t) {
  // Called for its type check, which throws on another message; no field of the request is read.
  As<P::CGetShopConfig>(message);
  auto reply = std::make_unique<P::SGetShopConfig>();
  if (!settings.shopConfigFile.empty()) {
    std::string error;
    auto file = LoadShopConfig(settings.shopConfigFile, error);
    if (!file) return Fail(P::UNKNOWN_ERROR, error);
    *reply = std::move(*file);
  }
  return Ok(std::move(reply));
}

Handlers::Outcome Handlers::GetNewResBundles(const Message& message, std::uint64_t, std::int64_t) {
  As<P::CGetNewResBundles>(message);
  auto reply = std::make_unique<P::SGetNewResBundles>();
  // Without a configured file the reply is a success with an empty list.
  if (!settings.saleBundlesFile.empty()) {
    std::string error;
    auto file = LoadSaleBundles(settings.saleBundlesFile, error);
    if (!file) return Fail(P::UNKNOWN_ERROR, error);
    *reply = std::move(*file);
  }
  return Ok(std::move(reply));
}

}  // namespace Loopback
