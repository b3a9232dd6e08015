/*
 * Builds a key, a certificate signed with that same key, and a server context that uses both, all
 * in memory. `makeTlsIdentity` returns the context together with the certificate as PEM, which a
 * client can load to accept the connection.
 */
#include "standin/tls.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace standin {
namespace {

// X509_add_ext stores a copy, so the extension made here is freed on return.
void addExtension(X509* certificate, int id, const char* value) {
  const Owned<X509_EXTENSION> extension(X509V3_EXT_conf_nid(nullptr, nullptr, id, value), X509_EXTENSION_free);
  X509_add_ext(certificate, extension.get(), -1);
}

Owned<X509> selfSigned(EVP_PKEY* key) {
  constexpr long day = 24 * 60 * 60;
  Owned<X509> owner(X509_new(), X509_free);
  X509* certificate = owner.get();
  X509_set_version(certificate, X509_VERSION_3);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
  // Starting a day back tolerates a client clock that runs behind; the end is seven days from now.
  X509_gmtime_adj(X509_getm_notBefore(certificate), -day);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 7 * day);
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
  X509_set_issuer_name(certificate, name);
  X509_set_pubkey(certificate, key);
  addExtension(certificate, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
  addExtension(certificate, NID_basic_constraints, "CA:TRUE");
  // Signing comes last because the signature covers the fields set above.
  X509_sign(certificate, key, EVP_sha256());
  return owner;
}

std::string pem(X509* certificate) {
  const Owned<BIO> memory(BIO_new(BIO_s_mem()), BIO_vfree);
  PEM_write_bio_X509(memory.get(), certificate);
  char* bytes = nullptr;
  // `bytes` points into the BIO, so it is copied before the BIO is freed.
  const long size = BIO_get_mem_data(memory.get(), &bytes);
  return std::string(bytes, size);
}

}  // namespace

TlsIdentity makeTlsIdentity() {
  const Owned<EVP_PKEY> key(EVP_RSA_gen(2048), EVP_PKEY_free);
  const Owned<X509> certificate = selfSigned(key.get());
  Owned<SSL_CTX> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
  if (SSL_CTX_use_certificate(context.get(), certificate.get()) != 1 ||
      SSL_CTX_use_PrivateKey(context.get(), key.get()) != 1) {
    throw std::runtime_error("cannot make a TLS certificate");
  }
  // The context holds its own references to key and certificate, so the local owners may let go.
  return {std::move(context), pem(certificate.get())};
}

}  // namespace standin
