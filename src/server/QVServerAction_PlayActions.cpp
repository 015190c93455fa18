// The small server actions around play: the talent check, the run ranking and
// the three counters, and the post-and-read step every action task shares.

#include <string>

#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "engine/TextFormat.h"
#include "lobby/UIManagerMainCharacter.h"
#include "platform/QVFirebase.h"
#include "run/UIManagerPlay.h"
#include "server/QVReply.h"
#include "server/QVServerAction.h"

namespace {

// Runs each action as a coroutine of the same shape: test the start check, build the envelope,
// post it through PostAction, act on the classified reply and end the connection state. The _doing
// methods only start these tasks, two of them after testing a setting. Results leave through
// shared objects rather than return values: the player data, the clock offset in SCGlobal and the
// play screen. A task that fails the start check returns before anything is posted.
constexpr int RANKING_TYPE_RUN = 1;

void ReleaseTalentButton() {
    if (UIManagerMainCharacter* character = UIManagerMainCharacter::Ins()) character->isTalentUpgrade = false;
}

}  // namespace

// Takes the envelope by value, so it lives in the task's own frame, but writes the answer through
// a reference: the caller has to keep its ActionReply alive until the co_await returns. RefineData
// may already have shown a popup by then. The root is an empty node when no JSON was kept, and
// result stays as it was when LastChild finds nothing.
engine::Task QVServerAction::PostAction(nlohmann::ordered_json json, ActionReply& reply) {
    QVHttpPost post = MakeHttpPost(json);
    QVHttpTransfer transfer = post.connectToServer_IE();
    engine::WaitAwaitable finished = QVWaitForTransfer(transfer);
    co_await finished;

    reply.outcome = RefineData(post.getResult());
    std::optional<nlohmann::ordered_json> taken = getJsonData();
    reply.root = taken ? std::move(*taken) : nlohmann::ordered_json();
    if (const nlohmann::ordered_json* found = QVReply::LastChild(reply.root)) reply.result = *found;
}

// ---- Talent check ----------------------------------------------------------------------

void QVServerAction::game_talent_check_doing(int TALENT_LEVEL) {
    StartCoroutine(game_talent_check(TALENT_LEVEL));
}

engine::Task QVServerAction::game_talent_check(int TALENT_LEVEL) {
    // Every end that does not start the learning task releases the talent button,
    // which would otherwise stay locked until the game is closed.
    if (IsCheckServerValidationFailed(true)) {
        // The lobby screen may be gone by now, which the helper's null test covers.
        ReleaseTalentButton();
        co_return;
    }
    nlohmann::ordered_json json = MakeSendingJsonClass("game_talent_check");
    json["tl"] = std::to_string(TALENT_LEVEL);
    ActionReply reply;
    engine::Task post = PostAction(std::move(json), reply);
    co_await std::move(post);

    if (reply.outcome == REPLY_SUCCESS) {
        const int64_t st = QVReply::AsLong(QVReply::Text(reply.result, "st"));
        StartCoroutine(DB_PlayerGameData::Ins().TalentUpgrade(false));
        // An st of zero or below leaves both the clock offset and the supply timer untouched,
        // while the talent is still learned.
        if (st > 0) {
            // The offset goes in before getTimeNowSec is read, so that the supply timer starts
            // from the corrected time and not from the one before this reply.
            SCGlobal::setDiffServerClientTimeSec(static_cast<double>(st));
            // A talent learned restarts the idle supply from this moment.
            DB_PlayerGameData::Ins().setSupplyTimer(SCGlobal::getTimeNowSec());
        }
        EndServerConnectionSuccess();
    } else {
        ReleaseTalentButton();
        // Connection and failure-text errors got their popup inside RefineData; only a refusal is
        // left to be shown here.
        if (reply.outcome == REPLY_REFUSED) showErrorLog(reply.root);
    }
    // RefineData returns early on a connection failure or a failure text without ending the
    // connection state, so this call is what ends it on those paths.
    EndServerConnection();
}

// ---- Ranking ---------------------------------------------------------------------------

void QVServerAction::game_ranking_get_doing(int SCORE, int NEW_RECORD) {
    StartCoroutine(game_ranking_get(RANKING_TYPE_RUN, SCORE, NEW_RECORD));
}

