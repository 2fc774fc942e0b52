#include "platform/xml.h"

#include <fmt/format.h>

#include <pugixml.hpp>

#include <unordered_set>

namespace cny {
namespace {

// Comments and processing instructions are nodes of their own; the document type declaration is
// skipped unread, so no entity it declares is ever expanded. Read as a fragment, text beside the
// root stays in the tree, where the checks below find it.
constexpr unsigned ParseOptions =
    pugi::parse_default | pugi::parse_comments | pugi::parse_pi | pugi::parse_fragment;

bool IsTextKind(pugi::xml_node_type type) {
    return type == pugi::node_pcdata || type == pugi::node_cdata;
}

// The node after `node` in document order within `root`'s subtree; empty after the last one.
// Walking without recursion keeps deeply nested documents from exhausting the stack.
pugi::xml_node NextInSubtree(pugi::xml_node node, pugi::xml_node root) {
    if (node.first_child()) {
        return node.first_child();
    }
    while (node != root) {
        if (node.next_sibling()) {
            return node.next_sibling();
        }
        node = node.parent();
    }
    return {};
}

// The parser accepts some fragments that XML 1.0 forbids: no root element, several roots, or
// text beside the root.
void RequireSingleRootElement(const pugi::xml_document& document) {
    int elements = 0;
    for (pugi::xml_node child : document.children()) {
        if (IsTextKind(child.type())) {
            throw XmlParseError("XML text outside the root element");
        }
        elements += child.type() == pugi::node_element ? 1 : 0;
    }
    if (elements != 1) {
        throw XmlParseError(fmt::format("XML document has {} root elements", elements));
    }
}

void RequireUniqueAttributes(const pugi::xml_document& document) {
    std::unordered_set<std::string_view> names;
    for (pugi::xml_node node = document.first_child(); node; node = NextInSubtree(node, document)) {
        names.clear();
        for (pugi::xml_attribute attribute : node.attributes()) {
            if (!names.insert(attribute.name()).second) {
                throw XmlParseError(fmt::format("XML element <{}> repeats the attribute {}",
                                                node.name(), attribute.name()));
            }
        }
    }
}

}  // namespace

XmlDocument XmlDocument::Parse(std::string_view text) {
    if (text.size() > MaxDocumentBytes) {
        throw XmlParseError(fmt::format("XML document of {} bytes is too large", text.size()));
    }
    auto document = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result result =
        document->load_buffer(text.data(), text.size(), ParseOptions, pugi::encoding_utf8);
    if (!result) {
        throw XmlParseError(
            fmt::format("XML error at byte {}: {}", result.offset, result.description()));
    }
    RequireSingleRootElement(*document);
    RequireUniqueAttributes(*document);
    return XmlDocument(std::move(document));
}

std::vector<XmlNode> XmlDocument::ElementsByTagName(std::string_view name) const {
    std::vector<XmlNode> elements;
    const pugi::xml_node root = *document_;
    for (pugi::xml_node node = root.first_child(); node; node = NextInSubtree(node, root)) {
        if (node.type() == pugi::node_element && name == node.name()) {
            elements.push_back(XmlNode(document_, node.internal_object()));
        }
    }
    return elements;
}

XmlNodeKind XmlNode::Kind() const {
    switch (pugi::xml_node(node_).type()) {
        case pugi::node_pcdata:
            return XmlNodeKind::Text;
        case pugi::node_cdata:
            return XmlNodeKind::CData;
        case pugi::node_comment:
            return XmlNodeKind::Comment;
        case pugi::node_pi:
            return XmlNodeKind::ProcessingInstruction;
        default:  // declarations and document types are never kept, so only elements remain
            return XmlNodeKind::Element;
    }
}

std::string XmlNode::Name() const {
    switch (Kind()) {
        case XmlNodeKind::Text:
            return "#text";
        case XmlNodeKind::CData:
            return "#cdata-section";
        case XmlNodeKind::Comment:
            return "#comment";
        default:
            return pugi::xml_node(node_).name();
    }
}

std::string XmlNode::TextContent() const {
    const pugi::xml_node self(node_);
    if (self.type() != pugi::node_element) {
        return self.value();
    }
    std::string text;
    for (pugi::xml_node node = self.first_child(); node; node = NextInSubtree(node, self)) {
        if (IsTextKind(node.type())) {
            text += node.value();
        }
    }
    return text;
}

std::vector<XmlNode> XmlNode::ChildNodes() const {
    std::vector<XmlNode> children;
    for (pugi::xml_node child : pugi::xml_node(node_).children()) {
        children.push_back(XmlNode(document_, child.internal_object()));
    }
    return children;
}

std::size_t XmlNode::AttributeCount() const {
    const auto attributes = pugi::xml_node(node_).attributes();
    return static_cast<std::size_t>(std::distance(attributes.begin(), attributes.end()));
}

std::optional<std::string> XmlNode::AttributeValue(std::size_t position) const {
    std::size_t index = 0;
    for (pugi::xml_attribute attribute : pugi::xml_node(node_).attributes()) {
        if (index++ == position) {
            return std::string(attribute.value());
        }
    }
    return std::nullopt;
}

}  // namespace cny
