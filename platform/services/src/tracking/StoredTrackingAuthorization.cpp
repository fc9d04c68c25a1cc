#include "services/tracking/StoredTrackingAuthorization.h"

#include <string>

namespace services {
namespace {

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

}  // namespace

TrackingAuthorizationStatus StoredTrackingAuthorization::status() const {
    auto stored = store_->getString(statusKey);
    for (auto status : {TrackingAuthorizationStatus::restricted, TrackingAuthorizationStatus::denied,
                        TrackingAuthorizationStatus::authorized}) {
        if (stored && *stored == text(status)) return status;
    }
    return TrackingAuthorizationStatus::notDetermined;
}

void StoredTrackingAuthorization::requestAuthorization(Completion completion) {
    auto current = status();
    if (current != TrackingAuthorizationStatus::notDetermined || !prompt_) {
        if (completion) completion(current);
        return;
    }
    prompt_([store = store_, completion = std::move(completion)](bool allowed) {
        auto answer = allowed ? TrackingAuthorizationStatus::authorized : TrackingAuthorizationStatus::denied;
        store->setString(statusKey, text(answer));
        if (completion) completion(answer);
    });
}

}  // namespace services
