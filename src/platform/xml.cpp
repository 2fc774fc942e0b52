#include "platform/xml.h"

#include <expat.h>
#include <fmt/format.h>

#include <memory>
#include <optional>
#include <utility>

#include "platform/utf8.h"

namespace cny {

namespace detail {

// The parsed document as a flat list of nodes; node 0 is the document itself.
struct XmlTree {
    struct Node {
        XmlNodeKind kind = XmlNodeKind::Element;
        std::string name;   // an element's tag or an instruction's target
        std::string value;  // the text of text, CDATA, comments and instructions
        std::vector<std::pair<std::string, std::string>> attributes;
        std::vector<std::size_t> children;
        std::size_t line = 0;  // where an element starts, from 1
    };
    std::vector<Node> nodes;
};

}  // namespace detail

namespace {

using Tree = detail::XmlTree;

bool IsXmlWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Text made only of white space between elements is not a child node; it still belongs to the
// text content, so "<b>sang</b> <i>song</i>" keeps its space.
bool IsBlankText(const Tree::Node& node) {
    if (node.kind != XmlNodeKind::Text) {
        return false;
    }
    for (char c : node.value) {
        if (!IsXmlWhiteSpace(c)) {
            return false;
        }
    }
    return true;
}

bool IsTextKind(XmlNodeKind kind) {
    return kind == XmlNodeKind::Text || kind == XmlNodeKind::CData;
}

// Builds the tree from expat's callbacks. The open elements are a stack of indexes, so deeply
// nested documents never recurse.
class TreeBuilder {
public:
    explicit TreeBuilder(XML_Parser parser) : parser_(parser) {
        tree_->nodes.emplace_back();  // the document
        open_.push_back(0);
        XML_SetUserData(parser, this);
        XML_SetElementHandler(parser, &TreeBuilder::OnStartElement, &TreeBuilder::OnEndElement);
        XML_SetCharacterDataHandler(parser, &TreeBuilder::OnText);
        XML_SetCdataSectionHandler(parser, &TreeBuilder::OnStartCData, &TreeBuilder::OnEndCData);
        XML_SetCommentHandler(parser, &TreeBuilder::OnComment);
        XML_SetProcessingInstructionHandler(parser, &TreeBuilder::OnInstruction);
        XML_SetDoctypeDeclHandler(parser, &TreeBuilder::OnStartDoctype, &TreeBuilder::OnEndDoctype);
        // Nothing outside the text is read: external entities fail the parse, and so do entities
        // that could only have been declared in an unread external declaration.
        XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
        XML_SetExternalEntityRefHandler(parser, &TreeBuilder::OnExternalEntity);
        XML_SetSkippedEntityHandler(parser, &TreeBuilder::OnSkippedEntity);
    }

    // Why the parse was stopped by this builder; empty when expat itself found the fault.
    const std::string& refusal() const { return refusal_; }
    std::shared_ptr<const Tree> TakeTree() { return std::move(tree_); }

private:
    static TreeBuilder& Self(void* userData) { return *static_cast<TreeBuilder*>(userData); }

    std::size_t AddChild(Tree::Node node) {
        const std::size_t index = tree_->nodes.size();
        tree_->nodes.push_back(std::move(node));
        tree_->nodes[open_.back()].children.push_back(index);
        openText_.reset();
        return index;
    }

    static void OnStartElement(void* userData, const XML_Char* name, const XML_Char** attributes) {
        TreeBuilder& self = Self(userData);
        Tree::Node element;
        element.name = name;
        element.line = static_cast<std::size_t>(XML_GetCurrentLineNumber(self.parser_));
        for (const XML_Char** pair = attributes; *pair != nullptr; pair += 2) {
            element.attributes.emplace_back(pair[0], pair[1]);
        }
        self.open_.push_back(self.AddChild(std::move(element)));
    }

    static void OnEndElement(void* userData, const XML_Char*) {
        TreeBuilder& self = Self(userData);
        self.open_.pop_back();
        self.openText_.reset();
    }

