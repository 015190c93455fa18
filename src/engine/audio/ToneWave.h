#pragma once
// A short sine tone as the bytes of a WAV file (16-bit mono PCM), faded in and
// out so it starts and ends without a click. The build makes the placeholder
// sound clips with it; tests make clips on the fly.
#include <string>

namespace engine {

std::string toneWave(float frequency, float seconds, int sampleRate = 22050);

}  // namespace engine
