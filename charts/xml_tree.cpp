/*
 * Builds and searches the tree as flat arrays joined by index. Names go through intern when a node
 * or attribute is added and through lookup when one is sought, so matching compares numbers, not
 * strings. Building relies on order: an element's attributes must be added before any later node
 * receives one.
 */
#include "charts/xml_tree.h"

#include "charts/chart_error.h"

std::uint32_t XmlTree::intern(std::string_view name)
{
    if (name.empty())
        return 0;
    auto it = nameIds_.find(name);
    if (it != nameIds_.end())
        return it->second;
    names_.emplace_back(name);  // a deque: the key's characters stay put
    const auto id = std::uint32_t(names_.size() - 1);
    // The key views the stored copy, since the caller's characters may be gone after the call.
    nameIds_.emplace(names_.back(), id);
    return id;
}

std::uint32_t XmlTree::lookup(std::string_view name) const
{
    auto it = nameIds_.find(name);
    // No stored name has this number, so a search for an unknown name matches nothing.
    return it == nameIds_.end() ? UINT32_MAX : it->second;
}

XmlTree::NodeId XmlTree::addNode(NodeId parent, XmlNodeKind kind, std::string_view name)
{
    const auto id = NodeId(nodes_.size());
    // With 5 attributes stored so far, a new element starts at 5, and its two attributes take
    // places 5 and 6.
    nodes_.push_back(Node{kind, intern(name), std::uint32_t(attrs_.size()), 0, {}});
    if (parent != kNone)
        nodes_[parent].children.push_back(id);
    return id;
}

void XmlTree::addAttribute(NodeId element, std::string_view name, std::string_view value)
{
    attrs_.push_back(Attr{intern(name), std::uint32_t(values_.size())});
    values_.append(value);
    values_.push_back('\0');
    ++nodes_[element].attrCount;
}

std::string_view XmlTree::name(NodeId n) const
{
    return names_[nodes_[n].name];
}

XmlTree::NodeId XmlTree::child(NodeId n, long long i) const
{
    const auto &children = nodes_[n].children;
    if (i < 0 || i >= (long long)children.size())
        throw ChartError("List index out of bounds (" + std::to_string(i) + ")");
    return children[std::size_t(i)];
}

XmlTree::NodeId XmlTree::childNamed(NodeId n, std::string_view name)
{
    const std::uint32_t id = lookup(name);
    for (NodeId c : nodes_[n].children)
        if (nodes_[c].kind == XmlNodeKind::Element && nodes_[c].name == id)
            return c;
    return addNode(n, XmlNodeKind::Element, name);
}

std::optional<std::string_view> XmlTree::attribute(NodeId n, std::string_view name) const
{
    const Node &node = nodes_[n];
    if (node.kind != XmlNodeKind::Element)
        return std::nullopt;
    const std::uint32_t id = lookup(name);
    // The value is read up to its NUL. The view lasts until a later addAttribute, which may move
    // the buffer.
    for (std::uint32_t a = node.firstAttr; a < node.firstAttr + node.attrCount; ++a)
        if (attrs_[a].name == id)
            return std::string_view(values_.data() + attrs_[a].value);
    return std::nullopt;
}