    // Expat hands text over in pieces (lines, entity replacements); adjacent pieces are one node.
    static void OnText(void* userData, const XML_Char* text, int length) {
        TreeBuilder& self = Self(userData);
        if (self.open_.size() < 2) {
            return;  // white space around the root element
        }
        if (!self.openText_) {
            Tree::Node node;
            node.kind = self.inCData_ ? XmlNodeKind::CData : XmlNodeKind::Text;
            const std::size_t index = self.AddChild(std::move(node));
            self.openText_ = index;
        }
        self.tree_->nodes[*self.openText_].value.append(text, static_cast<std::size_t>(length));
    }

    static void OnStartCData(void* userData) {
        TreeBuilder& self = Self(userData);
        self.inCData_ = true;
        Tree::Node node;
        node.kind = XmlNodeKind::CData;
        const std::size_t index = self.AddChild(std::move(node));
        self.openText_ = index;  // an empty section is still a node
    }

    static void OnEndCData(void* userData) {
        TreeBuilder& self = Self(userData);
        self.inCData_ = false;
        self.openText_.reset();
    }

    static void OnComment(void* userData, const XML_Char* text) {
        TreeBuilder& self = Self(userData);
        if (self.inDoctype_) {
            return;
        }
        Tree::Node node;
        node.kind = XmlNodeKind::Comment;
        node.value = text;
        self.AddChild(std::move(node));
    }

    static void OnInstruction(void* userData, const XML_Char* target, const XML_Char* data) {
        TreeBuilder& self = Self(userData);
        if (self.inDoctype_) {
            return;
        }
        Tree::Node node;
        node.kind = XmlNodeKind::ProcessingInstruction;
        node.name = target;
        node.value = data;
        self.AddChild(std::move(node));
    }

    static void OnStartDoctype(void* userData, const XML_Char*, const XML_Char*, const XML_Char*,
                               int) {
        Self(userData).inDoctype_ = true;
    }

    static void OnEndDoctype(void* userData) { Self(userData).inDoctype_ = false; }

    static int XMLCALL OnExternalEntity(XML_Parser parser, const XML_Char*, const XML_Char*,
                                        const XML_Char* systemId, const XML_Char*) {
        // The handler gets the parser, not the user data; the builder is its user data.
        Self(XML_GetUserData(parser)).refusal_ =
            fmt::format("the external entity \"{}\" is not read", systemId ? systemId : "");
        return XML_STATUS_ERROR;
    }

    static void OnSkippedEntity(void* userData, const XML_Char* name, int isParameterEntity) {
        TreeBuilder& self = Self(userData);
        self.refusal_ = fmt::format("the entity {}{}; is not declared in the document",
                                    isParameterEntity ? "%" : "&", name);
        XML_StopParser(self.parser_, XML_FALSE);
    }

    XML_Parser parser_;
    std::shared_ptr<Tree> tree_ = std::make_shared<Tree>();
    std::vector<std::size_t> open_;
    std::optional<std::size_t> openText_;
    bool inCData_ = false;
    bool inDoctype_ = false;
    std::string refusal_;
};

struct ParserDeleter {
    void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};

// Visits the descendants of `root` in document order, without recursion.
template <typename Visit>
void ForEachDescendant(const Tree& tree, std::size_t root, Visit visit) {
    std::vector<std::pair<std::size_t, std::size_t>> path = {{root, 0}};  // node, next child
    while (!path.empty()) {
        auto& [node, next] = path.back();
        const auto& children = tree.nodes[node].children;
        if (next == children.size()) {
            path.pop_back();
            continue;
        }
        const std::size_t child = children[next++];
        visit(child);
        path.emplace_back(child, 0);
    }
}

// The encoding the XML declaration names, or none.
std::optional<std::string> DeclaredEncoding(std::string_view text) {
    if (!text.starts_with("<?xml")) {
        return std::nullopt;
    }
    const std::string_view declaration = text.substr(0, text.find("?>"));
    const std::size_t at = declaration.find("encoding");
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t open = declaration.find_first_of("\"'", at);
    if (open == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t close = declaration.find(declaration[open], open + 1);
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    return std::string(declaration.substr(open + 1, close - open - 1));
}

bool IsUtf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        if (!utf8::DecodeAt(text, pos)) {
            return false;
        }
    }
    return true;
}

bool HasUtf16ByteOrderMark(std::string_view text) {
    return text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF");
}

// Expat's reason, or, when the bytes are in an encoding the reader does not take, one that says
// which and what to do.
std::string Reason(std::string_view text, XML_Error code) {
    constexpr std::string_view kSaveAs = "save the file as UTF-8 or UTF-16";
    const std::optional<std::string> declared = DeclaredEncoding(text);
    if (code == XML_ERROR_UNKNOWN_ENCODING && declared) {
        return fmt::format("the file says it is in the encoding \"{}\", which cannot be read: {}",
                           *declared, kSaveAs);
    }
    if (code == XML_ERROR_INVALID_TOKEN && !HasUtf16ByteOrderMark(text) && !IsUtf8(text)) {
        return fmt::format("the file is not UTF-8 text (Big5 or GB18030, perhaps): {}", kSaveAs);
    }
    return XML_ErrorString(code);
}

}  // namespace

