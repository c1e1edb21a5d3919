// The chart reader: which nodes a document has, lookups by name, and the
// text of a load that failed.
#include "charts/chart_error.h"
#include "charts/xml_reader.h"
#include "testkit.h"

#include <gtest/gtest.h>

namespace {

// The string's bytes reach the reader unchanged, so a case such as \xff\xfe tests the reader's own
// decoding and not a conversion on the way.
XmlTree parse(const std::string &xml)
{
    return parseXml(QByteArray::fromStdString(xml));
}

// Looks only at the root's direct children, in document order. Nodes beside the root are not among
// them, which is why comments before and after <r/> give an empty list.
std::vector<XmlNodeKind> kindsUnder(const std::string &xml)
{
    XmlTree t = parse(xml);
    std::vector<XmlNodeKind> kinds;
    // The position is cast to a signed type because child takes one; a later test asks for -1.
    for (std::size_t i = 0; i < t.childCount(t.root()); ++i)
        kinds.push_back(t.kind(t.child(t.root(), (long long)i)));
    return kinds;
}

using K = XmlNodeKind;

TEST(XmlReader, WhitespaceBetweenElementsIsNoNodeButCommentsTextAndInstructionsAre)
{
    const struct {
        const char *xml;
        std::vector<K> kinds;
    } cases[] = {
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
        EXPECT_EQ(kindsUnder(c.xml), c.kinds) << c.xml;
}

TEST(XmlReader, FindsTheFirstChildOfAnExactNameAndAddsOneWhereThereIsNone)
{
    // The lower-case maps stands first and a second MAPS follows, so a lookup that ignored case
    // would answer 1 and one that took the last match would answer 3.
    XmlTree t = parse("<r><maps n='1'/><MAPS n='2'/><MAPS n='3'/></r>");
    const auto maps = t.childNamed(t.root(), "MAPS");
    EXPECT_EQ(t.attribute(maps, "n"), "2");
    EXPECT_EQ(t.childCount(t.root()), 3u);
    // This lookup changes the tree: the count goes from 3 to 4, and the new element is empty.
    const auto isles = t.childNamed(t.root(), "ISLES");
    EXPECT_EQ(t.name(isles), "ISLES");
    EXPECT_EQ(t.childCount(isles), 0u);
    EXPECT_EQ(t.childCount(t.root()), 4u);
    EXPECT_EQ(t.childNamed(t.root(), "ISLES"), isles);  // the same answer later
}

TEST(XmlReader, AttributesAreFoundByExactNameAndMissingOnesAreNull)
{
    // X stands before x, so a lookup that ignored case would return 1 for x. The space in ' -7'
    // must survive, and an empty value must stay distinct from a missing attribute.
    XmlTree t = parse("<r X='1' x=' -7' e=''><!--c--></r>");
    EXPECT_EQ(t.attribute(t.root(), "x"), " -7");
    EXPECT_EQ(t.attribute(t.root(), "X"), "1");
    EXPECT_EQ(t.attribute(t.root(), "e"), "");
    EXPECT_EQ(t.attribute(t.root(), "y"), std::nullopt);
    EXPECT_EQ(t.attribute(t.child(t.root(), 0), "x"), std::nullopt);  // a comment has none
}

TEST(XmlReader, APositionOutsideTheListNamesThePosition)
{
    // With one child the only valid position is 0, so 1 is the first past the end.
    XmlTree t = parse("<r><a/></r>");
    EXPECT_EQ(errorOf([&] { t.child(t.root(), 1); }), "List index out of bounds (1)");
    EXPECT_EQ(errorOf([&] { t.child(t.root(), -1); }), "List index out of bounds (-1)");
}

TEST(XmlReader, AFailedLoadGivesReasonLineNumberAndTheLinesFirst40Characters)
{
    const std::string xml = "<r>\n  <a>\n  <b x='1' y='2' z='3' w='4' q='5' long='xxxxxxxxxxxx'></a>\n</r>";
    const std::string text = errorOf([&] { parse(xml); });
    // The wording of the reason is left open and only has to be there; everything from the first
    // line break on is compared exactly.
    const auto first = text.find("\r\n");
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_GT(first, 0u);  // the reader's reason
    EXPECT_EQ(text.substr(first), "\r\nLine: 3\r\n" + isolatedText("  <b x='1' y='2' z='3' w='4' q='5' long="));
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
        const std::string text = errorOf([&] { parse(xml); });
        // Looks for the line part and not just for some text, so even the empty document has to
        // report a line.
        EXPECT_NE(text.find("\r\nLine: "), std::string::npos) << "accepted: " << xml;
    }
}

}  // namespace
