// The server side of TLS, under a self-signed certificate for "localhost" and 127.0.0.1 that is made on the spot.
#pragma once

#include <openssl/ssl.h>

#include <memory>
#include <string>

namespace standin {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

struct TlsIdentity {
  Owned<SSL_CTX> context{nullptr, SSL_CTX_free};
  std::string certificatePem;
};

TlsIdentity makeTlsIdentity();

}  // namespace standin
