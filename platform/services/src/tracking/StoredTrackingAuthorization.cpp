/*
 * Keeps the tracking authorization answer as text in a UserDefaults store and runs at most one
 * prompt at a time per object. requestAuthorization() answers from the store when the status is
 * decided or no prompt exists. Otherwise it opens a Question, shows the prompt and queues later
 * callers on it. The answer is written to the store and a change notification is posted before
 * every waiting completion gets the same status.
 */
#include "services/tracking/StoredTrackingAuthorization.h"

#include <string>
#include <utility>
#include <vector>

#include "foundation/NotificationCenter.h"

namespace services {
namespace {

// These texts are what the store holds, so renaming one makes earlier stored answers read as
// notDetermined.
const char* text(TrackingAuthorizationStatus status) {
    switch (status) {
        case TrackingAuthorizationStatus::notDetermined:
            return "notDetermined";
        case TrackingAuthorizationStatus::restricted:
            return "restricted";
        case TrackingAuthorizationStatus::denied:
            return "denied";
        case TrackingAuthorizationStatus::authorized:
            return "authorized";
    }
    return "notDetermined";
}

TrackingAuthorizationStatus read(const foundation::UserDefaults& store) {
    auto stored = store.getString(StoredTrackingAuthorization::statusKey);
    // notDetermined is not matched: a missing key, an unknown text and "notDetermined" all fall
    // through to the default.
    for (auto status : {TrackingAuthorizationStatus::restricted, TrackingAuthorizationStatus::denied,
                        TrackingAuthorizationStatus::authorized}) {
        if (stored && *stored == text(status)) return status;
    }
    return TrackingAuthorizationStatus::notDetermined;
}

}  // namespace

// The question while its prompt is up: everyone waiting for the answer.
struct StoredTrackingAuthorization::Question {
    bool asking = false;
    std::vector<Completion> waiting;
};

StoredTrackingAuthorization::StoredTrackingAuthorization(std::shared_ptr<foundation::UserDefaults> store,
                                                         Prompt prompt)
    : store_(std::move(store)), prompt_(std::move(prompt)) {}

TrackingAuthorizationStatus StoredTrackingAuthorization::status() const {
    return read(*store_);
}

void StoredTrackingAuthorization::requestAuthorization(Completion completion) {
    // Callers arriving while a prompt is up only join the list and get the same answer.
    if (question_ && question_->asking) {
        question_->waiting.push_back(std::move(completion));
        return;
    }
    auto current = status();
    // A prompt given to the constructor takes precedence over the process-wide one in promptSlot.
    auto prompt = prompt_ ? prompt_ : promptSlot().current();
    if (current != TrackingAuthorizationStatus::notDetermined || !prompt) {
        if (completion) completion(current);
        return;
    }
    question_ = std::make_shared<Question>();
    question_->asking = true;
    question_->waiting.push_back(std::move(completion));
    // The answer may come after this object is gone; it needs only the store and the waiting list.
    prompt([store = store_, question = question_](std::optional<bool> allowed) {
        if (!question->asking) return;  // each prompt answers once
        question->asking = false;
        auto answer = TrackingAuthorizationStatus::notDetermined;
        // nullopt means no answer: the store is left alone, nothing is posted, and waiters get
        // notDetermined, so a later request prompts again.
        if (allowed) {
            answer = *allowed ? TrackingAuthorizationStatus::authorized : TrackingAuthorizationStatus::denied;
            store->setString(statusKey, text(answer));
            foundation::NotificationCenter::defaultCenter().post(
                trackingAuthorizationStatusDidChangeNotification);
        }
        for (auto& completion : std::exchange(question->waiting, {}))
            if (completion) completion(answer);
    });
}

foundation::Replaceable<StoredTrackingAuthorization::Prompt>& StoredTrackingAuthorization::promptSlot() {
    static foundation::Replaceable<Prompt> slot;
    return slot;
}

}  // namespace services
