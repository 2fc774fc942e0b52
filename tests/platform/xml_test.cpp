/*
 * Checks XML reading from parse to node access: which texts are refused, how names, kinds,
 * attributes and text are reported, and that text comes out as UTF-8 whatever the input encoding.
 * Cases about accepted documents go through `Parsed`, which records a failure when the parse
 * fails, and then reach nodes by `ElementsByTagName`. `Names` and `TextContents` flatten a node
 * list into strings, so one comparison covers count, order and content. Cases about refusal call
 * `XmlDocument::Parse` directly, since there the error is the result wanted.
 */
#include "platform/xml.h"

#include <fmt/format.h>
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

// The document of text that must parse; an empty one, with the failure, when it does not.
XmlDocument Parsed(std::string_view text) {
    cny::Result<XmlDocument> document = XmlDocument::Parse(text);
    EXPECT_TRUE(document) << document.error();
    // The result is moved out, so the local must stay non-const. After a failed parse the caller
    // gets a document without the element it asks for, and its `.at(0)` then throws
    // `std::out_of_range` instead of reading past an empty list.
    return document ? std::move(*document) : *XmlDocument::Parse("<nothing/>");
}

TEST(XmlDocument, FindsElementsByExactNameAtAnyDepthInDocumentOrder) {
    const auto document = Parsed(
        "<record><a>1</a><group><record><x/>2</record><Record>no</Record></group>"
        "<b><c><record>3</record></c></b></record>");
    const auto records = document.ElementsByTagName("record");
    // The outer `record` comes first and its text takes in everything below it: 1, 2, no and 3.
    // `Record` differs in case, so it is not listed itself, yet its "no" still counts in the outer
    // text.
    EXPECT_EQ(TextContents(records), (std::vector<std::string>{"12no3", "2", "3"}));
    EXPECT_TRUE(document.ElementsByTagName("missing").empty());
}

TEST(XmlNode, ChildNodesKeepCommentsTextAndInstructionsButNotBlankSpace) {
    const auto document = Parsed(
        "<r>\n  <a/>\n  <!-- note -->\n  some text\n  <![CDATA[<raw>]]><?target data?>\n</r>");
    const auto children = document.ElementsByTagName("r").at(0).ChildNodes();
    // The blank runs before and after `<a/>` and before `</r>` give no nodes, which leaves five.
    // This is an ASSERT because the lines below index into the list.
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
    // Blanks next to real text belong to that text node and stay untrimmed; only a run of nothing
    // but blanks is dropped.
    EXPECT_EQ(children[2].TextContent(), "\n  some text\n  ");
}

TEST(XmlNode, TextContentJoinsAllDescendantTextUntrimmedAndDecodesReferences) {
    const auto document =
        Parsed("<q>  Who &amp; <b>what</b><!-- skipped --><![CDATA[ <is> ]]>&#x4E2D;&lt;?  </q>");
    // `&amp;` becomes &, `&#x4E2D;` becomes the three UTF-8 bytes E4 B8 AD, and the CDATA part
    // keeps its angle brackets as plain characters. The comment adds nothing.
    EXPECT_EQ(document.ElementsByTagName("q").at(0).TextContent(),
              "  Who & what <is> \xE4\xB8\xAD<?  ");
}

TEST(XmlNode, AttributesAreReadByPosition) {
    const auto document = Parsed(R"(<r><a first=" True " second='x'/><b/></r>)");
    const XmlNode a = document.ElementsByTagName("a").at(0);
    EXPECT_EQ(a.AttributeCount(), 2u);
    EXPECT_EQ(a.AttributeValue(0), " True ");
    EXPECT_EQ(a.AttributeValue(1), "x");
    // Index 2 equals the count, so it is the first one out of range. It gives `nullopt`, which a
    // caller can tell from an attribute whose value is empty.
    EXPECT_EQ(a.AttributeValue(2), std::nullopt);
    const XmlNode b = document.ElementsByTagName("b").at(0);
    EXPECT_EQ(b.AttributeCount(), 0u);
    EXPECT_EQ(b.AttributeValue(0), std::nullopt);
}