Result<XmlDocument> XmlDocument::Parse(std::string_view text) {
    if (text.size() > MaxDocumentBytes) {
        return Result<XmlDocument>::Fail(
            fmt::format("XML document of {} bytes is too large", text.size()));
    }
    // No encoding is imposed: the byte-order mark or the declaration decides, UTF-8 otherwise.
    std::unique_ptr<XML_ParserStruct, ParserDeleter> parser(XML_ParserCreate(nullptr));
    if (parser == nullptr) {
        return Result<XmlDocument>::Fail("XML reader could not be created");
    }
    TreeBuilder builder(parser.get());
    if (XML_Parse(parser.get(), text.data(), static_cast<int>(text.size()), XML_TRUE) !=
        XML_STATUS_OK) {
        const std::string reason = !builder.refusal().empty()
                                       ? builder.refusal()
                                       : Reason(text, XML_GetErrorCode(parser.get()));
        return Result<XmlDocument>::Fail(fmt::format(
            "XML error at line {}, column {}: {}", XML_GetCurrentLineNumber(parser.get()),
            XML_GetCurrentColumnNumber(parser.get()) + 1, reason));
    }
    return XmlDocument(builder.TakeTree());
}

std::vector<XmlNode> XmlDocument::ElementsByTagName(std::string_view name) const {
    std::vector<XmlNode> elements;
    ForEachDescendant(*tree_, 0, [&](std::size_t index) {
        const Tree::Node& node = tree_->nodes[index];
        if (node.kind == XmlNodeKind::Element && node.name == name) {
            elements.push_back(XmlNode(tree_, index));
        }
    });
    return elements;
}

XmlNodeKind XmlNode::Kind() const {
    return tree_->nodes[index_].kind;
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
            return tree_->nodes[index_].name;
    }
}

std::string XmlNode::TextContent() const {
    const Tree::Node& self = tree_->nodes[index_];
    if (self.kind != XmlNodeKind::Element) {
        return self.value;
    }
    std::string text;
    ForEachDescendant(*tree_, index_, [&](std::size_t index) {
        const Tree::Node& node = tree_->nodes[index];
        if (IsTextKind(node.kind)) {
            text += node.value;
        }
    });
    return text;
}

std::size_t XmlNode::Line() const {
    return tree_->nodes[index_].line;
}

std::vector<XmlNode> XmlNode::ChildNodes() const {
    std::vector<XmlNode> children;
    for (std::size_t child : tree_->nodes[index_].children) {
        if (!IsBlankText(tree_->nodes[child])) {
            children.push_back(XmlNode(tree_, child));
        }
    }
    return children;
}

std::size_t XmlNode::AttributeCount() const {
    return tree_->nodes[index_].attributes.size();
}

std::optional<std::string> XmlNode::AttributeValue(std::size_t position) const {
    const auto& attributes = tree_->nodes[index_].attributes;
    if (position >= attributes.size()) {
        return std::nullopt;
    }
    return attributes[position].second;
}

}  // namespace cny
