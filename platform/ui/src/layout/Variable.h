#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace ui::layout {

// A quantity the solver decides. Copies share one identity: the solver tells variables apart by it,
// not by name, and writes the solved value into it on `Solver::updateVariables()`.
class Variable {
public:
    Variable() : data_(std::make_shared<Data>()) {}
    explicit Variable(std::string name) : data_(std::make_shared<Data>(Data{std::move(name), 0})) {}

    const std::string& name() const { return data_->name; }
    double value() const { return data_->value; }
    void setValue(double value) { data_->value = value; }

    // Identity, for maps keyed by variables.
    const void* id() const { return data_.get(); }
    friend bool operator==(const Variable& a, const Variable& b) { return a.data_ == b.data_; }

private:
    struct Data {
        std::string name;
        double value = 0;
    };
    std::shared_ptr<Data> data_;
};

}  // namespace ui::layout

template <>
struct std::hash<ui::layout::Variable> {
    std::size_t operator()(const ui::layout::Variable& v) const noexcept {
        return std::hash<const void*>{}(v.id());
    }
};