TEST(XmlNode, NodesOutliveTheDocumentObjectTheyCameFrom) {
    // Declared outside the block because the document is a temporary that is gone when its
    // statement ends. The nodes must therefore keep alive the tree they read from, for walking on
    // to children as well as for their own text.
    std::vector<XmlNode> kept;
    { kept = Parsed("<r><record>kept text</record></r>").ElementsByTagName("record"); }
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].TextContent(), "kept text");
    EXPECT_EQ(kept[0].ChildNodes().at(0).TextContent(), "kept text");
}

TEST(XmlDocument, RejectsTextThatIsNotOneWellFormedDocument) {
    // The first group breaks the structure: no root, two roots, unclosed or wrongly closed tags,
    // repeated or unquoted attributes. In the last group the reference has no definition within
    // the text itself, so it has to fail.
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
        // Text that only a forgiving reader would take.
        "<r>R&B</r>",
        "<r>Happy&nbsp;New Year</r>",
        "<r>&#0;</r>",
        "<r>bad byte \xFF here</r>",
        "<r>cut \xE4\xB8</r>",
        "<?xml version=\"1.0\" encoding=\"Big5\"?><r/>",
        // Nothing outside the text is read.
        "<!DOCTYPE r [<!ENTITY outside SYSTEM \"file:///etc/hostname\">]><r>&outside;</r>",
        "<!DOCTYPE r SYSTEM \"defs.dtd\"><r>&nbsp;</r>",
        "<!DOCTYPE r [<!ENTITY % defs SYSTEM \"defs.dtd\"> %defs;]><r>&nbsp;</r>",
    };
    for (const std::string& text : malformed) {
        const cny::Result<XmlDocument> document = XmlDocument::Parse(text);
        EXPECT_FALSE(document) << text;
        // Only the prefix is compared, so the position and the wording after it are free to
        // change.
        EXPECT_TRUE(document.error().starts_with("XML error at line ")) << document.error();
    }
}

TEST(XmlDocument, AcceptsDeclarationCommentsAroundTheRootAndExpandsTheEntitiesItDeclares) {
    const auto document = Parsed(
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- head -->\n"
        "<!DOCTYPE r [<!ENTITY song \"恭喜恭喜\"><!ENTITY both \"&song; &amp; <b>more</b>\">]>\n"
        "<r><a>&song;</a><c>&both;</c></r>\n<!-- tail -->\n");
    EXPECT_EQ(document.ElementsByTagName("a").at(0).TextContent(), "恭喜恭喜");
    // `both` refers to `song`, so expansion has to be nested. The markup in its value becomes a
    // real element, which is why one `b` is found below although the body of the document writes
    // none.
    EXPECT_EQ(document.ElementsByTagName("c").at(0).TextContent(), "恭喜恭喜 & more");
    EXPECT_EQ(document.ElementsByTagName("b").size(), 1u);
}

TEST(XmlNode, InlineMarkupKeepsTheSpacesOfTheTextAroundIt) {
    const auto document = Parsed("<Question>Who <b>sang</b> <i>恭喜恭喜</i>?</Question>");
    const XmlNode question = document.ElementsByTagName("Question").at(0);
    EXPECT_EQ(question.TextContent(), "Who sang 恭喜恭喜?");
    // The blank between the two elements is text content but not a node of its own.
    EXPECT_EQ(Names(question.ChildNodes()), (std::vector<std::string>{"#text", "b", "i", "#text"}));
}

// One input and the name shown when it fails. The UTF-16 texts below contain zero bytes, so their
// length is given explicitly: 2 bytes of mark and 9 characters of 2 bytes make 20. Without it the
// string would end at the first zero.
struct EncodedDocument {
    std::string name;
    std::string bytes;
};

