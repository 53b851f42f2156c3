/*
 * Downloads one address and turns the body into a texture. The constructor either fails at once or
 * starts the transfer; the owner must then keep calling Done(), since that call notices the end
 * and runs Finish on the caller's thread.
 */
#include "lobby/news/WebPicture.h"

#include <chrono>
#include <span>
#include <utility>

#include "assets/SafeNames.h"
#include "engine/render/Sprite.h"
#include "platform/HttpClient.h"

namespace Corvane {

using CorvaneKit::Network::HttpClient;
using CorvaneKit::Network::HttpRequest;
using CorvaneKit::Network::HttpState;

WebPicture::WebPicture(std::string url) : url_(std::move(url)) {
  if (!CorvaneKit::Asset::IsAllowedResourceUrl(url_)) {
    error_ = "refused address (HTTPS only)";
    done_ = true;
    return;
  }
  HttpRequest request;
  request.url = url_;
  request.timeout = std::chrono::seconds(30);
  request.maxBodyBytes = kMaxBytes;
  transfer_ = HttpClient::Shared().Send(std::move(request));
}

WebPicture::~WebPicture() { Dispose(); }

bool WebPicture::Done() {
  if (!done_ && transfer_ && !transfer_->IsPending()) Finish();
  return done_;
}

void WebPicture::Finish() {
  done_ = true;
  const auto* response = transfer_->Response();
  if (transfer_->State() != HttpState::Finished || !response) {
    error_ = std::string(CorvaneKit::Network::ToString(transfer_->State())) + " " + transfer_->Error();
  } else if (response->status < 200 || response->status >= 300) {
    error_ = "HTTP " + std::to_string(response->status);
  } else {
    auto texture = engine::Texture::FromBytes(std::span<const uint8_t>(response->body), url_);
    // A placeholder texture stands for bytes that could not be decoded, so it counts as an error.
    if (!texture || texture->IsPlaceholder()) error_ = "not a picture";
    else texture_ = std::move(texture);
  }
  transfer_.reset();
}

void WebPicture::Dispose() {
  // After a running transfer is dropped, Done() stays false, so no routine may still be waiting on
  // it.
  if (transfer_ && transfer_->IsPending()) transfer_->Abort();
  transfer_.reset();
}

}  // namespace Corvane
