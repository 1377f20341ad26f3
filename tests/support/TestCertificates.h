#pragma once
// Certificates made at test time: a test certificate authority and a loopback server certificate
// it signs (for 127.0.0.1 and localhost), written as PEM files into a folder, so that HTTPS tests
// trust exactly the authority they made and nothing else.
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

namespace testsupport {

struct TestCertificateFiles {
  std::string caCert;      // the authority's certificate: what a client trusts
  std::string serverCert;  // the server's certificate, signed by the authority
  std::string serverKey;
};

namespace certs_detail {

inline EVP_PKEY* NewKey() {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  if (!key) throw std::runtime_error("no key");
  return key;
}

inline void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  if (!ext) throw std::runtime_error("bad extension");
  X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
}

inline X509* NewCert(EVP_PKEY* key, const char* commonName, long serial) {
  X509* cert = X509_new();
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
  return cert;
}

inline void WritePem(const std::string& path, X509* cert, EVP_PKEY* key) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + path);
  if (cert) PEM_write_X509(f, cert);
  if (key) PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr);
  std::fclose(f);
}

}  // namespace certs_detail

// Makes an authority named `authorityName` and a server certificate it signs; files are named
// after `prefix` in `folder`.
inline TestCertificateFiles MakeTestCertificates(const std::string& folder, const std::string& prefix,
                                                 const char* authorityName = "Zorbel Test CA") {
  using namespace certs_detail;
  EVP_PKEY* caKey = NewKey();
  X509* ca = NewCert(caKey, authorityName, 1);
  X509_set_issuer_name(ca, X509_get_subject_name(ca));
  AddExtension(ca, ca, NID_basic_constraints, "critical,CA:TRUE");
  AddExtension(ca, ca, NID_key_usage, "critical,keyCertSign,cRLSign");
  AddExtension(ca, ca, NID_subject_key_identifier, "hash");
  X509_sign(ca, caKey, EVP_sha256());

  EVP_PKEY* serverKey = NewKey();
  X509* server = NewCert(serverKey, "127.0.0.1", 2);
  X509_set_issuer_name(server, X509_get_subject_name(ca));
  AddExtension(server, ca, NID_basic_constraints, "critical,CA:FALSE");
  AddExtension(server, ca, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
  AddExtension(server, ca, NID_ext_key_usage, "serverAuth");
  AddExtension(server, ca, NID_authority_key_identifier, "keyid:always");
  X509_sign(server, caKey, EVP_sha256());

  TestCertificateFiles files{folder + "/" + prefix + "-ca.pem", folder + "/" + prefix + "-server.pem",
                             folder + "/" + prefix + "-server-key.pem"};
  WritePem(files.caCert, ca, nullptr);
  WritePem(files.serverCert, server, nullptr);
  WritePem(files.serverKey, nullptr, serverKey);
  X509_free(server);
  X509_free(ca);
  EVP_PKEY_free(serverKey);
  EVP_PKEY_free(caKey);
  return files;
}

}  // namespace testsupport
