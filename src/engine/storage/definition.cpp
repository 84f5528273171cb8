/*
 * Turns JSON text into typed values and stops at the first fault with a FatalError that says where
 * it stands. Value::parse owns the parsed document only while its reader runs, and each Value
 * points into it, so no Value or Fields may be kept afterwards. Each step down, by field or by
 * list index, extends the path that Value::fail prints. Fields notes the names it hands out, so
 * rejectUnknown has to come after the reading.
 */
#include "engine/storage/definition.h"

#include "engine/core/error.h"
#include "engine/storage/resources.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace engine {

Value::Value(const nlohmann::json& json, std::string file, std::string field)
    : json_(&json), file_(std::move(file)), field_(std::move(field)) {}

void Value::parse(std::string_view text, const std::string& file,
                  const std::function<void(const Value&)>& reader) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        const std::string_view message = error.what();
        // The library's message opens with a bracketed tag, which is cut at the first space.
        // Without a space, npos + 1 wraps to 0 and the whole message stays.
        throw FatalError(fmt::format("{}: {}", file, message.substr(message.find(' ') + 1)));
    }
    // Outside the try, so that an exception from the reader is not reported as a fault of the
    // text.
    reader(Value(document, file, ""));
}

void Value::fail(std::string_view problem) const {
    // The topmost value has no field name, so the problem follows the file name directly.
    if (field_.empty()) throw FatalError(fmt::format("{} {}", file_, problem));
    throw FatalError(fmt::format("{}: \"{}\" {}", file_, field_, problem));
}

std::string Value::text() const {
    if (!json_->is_string()) fail("must be a text");
    return json_->get<std::string>();
}

std::vector<Value> Value::elements() const {
    if (!json_->is_array()) fail("must be a list");
    std::vector<Value> values;
    for (const nlohmann::json& element : *json_) {
        // The size before the push is the element's index: the second element of "drops" is named
        // "drops[1]".
        values.push_back(Value(element, file_, fmt::format("{}[{}]", field_, values.size())));
    }
    return values;
}

void Value::into(bool& out) const {
    if (!json_->is_boolean()) fail("must be true or false");
    out = json_->get<bool>();
}

void Value::into(int& out) const {
    if (!json_->is_number_integer()) fail("must be a whole number");
    // Compared as a double, before any narrowing could wrap the number. The range is symmetric:
    // -2147483647 passes and -2147483648 does not.
    if (std::abs(json_->get<double>()) > std::numeric_limits<int>::max()) fail("is too large");
    out = json_->get<int>();
}

void Value::into(float& out) const {
    if (!json_->is_number()) fail("must be a number");
    if (std::abs(json_->get<double>()) > std::numeric_limits<float>::max()) fail("is too large");
    out = json_->get<float>();
}

void Value::into(Color& out) const {
    const std::optional<Color> color = Color::parse(text());
    if (!color) fail("must be a colour, #rrggbb or #rrggbbaa");
    out = *color;
}

// Writes `count` floats in a row from `out`, so the vector's members must lie side by side from x
// on. The length is checked before anything is written.
void Value::intoFloats(float* out, int count) const {
    const std::vector<Value> values = elements();
    if (countOf(values) != count) fail(fmt::format("must be a list of {} numbers", count));
    for (int i = 0; i < count; ++i) values[i].into(out[i]);
}

void Value::into(Vec2& out) const {
    intoFloats(&out.x, 2);
}

void Value::into(Vec3& out) const {
    intoFloats(&out.x, 3);
}

void Value::follow(const std::function<void(const std::string&)>& load) const {
    const std::string path = text();
    try {
        load(path);
    } catch (const MissingResource& missing) {
        // This throws a plain FatalError, so when references nest, the outer ones let it pass and
        // the innermost place is the one reported.
        fail(fmt::format("is a dangling reference: {}", missing.what()));
    }
}

void Value::into(const Sprite*& out) const {
    follow([&](const std::string& path) { out = resources().sprite(path); });
}

void Value::into(const Sound*& out) const {
    follow([&](const std::string& path) { out = resources().sound(path); });
}

void Value::into(const Prefab*& out) const {
    follow([&](const std::string& path) { out = resources().prefab(path); });
}

Fields::Fields(Value object) : object_(std::move(object)) {
    if (!object_.json_->is_object()) object_.fail("must be an object");
}

Value Fields::valueAt(std::string_view name, const nlohmann::json& json) const {
    const std::string& outer = object_.field_;
    return Value(json, object_.file_, fmt::format("{}{}{}", outer, outer.empty() ? "" : ".", name));
}

// A field set to null counts as present: it is taken, and reading it then fails on its type.
std::optional<Value> Fields::take(std::string_view name) {
    const auto found = object_.json_->find(name);
    if (found == object_.json_->end()) return std::nullopt;
    taken_.emplace_back(name);
    return valueAt(name, *found);
}

std::vector<std::string> Fields::names() const {
    std::vector<std::string> all;
    for (const auto& field : object_.json_->items()) all.push_back(field.key());
    return all;
}

void Fields::fail(std::string_view name, std::string_view problem) const {
    // A missing field has no value of its own, so the object stands in; only the file and the path
    // reach the message.
    valueAt(name, *object_.json_).fail(problem);
}

void Fields::rejectUnknown() const {
    for (const std::string& name : names()) {
        if (!contains(taken_, name)) fail(name, "is not a known field");
    }
}

} // namespace engine
