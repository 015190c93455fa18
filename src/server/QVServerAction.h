#pragma once

// The game-server client: one scene object, reached through Ins().
//
// Request side of every server action, inside its step-wise task:
//
//   QVServerAction& sa = QVServerAction::Ins();
//   nlohmann::ordered_json json = sa.MakeSendingJsonClass("game_talent_check");
//   json["tl"] = std::to_string(level);        // every value is a text
//   QVHttpPost post = sa.MakeHttpPost(json);    // adds chk, encrypts, wraps
//   auto transfer = post.connectToServer_IE();
//   co_await QVWaitForTransfer(transfer);
//   std::string reply = post.getResult();
//
// The envelope: cv, lk (only with a login key), uidGPGS, uid, uidGPGSnew,
// gsv, os, lt, action, sum, then the action's members, then chk = MD5 of all
// values joined without separators, followed by the check secret and the
// client version. Its text is encrypted with the default cipher pair and
// wrapped in three filler characters at each end, taken from the cipher text.
//
// Nothing secret (the check secret, the login key, chk, the posted d, the
// cipher keys) is ever written to the log.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/TD.h"
#include "engine/Component.h"
#include "engine/Task.h"
#include "server/CS_Crypto.h"
#include "server/QVHttpPost.h"

class QVServerAction : public engine::Component {
  public:
    // --- Request envelope and signing ---
    std::string md5password;  // check secret + client version; "" until created
    CS_Crypto crypto;         // default pair: requests and replies
    CS_Crypto cryptoGameServer;
    CS_Crypto cryptoServer;
    std::string url_SERVER_HALVEN;  // enciphered base address
    std::string URL_SERVER_ACTION;  // enciphered action path
    std::string LK;                 // login key of this launch, from the start check

    // --- Request guard ---
    bool isLogined = false;  // nothing sets it, so the guard admits no request
    bool isServerConnect = false;
    bool isServerConnectEnd = true;
    float fServerConnectionTime = 0.0f;
    float fServerConnectionEndTime = 0.0f;
    float fServerConnectionEndTime_Max = 0.3f;
    int iServerConnectionSec = 0;

    // --- Validation gate ---
    bool STATE_TRY_TO_ACCESS_SERVER = false;
    bool IS_START_CHECKER_SUCCESS = false;
    int iServerVailidationFailedPopUpCnt = 0;

    // Server clock status: -1 pending, QVConfig::SERVER_TIME_CONNECTED 1,
    // QVConfig::SERVER_TIME_DISCONNECTED 2.
    static inline int32_t TIME_SERVER_STATUS = -1;

    QVServerAction();
    static QVServerAction& Ins();

    // Posts the start check of a sign-in; returns at once. IS_NEED_CLOUD_LOAD is true
    // for a device that had no stored user id.
    void game_start_checker_doing(bool IS_NEED_CLOUD_LOAD);

    void Awake() override;
    // The guard's per-frame check.
    void Update() override;

    // Envelope members 1 to 10 for the action; rewrites the two version preferences.
    nlohmann::ordered_json MakeSendingJsonClass(std::string_view action);
    // Appends chk as the last member of `jsonClass` and makes the request:
    // base address + action path, one form field "d". Not started.
    QVHttpPost MakeHttpPost(nlohmann::ordered_json& jsonClass);
    // Base address + "/" + name, no form field.
    QVHttpPost MakeHttpPostFree(std::string_view name);
    // The digest over the members present now; does not add it.
    std::string GenerateChkString(const nlohmann::ordered_json& json) const;
    static std::string Md5Sum(std::string_view text);
    // Serialised, encrypted and wrapped envelope.
    std::string GenerateEncryptData(const nlohmann::ordered_json& json) const;
    // Deciphered anew on every call.
    std::string GetURL_SERVER() const;
    std::string GetURL_SERVER_ACTION() const;

    // "{" members "}" separated by ", ", each "key":"value", escaping only
    // \\ \" \n \r \t \b \f; every other byte copied unchanged.
    static std::string WriteEnvelopeText(const nlohmann::ordered_json& json);
    // The platform name sent as os.
    static std::string PlatformName();
    // The name of a language value sent as lt ("ENG", "KOR", ...).
    static std::string LanguageTypeName(TD::LANGUAGE_TYPE type);

