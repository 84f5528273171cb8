/// Any bytes as rich text: they must parse, shape and break into lines that cover their glyphs in order.

#include "engine/engine.h"
#include "engine/text/paragraph.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine;
    static const Font body(EngineSetup::defaultAssetFolder() / "fonts/body.font");
    static const Font chinese(EngineSetup::defaultAssetFolder() / "fonts/chinese.font");

    const Paragraph paragraph({reinterpret_cast<const char*>(data), size},
                              {.regular = &body, .fallback = &chinese}, false);
    int reached = 0;
    for (const Paragraph::Line& line : paragraph.breakLines(static_cast<float>(size % 8), 1).lines) {
        if (line.first < reached || line.end < line.first || line.end > countOf(paragraph.glyphs()))
            std::abort();
        reached = line.end;
    }
    return 0;
}
