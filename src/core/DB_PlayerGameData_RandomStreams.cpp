/*
 * Produces random draws that can be replayed, because each is fixed by a stream's seed and a
 * position in it. A draw seeks its stream to the position, takes a value and moves the position
 * on. Box draws store their count after every draw, run draws change their counts in memory until
 * the separate save methods write them, and supply draws move positions held in members. Box and
 * supply seeds default to a hash of the user id, while the run seed defaults to a random number.
 * Adding, dropping or reordering draws shifts the later results of that stream.
 */
#include <string>

#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SaturatingInt.h"
#include "engine/RandomSource.h"
#include "platform/OS_Support.h"

// The replayable random streams: box, supply and run draws.

namespace {

// The last count a box stream stores before it wraps back to 0.
constexpr int32_t NORMAL_LAST_COUNT = 9999;
// One lower than the normal stream's limit, so from a count of 0 the premium stream repeats after
// 9999 draws and the normal one after 10000.
constexpr int32_t PREMIUM_LAST_COUNT = 9998;
// A supply position above this goes back to 0.
constexpr int32_t SUPPLY_LAST_POSITION = 9999;

// The run seed when none is stored.
constexpr int32_t PLAY_SEED_DEFAULT_MIN = -100000000;
constexpr int32_t PLAY_SEED_DEFAULT_MAX = 100000000;

// The UTF-16 units of a UTF-8 text, as the hash walks them; each byte of a
// malformed sequence counts as one U+FFFD.
std::u16string Utf16(std::string_view text) {
    std::u16string units;
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t need = 0;
        char32_t code = lead;
        bool ok = true;
        // The top bits of the lead byte tell how many continuation bytes follow, and the rest
        // start the code. For C3 A9, need is 1 and code starts at 3; adding the low six bits of A9
        // gives 0xE9.
        if ((lead & 0xE0) == 0xC0) {
            need = 1;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            need = 2;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            need = 3;
            code = lead & 0x07;
        } else if (lead >= 0x80) {
            // A continuation byte with no lead before it, or a byte from F8 up, cannot start a
            // sequence.
            ok = false;
        }
        // The last byte needed must lie inside the text, which also keeps the loop below from
        // reading past the end.
        ok = ok && i + need < text.size();
        for (size_t k = 1; ok && k <= need; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            ok = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        if (!ok) {
            units.push_back(u'\uFFFD');
            // Only the lead is skipped, so the bytes after it are examined afresh: a text ending
            // in E2 82 gives two U+FFFD.
            ++i;
            continue;
        }
        i += need + 1;
        if (code >= 0x10000) {
            // Codes above the 16-bit range become a surrogate pair: 0x1F600 less 0x10000 is
            // 0xF600, which gives 0xD83D and 0xDE00.
            code -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(code));
        }
    }
    return units;
}

}  // namespace

// ---- Seeds and counts ----------------------------------------------------------------

int32_t DB_PlayerGameData::GetFNV1aHashCode(int32_t KIND, std::string_view str) {
    // An empty text is answered before the padding rule, which would otherwise make it hash as "a"
    // for any KIND above 0.
    if (str.empty()) return 0;
    std::u16string text = Utf16(str);
    const auto kind = static_cast<size_t>(KIND < 0 ? 0 : KIND);
    // A text not longer than KIND is padded with letters "a" first, so a text of
    // KIND units hashes the empty text and a shorter one hashes "a". That is
    // what is hashed, without making the padding: KIND may be as large as the
    // 32-bit range.
    if (text.size() > kind) {
        // Drops the first KIND units: with KIND 2, "abcd" is hashed as "cd".
        text.erase(0, kind);
    } else {
        text = text.size() == kind ? u"" : u"a";
    }
    // The hash starts from the length, not from the usual FNV offset basis, so a standard FNV-1a
    // routine gives other values. Swapping it would change the default seed wherever none is
    // stored. Unsigned arithmetic makes the wrap well defined; "a" gives (1 ^ 97) * 16777619 =
    // 1610651424.
    auto h = static_cast<uint32_t>(text.size());
    for (const char16_t unit : text) h = (h ^ unit) * 16777619u;
    return static_cast<int32_t>(h);
}

// Defines a getter and setter pair, with NAME serving as both the method and the QVConfig key. The
// early return matters because the hash is an argument and would otherwise be computed on every
// call.
#define STREAM_SEED(NAME, CACHE, KIND)                                                       \
    int32_t DB_PlayerGameData::NAME() {                                                      \
        if ((CACHE) != -1) return CACHE;                                                     \
        return LoadOnce(CACHE, -1, QVConfig::NAME, GetFNV1aHashCode(KIND, OS_Support::UID)); \
    }                                                                                        \
    void DB_PlayerGameData::NAME(int32_t value) {                                            \
        WriteThrough(CACHE, QVConfig::NAME, value);                                          \
    }

