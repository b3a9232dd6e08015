#include "platform/peer.h"

#include <windows.h>
// After windows.h, which it needs.
#include <wincrypt.h>

#include <stdexcept>

#include "platform/files.h"
#include "platform/windows/owned.h"
#include "platform/windows/wide.h"

namespace peer {

// Wine starts a Linux program as it would any other.
void startPython(const std::string& script, const std::string& argument) {
  std::wstring command = platform::widen("python3 \"" + script + "\" \"" + argument + "\"");
  STARTUPINFOW startup{.cb = sizeof startup};
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(L"Z:\\usr\\bin\\python3", command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    throw std::runtime_error("cannot start python3");
  }
}

// It stays in the Wine prefix's root store until the tests end.
void trustCertificate(const std::string& path) {
  const std::string text = platform::readFile("Z:" + path).value();
  BYTE encoded[4096];
  DWORD size = sizeof encoded;
  const HCERTSTORE roots = CertOpenSystemStoreW(0, L"Root");
  static platform::Owned<PCCERT_CONTEXT, CertDeleteCertificateFromStore> added;
  if (!CryptStringToBinaryA(text.c_str(), 0, CRYPT_STRING_BASE64HEADER, encoded, &size, nullptr, nullptr) ||
      !CertAddEncodedCertificateToStore(roots, X509_ASN_ENCODING, encoded, size, CERT_STORE_ADD_ALWAYS, added.put()) ||
      !CertControlStore(roots, 0, CERT_STORE_CTRL_COMMIT, nullptr)) {
    throw std::runtime_error("cannot trust the certificate");
  }
}

}  // namespace peer
