#include "kiwo2017/metadata/schema_abbildung.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "kiwo2017/metadata/tables.h"
#include "rules/base/text/field_path.h"
#include "rules/base/text/strings.h"

namespace tavo_kiwo_2017 {
namespace {

using varnekrules_54_0::AbbildungsArt;
using varnekrules_54_0::parentPath;
using varnekrules_54_0::SchemaAbbildungEintrag;

/// The rows, derived from the tables of containers and fields, and the schema paths that they point to.
class ElementTable {
public:
    ElementTable() {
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
        row.schemaPfad = schemaPaths_.emplace_back(varnekrules_54_0::replaceAll(path, "/", "/{}:"));
        rows_.push_back(row);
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
