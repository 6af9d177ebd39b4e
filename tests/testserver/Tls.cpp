/*
 * Makes what TLS tests need: a short-lived certificate with its key, written by OpenSSL, and the
 * first bytes of handshakes. One hello comes from a real OpenSSL client; the others are put
 * together by hand, because they are cut short or leave out what such a client would send.
 * number() and extension() build the length-prefixed fields, from the inside out, so that each
 * length is taken from a finished body.
 */
#include "tests/testserver/Tls.h"

#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <memory>

namespace testserver {
namespace {

using namespace std::string_literals;

/// Big-endian, in so many bytes.
std::string number(std::size_t value, int bytes) {
    std::string made;
    // Highest byte first: 258 in 2 bytes is shifted by 8, which gives 1, then by 0, which gives 2.
    for (int index = bytes - 1; index >= 0; --index)
        made += static_cast<char>(value >> (8U * static_cast<unsigned>(index)) & 0xFFU);
    return made;
}

std::string extension(std::uint16_t type, const std::string& body) {
    return number(type, 2) + number(body.size(), 2) + body;
}

} // namespace

net::Identity makeIdentity(const std::filesystem::path& stem, const char* names) {
    const std::shared_ptr<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const std::shared_ptr<X509> certificate(X509_new(), X509_free);
    const std::shared_ptr<X509_EXTENSION> alternatives(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, names), X509_EXTENSION_free);
    X509* made = certificate.get();
    X509_set_version(made, X509_VERSION_3);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "O", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(stem.filename().c_str()), -1, -1, 0);
    // Issuer and subject are the same name, as the certificate is signed with its own key.
    X509_set_issuer_name(made, X509_get_subject_name(made));
    // Valid from an hour ago, so that a small difference in clocks does no harm, until an hour
    // from now.
    X509_gmtime_adj(X509_getm_notBefore(made), -3600);
    X509_gmtime_adj(X509_getm_notAfter(made), 3600);
    X509_set_pubkey(made, key.get());
    X509_add_ext(made, alternatives.get(), -1);
    // The signature covers the fields set above, so it has to come last.
    X509_sign(made, key.get(), EVP_sha256());

    const auto create = [](const std::filesystem::path& file) {
        return std::shared_ptr<BIO>(BIO_new_file(file.c_str(), "w"), BIO_free);
    };
    net::Identity files{stem.string() + ".pem", stem.string() + ".key"};
    // Each file object lives until the end of its statement, which closes the file, so both are
    // written out before the paths are returned.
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
    // The client takes over both memory buffers and frees them, which is why `sent` has no owner
    // here. The returned string copies the bytes before that happens.
    SSL_set_bio(client.get(), BIO_new(BIO_s_mem()), sent);
    // Cannot complete, as there is no answer to read, but by then the hello has been written.
    SSL_connect(client.get());
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(sent, &bytes);
    return {bytes, static_cast<std::size_t>(size)};
}

// The size is given because the bytes include a zero, which would end a plain C string. The
// announced length is 01 ff b8, or 65536 + 65464 = 131000.
std::string clientHelloHeader() {
    // A handshake record of 4 bytes, with the version that hellos give it; in it a ClientHello's type and length.
    return {"\x16\x03\x01\x00\x04\x01\x01\xff\xb8", 9};
}

std::string clientHelloWithoutKeyShare() {
    // The `s` suffix keeps the zero bytes inside the literals. The empty key share list is a
    // length of 0 in 2 bytes, so that extension becomes 00 33, 00 02, 00 00.
    const std::string extensions = extension(0x002b, "\x02\x03\x04"s) +                    // TLS 1.3 only
                                   extension(0x000a, number(4, 2) + "\x00\x1d\x00\x17"s) + // x25519, P-256
                                   extension(0x0033, number(0, 2)) +                       // no key share
                                   // ECDSA with P-256 or P-384, RSA-PSS, Ed25519
                                   extension(0x000d, number(8, 2) + "\x04\x03\x05\x03\x08\x04\x08\x07"s);
    // In order: version, 32 bytes of random, a session id with its length, 6 bytes of cipher
    // suites, one compression method (none), and the extensions.
    const std::string body = "\x03\x03"s + std::string(32, '\x2a') + number(32, 1) + std::string(32, '\x5a') +
                             number(6, 2) + "\x13\x01\x13\x02\x13\x03"s + "\x01\x00"s + number(extensions.size(), 2) +
                             extensions;
    const std::string message = "\x01"s + number(body.size(), 3) + body;
    return "\x16\x03\x01"s + number(message.size(), 2) + message;
}

std::string secondClientHelloHeader() {
    // Only the record's version differs from the first header: 03 03 in place of 03 01.
    return {"\x16\x03\x03\x00\x04\x01\x01\xff\xb8", 9};
}

bool isHelloRetryRequest(std::string_view answer) {
    // A ServerHello, after the record's header and its own, and the version, whose random is this one.
    const std::string_view retryRandom("\xcf\x21\xad\x74\xe5\x9a\x61\x11\xbe\x1d\x8c\x02\x1e\x65\xb8\x91"
                                       "\xc2\xa2\x11\x16\x7a\xbb\x8c\x5e\x07\x9e\x09\xe2\xc8\xa8\x33\x9c",
                                       32);
    // The size is checked before the bytes are looked at: 5 + 4 + 2 = 11 bytes come before the
    // random, so at least 43 are needed. A shorter answer counts as no.
    return answer.size() >= 5 + 4 + 2 + retryRandom.size() && answer.starts_with('\x16') && answer[5] == '\x02' &&
           answer.substr(11, retryRandom.size()) == retryRandom;
}

} // namespace testserver
