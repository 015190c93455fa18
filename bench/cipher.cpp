// Throughput of the 256-bit-block cipher against libmcrypt's "rijndael-256"
// on the same ~100 KB text, CBC with zero padding, plus the whole string
// cipher (cipher and Base64). Expectation: our block cipher within 1.5x of
// libmcrypt's time (measured about even, near 100 MB/s on a desktop core), and
// the whole string cipher within 3x of the bare block cipher.

#include <benchmark/benchmark.h>

#include <cstddef>

#include <string>

#include "McryptCbc.h"
#include "engine/crypto/Rijndael256.h"
#include "server/CS_Crypto.h"

namespace {

using bench_support::kIv;
using bench_support::kKey;
using bench_support::Mcrypt;
using bench_support::ZeroPadded;

// A cloud-save-like text: JSON members with ASCII and multi-byte values.
const std::string& Text() {
    static const std::string text = [] {
        std::string t = "{";
        for (int i = 0; t.size() < std::size_t{100} * 1024; ++i) {
            t += "\"key" + std::to_string(i) + "\":\"" + std::to_string(i * 7919) + " 한국어 日本語\", ";
        }
        t += "\"end\":\"1\"}";
        return t;
    }();
    return text;
}

const engine::Rijndael256& Cipher() {
    static const engine::Rijndael256 cipher = *engine::Rijndael256::FromKey(kKey);
    return cipher;
}

void BM_Rijndael256_CbcEncrypt(benchmark::State& state) {
    for (auto _ : state) {
        std::optional<std::string> out = Cipher().EncryptCbcZeroPadded(kIv, Text());
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Text().size()));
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
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Text().size()));
}

void BM_Rijndael256_CbcDecrypt(benchmark::State& state) {
    const std::string cipherText = *Cipher().EncryptCbcZeroPadded(kIv, Text());
    for (auto _ : state) {
        std::optional<std::string> out = Cipher().DecryptCbc(kIv, cipherText);
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * cipherText.size()));
}

void BM_Mcrypt_CbcDecrypt(benchmark::State& state) {
    Mcrypt mcrypt;
    const std::string cipherText = *Cipher().EncryptCbcZeroPadded(kIv, Text());
    for (auto _ : state) {
        std::string data = cipherText;
        mcrypt.Run(false, data);
        benchmark::DoNotOptimize(data);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * cipherText.size()));
}

// The whole request path: text to Base64 cipher text, and a reply back.
void BM_CS_Crypto_Encrypt(benchmark::State& state) {
    const CS_Crypto crypto;
    for (auto _ : state) {
        CS_CryptoResult out = crypto.encrypt(Text());
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Text().size()));
}

void BM_CS_Crypto_Decrypt(benchmark::State& state) {
    const CS_Crypto crypto;
    const std::string cipherText = crypto.encrypt(Text()).text;
    for (auto _ : state) {
        CS_CryptoResult out = crypto.decrypt(cipherText);
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Text().size()));
}

}  // namespace

BENCHMARK(BM_Rijndael256_CbcEncrypt);
BENCHMARK(BM_Mcrypt_CbcEncrypt);
BENCHMARK(BM_Rijndael256_CbcDecrypt);
BENCHMARK(BM_Mcrypt_CbcDecrypt);
BENCHMARK(BM_CS_Crypto_Encrypt);
BENCHMARK(BM_CS_Crypto_Decrypt);

BENCHMARK_MAIN();
