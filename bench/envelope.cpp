// The request path of the largest request, the cloud save: 71 record keys
// with a 100-item inventory text, built into the envelope, signed, encrypted
// and wrapped. Reports the median of repeated runs. Alongside, the bare
// 256-bit-block cipher against libmcrypt's "rijndael-256" on that same
// envelope text (CBC, zero padding), so a slow request can be told apart from
// a slow cipher. Expectation: a whole request well under 1 ms on a desktop
// core, and our cipher within 1.5x of libmcrypt's time.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "BenchSupport.h"
#include "McryptCbc.h"
#include "core/DB_PlayerGameData.h"
#include "engine/MemoryPreferencesStore.h"
#include "engine/crypto/Rijndael256.h"
#include "server/CS_Crypto.h"
#include "server/QVServerAction.h"
#include "server/QVServerSettings.h"

namespace {

using bench_support::kIv;
using bench_support::kKey;

std::string Inventory() {
    std::string in = "[";
    for (int i = 0; i < 100; ++i) {
        if (i) in += ",";
        in += "{\"T\":" + std::to_string(i % 7) + ",\"E\":" + std::to_string(1000 + i) +
              ",\"G\":" + std::to_string(i % 5) + ",\"C\":" + std::to_string(i % 3) +
              ",\"U\":" + std::to_string(i * 37) + "}";
    }
    return in + "]";
}

QVServerAction& Client() {
    static engine::MemoryPreferencesStore profile, plain;
    static bool ready = [] {
        DB_PlayerGameData::UseStores(&profile, &plain);
        QVServerSettings s;
        s.baseUrl = "http://127.0.0.1:8080";
        s.checkSecret = "bench-secret";
        QVServerSettings::Set(s);
        return true;
    }();
    (void)ready;
    return QVServerAction::Ins();
}

// The cloud-save envelope before chk: common members, then the record.
nlohmann::ordered_json CloudSave(QVServerAction& sa) {
    static const std::string inventory = Inventory();
    nlohmann::ordered_json json = sa.MakeSendingJsonClass("game_cloud_save");
    json["in"] = inventory;
    for (int i = 1; i < 71; ++i) json["key" + std::to_string(i)] = std::to_string(i * 7919);
    return json;
}

const std::string& EnvelopeText() {
    static const std::string text = [] {
        QVServerAction& sa = Client();
        nlohmann::ordered_json json = CloudSave(sa);
        json["chk"] = sa.GenerateChkString(json);
        return QVServerAction::WriteEnvelopeText(json);
    }();
    return text;
}

void BM_CloudSaveEnvelope_BuildSignEncryptWrap(benchmark::State& state) {
    QVServerAction& sa = Client();
    for (auto _ : state) {
        nlohmann::ordered_json json = CloudSave(sa);
        QVHttpPost post = sa.MakeHttpPost(json);
        benchmark::DoNotOptimize(post.form.fields);
    }
    state.counters["envelope_bytes"] = static_cast<double>(EnvelopeText().size());
}

void BM_Rijndael256_EnvelopeEncrypt(benchmark::State& state) {
    const engine::Rijndael256 cipher = *engine::Rijndael256::FromKey(kKey);
    for (auto _ : state) {
        std::optional<std::string> out = cipher.EncryptCbcZeroPadded(kIv, EnvelopeText());
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * EnvelopeText().size()));
}

void BM_Mcrypt_EnvelopeEncrypt(benchmark::State& state) {
    bench_support::Mcrypt mcrypt;
    std::string check = bench_support::ZeroPadded(EnvelopeText());
    if (!mcrypt.Run(true, check)) {
        state.SkipWithError("libmcrypt unusable");
        return;
    }
    if (check != *engine::Rijndael256::FromKey(kKey)->EncryptCbcZeroPadded(kIv, EnvelopeText())) {
        state.SkipWithError("libmcrypt disagrees with Rijndael256");
        return;
    }
    for (auto _ : state) {
        // Padding is part of the work: our call pads too.
        std::string data = bench_support::ZeroPadded(EnvelopeText());
        mcrypt.Run(true, data);
        benchmark::DoNotOptimize(data);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * EnvelopeText().size()));
}

constexpr double kEnvelopeSecondsMax = 1e-3;
constexpr double kCipherRatioMax = 1.5;

}  // namespace

BENCHMARK(BM_CloudSaveEnvelope_BuildSignEncryptWrap)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_Rijndael256_EnvelopeEncrypt)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Mcrypt_EnvelopeEncrypt)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    bench_support::RecordingReporter reporter;
    if (!bench_support::runAll(argc, argv, reporter)) return 1;

    const auto get = [&](const char* name) { return reporter.median(name).value_or(-1.0); };
    const double envelope = get("BM_CloudSaveEnvelope_BuildSignEncryptWrap");
    const double ours = get("BM_Rijndael256_EnvelopeEncrypt");
    const double mcrypt = get("BM_Mcrypt_EnvelopeEncrypt");
    int status = 0;
    if (envelope > 0) {
        std::printf(
            "envelope: cloud save (%zu bytes) built, signed, encrypted and wrapped in %.1f us median "
            "(needs under %.0f us)\n",
            EnvelopeText().size(), envelope * 1e6, kEnvelopeSecondsMax * 1e6);
        if (envelope > kEnvelopeSecondsMax) status = 1;
    }
    if (ours > 0 && mcrypt > 0) {
        const double mb = static_cast<double>(EnvelopeText().size()) / 1e6;
        std::printf(
            "envelope: cipher %.0f MB/s against libmcrypt %.0f MB/s, %.2fx its time (needs at most %.1fx)\n",
            mb / ours, mb / mcrypt, ours / mcrypt, kCipherRatioMax);
        if (ours / mcrypt > kCipherRatioMax) status = 1;
    }
    if (status) std::printf("envelope: FAILED, a threshold was missed\n");
    return status;
}
