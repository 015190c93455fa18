#pragma once
// What the sound player made heard on the null audio device, told by the
// clips' resource paths (several ids share a clip, so a path stands for all
// of them).
#include <string>
#include <vector>

#include "engine/audio/NullAudioDevice.h"
#include "platform/QVManagerSound.h"
#include "platform/SoundPathTable.h"

namespace testing_support {

// The resource path the sound path table gives an id; empty when it has none.
inline std::string SoundPath(QVManagerSound::SOUND_ID id) {
    auto table = SoundPathTable::load();
    const std::string* path = table ? table.value->find(SoundIdName(id)) : nullptr;
    return path ? *path : std::string();
}

// The clips played so far, in order (engine::useNullAudio().clearRecord() forgets them).
inline std::vector<std::string> SoundsHeard() {
    std::vector<std::string> paths;
    for (const auto& played : engine::useNullAudio().played()) paths.push_back(played.clip);
    return paths;
}

}  // namespace testing_support
