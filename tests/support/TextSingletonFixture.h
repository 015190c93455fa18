#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/TD.h"
#include "engine/Scene.h"

// A fresh scene and text singleton per test, with a fake device: the stored language,
// the system language and the log switches are the test's to set, and the
// store writes and log lines are recorded.
class TextSingletonTest : public ::testing::Test {
  protected:
    struct Device {
        int stored = -1;  // -1: nothing stored
        std::string systemLanguage = "en-US";
        bool logOn = false;
        bool nativeLogOn = false;
        std::vector<int> writes;
        std::vector<std::pair<TD::LogLevel, std::string>> log;
    };

    void SetUp() override {
        engine::Scene::reset();
        TD::Release();
        TD::Services s;
        auto d = device_;
        s.getStoredLanguage = [d](int def) { return d->stored == -1 ? def : d->stored; };
        s.setStoredLanguage = [d](int value) {
            d->stored = value;
            d->writes.push_back(value);
        };
        s.systemLanguage = [d] { return d->systemLanguage; };
        s.logOn = [d] { return d->logOn; };
        s.nativeLogOn = [d] { return d->nativeLogOn; };
        s.writeLog = [d](TD::LogLevel level, std::string_view line) { d->log.emplace_back(level, line); };
        TD::SetServices(std::move(s));
    }
    void TearDown() override {
        TD::Release();
        engine::Scene::reset();
        TD::SetServices(TD::DefaultServices());
    }

    Device& device() { return *device_; }

    // A text field or an array entry by key name ("KEY" or "KEY[3]").
    static std::string Text(const TD& td, const std::string& key) {
        const size_t open = key.find('[');
        const TD::KeyInfo* info = TD::FindKey(key.substr(0, open));
        if (!info) return "<unknown key " + key + ">";
        if (!info->isArray) return td.*(info->text);
        const size_t index = std::stoul(key.substr(open + 1));
        const auto& array = td.*(info->array);
        return index < array.size() ? array[index] : "<past the end>";
    }

    // Every field, for comparing whole states.
    static std::vector<std::string> Snapshot(const TD& td) {
        std::vector<std::string> out;
        for (const TD::KeyInfo& k : TD::Keys()) {
            if (k.isArray) {
                out.push_back(std::string(k.name) + "#" + std::to_string((td.*(k.array)).size()));
                for (const std::string& e : td.*(k.array)) out.push_back(e);
            } else {
                out.push_back(td.*(k.text));
            }
        }
        return out;
    }

  private:
    std::shared_ptr<Device> device_ = std::make_shared<Device>();
};
