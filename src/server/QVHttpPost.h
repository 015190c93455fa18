#pragma once

// One HTTP POST of a form to one address, and the rule that turns the
// finished transfer into one reply text with fixed failure markers:
//
//   QVHttpPost post;                      // usually from QVServerAction::MakeHttpPost
//   auto transfer = post.connectToServer_IE();
//   co_await QVWaitForTransfer(transfer);
//   std::string reply = post.getResult(); // body, "SERVER_ERROR..." or "SERVER_CONNECT_FAIL"
//
// A request lives for one transfer and is never reused. The time-out of every
// transfer is QVServerSettings::requestTimeoutSeconds.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Task.h"
#include "engine/net/HttpClient.h"

using QVHttpTransfer = std::shared_ptr<engine::HttpTransfer>;

// Text fields sent as application/x-www-form-urlencoded, in the order added.
struct QVHttpForm {
    std::vector<std::pair<std::string, std::string>> fields;
    std::string encoded() const;
};

// What the body-only form of a POST brings back, shared by the task that waits
// for the transfer and its caller.
struct QVHttpBody {
    bool done = false;  // the transfer has ended
    std::string body;   // the reply body alone
    std::string error;  // the transfer's error text; empty when it had none
};

class QVHttpPost {
  public:
    QVHttpTransfer server;  // the running or finished transfer; none before the start and after getResult
    QVHttpForm form;
    std::string url;

    QVHttpPost() = default;

    void setURL(std::string address) { url = std::move(address); }
    void addField(std::string key, std::string value);

    // Starts the POST; the caller waits until the handle's poll() is true.
    QVHttpTransfer connectToServer_IE();

    // The reply text of the finished transfer, then the transfer is released:
    // "SERVER_ERROR" + error text when it has one (the body is ignored), else
    // the body, else "SERVER_CONNECT_FAIL". Without a finished transfer (none
    // started, or still running, which is then cancelled) "SERVER_CONNECT_FAIL".
    std::string getResult();

    // Starts the same POST and returns the task that waits for it step by step
    // (the frame loop goes on) and then fills `reply`: the body alone, without
    // failure markers, and the transfer's error text, which is reported like
    // getResult's. The task holds the transfer and the reply itself, so neither
    // this request nor the caller's frame need outlive it. Run it by co_await
    // from a step-wise task, or start it on a component.
    engine::Task connectToServer(std::shared_ptr<QVHttpBody> reply);
};

// Resumes the awaiting task on the first frame on which the transfer has
// finished; the transfer is polled once per frame. (Use this rather than a
// lambda with captures written inside the co_await expression: GCC 12
// destroys such a temporary twice.)
engine::WaitAwaitable QVWaitForTransfer(QVHttpTransfer transfer);

// Form-style percent encoding: letters, digits and "-._~" stay, every other
// byte becomes %XX.
std::string QVFormEncode(std::string_view text);
