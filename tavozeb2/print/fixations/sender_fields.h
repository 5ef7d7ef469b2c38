#pragma once

#include <string>
#include <string_view>

// Where the sender blocks in a form's head find their data. An empty path stands for a field that the data type lacks.

namespace tavo::print2::businesslogic {

/// One sender block of the template. Its variables are "export.absender.<number>.name" and so on.
struct SenderSlot {
    int number = 1;
    std::string heading{};
};

/// The field paths of whoever transmits the data.
struct DataSupplierPaths {
    std::string_view name{};
    std::string_view strasse{};
    std::string_view plz{};
    std::string_view ort{};
    std::string_view telefon{};
    std::string_view email{};
};

/// The field paths of a company or a person with one flat address.
struct SenderPaths {
    std::string bezeichnung{};
    std::string vorname{};
    std::string name{};
    std::string strasse{};
    std::string hausnummer{};
    std::string hausnummerZusatz{};
    std::string plz{};
    std::string ort{};
    std::string land{};
    std::string auslandsPlz{};
    std::string postfach{};
    std::string postfachPlz{};
    std::string postfachOrt{};
    std::string grosskundenPlz{};
    std::string telefon{};
    std::string email{};
};

/// Which fields make up the name of a `StructuredSender`.
enum class PersonKind {
    FullName = 0,  ///< Title, first name and name.
    Name = 1,
    Bezeichnung = 2,
    OtherName = 3,  ///< Printed as `Name` is.
};

/// A sender with a group of fields for each kind of address. Each path is `basePath` followed by a suffix.
struct StructuredSender {
    struct Person {
        std::string_view titel{};
        std::string_view bezeichnung{};
        std::string_view vorname{};
        std::string_view name{};
        std::string_view telefon{};
        std::string_view email{};
    };

    struct Address {
        std::string_view strasse{};
        std::string_view hausnummer{};
        std::string_view hausnummerZusatz{};
        std::string_view plz{};
        std::string_view ort{};
        std::string_view land{};
        std::string_view postfach{};
    };

    PersonKind kind = PersonKind::FullName;
    std::string_view basePath{};
    Person person{};
    Address inland{};
    Address ausland{};
    Address postfach{};
};

}  // namespace tavo::print2::businesslogic
