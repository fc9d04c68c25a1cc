/*
 * Checks that removeAllArrangedSubviews takes every arranged view out of a stack view and detaches
 * it, while a view added only with addSubview stays.
 */
#include <gtest/gtest.h>

#include "kit/RemoveAllArrangedSubviews.h"
#include "ui/views/Make.h"

namespace vistrel {
namespace {

TEST(RemoveAllArrangedSubviews, EmptiesTheStackAndKeepsOtherSubviews) {
    auto stack = ui::make<ui::StackView>();
    auto a = std::make_shared<ui::View>(), b = std::make_shared<ui::View>(),
         decoration = std::make_shared<ui::View>();
    stack->addArrangedSubview(a);
    stack->addArrangedSubview(b);
    stack->addSubview(decoration);
    removeAllArrangedSubviews(*stack);
    EXPECT_TRUE(stack->arrangedSubviews().empty());
    EXPECT_EQ(a->superview(), nullptr);
    EXPECT_EQ(b->superview(), nullptr);
    // The decoration was never arranged, so it keeps its place in the stack.
    EXPECT_EQ(decoration->superview(), stack.get());
}

}  // namespace
}  // namespace vistrel
