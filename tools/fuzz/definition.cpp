/// Any bytes as a definition that has a field of every kind. It must be read, or be refused with a
/// `FatalError` that names a file.

#include "engine/animation/particles.h"
#include "engine/engine.h"
#include "engine/storage/resources.h"

#include <cstdint>
#include <cstdlib>

enum class Element { fire, frost };

namespace {

using namespace engine;

struct EveryKind {
    std::string name;
    int count = 0;
    Vec3 place{};
    std::vector<Element> elements;
    /// Flags, fractions, colours and a picture.
    std::optional<ParticleStyle> particles;
    const Sound* sound = nullptr;
    const Prefab* prefab = nullptr;
    EveryKind* other = nullptr;
    std::vector<EveryKind> parts;

    void read(Fields& fields) {
        fields.require("name", name);
        fields.read("count", count);
        fields.read("place", place);
        fields.read("elements", elements);
        fields.read("particles", particles);
        fields.read("sound", sound);
        fields.read("prefab", prefab);
        fields.read("other", other);
        fields.read("parts", parts);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Engine engine;
    try {
        EveryKind definition;
        Value::parse({reinterpret_cast<const char*>(data), size}, "input.json",
                     [&](const Value& value) { value.into(definition); });
    } catch (const FatalError& refusal) {
        if (std::string_view(refusal.what()).find(".json") == std::string_view::npos) std::abort();
    }
    return 0;
}
