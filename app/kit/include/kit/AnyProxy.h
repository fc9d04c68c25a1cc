#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace vistrel {

// The objects that may host forwarded properties: any class.
template <class T>
concept ProxyContainer = std::is_class_v<T>;

// A property of an object that stores nothing of its own: reading it reads a value somewhere
// inside the object (a subview's text, say), writing it writes there. Declared once per class,
// as a static member defined after the class, and used on each object:
//   class Bar { static const AnyProxy<Bar, std::string> question; ...
//       std::string questionText() const { return question.get(*this); } };
//   const AnyProxy<Bar, std::string> Bar::question =
//       AnyProxy<Bar, std::string>::through(&Bar::questionLabel_, &ui::Label::text, &ui::Label::setText);
template <ProxyContainer Object, class Value>
class AnyProxy {
public:
    // A writable path from the object to the value.
    struct KeyPath {
        std::function<Value(const Object&)> get;
        std::function<void(Object&, Value)> set;
    };

    explicit AnyProxy(KeyPath keyPath) : keyPath_(std::move(keyPath)) {}

    // The path through a member that points to a subobject, and that subobject's accessors.
    template <class Pointer, class Getter, class Setter>
    static AnyProxy through(Pointer Object::*member, Getter getter, Setter setter) {
        return AnyProxy(KeyPath{
            [member, getter](const Object& object) -> Value {
                return std::invoke(getter, *(object.*member));
            },
            [member, setter](Object& object, Value value) {
                std::invoke(setter, *(object.*member), std::move(value));
            },
        });
    }

    Value get(const Object& object) const { return keyPath_.get(object); }
    void set(Object& object, Value value) const { keyPath_.set(object, std::move(value)); }
    const KeyPath& keyPath() const { return keyPath_; }

private:
    KeyPath keyPath_;
};

}  // namespace vistrel
