/*
 * Plugs the Firebase side into the game's extension points and forwards completed purchases.
 * InstallFirebaseServices mostly stores factories and callbacks that run later, so it has to come
 * before the code that uses them; ReportPurchase is one of those callbacks and looks up its
 * receivers anew at each purchase.
 */
#include "plugins/firebase/FirebaseInstall.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "analytics/BIManager.h"
#include "economy/iap/IAPManager.h"
#include "plugins/adaptra/IDataStatProvider.h"
#include "plugins/adaptra/IUserLogin.h"
#include "plugins/adaptra/SDK.h"
#include "plugins/adaptra/firebase/FirebasePlugin.h"
#include "plugins/firebase/SdkOutsideTracker.h"
#include "plugins/wrappers/DeepLinkPlugin.h"
#include "plugins/wrappers/GooglePlayReviewManager.h"

namespace Corvane {

void ReportPurchase(const CorvaneKit::IAPManager::PurchaseReport& report) {
  const nlohmann::json info = {{"productId", report.productId},
                               {"transactionId", report.transactionId},
                               {"price", report.price},
                               {"currency", report.currency},
                               {"isTest", report.isTest}};
  // nlohmann::json keeps object keys sorted, so the text starts with "currency" and ends with
  // "transactionId" whatever the order above. Both analytics slots get this same string.
  const std::string text = info.dump();
  Adaptra::SDK& sdk = Adaptra::SDK::GetInstance();
  if (Adaptra::IDataStatProvider* analytics = sdk.firebase()) analytics->TrackEvent("purchase", 0, text);
  if (Adaptra::IDataStatProvider* attribution = sdk.dataProvider()) attribution->TrackEvent("purchase", 0, text);
  // Test purchases stay out of the social service's revenue log.
  if (report.isTest) return;
  if (Adaptra::IUserLogin* social = sdk.loginService())
    social->LogPurchaseEvent(report.price, report.currency, report.productId, report.transactionId);
}

void InstallFirebaseServices() {
  auto& plugins = Adaptra::SDK::Plugins();
  plugins.firebase = Adaptra::PluginFactory<Adaptra::FirebasePlugin, Adaptra::IDataStatProvider>::Standard();
  // Wrapped in a lambda so that the deep-link instance is first asked for when the plug-in layer
  // calls it, not during installation.
  plugins.deepLinkInit = [] { DeepLinkPlugin::Instance().Init(); };
  CorvaneKit::BIManager::SetOutsideTracker(std::make_shared<SdkOutsideTracker>());
  CorvaneKit::IAPManager::SetPurchaseReporter(&ReportPurchase);
  InstallReviewService();
}

}  // namespace Corvane
