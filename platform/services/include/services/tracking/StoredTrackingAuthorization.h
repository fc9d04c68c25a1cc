#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "foundation/Replaceable.h"
#include "foundation/UserDefaults.h"
#include "services/tracking/TrackingAuthorization.h"

namespace services {

// The desktop's tracking authorization: the user's answer is kept in a user-defaults store, under
// "tracking-authorization-status". The question itself is put by a prompt that the application's
// UI provides (given here, or put in promptSlot() for every store made without one); without one the status
// stays not determined. Only an undetermined status asks; requests made while the prompt is up
// share its answer. A stored text that is not a status reads as not determined. Main thread.
class StoredTrackingAuthorization final : public TrackingAuthorization {
public:
    static constexpr const char* statusKey = "tracking-authorization-status";
    // The user's answer: true to allow, false to refuse; no value when the question could not be
    // put, which stores nothing.
    using Answer = std::function<void(std::optional<bool> allowed)>;
    // Puts the question and hands the answer on, at once or later.
    using Prompt = std::function<void(Answer answer)>;

    explicit StoredTrackingAuthorization(std::shared_ptr<foundation::UserDefaults> store,
                                         Prompt prompt = nullptr);

    TrackingAuthorizationStatus status() const override;
    void requestAuthorization(Completion completion) override;

    // The prompt of the stores made without one; the application's UI puts its prompt here.
    static foundation::Replaceable<Prompt>& promptSlot();

private:
    struct Question;

    std::shared_ptr<foundation::UserDefaults> store_;
    Prompt prompt_;
    std::shared_ptr<Question> question_;
};

}  // namespace services