engine::Task QVServerAction::game_ranking_get(int RANKING_TYPE, int SCORE, int NEW_RECORD) {
    if (IsCheckServerValidationFailed(true)) co_return;
    nlohmann::ordered_json json = MakeSendingJsonClass("game_ranking_get");
    json["rt"] = std::to_string(RANKING_TYPE);
    json["sc"] = std::to_string(SCORE);
    json["nr"] = std::to_string(NEW_RECORD);
    ActionReply reply;
    engine::Task post = PostAction(std::move(json), reply);
    co_await std::move(post);

    if (reply.outcome == REPLY_REFUSED) {
        showErrorLog(reply.root);
    } else if (reply.outcome == REPLY_SUCCESS) {
        // Without a place (ro -1) the server gives the player's share instead.
        const float rp = QVReply::AsFloat(QVReply::Text(reply.result, "rp"));
        const int32_t ro = QVReply::AsInt(QVReply::Text(reply.result, "ro"));
        // One float carries two scales: ro 12 stores 12.0 as a place, while ro -1 with rp 3.5
        // stores 3.5 as a share. The play screen is looked up only after the wait, since the run
        // may have ended meanwhile.
        if (UIManagerPlay* play = UIManagerPlay::Ins())
            play->PLAY_RANKING = ro == -1 ? rp : static_cast<float>(ro);
    }
    EndServerConnection();
}

// ---- Counters --------------------------------------------------------------------------

void QVServerAction::game_start_playing_counter_doing() {
    StartCoroutine(game_start_playing_counter());
}

engine::Task QVServerAction::game_start_playing_counter() {
    // The counters pass false, so a start check that has not succeeded stops them silently; the
    // talent check and the ranking pass true and may show a popup.
    if (IsCheckServerValidationFailed(false)) co_return;
    ActionReply reply;
    // The outcome is not read afterwards, yet a failed connection can still raise a popup from
    // RefineData within PostAction.
    engine::Task post = PostAction(MakeSendingJsonClass("game_start_playing_counter"), reply);
    co_await std::move(post);
    EndServerConnection();
}

void QVServerAction::game_stage_clear_counter_doing(int STAGE_NO) {
    if (QVConfig::TUTORIAL_RECORD_STAGE_CLEAR != 1) return;
    StartCoroutine(game_stage_clear_counter(STAGE_NO));
}

engine::Task QVServerAction::game_stage_clear_counter(int STAGE_NO) {
    if (IsCheckServerValidationFailed(false)) co_return;
    // Logged before the stage test below, so the analytics event goes out for replays of old
    // stages too. Stage 7 gives TUTORIAL_STAGE_CLEAR_007.
    QVFirebase::Ins().LogEvent(engine::Format("TUTORIAL_STAGE_CLEAR_{0:D3}", STAGE_NO));
    // A stage below the last one the server took is old news; the same one is sent again.
    if (STAGE_NO < DB_PlayerGameData::Ins().GetPrefInt(LAST_CLEAR_STAGE_NO, 0)) co_return;
    nlohmann::ordered_json json = MakeSendingJsonClass("game_stage_clear_counter");
    json["sno"] = std::to_string(STAGE_NO);
    ActionReply reply;
    engine::Task post = PostAction(std::move(json), reply);
    co_await std::move(post);

    // The mark moves only once the server has taken the report. With the mark at 5, a failed
    // report of stage 6 leaves it at 5, and a later clear of 5 or 6 is still sent.
    if (reply.outcome == REPLY_SUCCESS) DB_PlayerGameData::Ins().SetPrefInt(LAST_CLEAR_STAGE_NO, STAGE_NO);
    EndServerConnection();
}

void QVServerAction::game_tutorial_do_counter_doing(int ORDER) {
    if (QVConfig::TUTORIAL_RECORD_PHASE != 1) return;
    StartCoroutine(game_tutorial_do_counter(ORDER));
}

engine::Task QVServerAction::game_tutorial_do_counter(int ORDER) {
    if (IsCheckServerValidationFailed(false)) co_return;
    // Unlike the stage event the number is not padded: ORDER 4 gives TUTORIAL_PLAY_NO_4. No mark
    // is kept here, so the same step is reported again whenever it is asked for.
    QVFirebase::Ins().LogEvent("TUTORIAL_PLAY_NO_" + std::to_string(ORDER));
    nlohmann::ordered_json json = MakeSendingJsonClass("game_tutorial_do_counter");
    json["o"] = std::to_string(ORDER);
    ActionReply reply;
    engine::Task post = PostAction(std::move(json), reply);
    co_await std::move(post);
    EndServerConnection();
}
