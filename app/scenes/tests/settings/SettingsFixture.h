#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "analytics/AnalyticsEvent.h"
#include "foundation/Bundle.h"
#include "foundation/ScopedReplacement.h"
#include "fundrel/Assertions.h"
#include "resources/Asset.h"
#include "resources/BundleToken.h"
#include "resources/LinkSettings.h"
#include "scenes/settings/PromotedApp.h"
#include "scenes/settings/SettingsScene.h"
#include "testsupport/FakeWorld.h"
#include "testsupport/RecordingPasteboard.h"
#include "testsupport/RecordingURLOpener.h"
#include "testsupport/ScreenGeometry.h"
#include "testsupport/TemporaryFolder.h"
#include "ui/hosts/Application.h"
#include "ui/hosts/HeadlessHost.h"
#include "ui/hosts/Pasteboard.h"
#include "ui/hosts/URLOpener.h"
#include "ui/hosts/URLSchemeHandlers.h"

namespace testsupport {

// The settings screen in a world of the test's own, on the phone profile: the application
// declares the schemes it queries as the launch does, the desktop has handlers for the schemes in
// `handled` only, URLs and copies are recorded, and debug assertions are counted.
class SettingsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ui::Application::shared().setQueriedURLSchemes(vistrel::PromotedApp::queriedURLSchemes());
    }
    void TearDown() override { ui::Application::shared().setQueriedURLSchemes({}); }

    // Shows a new settings screen as the window's root, over the home screen's "silver", and lays
    // it out.
    std::shared_ptr<vistrel::SettingsScene> show() {
        auto scene = ui::make<vistrel::SettingsScene>(world.world);
        host.window()->setBackgroundColor(vistrel::Asset::silver().color());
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
    template <class T = vistrel::SettingsIconCellControl>
    static std::shared_ptr<T> row(const vistrel::SettingsScene& scene, vistrel::SettingsCell cell) {
        const auto& rows = scene.cellsStackView()->arrangedSubviews();
        const auto& models = scene.cellModels();
        for (std::size_t i = 0; i < rows.size() && i < models.size(); ++i)
            if (models[i]->cell == cell) return std::dynamic_pointer_cast<T>(rows[i]);
        return nullptr;
    }

    // Puts link settings in use for the rest of the test: the bundled ones with the setting `name`
    // given `value` as is, past the checks a launch makes of links.conf.
    void useLinksWith(const std::string& name, const std::string& value) {
        links_.replace(std::make_shared<const vistrel::LinkSettings>(
            vistrel::LinkSettings::load(vistrel::BundleToken::bundle()).replacing(name, value)));
    }

    // The "Value" of every "Settings Cell Pressed" sent so far, and the names of all events.
    std::vector<std::string> pressedValues() const {
        std::vector<std::string> values;
        for (const auto& event : world.analytics->events)
            if (auto plain = event.asPlain(); plain && plain->name == "Settings Cell Pressed")
                values.push_back(plain->params.count("Value") ? plain->params.at("Value") : "");
        return values;
    }

    FakeWorld world;
    ui::HeadlessHost host{phoneProfile()};
    std::shared_ptr<RecordingURLOpener> opener = std::make_shared<RecordingURLOpener>();
    std::shared_ptr<RecordingPasteboard> pasteboard = std::make_shared<RecordingPasteboard>();
    std::set<std::string> handled;
    std::vector<std::string> assertions;

private:
    foundation::ScopedReplacement<std::shared_ptr<ui::URLOpener>> opener_{
        ui::Application::shared().urlOpenerSlot(), opener};
    foundation::ScopedReplacement<ui::URLSchemeHandlers::Lookup> handlers_{
        ui::URLSchemeHandlers::lookupSlot(),
        [this](const std::string& scheme) { return handled.count(scheme) > 0; }};
    foundation::ScopedReplacement<std::shared_ptr<ui::Pasteboard>> pasteboard_{ui::Pasteboard::slot(),
                                                                               pasteboard};
    foundation::ScopedReplacement<std::shared_ptr<const vistrel::LinkSettings>> links_{
        vistrel::LinkSettings::slot()};
    foundation::ScopedReplacement<fundrel::AssertionHandler> assertions_{
        fundrel::assertionHandlerSlot(),
        [this](const fundrel::AssertionFailure& failure) { assertions.push_back(failure.message); }};
};

}  // namespace testsupport
