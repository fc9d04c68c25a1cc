#pragma once

#include <memory>
#include <string>

#include "fundrel_ui/TabBarItemViewable.h"
#include "ui/controllers/ViewController.h"

namespace fundrel_ui {

// One tab: its identifier, the controller it shows and its item in the bar.
struct TabBarItem {
    std::string identifier;
    std::shared_ptr<ui::ViewController> controller;
    std::shared_ptr<TabBarItemViewable> itemView;
};

}  // namespace fundrel_ui