// A count defaults to 0, meaning that nothing has been drawn from the stream yet.
#define STREAM_COUNT(NAME, CACHE)                      \
    int32_t DB_PlayerGameData::NAME() {                \
        return LoadOnce(CACHE, -1, QVConfig::NAME, 0); \
    }                                                  \
    void DB_PlayerGameData::NAME(int32_t value) {      \
        WriteThrough(CACHE, QVConfig::NAME, value);    \
    }

// The last argument is the KIND for the hash, so each stream hashes the user id from a different
// starting unit. Renumbering would change the default seeds.
STREAM_SEED(GACHA_RANDOM_SEED_NORMAL, gachaRandomSeedNormal, 1)
STREAM_COUNT(GACHA_RANDOM_USING_COUNT_NORMAL, gachaRandomUsingCountNormal)
STREAM_SEED(GACHA_RANDOM_SEED_PREMIUM, gachaRandomSeedPremium, 2)
STREAM_COUNT(GACHA_RANDOM_USING_COUNT_PREMIUM, gachaRandomUsingCountPremium)
STREAM_COUNT(GACHA_PREMIUM_OPEN_COUNT, gachaPremiumOpenCount)
STREAM_SEED(GACHA_RANDOM_SEED_SUPPLY, gachaRandomSeedSupply, 3)
STREAM_COUNT(GACHA_RANDOM_USING_COUNT_SUPPLY, gachaRandomUsingCountSupply)
STREAM_SEED(GACHA_RANDOM_SEED_SCROLL, gachaRandomSeedScroll, 4)
STREAM_COUNT(GACHA_RANDOM_USING_COUNT_SCROLL, gachaRandomUsingCountScroll)

#undef STREAM_SEED
#undef STREAM_COUNT

int32_t DB_PlayerGameData::getPlayRandomSeed() {
    // Must come before the draw below, or each call would use up a number from the general
    // generator. The drawn number is only the default for when no seed is stored.
    if (playRandomSeed != -1) return playRandomSeed;
    const int32_t drawn = engine::GeneralRandom().nextInt(PLAY_SEED_DEFAULT_MIN, PLAY_SEED_DEFAULT_MAX);
    return LoadOnce(playRandomSeed, -1, QVConfig::USER_GAME_PLAYING_RANDOM_SEED, drawn);
}

void DB_PlayerGameData::setPlayRandomSeed(int32_t value) {
    WriteThrough(playRandomSeed, QVConfig::USER_GAME_PLAYING_RANDOM_SEED, value);
}

int32_t DB_PlayerGameData::getPlayRandomUsingCount() {
    return LoadOnce(playRandomUsingCount, -1, QVConfig::USER_GAME_PLAYING_RANDOM_SEED_USING_COUNT, 0);
}

void DB_PlayerGameData::setPlayRandomUsingCount(int32_t value) {
    // Changes memory only; setSavePlayRandomUsingCount writes the store, so the two can differ
    // during a run.
    playRandomUsingCount = value;
}

int32_t DB_PlayerGameData::getPlayRandomBeforeUsingCount() {
    return LoadOnce(playRandomBeforeUsingCount, -1,
                    QVConfig::USER_GAME_PLAYING_RANDOM_SEED_BEFORE_USING_COUNT, 0);
}

void DB_PlayerGameData::setPlayRandomBeroeUsingCount(int32_t value) {
    playRandomBeforeUsingCount = value;
}

void DB_PlayerGameData::setSavePlayRandomUsingCount(int32_t value) {
    // Writes the value passed in, not the cached count, and leaves the cache as it is.
    SetPrefInt(QVConfig::USER_GAME_PLAYING_RANDOM_SEED_USING_COUNT, value);
}

void DB_PlayerGameData::setSavePlayRandomBefroeUsingCount(int32_t value) {
    SetPrefInt(QVConfig::USER_GAME_PLAYING_RANDOM_SEED_BEFORE_USING_COUNT, value);
}

// ---- Run stream ----------------------------------------------------------------------

void DB_PlayerGameData::AdvancePlayCounts(int32_t n) {
    // A count at the top of the range (a damaged store) stays there rather than
    // wrapping to a negative count, which would draw nothing from then on.
    const int32_t next = SaturatingSum(n, 1);
    // Equal counts mean a new draw, so both advance. With before 3 and used 5, two draws replay
    // positions 3 and 4 while used stays 5; the next draw, at 5, moves both to 6. The comparison
    // must precede the write to the before count.
    if (getPlayRandomBeforeUsingCount() == getPlayRandomUsingCount()) setPlayRandomUsingCount(next);
    setPlayRandomBeroeUsingCount(next);
}

int32_t DB_PlayerGameData::RandomSeedPlay(int32_t MIN, int32_t MAX) {
    const int32_t seed = getPlayRandomSeed();
    const int32_t used = getPlayRandomUsingCount();
    const int32_t before = getPlayRandomBeforeUsingCount();
    const int32_t n = before < used ? before : used;
    int32_t result = 0;
    if (n >= 0) {
        playStream_.seek(seed, n);
        result = playStream_.nextInt(MIN, MAX);
    }
    // The hook sees the drawn value and may replace it, but the counts advance either way, so
    // later draws keep their positions.
    if (playDrawHook_) result = playDrawHook_->OnDraw(MIN, MAX, result);
    AdvancePlayCounts(n);
    return result;
}