    // --- Request guard ---
    bool IsConnection();
    bool isConnection(std::string_view caller);
    // True when the request is refused.
    bool IsConnection(bool login, bool progressbar);
    void EndServerConnection();
    void EndServerConnection(int caller);
    void EndServerConnection(bool exactlyFinish, int caller);
    void EndServerConnectionSuccess();

    // --- Validation gate, store and mail links ---
    // True: the caller is not validated and must not send.
    bool IsCheckServerValidationFailed(bool IS_SHOW_POP_UP);
    void FinishGame();
    void GotoDownloadPage();
    void Goto_Market_Page();
    void Goto_CAFE_Page();
    void GoTo_SendMail();
    static std::string EscapeURL(std::string_view url);
    void ShowToast_Comm(int iLoopSaver, int iMax_Connection_TryAgainCount);

    // ---- Server clock ------------------------------------------------------------
    // The server's wall-clock date and time of the last successful time fetch, in
    // seconds since 1970-01-01 00:00:00 with no time zone; 0001-01-01 00:00:00 before
    // the first fetch and after a failed one.
    static constexpr int64_t MIN_DATETIME_SEC = -62'135'596'800;
    inline static int64_t TIME_SERVER_DATETIME = MIN_DATETIME_SEC;
    // Whole days from 1970-01-01 to TIME_SERVER_DATETIME, truncated toward zero:
    // -719162 without a good fetch, so a day count from it never moves forward then.
    static int64_t GetIUnternetServerDays() { return TIME_SERVER_DATETIME / 86'400; }

    // ---- Replies, start check and server clock -------------------------------------
    // Outcome of a reply: 0 the server refused (RESULT false; the action calls
    // showErrorLog), 1 success, 2 failed with every popup of the failure shown
    // (some show none).
    static constexpr int REPLY_REFUSED = 0;
    static constexpr int REPLY_SUCCESS = 1;
    static constexpr int REPLY_FAILED = 2;

    // The root of the last parsed reply: an empty node at creation, none once
    // handed over by getJsonData.
    std::optional<nlohmann::ordered_json> imsiJson = nlohmann::ordered_json();

    // Classifies the reply text of a transfer, shows its failure popups and keeps
    // the parsed reply for getJsonData. Never throws: a reply that cannot be read
    // ends in 2 without a popup.
    int RefineData(std::string_view text);
    int RefineData(std::string_view text, bool bLOG_SERVER);
    // The parsed reply, once; none when it was taken already.
    std::optional<nlohmann::ordered_json> getJsonData();
    // Signs and posts the envelope, waits for the reply without stopping the frame
    // loop, classifies it and takes the parsed root (an empty node when there is
    // none). Awaited by an action's task, whose outcome and root it fills.
    engine::Task PostAndClassify(nlohmann::ordered_json json, int& outcome, nlohmann::ordered_json& root);
    // The popup for a refusal, from the error code in MESSAGE of the result object.
    void showErrorLog(const nlohmann::ordered_json& root);

    // Remote game settings, after a start check that reached the server (FROM_SERVER
    // true when it succeeded, false when it was refused). A reply version gsv of 1 or
    // more that differs from the stored one is stored with its whole set, in one save;
    // then the stored values are read back into the constants, prices, enemy
    // experience and chapter tables, bounded before use.
    void InitGameSettingVersion(bool FROM_SERVER, const nlohmann::ordered_json& root);

    // ---- Cloud save and cloud restore -----------------------------------------------
    // Device-clock seconds (GControl) at which the last forced save started. Memory
    // only and 0 at start, so the first forced save of a run always goes.
    double dForceCloudSaveTimeSec = 0.0;
    // Device-wide preference: device-clock seconds of the last successful manual save.
    static constexpr const char* BEFORE_CLOUD_SAVE_TIME_SEC = "BEFORE_CLOUD_SAVE_TIME_SEC";
    static constexpr double FORCE_CLOUD_SAVE_SPACING_SEC = 3.0;
    static constexpr double MANUAL_CLOUD_SAVE_SPACING_SEC = 60.0;

    // Uploads the whole profile as the 71-key cloud record. Nothing goes while the
    // server clock reads disconnected. Forced saves (FORCE_SAVE true: a purchase, a
    // reward, a run result) are silent and start only more than 3 s after the last
    // forced start; the manual save (the settings button) waits 60 s after the last
    // successful one, tells the player how long is left, and reports its success.
    // CALLER only goes to the log. A dropped save is not retried.
    void game_cloud_save_doing(bool FORCE_SAVE, int CALLER);
    // The save task, not started: the validation gate, the record read from the
    // profile at once, the post, and the outcome. Saves in flight each handle their
    // own reply.
    engine::Task game_cloud_save(bool FORCE_SAVE);
    // The owned equipment as a JSON array of {T, E, G, C, U} in inventory order,
    // grade and code 1-based; "[]" when nothing is owned.
    std::string GenerateInventoryJson();

    // The cloud restore, handed over to by the start check with the reply root: the
    // user identity, every value the record carries and the inventory, all in one
    // save, so a launch that ends part-way keeps the old profile whole. A record
    // whose uid the game cannot run on is not applied at all (and is reported).
    void CloudLoadToSaveClinet(const nlohmann::ordered_json& root);
    // Rebuilds the inventory from an inventory text. A text that is missing, not an
    // array or names no usable item keeps the current inventory; entries of an
    // unknown kind, grade or code are skipped and reported. One or two entries are
    // restored equipped.
    void GenerateInventoryFromJson(const std::string& jsonInventory);
    // A cloud load of its own. Nothing starts it, and the request guard refuses it in
    // this game, so it ends without sending.
    void game_cloud_load_doing();
    engine::Task game_cloud_load();

    // The start-check task; game_start_checker_doing starts it on this object.
    engine::Task game_start_checker(bool IS_NEED_CLOUD_LOAD);

    // Server clock. The callback runs after a successful fetch only.
    using PurchaseMethod = std::function<void()>;
    static constexpr int64_t ORIGIN_DATETIME = 0;  // 1970-01-01 00:00:00, seconds since itself
    void server_time_check_doing();
    void server_time_check_doing(PurchaseMethod purchaseMethod);
    engine::Task server_time_check(PurchaseMethod purchaseMethod);
    // Stores the date-time and always logs it.
    static void SetTIME_SERVER_DATETIME(int64_t value);
    static double GetInternetServerTimeSec();
    // Ticks (100 ns) since 0001-01-01 00:00:00, despite the name.
    static int64_t GetInternetServerTimeSecTotal();
    static double GetInternetServerTimeSecFromDatetime(int64_t DT);
    // The device's local clock in whole seconds since 1970, not server-corrected.
    static int64_t GetTimeNowSec();
    // "yyyy-MM-dd HH:mm:ss" (or with "T" between date and time, white space
    // around ignored) as seconds since 1970, no time zone; none when the text
    // is not a valid date and time of years 1 to 9999.
    static std::optional<int64_t> ParseServerDateTime(std::string_view text);
    static std::string FormatDateTime(int64_t secondsSince1970);

    // ---- Supply reward, talent check, ranking and counters ---------------------------
    // An action's reply as its task reads it: the outcome (failure popups shown),
    // the parsed root and the result object (the root's last child; an empty object
    // when there is none).
    struct ActionReply {
        int outcome = REPLY_FAILED;
        nlohmann::ordered_json root;
        nlohmann::ordered_json result = nlohmann::ordered_json::object();
    };
    // Signs and posts the envelope, waits for the reply without stopping the frame
    // loop and reads it into `reply`. Run it by co_await from an action task.
    engine::Task PostAction(nlohmann::ordered_json json, ActionReply& reply);

    // The idle supply claim, times 1 or 1.5 (after a rewarded video). The server
    // only gives its time (st); the reward is the supply popup's own preview at that
    // time (SupplyReward), granted with the reward popup, after which the popup
    // closes and the supply timer restarts. A claim the gate refuses, the server
    // refuses or answers without a time, or that fails, changes nothing stored and
    // refreshes the popup, which releases its claim buttons.
    void game_supply_get_doing(float times);
    engine::Task game_supply_get(float times);

    // The server's check before a talent from the fifth on is learned (tl: the next
    // talent total). Accepted: the learning task starts, and a server time above 0
    // moves the clock and restarts the supply timer. Every other end releases the
    // talent button (isTalentUpgrade false).
    void game_talent_check_doing(int TALENT_LEVEL);
    engine::Task game_talent_check(int TALENT_LEVEL);

    // The run's ranking (ranking type 1): UIManagerPlay::PLAY_RANKING becomes the
    // reply's place ro, or its share rp when ro is -1.
    void game_ranking_get_doing(int SCORE, int NEW_RECORD);
    engine::Task game_ranking_get(int RANKING_TYPE, int SCORE, int NEW_RECORD);

    // Counters that only inform the server; they show nothing. The stage-clear and
    // tutorial counters go only while the remote switches TUTORIAL_RECORD_STAGE_CLEAR
    // and TUTORIAL_RECORD_PHASE are 1, and log their analytics event first. A stage
    // below the last one the server accepted (profile value LAST_CLEAR_STAGE_NO) is
    // not sent; an accepted one is stored.
    static constexpr std::string_view LAST_CLEAR_STAGE_NO = "LAST_CLEAR_STAGE_NO";
    void game_start_playing_counter_doing();
    engine::Task game_start_playing_counter();
    void game_stage_clear_counter_doing(int STAGE_NO);
    engine::Task game_stage_clear_counter(int STAGE_NO);
    void game_tutorial_do_counter_doing(int ORDER);
    engine::Task game_tutorial_do_counter(int ORDER);

    // ---- Purchase reports ------------------------------------------------------------
    // Sent as userNo; no request sets it.
    int64_t UserNo = -1;

    // The payload request object of a purchase report (generate: no TOKEN), chk last:
    // cv, lt, userNo, uidGPGS, uid, lk (always, empty without a login key), action,
    // publish, sum, sku, token, gsv (the fixed "10001000"), os, nickname, lv, pc, mc,
    // ms, di, gl, in. The settings-version preferences are neither read nor written.
    nlohmann::ordered_json MakePayloadJsonClass(std::string_view action, std::string_view SKU,
                                                const std::string* TOKEN, std::string_view OS);
    // The two payload reports. They are sent one at a time, in the order they were
    // started (a verify waits for the generate started before it), and wait for
    // their replies without stopping the frame loop. Generate: the reply's sku on
    // success, else the empty text; os is the envelope's platform name. Verify: 1 on
    // success, else 0; os is the store's ("Android", "iOS"); the normal spinner is
    // hidden at its end. A refusal shows its error popup. `result`, when given, is
    // written once, at the end.
    engine::Task payload_generate(std::string SKU, std::shared_ptr<std::string> result = nullptr);
    engine::Task payload_verify(std::string OS, std::string SKU, std::string TOKEN,
                                std::shared_ptr<int> result = nullptr);
    // The report of a granted purchase (the envelope with sku and nickname), behind
    // the validation gate; a refusal shows its error popup, nothing else follows.
    void korvane_payload_client_complete_doing(std::string SKU);
    engine::Task korvane_payload_client_complete(std::string SKU);
    // 1.2 s after a store failure (reason p, StoreService's PurchaseFailureReason
    // values): the purchase spinner hides and the failure popup shows.
    void IAP_Failed_Do(int p);
    engine::Task IAP_Failed(int p);
    // The failure popup's message for a reason; a value outside 0 to 7 reads as
    // ProductUnavailable.
    static std::string IAPFailureMessage(int p);

    // The payload reports waiting or running, by start ticket; shared with their
    // tasks, which outlive this object only to leave the queue.
    struct PayloadQueue;

  private:
    std::shared_ptr<PayloadQueue> payloadQueue_;
    engine::Task PayloadExchange(nlohmann::ordered_json json, int& outcome, nlohmann::ordered_json& root);
};
