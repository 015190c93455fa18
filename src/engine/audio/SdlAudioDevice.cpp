#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/DiagnosticLog.h"

namespace engine {
namespace {
constexpr int kGenerationShift = 8;  // voice = generation << 8 | channel + 1

void freeChunk(AudioClip* clip) {
    if (clip->native) Mix_FreeChunk(static_cast<Mix_Chunk*>(clip->native));
    delete clip;
}

// Points stderr at /dev/null for its lifetime.
class QuietStderr {
  public:
    QuietStderr() : saved_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_;
};

int mixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open() {
    std::string failure;
    {
        // Without a sound card the system's audio library writes a dozen lines
        // of its own to stderr while the device is probed; SDL's error text
        // says the same in one, so the probe runs with stderr closed.
        QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            failure = SDL_GetError();
        } else {
            Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC);
            if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
                failure = Mix_GetError();
                Mix_Quit();
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
            }
        }
    }
    if (!failure.empty()) {
        DiagnosticLog::error(
            DiagnosticLog::line("Audio", "open", "no sound device (" + failure + "); running silent"));
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice());
}

SdlAudioDevice::~SdlAudioDevice() {
    Mix_HaltChannel(-1);
    unloadAll();  // chunks go before the mixer closes
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioClip> SdlAudioDevice::decode(std::string_view resourcePath) {
    auto file = findAudioAsset(resourcePath);
    if (!file) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(file->c_str());
    if (!chunk) {
        DiagnosticLog::error(DiagnosticLog::line("Audio", "load", *file + ": " + Mix_GetError()));
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(new AudioClip, freeChunk);
    clip->path = std::string(resourcePath);
    clip->native = chunk;
    clip->bytes = static_cast<int64_t>(chunk->alen);
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&freq, &format, &channels) && freq > 0 && channels > 0) {
        int bytes = SDL_AUDIO_BITSIZE(format) / 8;
        clip->length =
            static_cast<float>(chunk->alen) / static_cast<float>(freq * channels * std::max(1, bytes));
    }
    return clip;
}

int SdlAudioDevice::channelOf(VoiceId voice) const {
    if (voice <= 0) return -1;
    int channel = (voice & ((1 << kGenerationShift) - 1)) - 1;
    if (channel < 0 || channel >= kChannels) return -1;
    return generation_[channel] == (voice >> kGenerationShift) ? channel : -1;
}

VoiceId SdlAudioDevice::play(const AudioClip& clip, float volume, bool loop, int source, bool) {
    auto* chunk = static_cast<Mix_Chunk*>(clip.native);
    if (!chunk) return 0;
    // Tag -1 stands for every channel to the mixer; sources number from 1.
    const int group = std::max(source, 0);
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) channel = Mix_GroupOldest(group);
    if (channel < 0 || channel >= kChannels) return 0;
    Mix_HaltChannel(channel);
    Mix_GroupChannel(channel, group);
    // The volume is set before the channel starts: the mixer thread may mix the
    // first buffer at once, at the volume of the channel's previous voice.
    Mix_Volume(channel, mixVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) != channel) return 0;
    int gen = (generation_[channel] + 1) & 0x3fffff;
    generation_[channel] = gen;
    return (gen << kGenerationShift) | (channel + 1);
}

void SdlAudioDevice::stop(VoiceId voice) {
    if (int c = channelOf(voice); c >= 0) Mix_HaltChannel(c);
}

void SdlAudioDevice::setVolume(VoiceId voice, float volume) {
    if (int c = channelOf(voice); c >= 0) Mix_Volume(c, mixVolume(volume));
}

bool SdlAudioDevice::isPlaying(VoiceId voice) const {
    int c = channelOf(voice);
    return c >= 0 && Mix_Playing(c) != 0;
}

}  // namespace engine
