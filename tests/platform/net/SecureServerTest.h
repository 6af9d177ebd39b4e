#pragma once

#include "platform/base/Clock.h"
#include "tests/testserver/TestServer.h"
#include "tests/testserver/Tls.h"
#include "tools/rig/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace net {

/// A server in this process with a certificate for 127.0.0.1, which its clients trust, on a clock that stands still
/// until the test moves it.
class SecureServerTest : public testing::Test {
protected:
    SecureServerTest()
        : _identity(testserver::makeIdentity(_folder.path() / "server", "IP:127.0.0.1")), server(_identity) {
        setenv("SSL_CERT_FILE", _identity.certificate.c_str(), 1);
    }

    /// The server's certificate and key.
    const Identity& identity() const { return _identity; }
    /// Of the server, over TLS or not.
    Address over(bool tls) const {
        Address address = server.address();
        address.alwaysSecure = tls;
        return address;
    }

private:
    drive::TemporaryFolder _folder;
    Identity _identity;

protected:
    base::Clock clock;
    testserver::TestServer server;
};

} // namespace net
