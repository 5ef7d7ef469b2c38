#include "kiwo2017/metadata/schema_abbildung.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "kiwo2017/metadata/tables.h"
#include "rules/base/text/field_path.h"

namespace tavo_kiwo_2017 {
namespace {

using varnekrules_54_0::AbbildungsArt;
using varnekrules_54_0::parentPath;
using varnekrules_54_0::SchemaAbbildungEintrag;

/// The rows, derived from the tables of containers and fields, and the schema paths that they point to.
class ElementTable {
public:
    ElementTable() {
        // The form and its two attributes, then each field and each container.
        rows_.reserve(3 + feldDefinitionen.size() + std::size(containerDefinitionen));
        const std::string form = varnekrules_54_0::withLeadingSlash(formName);
        add(form, {.abbildungsArt = AbbildungsArt::Vordruck, .vordruck = formName});
        add(form + "/@art", {.abbildungsArt = AbbildungsArt::Zusatzdaten});
        add(form + "/@version", {.abbildungsArt = AbbildungsArt::Zusatzdaten});
        for (const std::string_view element : formElements) {
            const std::string path = form + '/' + std::string(element);
            addWhere([&](std::string_view candidate) { return candidate == path; });
        }
    }

    varnekrules_54_0::SchemaAbbildung rows() const { return rows_; }

private:
    /// Adds the fields with a wanted path, and then the containers with all that they hold.
    void addWhere(const std::function<bool(std::string_view)>& isWanted) {
        for (const auto& field : feldDefinitionen) {
            if (isWanted(field.pfadName)) {
                add(field.pfadName, {.abbildungsArt = AbbildungsArt::Feld, .feldPfad = field.pfadName});
            }
        }
        for (const auto& container : containerDefinitionen) {
            if (isWanted(container.pfadName)) {
                add(container.pfadName, {.abbildungsArt = AbbildungsArt::Kontext, .kontextPfad = container.pfadName});
                addWhere([&](std::string_view path) { return parentPath(path) == container.pfadName; });
            }
        }
    }

    void add(std::string_view path, SchemaAbbildungEintrag row) {
        row.nummer = static_cast<int>(rows_.size());
        row.schemaPfad = schemaPaths_.emplace_back(schemaPathOf(path));
        rows_.push_back(row);
    }

    /// Each step of a path with an empty namespace: "/a/b" is "/{}:a/{}:b".
    static std::string schemaPathOf(std::string_view path) {
        constexpr std::string_view slashAndNamespace = "/{}:";
        std::string schemaPath;
        schemaPath.reserve(path.size() + (slashAndNamespace.size() - 1) * std::ranges::count(path, '/'));
        std::size_t start = 0;
        for (std::size_t slash = path.find('/'); slash != std::string_view::npos; slash = path.find('/', start)) {
            schemaPath.append(path.substr(start, slash - start)).append(slashAndNamespace);
            start = slash + 1;
        }
        schemaPath.append(path.substr(start));
        return schemaPath;
    }

    std::deque<std::string> schemaPaths_;  ///< A deque, so that they stay where they are.
    std::vector<SchemaAbbildungEintrag> rows_;
};

}  // namespace

varnekrules_54_0::SchemaAbbildung schemaAbbildung() {
    static const ElementTable table;
    return table.rows();
}

}  // namespace tavo_kiwo_2017
