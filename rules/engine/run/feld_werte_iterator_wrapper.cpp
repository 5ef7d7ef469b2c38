/*
 * Wraps the caller's iterator over the input values and, when tracing is on, logs its creation,
 * each read and each step. Callers loop on `hasNext`, read `current` and then call `advance`; a
 * read with no value left is logged as an error and throws.
 */
#include "rules/engine/run/feld_werte_iterator_wrapper.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>

namespace varnekrules_54_0 {
namespace {

std::string addressOf(const void* object) {
    // Two hexadecimal digits per byte of a pointer, 16 for 8 bytes, hold any address, so
    // `to_chars` cannot run out of room.
    char digits[2 * sizeof object];
    char* const end = std::to_chars(digits, std::end(digits), reinterpret_cast<std::uintptr_t>(object), 16).ptr;
    return "0x" + std::string(digits, end);
}

}  // namespace

FeldWerteIteratorWrapper::FeldWerteIteratorWrapper(ILogger* logger, std::unique_ptr<IDatenIterator> iterator)
    : logger_(logger), tracing_(logger != nullptr && logger->isTraceEnabled()), iterator_(std::move(iterator)) {
    // Tracing implies a logger, so trace calls need no null test. The address comes from the
    // member because the parameter has already been moved from.
    if (isTracing()) {
        logger_->trace("Neuer FeldWerteIteratorWrapper fuer iterator @" + addressOf(iterator_.get()));
    }
}

const IIdentifier& FeldWerteIteratorWrapper::current() const {
    if (!hasNext()) {
        const std::string message = "Es wird versucht das aktuelle Element fuer den FeldWerteIterator @" +
                                    addressOf(iterator_.get()) + " abzufragen, aber dieser iterator ist nicht gueltig.";
        // Errors are logged whether or not tracing is on, so the logger has to be tested for null
        // here.
        if (logger_ != nullptr && logger_->isErrorEnabled()) {
            logger_->error(message);
        }
        throw std::runtime_error(message);
    }
    const IIdentifier& identifier = iterator_->getIdentifier();
    if (isTracing()) {
        logger_->trace("Aktuelles Element des FeldWerteIterators @" + addressOf(iterator_.get()) + " liefert <" +
                       addressOf(&identifier) + ">.");
    }
    return identifier;
}

void FeldWerteIteratorWrapper::advance() {
    if (isTracing()) {
        logger_->trace("FeldWerteIterator @" + addressOf(iterator_.get()) + " wird weitergeschaltet.");
    }
    iterator_->next();
}

}  // namespace varnekrules_54_0
