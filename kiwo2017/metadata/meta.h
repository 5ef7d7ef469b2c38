#pragma once

#include "rules/meta/model/meta_datenart_vz_app.h"

namespace tavo_kiwo_2017 {

/// The metadata of the 2017 wage-tax return, with its legal characters and its standard XML reader and writer.
class Meta_tavo_kiwo_2017 final : public varnekrules_54_0::MetaDatenartVZApp {
public:
    /// The one object of the process, built on first use. Thread-safe.
    static const Meta_tavo_kiwo_2017& instance();

private:
    Meta_tavo_kiwo_2017();
};

/// Answers the keys that identify the data type as the metadata would, but without building it.
/// Throws `std::runtime_error` for any other key.
boost::any getDatenartWert(std::string_view key);

}  // namespace tavo_kiwo_2017
