/*
 * Reports faults of bundled files the application can do without, and checks the layout of font
 * and sound files. The fault text describes the file and goes after its path. A file is read
 * whole, within a size limit, through AtomicFile. A font file is checked as one face or as a
 * collection of faces, each with its table directory. A sound file is checked as a row of boxes
 * that must fill it exactly. Reports are kept to one per file path through a set shared by every
 * caller and guarded by a mutex.
 */
#include "ResourceFault.h"

#include <cstdint>
#include <mutex>
#include <set>
#include <string_view>

#include "foundation/AtomicFile.h"
#include "foundation/ShownText.h"
#include "ui/Log.h"

namespace vistrel {
namespace {

// Ours are a few hundred kilobytes; larger ones are not the application's.
constexpr std::size_t kMaxFontBytes = std::size_t{32} << 20;
constexpr std::size_t kMaxSoundBytes = std::size_t{32} << 20;

// Reads `count` bytes from `at` as one big-endian number. The bytes 00 01 00 00 give 65536. The
// caller keeps at + count within bytes.
std::uint64_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The contents of `file`, or why they cannot be read (in `fault`).
std::string contentsOf(const std::filesystem::path& file, std::size_t maxBytes, std::string& fault) {
    // A file that reads but is empty returns empty contents with no fault, so callers test
    // `fault`, not the contents.
    auto reading = foundation::AtomicFile::read(file, maxBytes);
    switch (reading.status) {
        case foundation::AtomicFile::ReadStatus::read:
            return std::move(reading.contents);
        case foundation::AtomicFile::ReadStatus::missing:
            fault = "is missing";
            break;
        case foundation::AtomicFile::ReadStatus::notRegular:
            fault = "is not a regular file";
            break;
        case foundation::AtomicFile::ReadStatus::tooLarge:
            fault = "is larger than " + std::to_string(maxBytes) + " bytes";
            break;
        case foundation::AtomicFile::ReadStatus::unreadable:
            fault = "is unreadable";
            break;
    }
    return {};
}

// The table directory of one OpenType face at `at`: every table it lists lies inside the file.
std::string faceFault(std::string_view bytes, std::size_t at) {
    // The table directory starts with a 12-byte header: a 4-byte tag, then the table count at
    // offset 4.
    if (at + 12 > bytes.size()) return "is truncated: its table directory is cut off";
    const auto tag = bytes.substr(at, 4);
    if (tag != std::string_view("\0\1\0\0", 4) && tag != "OTTO" && tag != "true") return "is not a font file";
    const auto tables = bigEndian(bytes, at + 4, 2);
    if (tables == 0) return "is damaged: it lists no tables";
    // Each table record is 16 bytes. With 3 tables the directory needs at + 12 + 48 bytes.
    if (at + 12 + tables * 16 > bytes.size()) return "is truncated: its table directory is cut off";
    for (std::uint64_t i = 0; i < tables; ++i) {
        const auto record = at + 12 + i * 16;
        // In a record, the table's offset is at +8 and its length at +12. Both are 32-bit, and
        // their 64-bit sum cannot wrap.
        const auto offset = bigEndian(bytes, record + 8, 4), length = bigEndian(bytes, record + 12, 4);
        if (offset + length > bytes.size())
            return "is truncated: its table " + foundation::shownText(bytes.substr(record, 4)) +
                   " ends past the end of the file";
    }
    return {};
}

}  // namespace

void reportResourceFault(const std::filesystem::path& file, const std::string& message) {
    static std::mutex mutex;
    static std::set<std::filesystem::path> reported;
    {
        const std::lock_guard lock(mutex);
        // Only the path is remembered. A second report for the same file is dropped even if its
        // message differs. The warning is logged after the lock is released.
        if (!reported.insert(file).second) return;
    }
    ui::logWarning(message);
}

std::string fontFileFault(const std::filesystem::path& file) {
    std::string fault;
    const auto bytes = contentsOf(file, kMaxFontBytes, fault);
    if (!fault.empty()) return fault;
    // A file that does not begin with "ttcf" is taken as a single face starting at byte 0.
    if (std::string_view(bytes).substr(0, 4) != "ttcf") return faceFault(bytes, 0);
    // A collection: a count of faces, and where each begins.
    if (bytes.size() < 12) return "is truncated: its list of faces is cut off";
    // In a collection, the face count is at offset 8, followed by one 4-byte offset per face from
    // byte 12. Three faces need 24 bytes.
    const auto faces = bigEndian(bytes, 8, 4);
    if (faces == 0) return "is damaged: it holds no faces";
    if (12 + faces * 4 > bytes.size()) return "is truncated: its list of faces is cut off";
    for (std::uint64_t i = 0; i < faces; ++i) {
        // The first faulty face ends the check, and its fault stands for the whole file.
        if (auto face = faceFault(bytes, bigEndian(bytes, 12 + i * 4, 4)); !face.empty()) return face;
    }
    return {};
}

std::string soundFileFault(const std::filesystem::path& file) {
    std::string fault;
    const auto bytes = contentsOf(file, kMaxSoundBytes, fault);
    if (!fault.empty()) return fault;
    // The bytes at offset 4 must read "ftyp": the first box must be the file-type box.
    if (bytes.size() < 8 || bytes.substr(4, 4) != "ftyp") return "is not an MPEG-4 audio file";
    // The file is a row of boxes, each starting with its size: together they fill it exactly.
    std::uint64_t at = 0;
    while (at < bytes.size()) {
        if (at + 8 > bytes.size()) return "is truncated: a box header is cut off";
        // A box starts with its 32-bit size. The value 1 means a 64-bit size follows the 4-byte
        // type at +8. The value 0 means the box runs to the end of the file.
        std::uint64_t size = bigEndian(bytes, at, 4);
        if (size == 1) {
            if (at + 16 > bytes.size()) return "is truncated: a box header is cut off";
            size = bigEndian(bytes, at + 8, 8);
            if (size < 16) return "is damaged: a box is smaller than its header";
        } else if (size == 0) {
            size = bytes.size() - at;  // the last box runs to the end of the file
        } else if (size < 8) {
            return "is damaged: a box is smaller than its header";
        }
        // Comparing against the bytes left, not at + size, avoids overflow with a huge 64-bit
        // size. A box that ends exactly at the end of the file ends the loop.
        if (size > bytes.size() - at)
            return "is truncated: its box " + foundation::shownText(bytes.substr(at + 4, 4)) +
                   " ends past the end of the file";
        at += size;
    }
    return {};
}

}  // namespace vistrel
