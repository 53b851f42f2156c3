// The server's store offers: the store sales, the special-offer sales and
// the client configuration texts come from files re-read on every request;
// a broken file is an error, never an empty answer; the shipped samples read.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/BuildPaths.h"
#include "ServerStoreFixture.h"
#include "protocol/bundle_activity.proto.h"
#include "protocol/error_code.proto.h"
#include "game_server/Handlers.h"
#include "game_server/ShopOffers.h"
#include "protocol/others.proto.h"
#include "protocol/shop.proto.h"

namespace toolstest {
namespace {

namespace P = CorvaneKit::Network::API::Protocol;

// Writes configuration files into the test directory, points the settings at them, opens the store
// and then calls the handlers directly as the player alice, with no client in between. Paths are
// set before Open, and later steps rewrite only the contents, so a changed answer proves that the
// file was read again. Replies arrive as a base message and are cast to the type that belongs to
// the request's name, so the two must be kept in step. The last test skips the handlers and loads
// the sample files themselves.
class ShopOffersTest : public ServerStoreFixture {
 protected:
  ShopOffersTest() : ServerStoreFixture("shop_offers") {}
  // Writing to an existing name replaces its contents under the same path. The temporary stream
  // closes at the end of its statement, so the text is on disk before a handler reads it.
  std::string Write(const std::string& name, const std::string& text) {
    const auto path = (dir / name).string();
    std::ofstream(path) << text;
    return path;
  }
};

TEST_F(ShopOffersTest, FilesAreReadOnEveryRequestAndABrokenOneIsAnError) {
  settings.shopConfigFile = Write("shop.json", R"({"shopSaleConfigs": [{"shopItemId": 2, "shopSaleInsId": "a"}]})");
  settings.saleBundlesFile = Write("sales.json", R"({"bundleActivities": [{"bundleId": "s1"}, {"bundleId": "s2"}]})");
  Open();
  auto shop = handlers->Handle("CGetShopConfig", P::CGetShopConfig{}, alice, 0);
  ASSERT_EQ(shop.code, 0) << shop.message;
  EXPECT_EQ(static_cast<P::SGetShopConfig&>(*shop.reply).shop_sale_configs(0).shop_item_id(), 2u);
  auto sales = handlers->Handle("CGetNewResBundles", P::CGetNewResBundles{}, alice, 0);
  ASSERT_EQ(sales.code, 0) << sales.message;
  EXPECT_EQ(static_cast<P::SGetNewResBundles&>(*sales.reply).bundle_activities_size(), 2);

  // The path stays the same and nothing is reopened, yet the count must go from one to two.
  Write("shop.json", R"({"shopSaleConfigs": [{"shopItemId": 3}, {"shopItemId": 4}]})");
  shop = handlers->Handle("CGetShopConfig", P::CGetShopConfig{}, alice, 0);
  EXPECT_EQ(static_cast<P::SGetShopConfig&>(*shop.reply).shop_sale_configs_size(), 2);

  Write("shop.json", R"({"shopSaleConfigs": [{"shopItemId": )");  // half written
  shop = handlers->Handle("CGetShopConfig", P::CGetShopConfig{}, alice, 0);
  // The two items read a moment ago must not be served in place of the broken file.
  EXPECT_NE(shop.code, 0);
  // This is valid JSON with a key the message does not know. It has to fail, not pass as a list of
  // no bundles.
  Write("sales.json", R"({"unknownKey": 1})");
  EXPECT_NE(handlers->Handle("CGetNewResBundles", P::CGetNewResBundles{}, alice, 0).code, 0);
}

TEST_F(ShopOffersTest, ClientConfigRoutesFromTheFileElseTheStore) {
  settings.clientConfigsFile = Write("configs.json", R"({"crossPromo": {"version": {"3": "1"}}, "raw": "text"})");
  Open();
  P::CGetConfig request;
  request.set_route("crossPromo");
  auto reply = handlers->Handle("CGetConfig", request, alice, 0);
  ASSERT_EQ(reply.code, 0);
  // An object is returned as compact JSON, without the spaces of the file, while a string such as
  // "raw" comes back as its bare text without quotes.
  EXPECT_EQ(static_cast<P::SGetConfig&>(*reply.reply).config().json(), R"({"version":{"3":"1"}})");
  request.set_route("raw");
  reply = handlers->Handle("CGetConfig", request, alice, 0);
  EXPECT_EQ(static_cast<P::SGetConfig&>(*reply.reply).config().json(), "text");
  // An array at the top level has no routes to look up, so the request fails.
  Write("configs.json", "[1, 2]");
  EXPECT_NE(handlers->Handle("CGetConfig", request, alice, 0).code, 0);
}

TEST_F(ShopOffersTest, ShippedSamplesRead) {
  std::string error;
  const std::string root = std::string(build_paths::ResourcesDir()) + "/../tools/game_server/";
  auto shop = Loopback::LoadShopConfig(root + "sample_shop_config.json", error);
  ASSERT_TRUE(shop) << error;
  // The counts here and below mirror the sample files and must change along with them.
  EXPECT_EQ(shop->shop_sale_configs_size(), 2);
  auto sales = Loopback::LoadSaleBundles(root + "sample_sale_bundles.json", error);
  ASSERT_TRUE(sales) << error;
  EXPECT_EQ(sales->bundle_activities_size(), 1);
  auto promo = Loopback::LoadClientConfig(root + "sample_client_configs.json", "crossPromo", error);
  ASSERT_TRUE(promo) << error;
}

}  // namespace
}  // namespace toolstest
