// The post-and-read step every action task shares.

#include <string>

#include "server/QVReply.h"
#include "server/QVServerAction.h"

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
