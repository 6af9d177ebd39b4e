/*
 * Gives out salts, signs users up and logs them in, with the slow parts done as jobs on the
 * storage and hashing workers. The code here runs on the loop, where quotas, lockout and `_user`
 * are read and changed; the jobs work on the database and on copies of the request. A login passes
 * through a chain of continuations: account lookup, lockout check, password check, remembering the
 * address group, admission. Each step either sends the one answer that ends the request or starts
 * the next.
 */
#include "platform/net/Crypto.h"
#include "platform/net/Protocol.h"
#include "server/Session.h"

namespace server {
namespace {

namespace protocol = net::protocol;

constexpr std::size_t MAX_USER_NAME_LENGTH = 64;
constexpr std::size_t MAX_EMAIL_LENGTH = 254;
constexpr std::size_t HASH_LENGTH = 64;
constexpr std::size_t SCRYPT_SALT_SIZE = 16;

bool isUserName(const std::string& name) {
    return name.size() >= protocol::MIN_USER_NAME_LENGTH && name.size() <= MAX_USER_NAME_LENGTH &&
           protocol::isAlphanumeric(name);
}

bool isEmail(const std::string& email) {
    return email.size() <= MAX_EMAIL_LENGTH && protocol::isEmailAddress(email);
}

// Capitals are refused too: the text itself is hashed again, so another spelling of the same
// digits would give another key.
bool isHash(const std::string& hash) {
    return hash.size() == HASH_LENGTH && hash.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// Judged by its decoded size, so text that is not Base64 and a salt of another length both fail.
bool isSalt(const std::string& salt) {
    const auto bytes = net::fromBase64(salt);
    return bytes && bytes->size() == protocol::SALT_SIZE;
}

// The client's hash is hashed once more under a fresh salt, so two accounts with the same hash get
// different keys. The cost is stored beside the key, so that checkPassword can repeat the same
// computation even after the option for new accounts has changed.
Verifier makeVerifier(const std::string& hash, int cost) {
    const base::Bytes salt = net::randomBytes(SCRYPT_SALT_SIZE);
    return {salt, cost, net::scrypt(hash, salt, cost)};
}

// The salt and the error words share one parameter; the client tells them apart by their text.
net::Reply saltReply(const std::string& saltOrCode) {
    return net::ExtensionResponse{protocol::USER_SALT, {{"PasswordSalt", saltOrCode}}};
}

net::Reply signupReply(const char* code) {
    return net::ExtensionResponse{protocol::SIGNUP, {{"ReturnValue", code}}};
}

// Anything but the two clashes counts as success, so a further outcome needs its own case here.
const char* codeOf(Database::Signup outcome) {
    switch (outcome) {
    case Database::Signup::EmailExists: return "EMAILEXISTS";
    case Database::Signup::NameExists: return "USERNAMEEXISTS";
    default: return "SUCCESS";
    }
}

} // namespace

void Session::sendSalt(const net::ServerObject& request) {
    const auto name = request.get<std::string>("Username");
    if (!name)
        return send(saltReply("ERROR"));
    await(
        _server._storage, saltReply("ERROR"),
        [&database = _server._database, name] { return database.findAccount(*name); },
        [this](const std::optional<Account>& account) {
            send(saltReply(account ? account->passwordSalt : "USERNOTFOUND"));
        });
}

void Session::signUp(const net::ServerObject& request) {
    // A missing field reads as empty and is left to the checks below: an absent hash, for example,
    // has length 0 and not 64.
    const std::string name = request.get<std::string>("Username").value_or("");
    const std::string hash = request.get<std::string>("PasswordEnc").value_or("");
    const std::string salt = request.get<std::string>("PasswordSalt").value_or("");
    const std::string email = request.get<std::string>("Email").value_or("");
    if (!isUserName(name) || !isHash(hash) || !isSalt(salt) || !isEmail(email))
        return send(signupReply("FAILED"));
    const std::string& group = _channel->peerGroup();
    const std::string& network = _channel->peerNetwork();
    const std::int64_t now = _server._options.date();
    // Both quotas are looked at before either is used, so a sign-up that one of them refuses takes
    // nothing from the other.
    if (_server._signupQuota.left(group, now) == 0 || _server._networkSignupQuota.left(network, now) == 0)
        return send(signupReply("FAILED"));
    // Counted from the moment it is sent to be hashed, so that sign-ups side by side cannot pass the pace.
    _server._signupQuota.use(group, 1, now);
    _server._networkSignupQuota.use(network, 1, now);

    // The second step, back on the loop once the hash is ready. If the session has closed by then,
    // await returns at once and no account is made. A name or address that is already taken shows
    // only here, when addAccount reports it.
    const auto store = [this, name, salt, email](const Verifier& verifier) {
        const Account account{.name = name, .passwordSalt = salt, .verifier = verifier};
        await(
            _server._storage, signupReply("SIGNUPERROR"),
            [&database = _server._database, account, email] { return database.addAccount(account, email); },
            [this](Database::Signup outcome) { send(signupReply(codeOf(outcome))); });
    };
    await(
        _server._hashing, signupReply("SIGNUPERROR"),
        [hash, cost = _server._options.passwordCost] { return makeVerifier(hash, cost); }, store);
}

void Session::login(const net::LoginRequest& request) {
    // A new attempt ends the former login first, so a failed one leaves the connection with no
    // user.
    _user.reset();
    if (request.zone != protocol::ZONE)
        return send(net::LoginError{"LOGINERROR"});
    // No user can have a guest's name: theirs are letters and digits.
    if (request.userName.empty() && request.password.empty())
        return admit({"Guest#" + std::to_string(++_server._guests)});
    // Here a password was given, since an empty name without one has already been let in as a
    // guest.
    if (request.userName.empty())
        return send(net::LoginError{"NOUSERNAME"});

    await(
        _server._storage, net::LoginError{"ERROR"},
        [&database = _server._database, name = request.userName, now = _server._options.date()] {
            return database.findAccountToLogIn(name, now);
        },
        [this, password = request.password](const std::optional<Account>& account) {
            if (!account)
                send(net::LoginError{"USRNOTFOUND"});
            else if (!refuseIfLocked(*account))
                checkPassword(*account, password);
        });
}

// Runs on the loop after refuseIfLocked has let the account through. The guess is noted before the
// hashing starts, so that attempts on other connections already see it while this one waits.
void Session::checkPassword(const Account& account, const std::string& password) {
    // Its client has left while the account was looked up: nothing starts, so nothing is guessed.
    if (_closed)
        return;
    const auto matches = [password, verifier = account.verifier] {
        return net::equalSecrets(net::scrypt(password, verifier.salt, verifier.cost), verifier.key);
    };
    // Wrong until proved right, even if the answer never comes; but a check that never ran was no guess.
    const std::string& address = _channel->peerGroup();
    _server._lockout.noteGuess(account.id, address, _server._options.date());
    await(_server._hashing, net::LoginError{"ERROR"}, matches,
          [this, user = User{account.name, account.id}, address](bool isRight) {
              if (!isRight)
                  return send(net::LoginError{"BADUSRPWD"});
              _server._lockout.noteSuccess(user.id, address, _server._options.date());
              rememberAndAdmit(user);
          });
    // Set after await, which clears it for each new job; the continuation cannot come in between,
    // since the loop is still busy here. The clock itself is copied, so the time is read when the
    // guess is taken back.
    _ifDropped = [&lockout = _server._lockout, id = account.id, address, date = _server._options.date] {
        lockout.takeBack(id, address, date());
    };
}

void Session::rememberAndAdmit(User user) {
    auto remember = [&database = _server._database, user = std::move(user), group = _channel->peerGroup(),
                     date = _server._options.date()]() mutable {
        // The login stands all the same: the memory only keeps strangers from shutting its owner out.
        try {
            database.addKnownGroup(user.id, group, date);
        } catch (const std::exception& error) {
            base::warn("A login could not be remembered: ", error.what());
        }
        // The move is needed because `user` belongs to the lambda and is not a local: a plain
        // return would copy it.
        return std::move(user);
    };
    await(_server._storage, net::LoginError{"ERROR"}, std::move(remember),
          [this](User remembered) { admit(std::move(remembered)); });
}

// Sends the refusal itself, so a caller that gets true has nothing left to answer. Asked before
// checkPassword, it spares a locked account the hashing and the noting of another guess.
bool Session::refuseIfLocked(const Account& account) {
    const bool isLocked = _server._lockout.isLocked(account, _channel->peerGroup(), _server._options.date());
    if (isLocked)
        send(net::LoginError{"USRLOCKEDOUT"});
    return isLocked;
}

// Id 0 marks a guest, whose reply carries no "UserID". The reply copies the name before `user` is
// moved away.
void Session::admit(User user) {
    net::Login reply{.userName = user.name, .isGuest = user.id == 0};
    if (!reply.isGuest)
        reply.data.put("UserID", user.id);
    _user = std::move(user);
    send(reply);
}

} // namespace server
