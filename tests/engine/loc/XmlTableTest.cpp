#include <gtest/gtest.h>

#include "LocTestSupport.h"
#include "engine/loc/XmlTable.h"

using namespace eng;

TEST(XmlTable, RowsGiveTheirCellsInOrderAndALaterRowWins) {
    const std::string xml = R"(<?xml version="1.0" encoding="utf-8"?>
<Keys>
  <!-- menu -->
  <Key Name="Play"><Translates><En>Play</En><Ru>Играть</Ru><De>Spielen</De></Translates></Key>
  <Anything Name="Rich">
    <Translates><En><b>Bold</b> &amp; plain</En><!-- not a column --><Ru><![CDATA[<raw>]]></Ru></Translates>
    <Translates><En>ignored</En></Translates>
  </Anything>
  <Key Name="Play"><Translates><En>Start</En></Translates></Key>
  <Key Name="Empty"><Translates/></Key>
</Keys>)";
    XmlTable table = XmlTable::Parse(xml, "table.xml");
    // A repeated key keeps its first place: "Play" stays ahead of "Rich" although its cells come
    // from the later row.
    EXPECT_EQ(table.Keys(), (std::vector<std::string>{"Play", "Rich", "Empty"}));
    // The later row replaces the whole list, it is not merged cell by cell, so the Ru and De cells
    // of the first "Play" are gone.
    EXPECT_EQ(*table.Find("Play"), (std::vector<std::string>{"Start"}));
    // Inner markup is flattened to its text, the comment between cells takes up no column, and the
    // second <Translates> adds nothing.
    EXPECT_EQ(*table.Find("Rich"), (std::vector<std::string>{"Bold & plain", "<raw>"}));
    // A row without cells is an empty list, which callers can tell from the null of a missing key.
    EXPECT_TRUE(table.Find("Empty")->empty());
    EXPECT_EQ(table.Find("Missing"), nullptr);
    EXPECT_EQ(*table.Cell("Rich", 1), "<raw>");
    EXPECT_EQ(table.Cell("Rich", 2), nullptr);
    EXPECT_EQ(table.Cell("Missing", 0), nullptr);
}

TEST(XmlTable, OtherElementNamesCanBeChosen) {
    XmlTable table = XmlTable::Parse(R"(<Rows><R Id="a"><Cells><C>1</C><C>2</C></Cells></R></Rows>)", "t.xml",
                                     XmlTable::Format{"Rows", "Id", "Cells"});
    EXPECT_EQ(*table.Find("a"), (std::vector<std::string>{"1", "2"}));
}

TEST(XmlTable, MalformedTablesNameTheFileAndLine) {
    struct Case {
        const char* xml;
        const char* expect;  // part of the message after the file name
    };
    const Case cases[] = {
        {"<Keys>\n<Key Name=\"a\"><Translates><En>x</Translates></Key>\n</Keys>", "lang.xml:2: malformed XML"},
        {"", "lang.xml:1: malformed XML: No document element"},
        {"<Table><Key Name=\"a\"/></Table>", "lang.xml: no <Keys> element"},
        {"<Keys>\n\n<Key><Translates/></Key></Keys>", "lang.xml:3: row <Key> has no 'Name' attribute"},
        {"<Keys>\n<Key Name=\"a\"><En>x</En></Key></Keys>", "lang.xml:2: row 'a' has no <Translates> element"},
        {nullptr, "lang.xml:2: elements nested deeper than 64 levels"},  // the deep text below
    };
    // 50,000 elements in one cell: read by recursion they would overflow the stack.
    std::string deep = "<Keys>\n<Key Name=\"a\"><Translates><En>";
    for (int i = 0; i < 50000; ++i) deep += "<b>";
    deep += "x";
    for (int i = 0; i < 50000; ++i) deep += "</b>";
    deep += "</En></Translates></Key></Keys>";
    for (const auto& c : cases) {
        try {
            XmlTable::Parse(c.xml ? std::string(c.xml) : deep, "lang.xml");
            ADD_FAILURE() << (c.xml ? c.xml : "the deep table");
        } catch (const XmlTableError& e) {
            EXPECT_EQ(e.File, "lang.xml");
            EXPECT_EQ(std::string(e.what()).rfind(c.expect, 0), 0u) << e.what();
        }
    }
}

TEST(XmlTable, LoadsTextAssetsAndNamesAMissingOne) {
    TempAssets assets;
    assets.Write("localization/table.xml", R"(<Keys><K Name="Hi"><Translates><a>Hi</a><b>Привет</b></Translates></K></Keys>)");
    EXPECT_EQ(*XmlTable::Load("localization/table.xml").Cell("Hi", 1), "Привет");
    try {
        XmlTable::Load("localization/none.xml");
        FAIL();
    } catch (const XmlTableError& e) {
        EXPECT_NE(std::string(e.what()).find("localization/none.xml"), std::string::npos) << e.what();
    }
}
