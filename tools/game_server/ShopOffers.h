#pragma once
// The store's offers as the server announces them, each from a file re-read
// on every request:
//
// - the store sales (CGetShopConfig), "shopConfigFile": an SGetShopConfig in
//   the protocol's JSON form, {"shopSaleConfigs": [{"shopItemId": 2,
//   "shopSaleInsId": "hm-1", "shopSaleType": "HANDSEL_MULTIPLES",
//   "shopSaleData1": 1, "startTime": "...", "endTime": "...",
//   "displayStyle": 1}, ...]};
// - the special-offer sales (CGetNewResBundles), "saleBundlesFile": an
//   SGetNewResBundles in the same form, {"bundleActivities": [{"bundleId":
//   "spring", "startTime": "...", "endTime": "...", "config": "{...}",
//   "resourcePath": ["<folder parts>_<tag>_<md5>.ab"]}]}; the resource files
//   are served below "android/bundles/<bundleId>/" of the resource root;
// - client configuration texts (CGetConfig), "clientConfigsFile": an object
//   of routes, each an object (sent as its JSON text) or a text,
//   {"crossPromo": {"version": {"3": "1"}, ...}}; a route it does not hold
//   falls back to the store's.
//
// A file that does not read (half written, a wrong key) is answered with an
// error naming the fault, never with an empty list.
#include <optional>
#include <string>

// Protocol messages, declared at the top level (no schema package).
class SGetNewResBundles;
class SGetShopConfig;
namespace CorvaneKit::Network::API::Protocol {
using ::SGetNewResBundles;
using ::SGetShopConfig;
}  // namespace CorvaneKit::Network::API::Protocol

namespace Loopback {

std::optional<CorvaneKit::Network::API::Protocol::SGetShopConfig> LoadShopConfig(const std::string& path,
                                                                                 std::string& error);
std::optional<CorvaneKit::Network::API::Protocol::SGetNewResBundles> LoadSaleBundles(const std::string& path,
                                                                                      std::string& error);
// The route's text; no value when the file holds no such route. `error` is
// set (and no value given) when the file does not read.
std::optional<std::string> LoadClientConfig(const std::string& path, const std::string& route, std::string& error);

}  // namespace Loopback
