#include "platform/xml.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using cny::XmlDocument;
using cny::XmlNode;
using cny::XmlNodeKind;

std::vector<std::string> Names(const std::vector<XmlNode>& nodes) {
    std::vector<std::string> names;
    for (const XmlNode& node : nodes) {
        names.push_back(node.Name());
    }
    return names;
}

std::vector<std::string> TextContents(const std::vector<XmlNode>& nodes) {
    std::vector<std::string> texts;
    for (const XmlNode& node : nodes) {
        texts.push_back(node.TextContent());
    }
    return texts;
}

TEST(XmlDocument, FindsElementsByExactNameAtAnyDepthInDocumentOrder) {
    const auto document = XmlDocument::Parse(
        "<record><a>1</a><group><record><x/>2</record><Record>no</Record></group>"
        "<b><c><record>3</record></c></b></record>");
    const auto records = document.ElementsByTagName("record");
    EXPECT_EQ(TextContents(records), (std::vector<std::string>{"12no3", "2", "3"}));
    EXPECT_TRUE(document.ElementsByTagName("missing").empty());
}

TEST(XmlNode, ChildNodesKeepCommentsTextAndInstructionsButNotBlankSpace) {
    const auto document = XmlDocument::Parse(
        "<r>\n  <a/>\n  <!-- note -->\n  some text\n  <![CDATA[<raw>]]><?target data?>\n</r>");
    const auto children = document.ElementsByTagName("r").at(0).ChildNodes();
    ASSERT_EQ(children.size(), 5u);
    EXPECT_EQ(Names(children),
              (std::vector<std::string>{"a", "#comment", "#text", "#cdata-section", "target"}));
    const std::vector<XmlNodeKind> kinds = {XmlNodeKind::Element, XmlNodeKind::Comment,
                                            XmlNodeKind::Text, XmlNodeKind::CData,
                                            XmlNodeKind::ProcessingInstruction};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        EXPECT_EQ(children[i].Kind(), kinds[i]) << i;
        EXPECT_EQ(children[i].IsElement(), i == 0) << i;
    }
    EXPECT_EQ(children[1].TextContent(), " note ");
    EXPECT_EQ(children[2].TextContent(), "\n  some text\n  ");
}

TEST(XmlNode, TextContentJoinsAllDescendantTextUntrimmedAndDecodesReferences) {
    const auto document = XmlDocument::Parse(
        "<q>  Who &amp; <b>what</b><!-- skipped --><![CDATA[ <is> ]]>&#x4E2D;&lt;?  </q>");
    EXPECT_EQ(document.ElementsByTagName("q").at(0).TextContent(),
              "  Who & what <is> \xE4\xB8\xAD<?  ");
}

TEST(XmlNode, AttributesAreReadByPosition) {
    const auto document = XmlDocument::Parse(R"(<r><a first=" True " second='x'/><b/></r>)");
    const XmlNode a = document.ElementsByTagName("a").at(0);
    EXPECT_EQ(a.AttributeCount(), 2u);
    EXPECT_EQ(a.AttributeValue(0), " True ");
    EXPECT_EQ(a.AttributeValue(1), "x");
    EXPECT_EQ(a.AttributeValue(2), std::nullopt);
    const XmlNode b = document.ElementsByTagName("b").at(0);
    EXPECT_EQ(b.AttributeCount(), 0u);
    EXPECT_EQ(b.AttributeValue(0), std::nullopt);
}

TEST(XmlNode, NodesOutliveTheDocumentObjectTheyCameFrom) {
    std::vector<XmlNode> kept;
    { kept = XmlDocument::Parse("<r><record>kept text</record></r>").ElementsByTagName("record"); }
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].TextContent(), "kept text");
    EXPECT_EQ(kept[0].ChildNodes().at(0).TextContent(), "kept text");
}

TEST(XmlDocument, RejectsTextThatIsNotOneWellFormedDocument) {
    const std::vector<std::string> malformed = {
        "",
        "   ",
        "just text",
        "<r>",
        "<r><a></r>",
        "<r></R>",
        "<a/><b/>",
        "<r/>trailing text",
        "<r a='1' a='2'/>",
        "<r a=1/>",
        "<!-- only a comment -->",
        "<r><![CDATA[open</r>",
    };
    for (const std::string& text : malformed) {
        EXPECT_THROW(XmlDocument::Parse(text), cny::XmlParseError) << text;
    }
}

TEST(XmlDocument, AcceptsDeclarationCommentsAroundTheRootAndADocumentTypeWithoutUsingIt) {
    const auto document = XmlDocument::Parse(
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- head -->\n"
        "<!DOCTYPE r [<!ENTITY big \"expanded\">]>\n<r><a>&big;</a></r>\n<!-- tail -->\n");
    // Entities declared in the document are never expanded.
    EXPECT_EQ(document.ElementsByTagName("a").at(0).TextContent(), "&big;");
}

TEST(XmlDocument, DeepNestingIsWalkedWithoutRecursion) {
    constexpr int depth = 200000;
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += "<d>";
    }
    text += "<record>deep</record>";
    for (int i = 0; i < depth; ++i) {
        text += "</d>";
    }
    const auto document = XmlDocument::Parse(text);
    const auto records = document.ElementsByTagName("record");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].TextContent(), "deep");
    EXPECT_EQ(document.ElementsByTagName("d").at(0).TextContent(), "deep");
}

TEST(XmlDocument, RefusesDocumentsAboveTheSizeLimit) {
    std::string text = "<r>";
    text.append(XmlDocument::MaxDocumentBytes, 'x');
    text += "</r>";
    EXPECT_THROW(XmlDocument::Parse(text), cny::XmlParseError);
}

}  // namespace
