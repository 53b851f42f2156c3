#pragma once
// Whole-buffer gzip (RFC 1952) for request and reply bodies.
#include <cstddef>
#include <stdexcept>

#include "sdk/Ciphers.h"

namespace CorvaneKit::Network::API {

// Raised by Gunzip for input that is not one complete, valid gzip stream.
class GzipError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One gzip stream of the whole input at the default compression level.
Bytes Gzip(ByteView data);
// The uncompressed bytes of a gzip stream that spans the whole input. With
// `maxBytes` (0: no limit) data that inflates to more fails as soon as the
// limit is passed, before more memory is taken.
Bytes Gunzip(ByteView data, std::size_t maxBytes = 0);

}  // namespace CorvaneKit::Network::API
