#include "tests/testserver/Tls.h"

#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <memory>

namespace testserver {

net::Identity makeIdentity(const std::filesystem::path& stem, const char* names) {
    const std::shared_ptr<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const std::shared_ptr<X509> certificate(X509_new(), X509_free);
    const std::shared_ptr<X509_EXTENSION> alternatives(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, names), X509_EXTENSION_free);
    X509* made = certificate.get();
    X509_set_version(made, X509_VERSION_3);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "O", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(stem.filename().c_str()), -1, -1, 0);
    X509_set_issuer_name(made, X509_get_subject_name(made));
    X509_gmtime_adj(X509_getm_notBefore(made), -3600);
    X509_gmtime_adj(X509_getm_notAfter(made), 3600);
    X509_set_pubkey(made, key.get());
    X509_add_ext(made, alternatives.get(), -1);
    X509_sign(made, key.get(), EVP_sha256());

    const auto create = [](const std::filesystem::path& file) {
        return std::shared_ptr<BIO>(BIO_new_file(file.c_str(), "w"), BIO_free);
    };
    net::Identity files{stem.string() + ".pem", stem.string() + ".key"};
    PEM_write_bio_X509(create(files.certificate).get(), made);
    PEM_write_bio_PrivateKey(create(files.key).get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    return files;
}

std::string clientHello() {
    const std::shared_ptr<SSL_CTX> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    SSL_CTX_set_min_proto_version(context.get(), TLS1_3_VERSION);
    const std::shared_ptr<SSL> client(SSL_new(context.get()), SSL_free);
    // The client writes to memory, and nothing comes back.
    BIO* sent = BIO_new(BIO_s_mem());
    SSL_set_bio(client.get(), BIO_new(BIO_s_mem()), sent);
    SSL_connect(client.get());
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(sent, &bytes);
    return {bytes, static_cast<std::size_t>(size)};
}

std::string clientHelloHeader() {
    // A handshake record of 4 bytes, with the version that hellos give it; in it a ClientHello's type and length.
    return {"\x16\x03\x01\x00\x04\x01\x01\xff\xb8", 9};
}

} // namespace testserver
