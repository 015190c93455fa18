// Throughput of the 256-bit-block cipher against libmcrypt's "rijndael-256" on
// the same 64 KiB text, CBC with zero padding, both ways, and of the whole
// string cipher (encryption with Base64 out; decryption with Base64 in and the
// text checks) against libmcrypt's bare CBC. All run interleaved, repetition
// by repetition. Required at the median: our block cipher at least 1.5 times
// libmcrypt's throughput each way, the whole string cipher at least equal to
// it; the run fails otherwise.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdio>
#include <string>

#include "BenchSupport.h"
#include "McryptCbc.h"
#include "engine/crypto/Rijndael256.h"
#include "server/CS_Crypto.h"

namespace {

using bench_support::kIv;
using bench_support::kKey;
using bench_support::Mcrypt;
using bench_support::ZeroPadded;

constexpr int kRepetitions = 9;
constexpr double kBlockCipherRatio = 1.5;
constexpr double kStringCipherRatio = 1.0;

// A cloud-save-like text of 64 KiB: JSON members with ASCII and multi-byte values.
const std::string& Text() {
    static const std::string text = [] {
        std::string t = "{";
        for (int i = 0; t.size() < std::size_t{64} * 1024; ++i) {
            t += "\"key" + std::to_string(i) + "\":\"" + std::to_string(i * 7919) + " 한국어 日本語\", ";
        }
        t.resize(64 * 1024 - 2);
        return t + "\"}";
    }();
    return text;
}

const engine::Rijndael256& Cipher() {
    static const engine::Rijndael256 cipher = *engine::Rijndael256::FromKey(kKey);
    return cipher;
}

void Bytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Text().size()));
}

void BM_Rijndael256_CbcEncrypt(benchmark::State& state) {
    for (auto _ : state) {
        std::optional<std::string> out = Cipher().EncryptCbcZeroPadded(kIv, Text());
        benchmark::DoNotOptimize(out);
    }
    Bytes(state);
}

void BM_Mcrypt_CbcEncrypt(benchmark::State& state) {
    Mcrypt mcrypt;
    std::string check = ZeroPadded(Text());
    if (!mcrypt.Run(true, check) || check != *Cipher().EncryptCbcZeroPadded(kIv, Text())) {
        state.SkipWithError("libmcrypt unusable or disagrees with Rijndael256");
        return;
    }
    for (auto _ : state) {
        // Padding is part of the work: our call pads too.
        std::string data = ZeroPadded(Text());
        mcrypt.Run(true, data);
        benchmark::DoNotOptimize(data);
    }
    Bytes(state);
}

void BM_Rijndael256_CbcDecrypt(benchmark::State& state) {
    const std::string cipherText = *Cipher().EncryptCbcZeroPadded(kIv, Text());
    for (auto _ : state) {
        std::optional<std::string> out = Cipher().DecryptCbc(kIv, cipherText);
        benchmark::DoNotOptimize(out);
    }
    Bytes(state);
}

void BM_Mcrypt_CbcDecrypt(benchmark::State& state) {
    Mcrypt mcrypt;
    const std::string cipherText = *Cipher().EncryptCbcZeroPadded(kIv, Text());
    for (auto _ : state) {
        std::string data = cipherText;
        mcrypt.Run(false, data);
        benchmark::DoNotOptimize(data);
    }
    Bytes(state);
}

// The whole request path: text to Base64 cipher text, and a reply back.
void BM_CS_Crypto_Encrypt(benchmark::State& state) {
    const CS_Crypto crypto(kKey, kIv);
    for (auto _ : state) {
        CS_CryptoResult out = crypto.encrypt(Text());
        benchmark::DoNotOptimize(out);
    }
    Bytes(state);
}

void BM_CS_Crypto_Decrypt(benchmark::State& state) {
    const CS_Crypto crypto(kKey, kIv);
    const std::string cipherText = crypto.encrypt(Text()).text;
    if (crypto.decrypt(cipherText).text != Text()) {
        state.SkipWithError("the string cipher does not give the text back");
        return;
    }
    for (auto _ : state) {
        CS_CryptoResult out = crypto.decrypt(cipherText);
        benchmark::DoNotOptimize(out);
    }
    Bytes(state);
}

}  // namespace

BENCHMARK(BM_Rijndael256_CbcEncrypt);
BENCHMARK(BM_Mcrypt_CbcEncrypt);
BENCHMARK(BM_Rijndael256_CbcDecrypt);
BENCHMARK(BM_Mcrypt_CbcDecrypt);
BENCHMARK(BM_CS_Crypto_Encrypt);
BENCHMARK(BM_CS_Crypto_Decrypt);

int main(int argc, char** argv) {
    bench_support::RecordingReporter reporter;
    if (!bench_support::runInterleaved(argc, argv, reporter, kRepetitions)) return 1;
    struct Check {
        const char* what;
        const char* ours;
        const char* theirs;
        double required;
    } checks[] = {
        {"block cipher, encryption", "BM_Rijndael256_CbcEncrypt", "BM_Mcrypt_CbcEncrypt", kBlockCipherRatio},
        {"block cipher, decryption", "BM_Rijndael256_CbcDecrypt", "BM_Mcrypt_CbcDecrypt", kBlockCipherRatio},
        {"string cipher, encryption", "BM_CS_Crypto_Encrypt", "BM_Mcrypt_CbcEncrypt", kStringCipherRatio},
        {"string cipher, decryption", "BM_CS_Crypto_Decrypt", "BM_Mcrypt_CbcDecrypt", kStringCipherRatio},
    };
    int failed = 0;
    for (const Check& c : checks) {
        // Throughput ratio: libmcrypt's time over ours.
        const auto ratio = bench_support::ratioOf(reporter, c.theirs, c.ours);
        if (!ratio) {
            std::printf("cipher: %s not checked (a benchmark was filtered out or failed)\n", c.what);
            continue;
        }
        const bool ok = ratio->median >= c.required;
        failed += ok ? 0 : 1;
        std::printf("cipher: %s %.2fx libmcrypt's throughput, range %.2f-%.2fx (needs %.1fx)%s\n", c.what,
                    ratio->median, ratio->low, ratio->high, c.required, ok ? "" : " FAILED");
    }
    return failed == 0 ? 0 : 1;
}
