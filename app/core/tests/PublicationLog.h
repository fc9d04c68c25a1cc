#pragma once

#include <memory>
#include <string>
#include <vector>

#include "reactive/AnyCancellable.h"
#include "reactive/Published.h"

// Records what an engine publishes, as "name=value" lines in the order the subscribers saw them.
// The value every subscription delivers at once is left out.
class PublicationLog {
public:
    template <class T, class Describe>
    void watch(const reactive::Published<T>& property, std::string name, Describe describe) {
        auto lines = lines_;
        bool* recording = &recording_;
        subscriptions_.push_back(
            property.publisher().sink([lines, recording, name, describe](const T& value) {
                if (*recording) lines->push_back(name + "=" + describe(value));
            }));
    }

    void start() {
        recording_ = true;
        lines_->clear();
    }
    const std::vector<std::string>& lines() const { return *lines_; }

private:
    std::shared_ptr<std::vector<std::string>> lines_ = std::make_shared<std::vector<std::string>>();
    bool recording_ = false;
    reactive::CancellableSet subscriptions_;
};
