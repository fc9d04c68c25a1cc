#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/Bundle.h"
#include "testsupport/TemporaryFolder.h"

namespace vistrel::testing {

// A throwaway bundle folder that the accessors use as the main bundle while it lives.
class TempBundle {
public:
    TempBundle() { foundation::Bundle::setMainResourcePath(folder_.path()); }
    ~TempBundle() { foundation::Bundle::setMainResourcePath(std::nullopt); }
    TempBundle(const TempBundle&) = delete;
    TempBundle& operator=(const TempBundle&) = delete;

    const std::filesystem::path& path() const { return folder_.path(); }

    void write(const std::filesystem::path& relative, const std::string& content) const {
        std::filesystem::create_directories((path() / relative).parent_path());
        std::ofstream(path() / relative, std::ios::binary) << content;
    }

private:
    testsupport::TemporaryFolder folder_;
};

}  // namespace vistrel::testing
