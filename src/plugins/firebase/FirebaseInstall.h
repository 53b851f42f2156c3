#pragma once
// Connects this folder's services to the game before the plug-in layer
// starts: the analytics plug-in's factory and the deep-link start on the
// facade, the analytics sender's outside tracker, the purchase reporter and
// the rate-us window's review service. Idempotent; main thread.
#include "economy/iap/IAPManager.h"

namespace Corvane {

void InstallFirebaseServices();

// A completed purchase: "purchase" with its JSON (productId, transactionId,
// price, currency, isTest) to the facade's analytics slots, and the social
// purchase log. Slots that are empty are skipped.
void ReportPurchase(const CorvaneKit::IAPManager::PurchaseReport& report);

}  // namespace Corvane