float DB_PlayerGameData::RandomSeedPlay(float MIN, float MAX) {
    const int32_t seed = getPlayRandomSeed();
    const int32_t used = getPlayRandomUsingCount();
    const int32_t before = getPlayRandomBeforeUsingCount();
    // Shares counts and stream with the integer version, so the two kinds of draw form a single
    // sequence and must be replayed in the same order.
    const int32_t n = before < used ? before : used;
    float result = 0.0f;
    if (n >= 0) {
        playStream_.seek(seed, n);
        result = playStream_.nextFloat(MIN, MAX);
    }
    if (playDrawHook_) result = playDrawHook_->OnDraw(MIN, MAX, result);
    AdvancePlayCounts(n);
    return result;
}

// ---- Box streams ---------------------------------------------------------------------

int32_t DB_PlayerGameData::BoxDraw(engine::ReplayableStream& stream, int32_t seed, int32_t& count,
                                   int32_t lastCount, int32_t MIN, int32_t MAX) {
    // c is the count including this draw, so the value sits at position c - 1: a count of 0 draws
    // at position 0. At INT32_MAX the count restarts at 0 instead of overflowing, and that call
    // returns 0 without drawing.
    int32_t c = count < INT32_MAX ? count + 1 : 0;
    int32_t result = 0;
    if (c >= 1) {
        stream.seek(seed, c - 1);
        result = stream.nextInt(MIN, MAX);
    }
    // The wrap follows the draw, so the last position is still used before the stream starts over.
    if (c > lastCount) c = 0;
    count = c;
    return result;
}

int32_t DB_PlayerGameData::RandomSeed_Normal(int32_t MIN, int32_t MAX) {
    int32_t count = GACHA_RANDOM_USING_COUNT_NORMAL();
    const int32_t result =
        BoxDraw(normalStream_, GACHA_RANDOM_SEED_NORMAL(), count, NORMAL_LAST_COUNT, MIN, MAX);
    // BoxDraw changed only the local copy; this write is what moves the stream on and stores the
    // new count.
    GACHA_RANDOM_USING_COUNT_NORMAL(count);
    return result;
}

int32_t DB_PlayerGameData::RandomSeed_Premium(int32_t MIN, int32_t MAX) {
    int32_t count = GACHA_RANDOM_USING_COUNT_PREMIUM();
    const int32_t result =
        BoxDraw(premiumStream_, GACHA_RANDOM_SEED_PREMIUM(), count, PREMIUM_LAST_COUNT, MIN, MAX);
    GACHA_RANDOM_USING_COUNT_PREMIUM(count);
    return result;
}

// ---- Supply streams ------------------------------------------------------------------

namespace {

int32_t SupplyDraw(engine::ReplayableStream& stream, int32_t& position, int32_t MIN, int32_t MAX) {
    // The caller has already sought the stream to the old position, so the value still comes from
    // there; the increment only prepares the next call.
    position = position < INT32_MAX ? position + 1 : 0;
    const int32_t value = stream.nextInt(MIN, MAX);
    if (position > SUPPLY_LAST_POSITION) position = 0;
    return value;
}

}  // namespace

int32_t DB_PlayerGameData::RandomSeed_SupplyScroll(int32_t MIN, int32_t MAX) {
    scrollStream_.seek(GACHA_RANDOM_SEED_SCROLL(), rndSupplyScrollCnt);
    return SupplyDraw(scrollStream_, rndSupplyScrollCnt, MIN, MAX);
}

int32_t DB_PlayerGameData::RandomSeed_Supply(int32_t MIN, int32_t MAX) {
    supplyStream_.seek(GACHA_RANDOM_SEED_SUPPLY(), rndSupplyCnt);
    return SupplyDraw(supplyStream_, rndSupplyCnt, MIN, MAX);
}

std::vector<int32_t> DB_PlayerGameData::RandomSeed_Supply(int32_t MIN, int32_t MAX,
                                                          int32_t randomArrayLength) {
    // One seek serves the whole batch, as each draw leaves the stream at the next value. From
    // position 10 with a length of 3, the position ends at 13.
    supplyStream_.seek(GACHA_RANDOM_SEED_SUPPLY(), rndSupplyCnt);
    std::vector<int32_t> values;
    // A negative length cast to size_t would ask for an enormous reserve. Zero or less gives an
    // empty result and leaves the position unchanged.
    if (randomArrayLength > 0) values.reserve(static_cast<size_t>(randomArrayLength));
    for (int32_t i = 0; i < randomArrayLength; ++i)
        values.push_back(SupplyDraw(supplyStream_, rndSupplyCnt, MIN, MAX));
    return values;
}
