/*
 * Test doubles for the notification centre and the remote-notification registrar. The fake centre
 * appends each call's name to calls and queues each completion in a first-in, first-out deque; a
 * test answers the oldest pending request with answerSettings, answerAuthorization or answerAdd,
 * on the test's own thread. The registrar only counts registrations.
 */
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "services/usernotifications/RemoteNotificationRegistrar.h"
#include "services/usernotifications/UserNotificationCenter.h"

// A centre that records each call by name and keeps the completions for the test to run,
// standing in for the centre's own threads.
class FakeNotificationCenter final : public services::UserNotificationCenter {
public:
    std::vector<std::string> calls;
    // Weak, as the live client sets it, so a test can check whether the delegate has been
    // destroyed.
    std::weak_ptr<services::UserNotificationCenterDelegate> delegate;
    std::deque<std::function<void(services::NotificationSettings)>> settingsRequests;
    std::deque<std::function<void(bool, std::optional<services::NotificationError>)>> authorizationRequests;
    std::deque<std::function<void(std::optional<services::NotificationError>)>> addRequests;
    // The requests handed to add, kept in call order for comparison.
    std::vector<services::NotificationRequest> added;

    void answerSettings(services::NotificationAuthorizationStatus status) {
        // A matching request must already be queued, because front() is read before anything is
        // popped.
        auto completion = std::move(settingsRequests.front());
        settingsRequests.pop_front();
        // The completion runs synchronously here, so anything it posts to the main queue still
        // waits for a flush.
        completion(services::NotificationSettings{status});
    }
    void answerAuthorization(bool granted) {
        auto completion = std::move(authorizationRequests.front());
        authorizationRequests.pop_front();
        // A refusal also carries an error with the message "refused"; a grant carries none.
        completion(granted, granted ? std::nullopt : std::optional(services::NotificationError{"refused"}));
    }
    void answerAdd(std::optional<services::NotificationError> error) {
        auto completion = std::move(addRequests.front());
        addRequests.pop_front();
        completion(std::move(error));
    }

    void setDelegate(std::weak_ptr<services::UserNotificationCenterDelegate> newDelegate) override {
        calls.push_back("setDelegate");
        delegate = std::move(newDelegate);
    }
    void requestAuthorization(
        services::NotificationAuthorizationOptions,
        std::function<void(bool, std::optional<services::NotificationError>)> completion) override {
        calls.push_back("requestAuthorization");
        authorizationRequests.push_back(std::move(completion));
    }
    void add(services::NotificationRequest request,
             std::function<void(std::optional<services::NotificationError>)> completion) override {
        calls.push_back("add");
        added.push_back(std::move(request));
        addRequests.push_back(std::move(completion));
    }
    void removeAllDeliveredNotifications() override { calls.push_back("removeAllDeliveredNotifications"); }
    void removeAllPendingNotificationRequests() override {
        calls.push_back("removeAllPendingNotificationRequests");
    }
    void getNotificationSettings(std::function<void(services::NotificationSettings)> completion) override {
        calls.push_back("getNotificationSettings");
        settingsRequests.push_back(std::move(completion));
    }
};

class RecordingRegistrar final : public services::RemoteNotificationRegistrar {
public:
    void registerForRemoteNotifications() override { ++registrations; }
    int registrations = 0;
};
