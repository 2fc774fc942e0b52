#pragma once
// XML 1.0 documents read from text: elements by tag name at any depth, child nodes, node names,
// full text content and attributes by position. Question files arrive from the web, so the reader
// never processes a document type declaration or resolves entities beyond the predefined ones and
// character references, and refuses text larger than MaxDocumentBytes.
//
//   auto document = cny::XmlDocument::Parse(text);  // throws cny::XmlParseError
//   for (const cny::XmlNode& record : document.ElementsByTagName("record")) { ... }
#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
struct xml_node_struct;
}  // namespace pugi

namespace cny {

// Text that is not a well-formed XML document (or is too large to be read).
class XmlParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class XmlNodeKind { Element, Text, CData, Comment, ProcessingInstruction };

// One node of a parsed document. Nodes keep their document alive, so they may be stored.
class XmlNode {
public:
    XmlNodeKind Kind() const;
    bool IsElement() const { return Kind() == XmlNodeKind::Element; }
    // The tag name of an element, the target of a processing instruction, and "#text",
    // "#cdata-section" or "#comment" for the other kinds.
    std::string Name() const;
    // Every piece of text inside the node, in document order, without trimming.
    std::string TextContent() const;
    // Elements, text, CDATA sections, comments and processing instructions; white space between
    // elements is not a node.
    std::vector<XmlNode> ChildNodes() const;
    std::size_t AttributeCount() const;
    // The value of the attribute at `position` (from 0); none when there are fewer attributes.
    std::optional<std::string> AttributeValue(std::size_t position) const;

private:
    friend class XmlDocument;
    XmlNode(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node_struct* node)
        : document_(std::move(document)), node_(node) {}

    std::shared_ptr<const pugi::xml_document> document_;
    pugi::xml_node_struct* node_;
};

class XmlDocument {
public:
    static constexpr std::size_t MaxDocumentBytes = 16 * 1024 * 1024;

    // Throws XmlParseError for text that is not one well-formed XML document.
    static XmlDocument Parse(std::string_view text);

    // All elements named exactly `name`, at any depth, in document order.
    std::vector<XmlNode> ElementsByTagName(std::string_view name) const;

private:
    explicit XmlDocument(std::shared_ptr<const pugi::xml_document> document)
        : document_(std::move(document)) {}

    std::shared_ptr<const pugi::xml_document> document_;
};

}  // namespace cny
