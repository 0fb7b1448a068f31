// Pixel art as text: any text either gives sprites or fails naming the file and line.
#include "engine/render/SpriteTextParser.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        eng::SpriteTextParser::Parse(fuzzsupport::Text(data, size), "fuzz.txt");
    } catch (const eng::SpriteFormatError&) {
    }
    return 0;
}
