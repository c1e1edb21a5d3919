// The chart reader: which nodes a document has, lookups by name, and the
// text of a load that failed.
#include "charts/chart_errors.h"
#include "charts/xml_reader.h"
#include "testkit.h"

#include <gtest/gtest.h>

namespace {

TXmlTree Parse(const std::string &xml)
{
    return ParseXml(QByteArray::fromStdString(xml));
}

std::vector<TNodeKind> KindsUnder(const std::string &xml)
{
    TXmlTree t = Parse(xml);
    std::vector<TNodeKind> kinds;
    for (std::size_t i = 0; i < t.ChildCount(t.Root()); ++i)
        kinds.push_back(t.Kind(t.Child(t.Root(), (long long)i)));
    return kinds;
}

using K = TNodeKind;

TEST(XmlReader, WhitespaceBetweenElementsIsNoNodeButCommentsTextAndInstructionsAre)
{
    const struct { const char *xml; std::vector<K> kinds; } cases[] = {
        {"<r>\n  <a/>\n\t<b/>  </r>", {K::Element, K::Element}},
        {"<r><a/><!-- note --><b/></r>", {K::Element, K::Comment, K::Element}},
        {"<r><a/>text<b/></r>", {K::Element, K::Text, K::Element}},
        {"<r>  some text  </r>", {K::Text}},
        {"<r>a &amp; b &#65; c</r>", {K::Text}},  // one text, however the reader splits it
        {"<r><?pi data?><a/></r>", {K::Instruction, K::Element}},
        {"<r><![CDATA[ ]]></r>", {K::Text}},
        {"<!-- before --><r/><!-- after -->", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(KindsUnder(c.xml), c.kinds) << c.xml;
}

TEST(XmlReader, FindsTheFirstChildOfAnExactNameAndAddsOneWhereThereIsNone)
{
    TXmlTree t = Parse("<r><maps n='1'/><MAPS n='2'/><MAPS n='3'/></r>");
    const auto maps = t.ChildNamed(t.Root(), "MAPS");
    EXPECT_EQ(t.Attribute(maps, "n"), "2");
    EXPECT_EQ(t.ChildCount(t.Root()), 3u);
    const auto isles = t.ChildNamed(t.Root(), "ISLES");
    EXPECT_EQ(t.Name(isles), "ISLES");
    EXPECT_EQ(t.ChildCount(isles), 0u);
    EXPECT_EQ(t.ChildCount(t.Root()), 4u);
    EXPECT_EQ(t.ChildNamed(t.Root(), "ISLES"), isles);  // the same answer later
}

TEST(XmlReader, AttributesAreFoundByExactNameAndMissingOnesAreNull)
{
    TXmlTree t = Parse("<r X='1' x=' -7' e=''><!--c--></r>");
    EXPECT_EQ(t.Attribute(t.Root(), "x"), " -7");
    EXPECT_EQ(t.Attribute(t.Root(), "X"), "1");
    EXPECT_EQ(t.Attribute(t.Root(), "e"), "");
    EXPECT_EQ(t.Attribute(t.Root(), "y"), std::nullopt);
    EXPECT_EQ(t.Attribute(t.Child(t.Root(), 0), "x"), std::nullopt);  // a comment has none
}

TEST(XmlReader, APositionOutsideTheListNamesThePosition)
{
    TXmlTree t = Parse("<r><a/></r>");
    EXPECT_EQ(ErrorOf([&] { t.Child(t.Root(), 1); }), "List index out of bounds (1)");
    EXPECT_EQ(ErrorOf([&] { t.Child(t.Root(), -1); }), "List index out of bounds (-1)");
}

TEST(XmlReader, AFailedLoadGivesReasonLineNumberAndTheLinesFirst40Characters)
{
    const std::string xml = "<r>\n  <a>\n  <b x='1' y='2' z='3' w='4' q='5' long='xxxxxxxxxxxx'></a>\n</r>";
    const std::string text = ErrorOf([&] { Parse(xml); });
    const auto first = text.find("\r\n");
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_GT(first, 0u);  // the reader's reason
    EXPECT_EQ(text.substr(first), "\r\nLine: 3\r\n  <b x='1' y='2' z='3' w='4' q='5' long=");
}

TEST(XmlReader, RefusesEveryDocumentThatIsNotWellFormed)
{
    const char *bad[] = {
        "",
        "   ",
        "<r>",
        "<r></R>",
        "<r><a></r></a>",
        "<r a='1' a='2'/>",
        "<r a=1/>",
        "<r>&undefined;</r>",
        "<r/><r/>",
        "text<r/>",
        "<r/>text",
        "<r>\x01</r>",
        "<r>]]></r>",
        "<r><!-- a -- b --></r>",
        "<1r/>",
        "<r>&#0;</r>",
        "<?xml version='1.0'?><?xml version='1.0'?><r/>",
        "<r>\xff\xfe</r>",
        "<r a='<'/>",
    };
    for (const char *xml : bad) {
        const std::string text = ErrorOf([&] { Parse(xml); });
        EXPECT_NE(text.find("\r\nLine: "), std::string::npos) << "accepted: " << xml;
    }
}

}  // namespace
