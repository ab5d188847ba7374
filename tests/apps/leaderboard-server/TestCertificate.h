// A throw-away self-signed certificate for 127.0.0.1 and localhost, made with OpenSSL in a fresh
// temporary folder that goes away with the object. Header-only: the load benchmark uses it too.
#pragma once

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace leaderboard_server::testing {

// Once constructed, the object has both PEM files on disk, and the three paths stay valid until it
// is destroyed. A server that reads them must therefore not outlive it.
class TestCertificate {
 public:
  TestCertificate() {
    // mkdtemp replaces the six X's in place, so it needs a writable string, which then holds the
    // folder's real name.
    std::string pattern = (std::filesystem::temp_directory_path() / "lb-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    folder = pattern;
    certificate = folder / "cert.pem";
    key = folder / "key.pem";
    Write();
  }
  ~TestCertificate() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  // A copy would name the same folder, and whichever object died first would delete it under the
  // other.
  TestCertificate(const TestCertificate&) = delete;
  TestCertificate& operator=(const TestCertificate&) = delete;

  std::filesystem::path folder;
  std::filesystem::path certificate;
  std::filesystem::path key;

 private:
  template <typename T>
  using Owned = std::unique_ptr<T, void (*)(T*)>;

  static void Check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("test certificate: ") + what);
  }

  static void WriteFile(const std::filesystem::path& path, auto write) {
    FILE* file = std::fopen(path.c_str(), "w");
    Check(file != nullptr, "cannot create a file");
    // The result is kept until the file is closed, so a failed write does not leak the handle when
    // Check throws.
    const bool ok = write(file) == 1;
    std::fclose(file);
    Check(ok, "cannot write PEM");
  }

  void Write() const {
    Owned<EVP_PKEY> pkey(EVP_EC_gen("P-256"), EVP_PKEY_free);
    Check(pkey != nullptr, "key generation");
    Owned<X509> x509(X509_new(), X509_free);
    // X.509 counts versions from zero, so 2 means version 3, the one that allows extensions such
    // as subjectAltName.
    X509_set_version(x509.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x509.get()), 1);
    // Starting a minute in the past makes the certificate valid at once, even if the clocks
    // compared differ slightly. It expires a day from now.
    X509_gmtime_adj(X509_getm_notBefore(x509.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(x509.get()), 24 * 60 * 60);
    X509_set_pubkey(x509.get(), pkey.get());
    X509_NAME* name = X509_get_subject_name(x509.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
    // The issuer is the subject itself, which makes the certificate self-signed and lets a client
    // trust it directly as its own CA.
    X509_set_issuer_name(x509.get(), name);

    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, x509.get(), x509.get(), nullptr, nullptr, 0);
    Owned<X509_EXTENSION> names(
        X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1"),
        X509_EXTENSION_free);
    // X509_add_ext stores a copy, so `names` still owns and frees its extension.
    Check(names != nullptr && X509_add_ext(x509.get(), names.get(), -1) == 1, "subjectAltName");
    // Signing comes last because the signature covers the fields set above; a later change would
    // invalidate it. X509_sign returns the signature's size, or 0 on failure.
    Check(X509_sign(x509.get(), pkey.get(), EVP_sha256()) > 0, "signing");

    X509* cert = x509.get();
    EVP_PKEY* privateKey = pkey.get();
    WriteFile(certificate, [cert](FILE* file) { return PEM_write_X509(file, cert); });
    WriteFile(key, [privateKey](FILE* file) {
      return PEM_write_PrivateKey(file, privateKey, nullptr, nullptr, 0, nullptr, nullptr);
    });
  }
};

}  // namespace leaderboard_server::testing
