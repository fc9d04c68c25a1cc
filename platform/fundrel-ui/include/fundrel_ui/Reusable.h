#pragma once

#include <concepts>
#include <string>
#include <typeinfo>

#include "ui/scrolling/CollectionView.h"
#include "ui/scrolling/CollectionViewCell.h"
#include "ui/views/Make.h"

namespace fundrel_ui {

// A cell class that a collection view can make (with ui::make and no arguments) and reuse under an
// identifier of its own.
template <class T>
concept Reusable = std::derived_from<T, ui::CollectionViewCell> &&
    (std::default_initializable<T> || std::constructible_from<T, ui::MakeKey>);

// The readable name of a type ("vistrel::VisionTestCollectionViewCell").
std::string typeName(const std::type_info& type);

// One identifier per cell class: its full name.
template <Reusable T>
const std::string& reusableIdentifier() {
    static const std::string identifier = typeName(typeid(T));
    return identifier;
}

// Registers the cell class under its identifier.
template <Reusable T>
void registerCell(ui::CollectionView& collectionView) {
    collectionView.registerClass<T>(reusableIdentifier<T>());
}

}  // namespace fundrel_ui
