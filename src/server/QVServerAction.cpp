/*
 * Builds signed and encrypted form posts for the game server. MakeSendingJsonClass starts an
 * envelope with the common members, the caller appends its own, and MakeHttpPost adds the digest,
 * then serialises, encrypts and wraps the result as one form field. Digest and written text walk
 * the members in insertion order and share one value-to-text conversion, so the digest covers the
 * same value texts that are posted. Awake has to run before the first digest, since it sets the
 * suffix the digest ends with.
 */
#include "server/QVServerAction.h"

#include <array>

#include "core/DB_PlayerGameData.h"
#include "core/TD.h"
#include "engine/PreferencesStore.h"
#include "engine/RandomSource.h"
#include "engine/Singleton.h"
#include "engine/crypto/Md5.h"
#include "platform/DeviceServices.h"
#include "platform/OS_Support.h"
#include "platform/PlatformServices.h"
#include "server/QVServerSettings.h"
#include "server/ServerClientHooks.h"

namespace {

// The address and path are kept enciphered and deciphered for each request.
std::string EncipherOrEmpty(const CS_Crypto& cipher, const std::string& plain) {
    return cipher.encrypt(plain).text;
}

// Strings come back without quotes and anything else as its JSON text: "7" and the number 7 both
// give 7, so a caller's choice of type changes neither the digest nor the posted text.
std::string ValueText(const nlohmann::ordered_json& value) {
    return value.is_string() ? value.get_ref<const std::string&>() : value.dump();
}

void AppendEscaped(std::string& out, const std::string& text) {
    out += '"';
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                out += c;
        }
    }
    out += '"';
}

}  // namespace

// Both address parts are enciphered with cryptoGameServer, and the getters decipher with that same
// member; replacing it later without enciphering them again would break every URL.
QVServerAction::QVServerAction()
    : cryptoGameServer(CS_Crypto::Settings().cryptoGameServer),
      cryptoServer(CS_Crypto::Settings().cryptoServer) {
    const QVServerSettings& settings = QVServerSettings::Current();
    url_SERVER_HALVEN = EncipherOrEmpty(cryptoGameServer, settings.baseUrl);
    URL_SERVER_ACTION = EncipherOrEmpty(cryptoGameServer, settings.actionPath);
}

QVServerAction& QVServerAction::Ins() {
    return engine::FindOrCreateSingleton<QVServerAction>("QVServerAction");
}

void QVServerAction::Awake() {
    OS_Support::Ins();  // the version and ids live there
    // The secret is a deployment setting with no built-in value, so there is
    // no enciphered constant to decipher: it is taken as given.
    md5password = QVServerSettings::Current().checkSecret + OS_Support::GetGameVersion();
}

nlohmann::ordered_json QVServerAction::MakeSendingJsonClass(std::string_view action) {
    // Device-wide keys of the profile store, where sign-in and the remote
    // settings keep them.
    engine::PreferencesStore& prefs = DB_PlayerGameData::ProfileStore();
    const std::string sum = std::to_string(engine::GeneralRandom().nextInt(0, 9));

    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    const std::string cv = OS_Support::GetGameVersion();
    json["cv"] = cv;
    if (!LK.empty()) json["lk"] = LK;
    json["uidGPGS"] = OS_Support::UID_GPGS;
    json["uid"] = OS_Support::UID;
    json["uidGPGSnew"] = std::to_string(prefs.getInt(OS_Support::PREF_UID_GPGS_NEW, 0));

    // The first envelope after a client update asks for the remote settings anew.
    if (prefs.getString("BEFORE_GAME_VERSION_FOR_SETTING_VERION", "1.1.1") != cv)
        prefs.setInt("GAME_SETTING_VERSION", 0);
    // Read after the reset above, so a changed client version sends "0" in this very envelope.
    json["gsv"] = std::to_string(prefs.getInt("GAME_SETTING_VERSION", 0));
    // Ends the reset: the next envelope finds its own version stored and leaves
    // GAME_SETTING_VERSION alone. This happens when an envelope is built, whether or not it is
    // ever posted.
    prefs.setString("BEFORE_GAME_VERSION_FOR_SETTING_VERION", cv);

    json["os"] = PlatformName();
    json["lt"] = LanguageTypeName(TD::GetLanguageType());
    json["action"] = std::string(action);
    json["sum"] = sum;
    return json;
}

