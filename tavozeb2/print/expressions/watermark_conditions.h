#pragma once

#include "tavozeb2/print/expressions/basic_bedingung.h"

// The conditions by which the template chooses its watermark. They read what the fixation has left in the global
// store, throw `PrintException` when there is no such store, and never hold on a server or for a document "FZD".

namespace tavo::print2 {

/// The live print of a signed case: a copy for the sender's own records.
class Bedingung_nichtFuerFABestimmt final : public Basic_Bedingung {
public:
    bool evaluate(FormatState& state) const override;
};

/// Any print that is not live.
class Bedingung_istVorschau final : public Basic_Bedingung {
public:
    bool evaluate(FormatState& state) const override;
};

}  // namespace tavo::print2
