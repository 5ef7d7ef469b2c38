/*
 * Turns the settings of a field into the format object that checks it. The settings are a variant,
 * and visiting it picks the overload for the record it holds, which builds the matching class and
 * hands it over as the common interface. The three kinds of enumeration share the string format
 * with free text.
 */
#include "rules/meta/formats/format_factory.h"

#include "rules/meta/formats/format_definition_datum.h"
#include "rules/meta/formats/format_definition_ja.h"
#include "rules/meta/formats/format_definition_string.h"
#include "rules/meta/formats/format_definition_vordefiniert.h"
#include "rules/meta/formats/format_definition_zahl.h"
#include "rules/meta/model/meta_datenart_vz_app.h"

namespace varnekrules_54_0 {
namespace {

struct FormatBuilder {
    // Borrowed for the duration of one visit.
    const MetaDatenartVZApp& root;

    // Converts to the interface at once, because std::visit() needs the same return type from
    // every overload; with the concrete pointers it would not compile.
    template <typename Format, typename... Arguments>
    static std::unique_ptr<IFormatDefinition> make(const Arguments&... arguments) {
        return std::make_unique<Format>(arguments...);
    }

    auto operator()(const ZahlParameter& p) const { return make<FormatDefinitionZahl>(p); }
    auto operator()(const StringParameter& p) const { return make<FormatDefinitionString>(p); }
    auto operator()(const DatumParameter& p) const { return make<FormatDefinitionDatum>(p); }
    auto operator()(const DatumBereichParameter& p) const { return make<FormatDefinitionDatumBereich>(p); }
    auto operator()(const JaParameter& p) const { return make<FormatDefinitionJa>(p); }
    auto operator()(const JaNeinParameter& p) const { return make<FormatDefinitionJaNein>(p); }
    auto operator()(const VordefiniertParameter& p) const { return make<FormatDefinitionVordefiniert>(p); }
    auto operator()(const EnumerationParameter& p) const { return make<FormatDefinitionString>(p); }
    auto operator()(const OffeneEnumerationParameter& p) const { return make<FormatDefinitionString>(p); }
    auto operator()(const TabellenEnumerationParameter& p) const {
        return make<FormatDefinitionString>(p, root.getTableCache());
    }
};

}  // namespace

std::unique_ptr<IFormatDefinition> createFormatDefinition(const FormatParameter& parameter,
                                                          const MetaDatenartVZApp& root) {
    // A new alternative in the variant needs an overload in FormatBuilder, or this call does not
    // compile.
    return std::visit(FormatBuilder{root}, parameter);
}

}  // namespace varnekrules_54_0
