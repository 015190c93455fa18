/*
 * Builds a whole WAV file in memory: a 44-byte header, then the samples note by note. toneWave is
 * a melody of one note, so both functions share one header and one sample loop. Numbers wider than
 * a byte pass through putLittleEndian, because RIFF stores them low byte first whatever the host's
 * order.
 */
#include "engine/audio/ToneWave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {
namespace {

void putLittleEndian(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

std::string toneWave(float frequency, float seconds, int sampleRate) {
    return melodyWave({frequency}, seconds, sampleRate);
}

std::string melodyWave(const std::vector<float>& frequencies, float noteSeconds, int sampleRate) {
    const int samples = std::max(1, static_cast<int>(noteSeconds * static_cast<float>(sampleRate)));
    // At 22050 Hz this is 110 samples. The floor of 1 keeps the envelope from dividing by zero at
    // rates below 200.
    const int fade = std::max(1, sampleRate / 200);  // 5 ms
    const auto dataBytes = static_cast<uint32_t>(samples * 2 * static_cast<int>(frequencies.size()));
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes, hence 36 and not 44.
    putLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    putLittleEndian(out, 16, 4);  // format chunk size
    putLittleEndian(out, 1, 2);   // PCM
    putLittleEndian(out, 1, 2);   // mono
    putLittleEndian(out, static_cast<uint32_t>(sampleRate), 4);
    putLittleEndian(out, static_cast<uint32_t>(sampleRate * 2), 4);  // bytes per second
    putLittleEndian(out, 2, 2);                                      // bytes per frame
    putLittleEndian(out, 16, 2);                                     // bits per sample
    out += "data";
    putLittleEndian(out, dataBytes, 4);
    for (float frequency : frequencies) {
        const float step = 2.0f * std::numbers::pi_v<float> * frequency / static_cast<float>(sampleRate);
        for (int i = 0; i < samples; ++i) {
            // Zero at the first and last sample of each note; a note shorter than two fades peaks
            // below 1.
            const float envelope = std::min({1.0f, static_cast<float>(i) / static_cast<float>(fade),
                                             static_cast<float>(samples - 1 - i) / static_cast<float>(fade)});
            const float value = 0.4f * envelope * std::sin(step * static_cast<float>(i));
            const auto sample = static_cast<int16_t>(std::lround(value * 32767.0f));
            putLittleEndian(out, static_cast<uint16_t>(sample), 2);
        }
    }
    return out;
}

}  // namespace engine
