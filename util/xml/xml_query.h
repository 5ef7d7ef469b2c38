#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavo::util::xml {

/// A tree of XPaths (see parseXPath()) that one reading pass answers. A child's path continues its parent's, even when
/// it begins with "/". The path of the root is not matched.
class XmlQuery {
public:
    static constexpr std::int64_t unlimited = -1;

    XmlQuery() = default;
    /// `limit` is the most values to collect within one occurrence of the parent. Reading stops early once every
    /// query has reached its limit.
    explicit XmlQuery(std::string_view path, std::int64_t limit = unlimited) : path_(path), limit_(limit) {}

    /// A root without children, or with one.
    static XmlQuery root() { return XmlQuery("/"); }
    static XmlQuery rootOf(std::string_view childPath) { return rootOf(XmlQuery(childPath)); }
    static XmlQuery rootOf(XmlQuery child) {
        XmlQuery query = root();
        query.addChild(std::move(child));
        return query;
    }

    /// Answers the position under which the result set has the child's values.
    std::size_t addChild(XmlQuery child) {
        children_.push_back(std::move(child));
        return children_.size() - 1;
    }

    const std::string& getPath() const { return path_; }
    std::int64_t getLimit() const { return limit_; }
    const std::vector<XmlQuery>& getChildren() const { return children_; }
    std::vector<XmlQuery>& getChildren() { return children_; }

private:
    std::vector<XmlQuery> children_;
    std::string path_;
    std::int64_t limit_ = 0;
};

}  // namespace tavo::util::xml
