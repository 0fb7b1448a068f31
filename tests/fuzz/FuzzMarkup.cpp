// The translation table's XML: any text either reads or fails with a message naming the file.
#include "engine/loc/XmlTable.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        eng::XmlTable table = eng::XmlTable::Parse(std::string(fuzzsupport::Text(data, size)), "fuzz.xml");
        for (const std::string& key : table.Keys()) table.Cell(key, 0);
    } catch (const eng::XmlTableError&) {
    }
    return 0;
}
