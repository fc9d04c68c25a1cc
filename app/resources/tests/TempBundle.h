#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/Bundle.h"
#include "foundation/ScopedReplacement.h"
#include "testsupport/TemporaryFolder.h"

namespace testsupport {

// A throwaway bundle folder that the accessors use as the main bundle while it lives.
class TempBundle {
public:
    const std::filesystem::path& path() const { return folder_.path(); }

    void write(const std::filesystem::path& relative, const std::string& content) const {
        std::filesystem::create_directories((path() / relative).parent_path());
        std::ofstream(path() / relative, std::ios::binary) << content;
    }

private:
    TemporaryFolder folder_;
    foundation::ScopedReplacement<std::optional<foundation::Bundle>> bundle_{
        foundation::Bundle::slot(), foundation::Bundle(folder_.path())};
};

}  // namespace testsupport
