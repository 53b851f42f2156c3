// The persona service's stored copy and purchase group, and AB-test values,
// without a server (the flows against the loopback server are end-to-end tests).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ConfigTestSupport.h"
#include "config/ABTestManager.h"
#include "config/PlayerPropertiesManager.h"
#include "engine/Preferences.h"
#include "protocol/personas_common.proto.h"
#include "sdk/Ciphers.h"
#include "sdk/Utils.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"

namespace configtest {
namespace {

using CorvaneKit::Network::ABTest::ABTestManager;
using CorvaneKit::Network::PlayerProperties::PlayerPropertiesManager;
using CorvaneKit::Network::PlayerProperties::PlayerPurchaseType;
using CorvaneKit::Storage::StorageCommon;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;
namespace P = CorvaneKit::Network::API::Protocol;

class PlayerPropertiesTest : public ConfigTest {
 protected:
  // The base set-up comes first, then both storages are registered, because Common() looks its
  // record up by type in the manager. It returns a reference, so a test that writes a field there
  // changes the record FetchPlayerPurchaseType reads.
  void SetUp() override {
    ConfigTest::SetUp();
    StorageManager::Instance()->Init({std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()});
  }
  static PlayerPropertiesManager& M() { return *PlayerPropertiesManager::Instance(); }
  static StorageCommon& Common() { return StorageManager::Instance()->GetStorage<StorageCommon>(); }
};

// The campaign is the text searched and the member the text looked for, so "winter" does not match
// the longer "winterpush". Spaces and tabs go from both sides: "  WINTER\tpush " is compared as
// "winterpush". An empty member matches.
TEST_F(PlayerPropertiesTest, CampaignNamesMatchIgnoringCaseAndSpaces) {
  struct Case {
    const char* campaign;
    const char* member;
    bool matches;
  } cases[] = {
      {"Summer Sale 2024", "summersale", true},
      {"summersale2024", "Summer Sale", true},
      {"  WINTER\tpush ", "winterpush", true},
      {"winter", "winterpush", false},
      {"anything", "", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PlayerPropertiesManager::fuzzyContains(c.campaign, c.member), c.matches) << c.campaign << " / " << c.member;
}

// Checks both directions against one string: Load must decode what the test encoded, and Save must
// then write exactly the same text.
TEST_F(PlayerPropertiesTest, ThePersonaIsStoredAsBase64OfItsWireForm) {
  P::Personas persona;
  persona.set_email("chef@example.invalid");
  persona.set_last_login_date(1700000000000);
  const std::string stored = CorvaneKit::Base64::Encode(CorvaneKit::AsBytes(persona.SerializeAsString()));
  engine::Preferences::SetString(PlayerPropertiesManager::PLAYER_PROPERTIES_KEY, stored);
  M().Load();
  EXPECT_EQ(M().PlayerProperties().email(), "chef@example.invalid");
  EXPECT_EQ(M().PlayerProperties().last_login_date(), 1700000000000u);
  EXPECT_FALSE(M().IsInitialized()) << "a stored persona is no sync";

  // Without the delete, the comparison below would pass on the string the test itself stored, even
  // if Save wrote nothing.
  engine::Preferences::DeleteKey(PlayerPropertiesManager::PLAYER_PROPERTIES_KEY);
  M().Save();
  EXPECT_EQ(engine::Preferences::GetString(PlayerPropertiesManager::PLAYER_PROPERTIES_KEY), stored);
}

TEST_F(PlayerPropertiesTest, AnEncipheredCopyOfAnEarlierBuildIsDropped) {
  P::Personas persona;
  persona.set_email("old@example.invalid");
  // Fatal, because with nothing stored under the key both expectations below would hold without
  // Load having dropped a thing.
  ASSERT_TRUE(CorvaneKit::Utils::SaveToLocal(PlayerPropertiesManager::PLAYER_PROPERTIES_KEY,
                                             CorvaneKit::Base64::Encode(CorvaneKit::AsBytes(persona.SerializeAsString()))));
  M().Load();
  EXPECT_EQ(M().PlayerProperties().email(), "") << "not read as a persona";
  EXPECT_FALSE(engine::Preferences::HasKey(PlayerPropertiesManager::PLAYER_PROPERTIES_KEY));
}

TEST_F(PlayerPropertiesTest, AnUnreadableStoredPersonaIsDropped) {
  // The percent sign is outside the Base64 alphabet, so this value already fails at decoding,
  // before the persona is parsed.
  engine::Preferences::SetString(PlayerPropertiesManager::PLAYER_PROPERTIES_KEY, "%%% not base64");
  M().Load();
  // A serialized size of zero means that no field is set, which covers the whole message and not
  // just the email.
  EXPECT_EQ(M().PlayerProperties().ByteSizeLong(), 0u);
  EXPECT_FALSE(engine::Preferences::HasKey(PlayerPropertiesManager::PLAYER_PROPERTIES_KEY));
}

TEST_F(PlayerPropertiesTest, PurchaseGroupFromTheSaveAndTheRemoteValues) {
  // Two values are true at once, so the result depends on the order in which they are consulted.
  UseRemoteValues({{"purchase_probability_middle", "true"}, {"purchase_probability_least_likely", "true"}});
  M().FetchPlayerPurchaseType();
  EXPECT_EQ(M().GetPlayerPurchaseType(), PlayerPurchaseType::LOW_POSSIBILITY_TO_PAY) << "the first true value counts";

  // The remote values stay true from here on, and the group is fetched again after each change to
  // the save. The steps build up the precedence: revenue, then the marketing override, then the
  // remote values.
  Common().AdsPredictUserGroup = 2;
  Common().AdsUserGroupMarketingOverride = true;
  M().FetchPlayerPurchaseType();
  EXPECT_EQ(M().GetPlayerPurchaseType(), PlayerPurchaseType::HIGH_POSSIBILITY_TO_PAY)
      << "a stored marketing override wins over the remote values";
  EXPECT_TRUE(M().PlayerPurchaseTypeMarketingOverride());

  // The override is still set, yet 99 cents of revenue is enough for PAID.
  Common().RevenueUSDCents = 99;
  M().FetchPlayerPurchaseType();
  EXPECT_EQ(M().GetPlayerPurchaseType(), PlayerPurchaseType::PAID);
}

TEST_F(PlayerPropertiesTest, ABTestValuesAreReadDeciphered) {
  ABTestManager* abtest = ABTestManager::Instance();
  EXPECT_EQ(abtest->GetConfig(""), "");
  EXPECT_EQ(abtest->GetConfig("shop_layout"), "");
  // The preference key is "ABTEST_" followed by the name passed to GetConfig.
  ASSERT_TRUE(CorvaneKit::Utils::SaveToLocal("ABTEST_shop_layout", "variant_b"));
  EXPECT_EQ(abtest->GetConfig("shop_layout"), "variant_b");
  // Overwrites the key that was just read successfully. The empty result shows that neither the
  // raw text nor the earlier "variant_b" is handed out, so the preference is looked up anew on
  // this call.
  engine::Preferences::SetString("ABTEST_shop_layout", "plain text");
  EXPECT_EQ(abtest->GetConfig("shop_layout"), "") << "a value that does not decipher reads as empty";
}

}  // namespace
}  // namespace configtest
