/*
 * Shared painter map type and the functions through which each painter group registers its named
 * painters. std::less<> lets string_view keys look up entries directly.
 */
#pragma once

#include <map>
#include <string>

#include "assetgen/ImageCatalog.h"

namespace assetgen {

using PainterMap = std::map<std::string, Painter, std::less<>>;

void addIconPainters(PainterMap& map);
void addPicturePainters(PainterMap& map);
void addComparisonPainters(PainterMap& map);
void addTestPicturePainters(PainterMap& map);

}  // namespace assetgen