// "<r>é中</r>" as each encoding a question file may arrive in.
const std::vector<EncodedDocument> kEncodedDocuments = {
    {"utf-8 undeclared", "<r>\xC3\xA9\xE4\xB8\xAD</r>"},
    {"utf-16 little-endian with a byte-order mark",
     std::string("\xFF\xFE<\0r\0>\0\xE9\0\x2D\x4E<\0/\0r\0>\0", 20)},
    {"utf-16 big-endian with a byte-order mark",
     std::string("\xFE\xFF\0<\0r\0>\0\xE9\x4E\x2D\0<\0/\0r\0>", 20)},
};

TEST(XmlDocument, HonoursTheEncodingOfTheDocumentAndGivesUtf8) {
    for (const EncodedDocument& encoded : kEncodedDocuments) {
        EXPECT_EQ(Parsed(encoded.bytes).ElementsByTagName("r").at(0).TextContent(),
                  "\xC3\xA9\xE4\xB8\xAD")
            << encoded.name;
    }
    // In ISO-8859-1 the byte E9 is é, which is C3 A9 in UTF-8. Without the declaration the same
    // byte would be malformed UTF-8, as no continuation byte follows it.
    const auto latin1 = Parsed("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>caf\xE9</r>");
    EXPECT_EQ(latin1.ElementsByTagName("r").at(0).TextContent(), "caf\xC3\xA9");
}

TEST(XmlDocument, ADocumentTypeNamingAnExternalDefinitionIsAcceptedUnread) {
    const auto document =
        Parsed("<!DOCTYPE r SYSTEM \"http://127.0.0.1:9/never.dtd\"><r><a>plain</a></r>");
    // Nothing in this text refers to the external definition, so leaving it unread loses nothing.
    // The refused texts above differ in using a reference that would need one.
    EXPECT_EQ(document.ElementsByTagName("a").at(0).TextContent(), "plain");
}

TEST(XmlDocument, DeepNestingIsWalkedWithoutRecursion) {
    // Deep enough to exhaust a usual stack if a walk took one call per level: at only 64 bytes a
    // call, 200000 levels need 12.8 MB.
    constexpr int depth = 200000;
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += "<d>";
    }
    text += "<record>deep</record>";
    for (int i = 0; i < depth; ++i) {
        text += "</d>";
    }
    const auto document = Parsed(text);
    const auto records = document.ElementsByTagName("record");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].TextContent(), "deep");
    EXPECT_EQ(document.ElementsByTagName("d").at(0).TextContent(), "deep");
}

TEST(XmlDocument, RefusesEntitiesThatExpandFarBeyondTheDocument) {
    // Ten levels of ten references each: a few hundred bytes that would expand to gigabytes.
    std::string text = "<!DOCTYPE r [<!ENTITY e0 \"laugh\">";
    // Each entity refers to the one a level below, so none is circular and only the volume can be
    // the ground for refusal. `e0` has 5 bytes, `e1` 50, and `e10` would have 5 × 10^10.
    for (int level = 1; level <= 10; ++level) {
        text += fmt::format("<!ENTITY e{} \"", level);
        for (int i = 0; i < 10; ++i) {
            text += fmt::format("&e{};", level - 1);
        }
        text += "\">";
    }
    text += "]><r>&e10;</r>";
    EXPECT_FALSE(XmlDocument::Parse(text));
}

TEST(XmlDocument, RefusesDocumentsAboveTheSizeLimit) {
    std::string text = "<r>";
    // The content alone fills the limit, so the 7 bytes of the two tags put the document over it.
    // The message gives the size of the whole text, tags included.
    text.append(XmlDocument::MaxDocumentBytes, 'x');
    text += "</r>";
    EXPECT_EQ(XmlDocument::Parse(text).error(),
              fmt::format("XML document of {} bytes is too large", text.size()));
}

}  // namespace
