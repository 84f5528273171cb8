#pragma once

/// Strict reading of definitions, the JSON files that designers write.
///
/// A type is readable when it has `void read(Fields&)`, which names each of its fields:
///
///     void Potion::read(Fields& fields) {
///         fields.require("name", name);
///         fields.read("strength", strength); // keeps its default when the file leaves it out
///     }
///
/// Numbers, flags, texts, colours, vectors, enumerations (by member name), lists, nested readable types and
/// pointers to resources (by path) are all read this way. An unknown field, a wrong type or a dangling
/// reference throws a `FatalError` that names the file and the field.

#include "engine/core/enum_names.h"
#include "engine/core/math.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Prefab;
class Sound;
struct Sprite;

/// One value of a definition, and where it stands.
class Value {
public:
    /// Parses `text` and hands its topmost value to `reader`.
    static void parse(std::string_view text, const std::string& file,
                      const std::function<void(const Value&)>& reader);

    [[noreturn]] void fail(std::string_view problem) const;

    std::string text() const;
    std::vector<Value> elements() const;

    void into(bool& out) const;
    void into(int& out) const;
    void into(float& out) const;
    void into(std::string& out) const { out = text(); }
    void into(Color& out) const;
    void into(Vec2& out) const;
    void into(Vec3& out) const;
    void into(const Sprite*& out) const;
    void into(const Sound*& out) const;
    void into(const Prefab*& out) const;
    /// A reference to another definition; defined in resources.h.
    template <class T>
    void into(T*& out) const;
    template <class T>
    void into(std::vector<T>& out) const;
    template <class T>
    void into(std::optional<T>& out) const {
        into(out.emplace(T{}));
    }
    /// An enumeration or a readable type.
    template <class T>
    void into(T& out) const;

private:
    friend class Fields;

    Value(const nlohmann::json& json, std::string file, std::string field);

    void intoFloats(float* out, int count) const;
    /// Runs `load` on this value's text, and says where the reference stands if that fails.
    void follow(const std::function<void(const std::string&)>& load) const;

    const nlohmann::json* json_;
    std::string file_;
    std::string field_;
};

/// The fields of one JSON object.
class Fields {
public:
    explicit Fields(Value object);

    template <class T>
    void read(std::string_view name, T& out) {
        if (const std::optional<Value> value = take(name)) value->into(out);
    }

    template <class T>
    void require(std::string_view name, T& out) {
        const std::optional<Value> value = take(name);
        if (!value) fail(name, "is missing");
        value->into(out);
    }

    std::optional<Value> take(std::string_view name);
    /// Every field's name, for an object that is a map.
    std::vector<std::string> names() const;
    [[noreturn]] void fail(std::string_view name, std::string_view problem) const;

    /// Fails on a field that nothing has asked for.
    void rejectUnknown() const;

private:
    Value valueAt(std::string_view name, const nlohmann::json& json) const;

    Value object_;
    std::vector<std::string> taken_;
};

template <class T>
void Value::into(std::vector<T>& out) const {
    out.clear();
    for (const Value& element : elements()) element.into(out.emplace_back());
}

template <class T>
void Value::into(T& out) const {
    if constexpr (std::is_enum_v<T>) {
        const std::optional<T> member = enumFromName<T>(text());
        if (!member) fail("has the unknown value \"" + text() + '"');
        out = *member;
    } else {
        Fields fields(*this);
        out.read(fields);
        fields.rejectUnknown();
    }
}

} // namespace engine
