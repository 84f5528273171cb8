#include "engine/render/shader.h"

#include "engine/core/error.h"

#include <iomanip>
#include <locale>
#include <sstream>

namespace engine {
namespace {
constexpr int kDeepestInclude = 8;

/// The host program may have set a locale of its own.
std::istringstream classicStream(std::string text) {
    std::istringstream stream(std::move(text));
    stream.imbue(std::locale::classic());
    return stream;
}
} // namespace

Shader::Shader(std::string path, const Reader& read) : name_(std::move(path)) {
    append(name_, read, 0);
}

bool Shader::hasStage(std::string_view stage) const {
    return source_.find(fmt::format("#ifdef {}", stage)) != std::string::npos;
}

void Shader::append(const std::string& path, const Reader& read, int depth) {
    // The first file has depth 0, so eight nested includes pass and a ninth throws, which ends a
    // cycle.
    if (depth > kDeepestInclude) throw FatalError(fmt::format("shader \"{}\" includes itself", path));
    std::istringstream lines = classicStream(read(path));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        std::istringstream words = classicStream(line);
        std::string directive, included;
        words >> directive;
        if (directive == "#include" && words >> std::quoted(included)) {
            append(included, read, depth + 1);
        } else if (directive != "#pragma") {
            source_ += line + '\n';
        } else if (!declare(words)) {
            throw FatalError(fmt::format("shader \"{}\", line {}: cannot read \"{}\"", path, number, line));
        }
    }
}

bool Shader::declare(std::istream& words) {
    std::string kind, property;
    words >> kind;
    if (kind == "queue") return static_cast<bool>(words >> renderQueue_);
    if (!(words >> property)) return false;
    if (kind == "texture") {
        defaults_.textures[property] = nullptr;
        return true;
    }
    Vec4 value{0};
    int count = 0;
    // Stops at the fourth number or at the first word that is not one: "1 0.5" gives (1, 0.5, 0,
    // 0).
    for (float number = 0; count < Vec4::length() && words >> number;) value[count++] = number;
    // Stored before the kind is checked; on false `append` throws, so no such shader gets built.
    defaults_.vectors[property] = value;
    return kind == "property" && count > 0;
}

} // namespace engine
