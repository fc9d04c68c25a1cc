/*
 * Gives the bundled sounds. Each is a constant built on its first call: name, extension "m4a",
 * empty folder, MIME type.
 */
#include "resources/Files.h"

namespace vistrel {

const File& Files::click() {
    static const File file{"click", "m4a", "", "audio/x-m4a"};
    return file;
}

const File& Files::whipWhooshHigh() {
    static const File file{"whip_whoosh_high", "m4a", "", "audio/x-m4a"};
    return file;
}

const File& Files::whipWhooshLow() {
    static const File file{"whip_whoosh_low", "m4a", "", "audio/x-m4a"};
    return file;
}

}  // namespace vistrel
