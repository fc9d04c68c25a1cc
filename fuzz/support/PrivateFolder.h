#pragma once

#include <stdlib.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace fuzz {

// A folder of this fuzzer process's own, under the system's temporary folder ($TMPDIR), made on
// first use and removed with everything in it when the process ends. A fuzzer that exercises a
// file reader keeps its files here and nowhere else, under names of each input's own.
class PrivateFolder {
public:
    // Starts the next input: file() names fresh files from now on. The files of inputs long past
    // are removed now and then, not at once: removing a file the moment after it was renamed into
    // place waits until the disk has it, which would cost every input a disk write.
    static void next() {
        auto& self = instance();
        ++self.input_;
        if (self.input_ % kBatch == 0) self.removeBefore(self.input_ - kBatch);
    }

    // The path of the current input's file `name`: "<input>-<name>" in the folder. Files made
    // beside it from its name (a hidden temporary, a kept copy) carry the same number.
    static std::filesystem::path file(std::string_view name) {
        auto& self = instance();
        return self.root_ / (std::to_string(self.input_) + "-" + std::string(name));
    }

    // Writes `size` bytes as the current input's file `name`.
    static std::filesystem::path write(std::string_view name, const std::uint8_t* data, std::size_t size) {
        const auto path = file(name);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        out.close();
        if (!out) fail("cannot write " + path.string());
        return path;
    }

    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

private:
    static constexpr unsigned long long kBatch = 256;

    PrivateFolder() {
        std::error_code error;
        auto base = std::filesystem::temp_directory_path(error);
        if (error) fail("no temporary folder");
        std::string pattern = (base / "vistrel-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) fail("cannot make a folder under " + base.string());
        root_ = pattern;
    }
    ~PrivateFolder() {
        std::error_code error;
        std::filesystem::remove_all(root_, error);
    }

    static PrivateFolder& instance() {
        static PrivateFolder folder;
        return folder;
    }

    // Removes every file of an input numbered below `input`.
    void removeBefore(unsigned long long input) const {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(root_, error)) {
            std::string name = entry.path().filename().string();
            std::string_view digits(name);
            if (digits.starts_with('.')) digits.remove_prefix(1);
            unsigned long long number = 0;
            auto [end, failed] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
            if (failed == std::errc() && number < input) std::filesystem::remove_all(entry.path(), error);
        }
    }

    [[noreturn]] static void fail(const std::string& why) {
        std::fprintf(stderr, "fuzz: %s\n", why.c_str());
        std::abort();
    }

    std::filesystem::path root_;
    unsigned long long input_ = 0;
};

}  // namespace fuzz
