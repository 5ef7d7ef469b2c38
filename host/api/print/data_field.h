#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/api/print/base_object.h"
#include "host/api/print/data_item.h"

namespace tavo::print2 {

/// What the view of a block tells about one field instance. A text that is absent is empty.
struct FieldDescription {
    std::string feldkennung{};
    std::string wert{};
    std::string feldtyp{};
    std::string format{};
    int nachkommastellen = -1;
    std::string sachbereich{};
    std::string kennzahl{};
    std::string sonderdruck{};
    std::string referenzId{};
    /// Outermost first: the first is the number of the form, the last the MZI (the line of a repeated field).
    std::vector<int> indices{};
    std::optional<int> untersachbereich{};
};

/// One field instance with its value.
class DataField : public BaseObject {
public:
    explicit DataField(FieldDescription field) : field_(std::move(field)) {}

    /// The path of the field.
    const std::string& getFeldkennung() const { return field_.feldkennung; }

    /// The value as it is stored.
    const std::string& getWert() const { return field_.wert; }

    /// The type of the field, which selects its formatter: "String", "GeldBetragMitCent", "IBAN" and so on.
    const std::string& getFeldformat() const { return field_.feldtyp; }

    /// For a field of a predefined type, the name of that type.
    const std::string& getVordefinierterTyp() const { return field_.feldtyp; }

    /// For a number, its notation, such as "ha/a/m".
    const std::string& getFormat() const { return field_.format; }

    /// For a date, its pattern, such as "TTMM".
    const std::string& getDatumFormat() const { return field_.format; }

    int getAnzahlNachkommastellen() const { return field_.nachkommastellen; }

    bool hatSachbereich() const { return !field_.sachbereich.empty(); }
    const std::string& getSachbereich() const { return field_.sachbereich; }

    bool hatKennzahl() const { return !field_.kennzahl.empty(); }
    const std::string& getKennzahl() const { return field_.kennzahl; }

    bool hatMzi() const { return !field_.indices.empty(); }
    int getMzi() const { return hatMzi() ? field_.indices.back() : 0; }

    bool hatUntersachbereich() const { return field_.untersachbereich.has_value(); }
    int getUntersachbereich() const { return field_.untersachbereich.value_or(0); }

    /// Whether a ReferenzId is attached to the instance.
    bool istRabeFeld() const { return !field_.referenzId.empty(); }

private:
    FieldDescription field_;
};

/// A data field that also offers its properties as a list. The host's own fields are all of this class.
class DataItemDataField final : public DataField {
public:
    /// With the item that `field` describes, under the names of `DataItemSetTaVoData2`.
    explicit DataItemDataField(const FieldDescription& field);

    DataItemDataField(FieldDescription field, AbstractDataItem item)
        : DataField(std::move(field)), item_(std::move(item)) {}

    const AbstractDataItem& getDataItem() const { return item_; }

private:
    AbstractDataItem item_;
};

}  // namespace tavo::print2
