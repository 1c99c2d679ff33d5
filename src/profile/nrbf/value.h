#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The binary object format [MS-NRBF], as far as our save files use it.
namespace lark::nrbf {

struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What a member or an array element is declared as.
struct Type {
    enum class Kind { Boolean, Int32, String, Class };

    Kind kind = Kind::Class;
    std::string name;     ///< Of a class.
    std::string library;  ///< Of a class; empty for the system's own.
};

struct Member {
    std::string name;
    Type type;
};

struct Class {
    Type type;
    std::vector<Member> members;
    bool isStruct = false;  ///< Written in place, where other objects are referred to.
};

class Value;

struct Object {
    std::shared_ptr<const Class> layout;
    std::vector<Value> members;  ///< In the order of the layout's.
};

struct Array {
    Type elementType;
    std::vector<Value> elements;
};

/// A node of the record tree; null when made from nothing. Asked for what it is not, it throws `Error`.
class Value : public std::variant<std::monostate, bool, int32_t, std::string, Object, Array> {
public:
    using variant::variant;

    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(*this);
    }
    template <class T>
    const T& As() const {
        if (!Is<T>()) throw Error("A value has the wrong type");
        return std::get<T>(*this);
    }
    /// A null text reads as empty.
    std::string Text() const { return Is<std::monostate>() ? "" : As<std::string>(); }

    /// Returns this value, provided that it is an object of that class.
    const Value& OfClass(std::string_view name) const;
    const Value* Find(std::string_view member) const;
    const Value& operator[](std::string_view member) const;
};

}  // namespace lark::nrbf
