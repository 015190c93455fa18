#pragma once

// How a game-server reply text reads, free of the scene and of popups, so that
// the client (QVServerAction::RefineData) and the fuzz target share it.
//
// A proper reply: any text, "D:::", three fillers, the Base64 cipher text of
// one line of JSON, three fillers. The result object is the last child, by
// position, of the JSON root; it carries RESULT, MESSAGE and scd.

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "server/CS_Crypto.h"

enum class QVReplyKind {
    ConnectFail,  // exactly "SERVER_CONNECT_FAIL": the transfer brought nothing
    FailureText,  // holds "DRAVOSK_ERROR" or "SERVER_ERROR"; failureRow picks the popup
    CryptoError,  // the payload does not decrypt
    Unreadable,   // too short after the marker, not JSON (or nested over 64 deep), or no result object
    Maintenance,  // RESULT "GM_SERVER_MAINTAINANCE", time left in scd
    NewVersion,   // RESULT "NEW_VERSION_GAME"
    SE,           // RESULT "SE": failed, nothing to show
    Refused,      // RESULT reads as false
    Success,      // RESULT reads as true
};

struct QVReplyReading {
    QVReplyKind kind = QVReplyKind::Unreadable;
    int failureRow = 0;      // FailureText: row 1 to 10 of the failure table
    bool decrypted = false;  // decryption succeeded; root is then the reply's parse
    // The parsed root; an empty node when the plain text is not JSON.
    nlohmann::ordered_json root;
    int64_t scd = 0;  // Maintenance: seconds left

    // 0 refused, 1 success, 2 failed.
    int outcome() const;
};

struct QVReply {
    // Never throws, whatever the text.
    static QVReplyReading Read(std::string_view text, const CS_Crypto& crypto);

    // The text holds one of the failure markers, "DRAVOSK_ERROR" or
    // "SERVER_ERROR", anywhere: a failure, never a payload.
    static bool IsFailureText(std::string_view text);
    // Row of the failure table for a text holding "DRAVOSK_ERROR" or
    // "SERVER_ERROR": the first row whose substring it contains, 10 when none.
    static int FailureRow(std::string_view text);
    // The failing script's file name without ".php": after the last "/" (from
    // position 1, at most 100 of them) up to the first ".php". "" when the text
    // holds no ".php" after that "/".
    static std::string ScriptName(std::string_view text);
    // "hh:mm:ss" + "s", "mm:ss" + "s", "ss" + "s" or "" for 0 and less.
    static std::string MaintenanceTimeText(int64_t scd);

    // The JSON reader's rules for a member of an object: a missing member is
    // the empty text; a string is its text, any other value its JSON text.
    static std::string Text(const nlohmann::ordered_json& object, std::string_view key);
    // true / false in any letter case, white space around ignored; any other
    // non-empty text true; the empty text false.
    static bool AsBool(std::string_view text);
    // Whole decimal number (white space around ignored); 0 when it is not one.
    static int64_t AsLong(std::string_view text);
    // The same for a 32-bit number: 0 also when it lies outside that range.
    static int32_t AsInt(std::string_view text);
    // A whole decimal number other than 0, white space around ignored as
    // AsLong ignores it, however many digits: a text that AsLong or AsInt
    // reads as 0 was then a number outside the range it was read in.
    static bool IsNonZeroWholeNumber(std::string_view text);
    // Decimal number with or without a fraction or exponent (white space
    // around ignored); 0 when it is not one or not a finite float.
    static float AsFloat(std::string_view text);
    // The last child of a root, by position; none (nullptr) when it has none or
    // the root is not an object or array.
    static const nlohmann::ordered_json* LastChild(const nlohmann::ordered_json& root);
};
