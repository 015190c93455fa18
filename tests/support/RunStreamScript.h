#pragma once
// Scripts or records the run's replayable random stream (the profile's
// RandomSeedPlay) for one test.
//
//   RunStreamScript stream;           // hooked in for its lifetime
//   stream.Push(0.5f).Push(0.01f);    // the next two draws answer these
//   fighter->Hit(...);
//   EXPECT_EQ(stream.draws().size(), 2u);
//
// Queued values are answered in order, exactly as queued (the test picks them
// inside the ranges its code asks for). With nothing queued a draw answers
// the stream's own value, so the script then only records. Every draw is
// recorded with its range and the value the game got. The stream's stored
// counts move on as without the script.
#include <cstdint>
#include <deque>
#include <vector>

#include "core/DB_PlayerGameData.h"

namespace testing_support {

class RunStreamScript final : public DB_PlayerGameData::PlayDrawHook {
  public:
    struct Draw {
        double min = 0, max = 0, value = 0;
        bool isInt = false;
        bool scripted = false;  // answered from the queue, not the stream
    };

    RunStreamScript() { DB_PlayerGameData::UsePlayDrawHook(this); }
    ~RunStreamScript() override { DB_PlayerGameData::UsePlayDrawHook(nullptr); }
    RunStreamScript(const RunStreamScript&) = delete;
    RunStreamScript& operator=(const RunStreamScript&) = delete;

    RunStreamScript& Push(float value) {
        floats_.push_back(value);
        return *this;
    }
    RunStreamScript& PushInt(int32_t value) {
        ints_.push_back(value);
        return *this;
    }
    size_t queued() const { return floats_.size() + ints_.size(); }
    const std::vector<Draw>& draws() const { return draws_; }
    void clearDraws() { draws_.clear(); }

    float OnDraw(float MIN, float MAX, float drawn) override {
        bool scripted = !floats_.empty();
        float value = scripted ? floats_.front() : drawn;
        if (scripted) floats_.pop_front();
        draws_.push_back({MIN, MAX, value, false, scripted});
        return value;
    }
    int32_t OnDraw(int32_t MIN, int32_t MAX, int32_t drawn) override {
        bool scripted = !ints_.empty();
        int32_t value = scripted ? ints_.front() : drawn;
        if (scripted) ints_.pop_front();
        draws_.push_back({double(MIN), double(MAX), double(value), true, scripted});
        return value;
    }

  private:
    std::deque<float> floats_;
    std::deque<int32_t> ints_;
    std::vector<Draw> draws_;
};

}  // namespace testing_support
