#include "engine/crypto/Rijndael256.h"

#include <bit>
#include <cstring>

namespace engine {

namespace {

// State layout: the 32 bytes of a block fill 8 columns of 4 rows, byte
// r + 4c at row r of column c. A column is one 32-bit word with row r in bits
// 8r..8r+7, so loading a column is a little-endian read of its four bytes.

// ShiftRows with 8 columns moves rows 1, 2 and 3 left by 1, 3 and 4 columns.
constexpr std::size_t kShift1 = 1, kShift2 = 3, kShift3 = 4;

constexpr std::uint8_t Xtime(std::uint8_t a) {
    return static_cast<std::uint8_t>((a << 1) ^ ((a & 0x80) != 0 ? 0x1b : 0x00));
}

constexpr std::uint8_t Mul(std::uint8_t a, std::uint8_t b) {
    std::uint8_t product = 0;
    while (b != 0) {
        if ((b & 1) != 0) product ^= a;
        a = Xtime(a);
        b >>= 1;
    }
    return product;
}

constexpr std::uint32_t Column(std::uint8_t r0, std::uint8_t r1, std::uint8_t r2, std::uint8_t r3) {
    return std::uint32_t{r0} | (std::uint32_t{r1} << 8) | (std::uint32_t{r2} << 16) |
           (std::uint32_t{r3} << 24);
}

// The S-box and the round tables, built at compile time from the field
// GF(2^8) mod x^8 + x^4 + x^3 + x + 1. Round table k gives, for the byte in
// row k of a column, its substituted value already multiplied through the
// (inverse) MixColumns matrix, so a round is four look-ups per column.
struct Tables {
    std::array<std::uint8_t, 256> sbox{};
    std::array<std::uint8_t, 256> invSbox{};
    std::array<std::array<std::uint32_t, 256>, 4> enc{};
    std::array<std::array<std::uint32_t, 256>, 4> dec{};
};

constexpr Tables MakeTables() {
    Tables t;
    // Powers of the generator 3 give the multiplicative inverse by logarithms.
    std::array<std::uint8_t, 255> power{};
    std::array<std::uint8_t, 256> log{};
    std::uint8_t p = 1;
    for (int i = 0; i < 255; ++i) {
        power[i] = p;
        log[p] = static_cast<std::uint8_t>(i);
        p = static_cast<std::uint8_t>(p ^ Xtime(p));
    }
    for (int x = 0; x < 256; ++x) {
        const std::uint8_t inverse = x == 0 ? 0 : power[(255 - log[x]) % 255];
        // Affine map: b ^ rotl(b,1) ^ rotl(b,2) ^ rotl(b,3) ^ rotl(b,4) ^ 0x63.
        std::uint8_t s = inverse;
        for (int k = 1; k <= 4; ++k) s ^= std::rotl(inverse, k);
        s ^= 0x63;
        t.sbox[x] = s;
        t.invSbox[s] = static_cast<std::uint8_t>(x);
    }
    for (int x = 0; x < 256; ++x) {
        const std::uint8_t s = t.sbox[x];
        const std::uint8_t v = t.invSbox[x];
        const std::uint32_t enc0 = Column(Mul(s, 2), s, s, Mul(s, 3));
        const std::uint32_t dec0 = Column(Mul(v, 14), Mul(v, 9), Mul(v, 13), Mul(v, 11));
        for (int k = 0; k < 4; ++k) {
            t.enc[k][x] = std::rotl(enc0, 8 * k);
            t.dec[k][x] = std::rotl(dec0, 8 * k);
        }
    }
    return t;
}

constexpr Tables kTables = MakeTables();

constexpr std::uint8_t Byte(std::uint32_t word, int row) {
    return static_cast<std::uint8_t>(word >> (8 * row));
}

std::uint32_t Load(const std::uint8_t* bytes) {
    return Column(bytes[0], bytes[1], bytes[2], bytes[3]);
}

void Store(std::uint32_t word, std::uint8_t* bytes) {
    for (int row = 0; row < 4; ++row) bytes[row] = Byte(word, row);
}

std::uint32_t SubWord(std::uint32_t w) {
    const auto& s = kTables.sbox;
    return Column(s[Byte(w, 0)], s[Byte(w, 1)], s[Byte(w, 2)], s[Byte(w, 3)]);
}

// InvMixColumns of one column: the decryption tables undo the S-box they
// include, so feeding them S-box outputs leaves the bare matrix product.
std::uint32_t InvMixColumn(std::uint32_t w) {
    const auto& d = kTables.dec;
    const auto& s = kTables.sbox;
    return d[0][s[Byte(w, 0)]] ^ d[1][s[Byte(w, 1)]] ^ d[2][s[Byte(w, 2)]] ^ d[3][s[Byte(w, 3)]];
}

const std::uint8_t* Bytes(std::string_view text) {
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

std::uint8_t* Bytes(std::string& text) {
    return reinterpret_cast<std::uint8_t*>(text.data());
}

// block ^= chain, 32 bytes, a word at a time.
void XorBlock(std::uint8_t* block, const std::uint8_t* chain) {
    for (std::size_t i = 0; i < Rijndael256::kBlockBytes; i += sizeof(std::uint64_t)) {
        std::uint64_t a, b;
        std::memcpy(&a, block + i, sizeof a);
        std::memcpy(&b, chain + i, sizeof b);
        a ^= b;
        std::memcpy(block + i, &a, sizeof a);
    }
}

}  // namespace

bool Rijndael256::IsValidKeySize(std::size_t bytes) {
    return bytes == 16 || bytes == 24 || bytes == 32;
}

std::optional<Rijndael256> Rijndael256::FromKey(std::string_view key) {
    if (!IsValidKeySize(key.size())) return std::nullopt;
    return Rijndael256(key);
}

Rijndael256::Rijndael256(std::string_view key) {
    const std::size_t keyWords = key.size() / 4;
    if (keyWords == 0) return;  // FromKey admits only 16 to 32 bytes; no schedule without a key
    for (std::size_t i = 0; i < keyWords; ++i) encryptKeys_[i] = Load(Bytes(key) + 4 * i);
    std::uint8_t roundConstant = 1;
    for (std::size_t i = keyWords; i < kScheduleWords; ++i) {
        std::uint32_t word = encryptKeys_[i - 1];
        if (i % keyWords == 0) {
            // RotWord moves row 1 to row 0, a right rotation of the column word.
            word = SubWord(std::rotr(word, 8)) ^ roundConstant;
            roundConstant = Xtime(roundConstant);
        } else if (keyWords > 6 && i % keyWords == 4) {
            word = SubWord(word);
        }
        encryptKeys_[i] = encryptKeys_[i - keyWords] ^ word;
    }
    // The equivalent inverse cipher: round keys in reverse, the inner ones
    // passed through InvMixColumns so that decryption rounds match the
    // structure of encryption rounds.
    for (int round = 0; round <= kRounds; ++round) {
        for (std::size_t c = 0; c < kColumns; ++c) {
            const std::uint32_t word = encryptKeys_[(kRounds - round) * kColumns + c];
            const bool inner = round != 0 && round != kRounds;
            decryptKeys_[round * kColumns + c] = inner ? InvMixColumn(word) : word;
        }
    }
}

void Rijndael256::EncryptBlock(BlockIn in, BlockOut out) const {
    const auto& te = kTables.enc;
    const auto& sbox = kTables.sbox;
    std::uint32_t s[kColumns];
    std::uint32_t t[kColumns];
    // The column loops are unrolled at every optimisation level: with constant
    // columns the rotations of ShiftRows fold away and the state stays in
    // registers, which the release build's level would not do by itself.
#pragma GCC unroll 8
    for (std::size_t c = 0; c < kColumns; ++c) s[c] = Load(in.data() + 4 * c) ^ encryptKeys_[c];
    for (int round = 1; round < kRounds; ++round) {
        const std::uint32_t* key = &encryptKeys_[round * kColumns];
#pragma GCC unroll 8
        for (std::size_t c = 0; c < kColumns; ++c) {
            t[c] = te[0][Byte(s[c], 0)] ^ te[1][Byte(s[(c + kShift1) % kColumns], 1)] ^
                   te[2][Byte(s[(c + kShift2) % kColumns], 2)] ^ te[3][Byte(s[(c + kShift3) % kColumns], 3)] ^
                   key[c];
        }
#pragma GCC unroll 8
        for (std::size_t c = 0; c < kColumns; ++c) s[c] = t[c];
    }
    const std::uint32_t* key = &encryptKeys_[kRounds * kColumns];
#pragma GCC unroll 8
    for (std::size_t c = 0; c < kColumns; ++c) {
        t[c] =
            Column(sbox[Byte(s[c], 0)], sbox[Byte(s[(c + kShift1) % kColumns], 1)],
                   sbox[Byte(s[(c + kShift2) % kColumns], 2)], sbox[Byte(s[(c + kShift3) % kColumns], 3)]) ^
            key[c];
    }
#pragma GCC unroll 8
    for (std::size_t c = 0; c < kColumns; ++c) Store(t[c], out.data() + 4 * c);
}

void Rijndael256::DecryptBlock(BlockIn in, BlockOut out) const {
    // InvShiftRows moves rows right, i.e. takes row k from column c - shift.
    constexpr std::size_t back1 = kColumns - kShift1, back2 = kColumns - kShift2, back3 = kColumns - kShift3;
    const auto& td = kTables.dec;
    const auto& inv = kTables.invSbox;
    std::uint32_t s[kColumns];
    std::uint32_t t[kColumns];
#pragma GCC unroll 8
    for (std::size_t c = 0; c < kColumns; ++c) s[c] = Load(in.data() + 4 * c) ^ decryptKeys_[c];
    for (int round = 1; round < kRounds; ++round) {
        const std::uint32_t* key = &decryptKeys_[round * kColumns];
#pragma GCC unroll 8
        for (std::size_t c = 0; c < kColumns; ++c) {
            t[c] = td[0][Byte(s[c], 0)] ^ td[1][Byte(s[(c + back1) % kColumns], 1)] ^
                   td[2][Byte(s[(c + back2) % kColumns], 2)] ^ td[3][Byte(s[(c + back3) % kColumns], 3)] ^
                   key[c];
        }
#pragma GCC unroll 8
        for (std::size_t c = 0; c < kColumns; ++c) s[c] = t[c];
    }
    const std::uint32_t* key = &decryptKeys_[kRounds * kColumns];
#pragma GCC unroll 8
    for (std::size_t c = 0; c < kColumns; ++c) {
        t[c] = Column(inv[Byte(s[c], 0)], inv[Byte(s[(c + back1) % kColumns], 1)],
                      inv[Byte(s[(c + back2) % kColumns], 2)], inv[Byte(s[(c + back3) % kColumns], 3)]) ^
               key[c];
    }
#pragma GCC unroll 8
    for (std::size_t c = 0; c < kColumns; ++c) Store(t[c], out.data() + 4 * c);
}

void Rijndael256::EncryptCbcInPlace(std::string_view iv, std::span<std::uint8_t> data) const {
    const std::uint8_t* chain = Bytes(iv);
    for (std::size_t offset = 0; offset + kBlockBytes <= data.size(); offset += kBlockBytes) {
        std::uint8_t* block = data.data() + offset;
        XorBlock(block, chain);
        EncryptBlock(BlockIn(block, kBlockBytes), BlockOut(block, kBlockBytes));
        chain = block;
    }
}

void Rijndael256::DecryptCbcInPlace(std::string_view iv, std::span<std::uint8_t> data) const {
    // Each block's cipher text is the next block's chain; it is kept before the
    // block is decrypted over it.
    std::array<std::uint8_t, kBlockBytes> chain, next;
    std::memcpy(chain.data(), iv.data(), kBlockBytes);
    for (std::size_t offset = 0; offset + kBlockBytes <= data.size(); offset += kBlockBytes) {
        std::uint8_t* block = data.data() + offset;
        std::memcpy(next.data(), block, kBlockBytes);
        DecryptBlock(BlockIn(block, kBlockBytes), BlockOut(block, kBlockBytes));
        XorBlock(block, chain.data());
        chain = next;
    }
}

std::optional<std::string> Rijndael256::EncryptCbcZeroPadded(std::string_view iv,
                                                             std::string_view plain) const {
    if (iv.size() != kIvBytes) return std::nullopt;
    const std::size_t blocks = (plain.size() + kBlockBytes - 1) / kBlockBytes;
    std::string cipher;
    cipher.reserve(blocks * kBlockBytes);
    cipher.append(plain);
    cipher.append(blocks * kBlockBytes - plain.size(), '\0');
    EncryptCbcInPlace(iv, std::span(Bytes(cipher), cipher.size()));
    return cipher;
}

std::optional<std::string> Rijndael256::DecryptCbc(std::string_view iv, std::string_view cipher) const {
    if (iv.size() != kIvBytes || cipher.size() % kBlockBytes != 0) return std::nullopt;
    std::string plain(cipher);
    DecryptCbcInPlace(iv, std::span(Bytes(plain), plain.size()));
    return plain;
}

}  // namespace engine
