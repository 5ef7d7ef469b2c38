/*
 * Provides a request with an empty block list, fakes for the host and its services, and helpers
 * that fill blocks and run a processing step on them. The blocks live in the list inside the
 * request, and both run overloads empty the log before the step starts.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "tavozeb2/data/zeb_nutzdaten_liste.h"
#include "tavozeb2/steps/processing_step.h"
#include "tests/support/fake_host/fake_defdaten.h"
#include "tests/support/fake_host/fake_host.h"
#include "tests/support/fake_host/fake_request.h"
#include "tests/support/fake_host/fake_results.h"

namespace tavo::zeb2 {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::StartsWith;

/// The first instance of a field.
inline ZEBIdentifier first(std::string path) {
    // /A/B/C gets the indices {1, 1, 1}; a text without a slash gets none.
    return {std::move(path), ZEBIdentifier::Levels::OnePerStep};
}

/// A host, and a request without blocks.
class FrameTest : public testing::Test {
protected:
    // blocks() dereferences what it finds in the request, so the list has to exist first.
    FrameTest() { request.nutzdaten = std::make_unique<ZEBNutzdatenListe>(); }

    ZEBNutzdatenListe& blocks() { return *ZEBNutzdatenListe::of(request); }

    ZEBDaten& addBlock(std::string ticket = "T1", std::string kind = "F", std::string empfaenger = "9123") {
        blocks().add(std::make_unique<ZEBDaten>("/Nutzdaten[1]"));
        // The list has taken over the pointer, so the block is fetched again as its last element.
        ZEBDaten& block = blocks().at(blocks().size() - 1);
        block.setNutzdatenTicket(std::move(ticket));
        block.setEmpfaengerId(std::move(kind));
        block.setEmpfaenger(std::move(empfaenger));
        return block;
    }

    /// Runs a step; the log then holds the lines of that run only.
    ResultCode run(auto&& step) {
        clearLog();
        return step.process(request, context, results);
    }

    ResultCode run(auto&& step, ZEBDaten& block) {
        clearLog();
        return step.process(header, block, context, results);
    }

    void clearLog() {
        host.lines.clear();
        host.errors.clear();
    }

    test::FakeHost host;
    test::FakeDefdaten defdaten;
    test::FakeRequest request;
    test::FakeHeader& header = request.header;
    test::FakeResults results;
    // Declared last, because it is built from host and defdaten.
    ProcessingContext context{host, defdaten};
};

}  // namespace tavo::zeb2
