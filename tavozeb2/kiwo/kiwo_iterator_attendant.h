#pragma once

#include "tavozeb2/print/attendants/basic_iterator_attendant.h"

namespace tavo::kiwo {

/// Also labels the rows whose meaning depends on the Land of the receiving tax office: Kz64, Kz68 and Kz70.
class KiwoIteratorAttendant final : public print2::BasicIteratorAttendant {
public:
    /// Throws `boost::bad_lexical_cast` when the block goes to a tax office whose number is none.
    void onField(print2::FormatState& state, const print2::DataField& field) override;
};

}  // namespace tavo::kiwo
