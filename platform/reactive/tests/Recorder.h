#pragma once

#include <memory>
#include <vector>

#include "reactive/AnyPublisher.h"

namespace testsupport {

// Subscribes to a publisher and keeps what arrives, so a test can compare the whole history.
template <class T>
struct Recorder {
    std::shared_ptr<std::vector<T>> values = std::make_shared<std::vector<T>>();
    std::shared_ptr<int> completions = std::make_shared<int>(0);
    reactive::AnyCancellable cancellable;

    explicit Recorder(const reactive::AnyPublisher<T>& publisher) {
        cancellable = publisher.sink([completions = completions] { ++*completions; },
                                     [values = values](const T& value) { values->push_back(value); });
    }
};

}  // namespace testsupport
