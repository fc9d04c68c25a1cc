#pragma once

namespace fundrel_ui {

// How an item of a tab bar shows: the selected tab's item, or any other.
enum class TabBarItemState { normal, selected };

}  // namespace fundrel_ui
