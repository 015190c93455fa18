#pragma once
// Short sine tones as the bytes of a WAV file (16-bit mono PCM), each faded in
// and out so it starts and ends without a click. The build makes the
// placeholder sound clips and music loops with them; tests make clips on the fly.
#include <string>
#include <vector>

namespace engine {

std::string toneWave(float frequency, float seconds, int sampleRate = 22050);
// Tones one after another, each noteSeconds long (a frequency of 0 rests). As
// every tone ends silent, the clip loops without a click.
std::string melodyWave(const std::vector<float>& frequencies, float noteSeconds, int sampleRate = 22050);

}  // namespace engine
