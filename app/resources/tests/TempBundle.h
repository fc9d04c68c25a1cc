#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "foundation/Bundle.h"

namespace vistrel::testing {

// A throwaway bundle folder that the accessors use as the main bundle while it lives.
class TempBundle {
public:
    TempBundle() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                (std::string("vistrel-bundle-") + info->test_suite_name() + "-" + info->name() + "-" +
                 std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        foundation::Bundle::setMainResourcePath(path_);
    }
    ~TempBundle() {
        foundation::Bundle::setMainResourcePath(std::nullopt);
        std::filesystem::remove_all(path_);
    }
    TempBundle(const TempBundle&) = delete;
    TempBundle& operator=(const TempBundle&) = delete;

    const std::filesystem::path& path() const { return path_; }

    void write(const std::filesystem::path& relative, const std::string& content) const {
        std::filesystem::create_directories((path_ / relative).parent_path());
        std::ofstream(path_ / relative, std::ios::binary) << content;
    }

private:
    std::filesystem::path path_;
};

}  // namespace vistrel::testing
