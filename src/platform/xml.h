#pragma once
// XML 1.0 documents read from text: elements by tag name at any depth, child nodes, node names,
// full text content and attributes by position. The reader is a conforming non-validating one:
// every well-formedness error fails the parse; the document's encoding (UTF-8, UTF-16 with a
// byte-order mark, ISO-8859-1, US-ASCII) is honoured and text comes out as UTF-8; entities
// declared in the document expand. Question files arrive from the web, so nothing outside the text
// is ever fetched (a reference to an external entity, or to one that only an external declaration
// could define, fails the parse), entity expansion that grows the text far beyond the document is
// refused, and so is text larger than MaxDocumentBytes.
//
//   const cny::Result<cny::XmlDocument> document = cny::XmlDocument::Parse(text);
//   if (!document) { ... document.error() says what is wrong and where ... }
//   for (const cny::XmlNode& record : document->ElementsByTagName("record")) { ... }
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace cny {

namespace detail {
struct XmlTree;
}  // namespace detail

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
    // The line an element starts on, from 1; 0 for other kinds.
    std::size_t Line() const;
    // The value of the attribute at `position` (from 0); none when there are fewer attributes.
    std::optional<std::string> AttributeValue(std::size_t position) const;

private:
    friend class XmlDocument;
    XmlNode(std::shared_ptr<const detail::XmlTree> tree, std::size_t index)
        : tree_(std::move(tree)), index_(index) {}

    std::shared_ptr<const detail::XmlTree> tree_;
    std::size_t index_;
};

class XmlDocument {
public:
    static constexpr std::size_t MaxDocumentBytes = 16 * 1024 * 1024;

    // Fails, saying where and why, for text that is not one well-formed XML document (or is
    // larger than MaxDocumentBytes).
    static Result<XmlDocument> Parse(std::string_view text);

    // All elements named exactly `name`, at any depth, in document order.
    std::vector<XmlNode> ElementsByTagName(std::string_view name) const;

private:
    explicit XmlDocument(std::shared_ptr<const detail::XmlTree> tree) : tree_(std::move(tree)) {}

    std::shared_ptr<const detail::XmlTree> tree_;
};

}  // namespace cny
