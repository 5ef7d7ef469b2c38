/*
 * Checks the rows of a table: whether they are filled without holes, whether their numbers run
 * from 1 on, and whether a row occurs twice. The repetition check works in two stages. On the
 * first call `rowRepeated` has all rows in question collected and compared and stores the equal
 * pairs in the caller's cache; later calls only look the current row up. Rows travel between these
 * steps as `Row` values, in which an absent field is a gap.
 */
#include <algorithm>
#include <set>
#include <utility>

#include "rules/engine/builtins/instance_walk.h"
#include "rules/engine/builtins/numbering.h"
#include "rules/engine/runtime_controller.h"
#include "rules/values/validation_result.h"

namespace varnekrules_54_0 {

namespace {

/// Where the second index stands in a state, after the USB number and the LfdNummer.
constexpr std::size_t rowLevel = 2;

// Counts the entries whose `has_value` is false.
template <typename T>
std::size_t countGaps(const std::vector<std::optional<T>>& columns) {
    return std::ranges::count(columns, false, &std::optional<T>::has_value);
}

}  // namespace

ValidationResult RuntimeController::zeilenNichtAufsteigend(const IterationState& state, TemplateList columns) const {
    if (logger_.isDebugEnabled()) {
        logger_.debug("zeilenNichtAufsteigend");
    }
    const int row = stateIndexAt(state.getIndices(), rowLevel);
    // Row 1 has no predecessor, so it is ruled out first and the lookup never asks for row 0. In
    // row 3 the rule fires when row 3 holds something while row 2 is empty.
    return unknownIf(row != 1 && anyFieldPresent(state, columns) != ValidationResult::False &&
                     rowEmpty({state.getIndex(0), state.getIndex(1), row - 1}, columns));
}

// The set takes a row number once, however many columns are present in that row. Rows 1, 2, 3
// pass, as the highest number equals the count; rows 1 and 3 fail, as 3 is not 2. No present
// instance at all fails too, and one that is not applicable ends the search at once.
ValidationResult RuntimeController::secondIndicesConsecutive(const IterationState& state, TemplateList columns) const {
    std::set<int> rows;
    for (const IdentifierTemplate& column : columns) {
        for (const RtInternalIdentifier& instance : instancesOf(*this, state, column, Reach::All)) {
            const FieldState found = fieldState(instance);
            if (found == FieldState::NotApplicable) {
                return ValidationResult::False;
            }
            if (found == FieldState::Present) {
                rows.insert(stateIndexAt(instance.getUsbAndIndices(), rowLevel));
            }
        }
    }
    return unknownIf(areConsecutive(rows));
}

// Takes the strict state, so a row with a refused value is not empty; neither is one with a field
// that is not applicable. Only the first instance of each column in the row is looked at.
bool RuntimeController::rowEmpty(const IndexVector& usbAndIndices, TemplateList columns) const {
    const IterationState row(usbAndIndices);
    return std::ranges::all_of(columns, [&](const IdentifierTemplate& column) {
        return fieldState(FieldInstanceIterator(column, row).firstInstance(), /*strict=*/true) == FieldState::Absent;
    });
}

// The cache does not remember for which arguments it was filled, so one cache must serve only one
// combination of columns, levels and filter level. It is marked as filled after the search, so an
// exception on the way leaves it unmarked.
ValidationResult RuntimeController::rowRepeated(const IterationState& state, TemplateList columns,
                                                std::span<const int> levels, RepetitionNotUniqueErrorCache& cache,
                                                int filterLevel) const {
    if (!cache.isFilled()) {
        findRepeatedRows(columns, rowIterationSpec(state.getIndices(), levels, filterLevel), cache);
        cache.setFilled(true);
    }
    return verdict(cache.contains(state.getIndices()));
}

IterationSpec RuntimeController::rowIterationSpec(const IndexVector& usbAndIndices, std::span<const int> levels,
                                                  int filterLevel) const {
    // Start and end are both the current indices, so a level that is not opened below stays fixed
    // at its present value.
    IterationSpec rows(usbAndIndices, usbAndIndices, store_.getLayerIndexSets(), filterLevel);
    const auto open = [&](std::size_t level, int end) {
        rows.setStart(level, 1);
        rows.setEnd(level, end);
    };
    for (const int level : levels) {
        open(level, maxIndexAtLevel(level - 1));
    }
    // The last level, the Zeile, is opened in any case; the caller does not have to list it in
    // `levels`.
    open(rows.levelCount() - 1, maxZeile());
    return rows;
}

void RuntimeController::findRepeatedRows(TemplateList columns, const IterationSpec& rows,
                                         RepetitionNotUniqueErrorCache& cache) const {
    std::vector<std::pair<IndexVector, Row>> seen;
    for (IterationStateIterator states = rows.iterator(); states.hasNext();) {
        const IterationState state = states.next();
        Row row = collectRowValues(state, columns);
        if (row.isEmpty()) {
            continue;
        }
        // Compares with every earlier row, not just the nearest, so three equal rows give the
        // pairs 1-2, 1-3 and 2-3. The effort grows with the square of the number of filled rows.
        // An uncertain match is recorded as well.
        for (const auto& [indices, earlier] : seen) {
            if (compareRows(earlier, row) != ValidationResult::False) {
                cache.addPair(indices, state.getIndices());
            }
        }
        // Must follow the comparison: the row is moved away here, and added earlier it would match
        // itself.
        seen.emplace_back(state.getIndices(), std::move(row));
    }
}

Row RuntimeController::collectRowValues(const IterationState& state, TemplateList columns) const {
    Row row;
    bool anyPresent = false;
    for (const IdentifierTemplate& column : columns) {
        const RtInternalIdentifier instance = FieldInstanceIterator(column, state).firstInstance();
        const FieldState found = fieldState(instance);
        if (found == FieldState::NotApplicable) {
            // One field that is not applicable takes the whole row out of the comparison, since
            // the caller skips empty rows.
            return {};
        }
        const bool present = found == FieldState::Present;
        if (isNumberField(column.getName())) {
            row.numbers.push_back(present ? std::optional(numberOf(instance)) : std::nullopt);
        } else {
            row.texts.push_back(present ? std::optional(textOf(instance)) : std::nullopt);
        }
        anyPresent |= present;
    }
    // A row of nothing but gaps is also given back as empty. Otherwise two blank rows would be
    // compared.
    return anyPresent ? std::move(row) : Row();
}

// Gaps must stand in the same places, since an empty optional equals only another empty one. Rows
// (A, gap) and (A, gap) match with one gap in two columns, hence with doubt; (A, B) and (A, gap)
// do not match.
ValidationResult RuntimeController::compareRows(const Row& a, const Row& b) {
    if (a.texts != b.texts || a.numbers != b.numbers) {
        return ValidationResult::False;
    }
    const std::size_t gaps = countGaps(a.texts) + countGaps(a.numbers);
    const bool anyValue = gaps < a.texts.size() + a.numbers.size();
    return verdict(anyValue, /*uncertain=*/gaps > 0);
}

}  // namespace varnekrules_54_0
