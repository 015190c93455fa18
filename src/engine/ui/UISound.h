#pragma once
// The UI toolkit's one volume for its interface sounds (button clicks and the
// like), 0 ... 1. The game's sound settings set it.
namespace engine {

class UISound {
  public:
    static float soundVolume() { return volume_; }
    static void setSoundVolume(float volume) { volume_ = volume; }

  private:
    inline static float volume_ = 1;
};

}  // namespace engine
