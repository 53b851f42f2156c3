/*
 * Plays a platform store for the game: it lists products, takes one purchase at a time, decides it
 * with a scripted answer and keeps the transactions in a JSON file. StartService builds the
 * products and loads these books; Update, one call per frame, first reports the start and
 * afterwards counts pending answers down until Deliver handles them. A paid transaction is saved
 * as Open, reported through ProcessPurchase, and becomes Confirmed when the listener completes it
 * or calls for its confirmation. Open ones found at a start are reported again, so a payment
 * outlives a restart that comes before its confirmation.
 */
#include "platform/purchase/LocalPurchaseStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <exception>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Log.h"

namespace CorvaneKit::Purchase {
namespace {

using nlohmann::json;

const char* StateName(LocalPurchaseStore::TransactionState state) {
  switch (state) {
    case LocalPurchaseStore::TransactionState::Open: return "open";
    case LocalPurchaseStore::TransactionState::Deferred: return "deferred";
    case LocalPurchaseStore::TransactionState::Confirmed: return "confirmed";
    case LocalPurchaseStore::TransactionState::Failed: return "failed";
  }
  return "failed";
}

std::optional<LocalPurchaseStore::TransactionState> ParseState(const std::string& text) {
  using S = LocalPurchaseStore::TransactionState;
  if (text == "open") return S::Open;
  if (text == "deferred") return S::Deferred;
  if (text == "confirmed") return S::Confirmed;
  if (text == "failed") return S::Failed;
  return std::nullopt;
}

bool WasPaid(LocalPurchaseStore::TransactionState state) {
  return state == LocalPurchaseStore::TransactionState::Open || state == LocalPurchaseStore::TransactionState::Confirmed;
}

// Writes the whole file beside its place, flushes it to the disk and renames
// it over the old one: a kill leaves the old or the new text, never half.
bool WriteDurably(const std::filesystem::path& path, const std::string& text) {
  const std::filesystem::path temp = path.string() + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  std::size_t done = 0;
  // write may accept fewer bytes than asked, so the loop goes on from done: if 4 of 10 bytes are
  // taken, the next call offers the last 6. Giving up here leaves the old file untouched, as only
  // the temporary one was written.
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) {
      ::close(fd);
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  if (!synced || std::rename(temp.c_str(), path.c_str()) != 0) return false;
  // The rename changes the directory, so the directory is flushed too; otherwise a power cut could
  // bring the old file back.
  const int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

// `count` bytes from the operating system's random source as lowercase hex;
// nothing when the source fails.
std::optional<std::string> RandomHex(std::size_t count) {
  static constexpr char kDigits[] = "0123456789abcdef";
  try {
    std::random_device source;
    std::string out;
    out.reserve(count * 2);
    unsigned int word = 0;
    for (std::size_t i = 0; i < count; ++i) {
      // One word from the source serves several bytes, lowest first. With 4-byte words, i = 0 to 3
      // shift by 0, 8, 16 and 24, and i = 4 draws a new word.
      if (i % sizeof(word) == 0) word = source();
      const auto byte = static_cast<unsigned char>(word >> (8 * (i % sizeof(word))));
      out.push_back(kDigits[byte >> 4]);
      out.push_back(kDigits[byte & 15]);
    }
    return out;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Builds the receipt as JSON text. If the random source fails, the transaction id takes the
// payload's place, so a paid transaction still gets a receipt.
std::string NewReceipt(const std::string& transactionId, const std::string& productId) {
  auto payload = RandomHex(16);
  json receipt = {{"Store", "LocalStore"},
                  {"TransactionID", transactionId},
                  {"ProductID", productId},
                  {"Payload", payload ? *payload : transactionId}};
  return receipt.dump();
}

}  // namespace

// Forwards the listener's calls to the store. It holds a plain reference, so a shared_ptr to it
// does not keep the store alive and it must not be used after the store is gone.
class LocalPurchaseStore::Controller : public IStoreController {
 public:
  explicit Controller(LocalPurchaseStore& store) : store(store) {}
  std::vector<ProductPtr> Products() const override {
    return {store.products.begin(), store.products.end()};
  }
  ProductPtr FindProduct(std::string_view id) const override { return store.FindMutable(id); }
  void InitiatePurchase(const Product& product) override { store.Initiate(product); }
  void ConfirmPendingPurchase(const Product& product) override { store.Confirm(product); }

 private:
  LocalPurchaseStore& store;
};

class LocalPurchaseStore::Extensions : public IStoreExtensions {
 public:
  explicit Extensions(LocalPurchaseStore& store) : store(store) {}
  int LastStoreErrorCode() const override { return store.lastErrorCode; }
  std::string LastFailureDescription() const override { return store.lastFailureDescription; }

 private:
  LocalPurchaseStore& store;
};

std::optional<LocalPurchaseStore::Answer> LocalPurchaseStore::ParseAnswer(std::string_view text) {
  if (text == "succeed") return Answer::Succeed;
  if (text == "cancel") return Answer::Cancel;
  if (text == "fail") return Answer::Fail;
  if (text == "defer") return Answer::Defer;
  return std::nullopt;
}

std::filesystem::path LocalPurchaseStore::StateFile() {
  return engine::Application::PersistentDataPath() / "local_purchase_store.json";
}
std::filesystem::path LocalPurchaseStore::ControlFile() {
  return engine::Application::PersistentDataPath() / "local_purchase_store_control.json";
}

void LocalPurchaseStore::InitImmediately() {
  controller = std::make_shared<Controller>(*this);
  extensions = std::make_shared<Extensions>(*this);
}

void LocalPurchaseStore::SetListing(const std::string& productId, Listing listing) {
  // A product already shown changes with it, as a platform's list does.
  if (auto product = FindMutable(productId)) {
    product->availableToPurchase = listing.available;
    product->metadata.localizedPriceString = PriceText(listing.priceUSD);
    // Rounded to hundredths, like the two decimals of the price text: 1.99 USD at a rate of 0.9 is
    // 1.791 and becomes 1.79.
    product->metadata.localizedPrice = std::round(listing.priceUSD * unitsPerUSD * 100) / 100;
  }
  listings[productId] = std::move(listing);
}

// Prices already on products stay as they are until SetListing or StartService computes them
// again. A rate of zero or below falls back to 1.
void LocalPurchaseStore::SetCurrency(std::string isoCode, std::string symbol, double rate) {
  currencyCode = std::move(isoCode);
  currencySymbol = std::move(symbol);
  unitsPerUSD = rate > 0 ? rate : 1.0;
}

void LocalPurchaseStore::QueueAnswer(Answer answer) { queuedAnswers.push_back(answer); }
void LocalPurchaseStore::SetDefaultAnswer(Answer answer) { defaultAnswer = answer; }
void LocalPurchaseStore::SetAnswerFrames(int frames) { answerFrames = frames < 1 ? 1 : frames; }
void LocalPurchaseStore::FailNextStart(InitFailure reason, std::string message) {
  failNextStart = std::make_pair(reason, std::move(message));
}

std::vector<LocalPurchaseStore::Transaction> LocalPurchaseStore::Transactions() const { return books; }

int LocalPurchaseStore::PaidCount(const std::string& productId) const {
  int n = 0;
  for (const auto& t : books)
    if (WasPaid(t.state) && (productId.empty() || t.productId == productId)) ++n;
  return n;
}

int LocalPurchaseStore::OpenCount(const std::string& productId) const {
  int n = 0;
  for (const auto& t : books)
    if (t.state == TransactionState::Open && (productId.empty() || t.productId == productId)) ++n;
  return n;
}

std::string LocalPurchaseStore::PriceText(double usd) const {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", usd * unitsPerUSD);
  return currencySymbol + buffer;
}

std::shared_ptr<Product> LocalPurchaseStore::FindMutable(std::string_view id) const {
  for (const auto& p : products)
    if (p->id == id) return p;
  return nullptr;
}

// The pointer leads into the books vector, so adding a transaction or reloading the books can
// leave it dangling. Look the id up again after calling code that might do either.
LocalPurchaseStore::Transaction* LocalPurchaseStore::FindTransaction(const std::string& id) {
  for (auto& t : books)
    if (t.id == id) return &t;
  return nullptr;
}

// ---- the books ----

void LocalPurchaseStore::LoadBooks() {
  books.clear();
  nextTransaction = 1;
  std::ifstream in(StateFile(), std::ios::binary);
  if (!in) return;
  std::string text{std::istreambuf_iterator<char>(in), {}};
  // With exceptions turned off, bad text gives a discarded value that is not an object, so broken
  // JSON and JSON of the wrong shape take the same path below.
  json data = json::parse(text, nullptr, false);
  if (!data.is_object() || !data.contains("transactions") || !data["transactions"].is_array()) {
    // Kept aside for a person to look at; the store starts with empty books.
    std::error_code ec;
    std::filesystem::rename(StateFile(), StateFile().string() + ".unreadable", ec);
    engine::Debug::LogError("LocalPurchaseStore: the books are unreadable and were set aside");
    return;
  }
  if (data.contains("next") && data["next"].is_number_unsigned()) nextTransaction = data["next"].get<std::uint64_t>();
  for (const auto& row : data["transactions"]) {
    if (!row.is_object()) continue;
    Transaction t;
    t.id = row.value("id", "");
    t.productId = row.value("product", "");
    t.receipt = row.value("receipt", "");
    auto state = ParseState(row.value("state", ""));
    if (t.id.empty() || t.productId.empty() || !state) {
      engine::Debug::LogWarning("LocalPurchaseStore: a transaction of the books is unreadable and skipped");
      continue;
    }
    t.state = *state;
    books.push_back(std::move(t));
  }
  // New ids are built from this number, so it is kept above the row count when the stored one is
  // absent or too small: three rows with a next of 2 give 4.
  if (nextTransaction <= books.size()) nextTransaction = books.size() + 1;
}

// Rewrites the whole file from memory. A failed write does not roll the books back, so the run
// goes on with the new state while the disk holds an older one.
bool LocalPurchaseStore::SaveBooks() {
  json rows = json::array();
  for (const auto& t : books)
    rows.push_back({{"id", t.id}, {"product", t.productId}, {"state", StateName(t.state)}, {"receipt", t.receipt}});
  json data = {{"next", nextTransaction}, {"transactions", rows}};
  if (WriteDurably(StateFile(), data.dump(1))) return true;
  engine::Debug::LogError("LocalPurchaseStore: the books cannot be written");
  return false;
}

// Clears the file's answer first, so a control file removed or broken since the last read no
// longer decides anything. It is read at a start and again for each accepted purchase, which lets
// the file be edited while the game runs; completeDeferred counts only at a start.
void LocalPurchaseStore::ReadControl(bool atStart) {
  fileAnswer.reset();
  std::ifstream in(ControlFile(), std::ios::binary);
  if (!in) return;
  std::string text{std::istreambuf_iterator<char>(in), {}};
  json data = json::parse(text, nullptr, false);
  if (!data.is_object()) {
    engine::Debug::LogWarning("LocalPurchaseStore: the control file is not a JSON object; ignored");
    return;
  }
  if (data.contains("answer") && data["answer"].is_string()) {
    fileAnswer = ParseAnswer(data["answer"].get<std::string>());
    if (!fileAnswer) engine::Debug::LogWarning("LocalPurchaseStore: unknown answer in the control file; ignored");
  }
  if (atStart && data.contains("completeDeferred") && data["completeDeferred"].is_string()) {
    auto answer = ParseAnswer(data["completeDeferred"].get<std::string>());
    if (!answer) return;
    bool changed = false;
    // Settles all deferred transactions together; an answer other than succeed fails them.
    // Approved ones get their first receipt here and need no queued report, since Update looks for
    // open transactions once it has reported the start.
    for (auto& t : books) {
      if (t.state != TransactionState::Deferred) continue;
      if (*answer == Answer::Succeed) {
        t.state = TransactionState::Open;
        t.receipt = NewReceipt(t.id, t.productId);
      } else {
        t.state = TransactionState::Failed;
      }
      changed = true;
    }
    if (changed) SaveBooks();
  }
}

// A queued answer wins and is used up, then comes the control file's, then the default. With
// cancel queued, fail in the file and succeed as the default, two purchases get cancel and then
// fail.
LocalPurchaseStore::Answer LocalPurchaseStore::NextAnswer() {
  if (!queuedAnswers.empty()) {
    Answer a = queuedAnswers.front();
    queuedAnswers.pop_front();
    return a;
  }
  return fileAnswer.value_or(defaultAnswer);
}

// ---- the service ----

void LocalPurchaseStore::StartService(IStoreListener& newListener, std::vector<CatalogueEntry> catalogue) {
  listener = &newListener;
  products.clear();
  for (const auto& entry : catalogue) {
    // Empty ids and repeats are skipped, so the first entry of an id decides its kind.
    if (entry.id.empty() || FindMutable(entry.id)) continue;
    auto p = std::make_shared<Product>();
    p->id = entry.id;
    p->storeSpecificId = entry.id;
    p->kind = entry.kind;
    Listing listing;
    if (auto it = listings.find(entry.id); it != listings.end()) listing = it->second;
    p->availableToPurchase = listing.available;
    p->hasMetadata = true;
    p->metadata.localizedPriceString = PriceText(listing.priceUSD);
    p->metadata.isoCurrencyCode = currencyCode;
    p->metadata.localizedPrice = std::round(listing.priceUSD * unitsPerUSD * 100) / 100;
    p->metadata.title = listing.title;
    p->metadata.description = listing.description;
    products.push_back(std::move(p));
  }
  // The order matters: ReadControl may settle deferred rows, so the books must be loaded before
  // it, and the loop below must see the settled states to put the right receipts on the products.
  LoadBooks();
  ReadControl(true);
  // The newest receipt of each product that is still paid and not consumed.
  for (const auto& t : books) {
    auto p = FindMutable(t.productId);
    if (!p) continue;
    const bool owned = t.state == TransactionState::Open ||
                       (t.state == TransactionState::Confirmed && p->kind != ProductKind::Consumable);
    if (owned) {
      // Rows are appended as they arise, so a later owned one overwrites an earlier one. A
      // confirmed consumable counts as used up and leaves no receipt.
      p->transactionId = t.id;
      p->receipt = t.receipt;
    }
  }
  pendingAnswers.clear();
  started = false;
  startReported = false;
  // The first Update counts this down to 0 and reports the start, so the listener is not called
  // from inside StartService.
  startFrames = 1;
}

void LocalPurchaseStore::Update() {
  if (!listener) return;
  if (startFrames > 0 && --startFrames == 0 && !startReported) {
    startReported = true;
    if (failNextStart) {
      auto [reason, message] = *failNextStart;
      // Cleared before the listener is told, so the failure happens once and a new StartService
      // can succeed.
      failNextStart.reset();
      if (message.empty()) listener->OnInitializeFailed(reason);
      else listener->OnInitializeFailed(reason, message);
      return;
    }
    // Set before the call because the listener may start a purchase from OnInitialized, and
    // Initiate refuses while this is false.
    started = true;
    listener->OnInitialized(controller, extensions);
    // Payments the last run left open are reported again, one a frame.
    int frames = 1;
    // Two open payments get 1 and 2 frames here and are reported by the next two Updates. Payments
    // for products outside the catalogue stay open in the books without a report.
    for (const auto& t : books)
      if (t.state == TransactionState::Open && FindMutable(t.productId))
        pendingAnswers.push_back({t.productId, t.id, std::nullopt, frames++, true});
    return;
  }
  // Due answers of this frame; a listener may start a purchase meanwhile.
  std::vector<PendingAnswer> due;
  for (auto it = pendingAnswers.begin(); it != pendingAnswers.end();) {
    if (--it->framesLeft <= 0) {
      due.push_back(std::move(*it));
      it = pendingAnswers.erase(it);
    } else {
      ++it;
    }
  }
  // Delivered only after the loop above has ended, because a listener may add to pendingAnswers
  // and invalidate its iterators. What it adds starts counting with the next Update.
  for (auto& pending : due) Deliver(std::move(pending));
}

// Checks run in order and the first refusal ends the call. Each refusal sets the error code and
// text before OnPurchaseFailed, so the listener can read them through the extensions, and it
// arrives inside this call rather than on a later frame.
void LocalPurchaseStore::Initiate(const Product& asked) {
  auto product = FindMutable(asked.id);
  auto fail = [&](FailureReason reason, int code, std::string description) {
    lastErrorCode = code;
    lastFailureDescription = std::move(description);
    if (listener && product) listener->OnPurchaseFailed(*product, reason);
  };
  if (!product) {
    engine::Debug::LogWarning("LocalPurchaseStore: purchase of a product outside the catalogue: " + asked.id);
    return;
  }
  if (!started) return fail(FailureReason::ServiceNotStarted, 3, "the store is not started");
  if (!product->availableToPurchase) return fail(FailureReason::ProductUnavailable, 4, "not available");
  // Reports of payments already taken do not block a purchase; only one still undecided does.
  for (const auto& p : pendingAnswers)
    if (!p.isReport) return fail(FailureReason::DuplicateTransaction, 5, "another purchase is on the sheet");
  for (const auto& t : books) {
    if (t.productId != product->id) continue;
    // A payment waiting for approval holds its product until it is decided.
    if (t.state == TransactionState::Deferred)
      return fail(FailureReason::DuplicateTransaction, 7, "a payment of the product waits for approval");
    // An open consumable blocks a second purchase until it is confirmed and can then be bought
    // again, while other kinds stay owned after confirmation.
    const bool owned = t.state == TransactionState::Open ||
                       (t.state == TransactionState::Confirmed && product->kind != ProductKind::Consumable);
    if (owned) return fail(FailureReason::DuplicateTransaction, 6, "the product is already owned");
  }
  ReadControl(false);
  // The answer is drawn now, not at delivery, so one queued while this purchase is pending serves
  // the next purchase.
  pendingAnswers.push_back({product->id, {}, NextAnswer(), answerFrames, false});
}

void LocalPurchaseStore::Deliver(PendingAnswer pending) {
  auto product = FindMutable(pending.productId);
  if (!product || !listener) return;
  if (pending.isReport) {
    // The payment may have been confirmed since its report was queued, so it is looked up by id
    // and reported only if still open.
    Transaction* t = FindTransaction(pending.transactionId);
    if (t && t->state == TransactionState::Open) ReportPaid(*t);
    return;
  }
  switch (*pending.answer) {
    case Answer::Succeed: {
      Transaction t{"local-" + std::to_string(nextTransaction++), product->id, TransactionState::Open, {}};
      t.receipt = NewReceipt(t.id, t.productId);
      books.push_back(t);
      // Money taken: it is in the books before anyone hears of it.
      if (!SaveBooks()) engine::Debug::LogError("LocalPurchaseStore: a payment is only in memory");
      ReportPaid(books.back());
      return;
    }
    case Answer::Defer: {
      Transaction t{"local-" + std::to_string(nextTransaction++), product->id, TransactionState::Deferred, {}};
      books.push_back(t);
      SaveBooks();
      listener->OnDeferred(*product);
      return;
    }
    case Answer::Cancel:
      lastErrorCode = 1;
      lastFailureDescription = "the player closed the payment sheet";
      listener->OnPurchaseFailed(*product, FailureReason::UserCancelled);
      return;
    case Answer::Fail:
      lastErrorCode = 2;
      lastFailureDescription = "the payment was declined";
      listener->OnPurchaseFailed(*product, FailureReason::PaymentDeclined);
      return;
  }
}

void LocalPurchaseStore::ReportPaid(Transaction& transaction) {
  auto product = FindMutable(transaction.productId);
  if (!product || !listener) return;
  // The id is copied because the hook or the listener may change the books and leave the reference
  // dangling; after those calls only the fresh lookup is used.
  const std::string id = transaction.id;
  product->transactionId = transaction.id;
  product->receipt = transaction.receipt;
  if (paidHook) paidHook(transaction);
  const ProcessResult result = listener->ProcessPurchase(*product);
  Transaction* t = FindTransaction(id);  // the listener may have confirmed it already
  // Without Complete the transaction stays open until Confirm, or until the next start reports it
  // again. The state check avoids a second save when the listener confirmed during the call.
  if (t && result == ProcessResult::Complete && t->state == TransactionState::Open) {
    t->state = TransactionState::Confirmed;
    SaveBooks();
  }
  if (reportedHook && t) reportedHook(*t);
}

// Closes the first open transaction of the product and does nothing when there is none.
void LocalPurchaseStore::Confirm(const Product& asked) {
  for (auto& t : books) {
    if (t.productId != asked.id || t.state != TransactionState::Open) continue;
    t.state = TransactionState::Confirmed;
    SaveBooks();
    return;
  }
}

// Settles the first deferred transaction of the product and tells whether there was one. An
// approval is queued for the next Update, while a refusal, which is any answer but Succeed,
// reaches the listener inside this call. Before the start is reported only the books change, and
// Update finds an approved payment there later.
bool LocalPurchaseStore::CompleteDeferred(const std::string& productId, Answer answer) {
  for (auto& t : books) {
    if (t.productId != productId || t.state != TransactionState::Deferred) continue;
    if (answer == Answer::Succeed) {
      t.state = TransactionState::Open;
      t.receipt = NewReceipt(t.id, t.productId);
      SaveBooks();
      if (started) pendingAnswers.push_back({productId, t.id, std::nullopt, 1, true});
    } else {
      t.state = TransactionState::Failed;
      SaveBooks();
      auto product = FindMutable(productId);
      if (started && listener && product) {
        lastErrorCode = 2;
        lastFailureDescription = "the deferred payment was declined";
        listener->OnPurchaseFailed(*product, FailureReason::PaymentDeclined);
      }
    }
    // Returning here also ends the walk over the books, which the listener may have changed during
    // its call.
    return true;
  }
  return false;
}

}  // namespace CorvaneKit::Purchase
