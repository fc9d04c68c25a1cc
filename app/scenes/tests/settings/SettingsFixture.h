#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "analytics/AnalyticsEvent.h"
#include "fundrel/Assertions.h"
#include "resources/Asset.h"
#include "scenes/settings/PromotedApp.h"
#include "scenes/settings/SettingsScene.h"
#include "support/SceneWorld.h"
#include "support/ScreenHost.h"
#include "ui/hosts/HeadlessHost.h"
#include "ui/hosts/Pasteboard.h"
#include "ui/hosts/URLOpener.h"
#include "ui/hosts/URLSchemeHandlers.h"
#include "ui/views/Application.h"

namespace vistrel::testing {

// Records what it is asked to open instead of starting a browser or another application; takes
// every URL the application lets through.
class RecordingOpener final : public ui::URLOpener {
public:
    bool canOpen(const std::string&) const override { return true; }
    void open(const std::string& url, std::function<void(bool)> completion) override {
        opened.push_back(url);
        if (completion) completion(true);
    }
    std::vector<std::string> opened;
};

// Keeps what is copied instead of reaching the desktop's clipboard.
class RecordingPasteboard final : public ui::Pasteboard {
public:
    std::optional<std::string> string() const override {
        if (copied.empty()) return std::nullopt;
        return copied.back();
    }
    void setString(const std::string& text) override { copied.push_back(text); }
    std::vector<std::string> copied;
};

// The settings screen in a world of the test's own, on the phone profile: the application
// declares the schemes it queries as the launch does, the desktop has handlers for the schemes in
// `handled` only, URLs and copies are recorded, and debug assertions are counted.
class SettingsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto& application = ui::Application::shared();
        application.setURLOpener(opener);
        application.setQueriedURLSchemes(PromotedApp::queriedURLSchemes());
        previousLookup_ = ui::URLSchemeHandlers::setLookup(
            [this](const std::string& scheme) { return handled.count(scheme) > 0; });
        previousPasteboard_ = ui::Pasteboard::install(pasteboard);
        previousAssertions_ = fundrel::setAssertionHandler(
            [this](const fundrel::AssertionFailure& failure) { assertions.push_back(failure.message); });
    }
    void TearDown() override {
        fundrel::setAssertionHandler(previousAssertions_);
        ui::Pasteboard::install(previousPasteboard_);
        ui::URLSchemeHandlers::setLookup(previousLookup_);
    }

    // Shows a new settings screen as the window's root, over the home screen's "silver", and lays
    // it out.
    std::shared_ptr<SettingsScene> show() {
        auto scene = std::make_shared<SettingsScene>();
        host.window()->setBackgroundColor(Asset::silver().color());
        host.show(scene);
        host.runUntilIdle();
        return scene;
    }
    // Runs frames until no presentation or dismissal is under way.
    void settle() {
        host.runUntilIdle();
        for (int frame = 0; frame < 600 && host.window()->isTransitioning(); ++frame) host.advance(1.0 / 60);
        host.runUntilIdle();
    }

    // The row control of a cell.
    template <class T = SettingsIconCellControl>
    static std::shared_ptr<T> row(const SettingsScene& scene, SettingsCell cell) {
        const auto& rows = scene.cellsStackView()->arrangedSubviews();
        const auto& models = scene.cellModels();
        for (std::size_t i = 0; i < rows.size() && i < models.size(); ++i)
            if (models[i]->cell == cell) return std::dynamic_pointer_cast<T>(rows[i]);
        return nullptr;
    }

    // The "Value" of every "Settings Cell Pressed" sent so far, and the names of all events.
    std::vector<std::string> pressedValues() const {
        std::vector<std::string> values;
        for (const auto& event : world.analytics->events)
            if (auto plain = event.asPlain(); plain && plain->name == "Settings Cell Pressed")
                values.push_back(plain->params.count("Value") ? plain->params.at("Value") : "");
        return values;
    }

    SceneWorld world;
    ui::HeadlessHost host{phoneProfile()};
    std::shared_ptr<RecordingOpener> opener = std::make_shared<RecordingOpener>();
    std::shared_ptr<RecordingPasteboard> pasteboard = std::make_shared<RecordingPasteboard>();
    std::set<std::string> handled;
    std::vector<std::string> assertions;

private:
    ui::URLSchemeHandlers::Lookup previousLookup_;
    std::shared_ptr<ui::Pasteboard> previousPasteboard_;
    fundrel::AssertionHandler previousAssertions_;
};

}  // namespace vistrel::testing