std::string QVServerAction::PlatformName() {
    switch (PlatformServices::Device().Platform()) {
        case RuntimePlatform::Android:
            return "ANDROID";
        case RuntimePlatform::IPhonePlayer:
            return "iOS";
        case RuntimePlatform::WindowsEditor:
            return OS_Support::Ins().EDITOR_TEST_OS_TYPE_ANDROID ? "ANDROID" : "EDITOR";
        // Desktop, like any value without a case, takes the name chosen at compile time below.
        case RuntimePlatform::Desktop:
            break;
    }
#if defined(_WIN32)
    return "WINDOWS";
#else
    return "ETC";
#endif
}

std::string QVServerAction::LanguageTypeName(TD::LANGUAGE_TYPE type) {
    // Indexed by the enum's number, so the order must follow TD::LANGUAGE_TYPE: value 1 gives
    // "KOR". Raising LANGUAGE_COUNT without adding a name would leave a null pointer at the end,
    // which cannot be made into a string.
    static constexpr std::array<const char*, TD::LANGUAGE_COUNT> kNames = {
        "ENG", "KOR", "JPN", "CHN", "TWN", "IDN", "THA", "VNM", "SPA", "GER", "ITA",
        "FRA", "RUS", "ARA", "POR", "RUM", "BEL", "SWE", "UKR", "LIT", "HUN"};
    const int value = static_cast<int>(type);
    if (value >= 0 && value < TD::LANGUAGE_COUNT) return kNames[static_cast<size_t>(value)];
    return type == TD::LANGUAGE_TYPE::NONE ? "NONE" : "NOT_INIT";
}

// Keys do not enter the digest, only values in member order: values "a" and "5" with the suffix
// "x" hash "a5x". A chk already present would be hashed too, so MakeHttpPost erases it first.
std::string QVServerAction::GenerateChkString(const nlohmann::ordered_json& json) const {
    std::string joined;
    for (const auto& [key, value] : json.items()) joined += ValueText(value);
    joined += md5password;
    std::string digest = Md5Sum(joined);
    if (digest.size() < 32) digest.insert(0, 32 - digest.size(), '0');
    return digest;
}

std::string QVServerAction::Md5Sum(std::string_view text) {
    return engine::Md5Hex(text);
}

std::string QVServerAction::WriteEnvelopeText(const nlohmann::ordered_json& json) {
    std::string out = "{";
    bool first = true;
    for (const auto& [key, value] : json.items()) {
        if (!first) out += ", ";
        first = false;
        AppendEscaped(out, key);
        out += ':';
        AppendEscaped(out, ValueText(value));
    }
    out += '}';
    return out;
}

std::string QVServerAction::GenerateEncryptData(const nlohmann::ordered_json& json) const {
    std::string c = crypto.encrypt(WriteEnvelopeText(json)).text;
    // A single character would leave the draw below an empty range, so such a text goes out
    // unwrapped.
    if (c.size() < 2) return c;
    const int last = static_cast<int>(c.size()) - 1;  // the last character is never copied
    std::string fillers;
    for (int i = 0; i < 6; ++i) {
        int at = engine::GeneralRandom().nextInt(0, last);
        if (at < 0 || at >= last) at = 0;  // a misbehaving source must not read outside the text
        fillers += c[static_cast<size_t>(at)];
    }
    // For the cipher text ABCDEFGH, draws 0, 2, 4, 1, 3, 5 give the fillers ACEBDF and the result
    // ACE ABCDEFGH BDF, without the spaces: always six characters longer.
    return fillers.substr(0, 3) + c + fillers.substr(3, 3);
}

QVHttpPost QVServerAction::MakeHttpPost(nlohmann::ordered_json& jsonClass) {
    jsonClass.erase("chk");  // a stale digest must not stay in the middle
    // The right side of an assignment is evaluated first, so the digest is taken before the chk
    // member exists. Members added after this call are neither signed nor sent.
    jsonClass["chk"] = GenerateChkString(jsonClass);
    QVHttpPost post;
    post.setURL(GetURL_SERVER() + GetURL_SERVER_ACTION());
    post.addField("d", GenerateEncryptData(jsonClass));
    ServerLog("[ QVServerAction ] request : " +
              ValueText(jsonClass.value("action", nlohmann::ordered_json(""))));
    return post;
}

// Carries no envelope or digest, and the name goes into the URL as given, without escaping.
QVHttpPost QVServerAction::MakeHttpPostFree(std::string_view name) {
    QVHttpPost post;
    post.setURL(GetURL_SERVER() + "/" + std::string(name));
    return post;
}

std::string QVServerAction::GetURL_SERVER() const {
    return cryptoGameServer.decrypt(url_SERVER_HALVEN).text;
}

std::string QVServerAction::GetURL_SERVER_ACTION() const {
    return cryptoGameServer.decrypt(URL_SERVER_ACTION).text;
}
