#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tests/host/plugin_fixture.h"

namespace tavo::standin::test {
namespace {

/// An identifier as a host keeps it, and what it read of it while its cursor stood on it.
struct Kept {
    const iface::IPrintIdentifier* identifier;
    std::string name;
    std::vector<int> indices;
    int usbNr;
    std::string wert;
};

/// Draws nothing. It keeps every identifier that the cursors of a block show, moving each cursor on and deleting it
/// before it looks at them again, as a host that sorts or groups the fields of a block would.
class KeepingEngine : public iface::IPrintEngine {
public:
    std::vector<Kept> kept;
    std::string faults;

    iface::ResultCode renderPdf(iface::IProcessingRequest& /*request*/, iface::IPrintDaten& daten,
                                print2::ObjectFactory& /*factory*/, const iface::TextPairs& /*pluginProperties*/,
                                std::string_view /*templateText*/, bool /*severalBlocks*/, const void* /*reserved*/,
                                bool /*lastFlag*/) override {
        const std::size_t first = kept.size();
        keepAll(daten.getIterator());
        const std::size_t ofThisBlock = kept.size() - first;
        // A second walk, and one from the first instance of the last path, meet the identifiers of the first walk.
        expectSame(daten.getIterator(), first);
        std::size_t lastPath = kept.size() - 1;
        while (lastPath > first && kept[lastPath - 1].name == kept[lastPath].name) {
            --lastPath;
        }
        expectSame(daten.createIterator(kept[lastPath].name), lastPath);
        for (std::size_t n = first; n < first + ofThisBlock; ++n) {
            if (daten.getWert(*kept[n].identifier) != kept[n].wert) {
                faults += "the block answers another value for " + kept[n].name + '\n';
            }
        }
        return TAVO_OK;
    }

private:
    void keepAll(std::unique_ptr<iface::IPrintDatenIterator> cursor) {
        for (; cursor->hasNext(); cursor->next()) {
            const iface::IPrintIdentifier& id = cursor->getIdentifier();
            kept.push_back({&id, id.getName(), id.getIndices(), id.getUsbNr(), cursor->getWert()});
        }
    }

    void expectSame(std::unique_ptr<iface::IPrintDatenIterator> cursor, std::size_t from) {
        if (cursor == nullptr) {
            faults += "no cursor from " + kept.at(from).name + '\n';
            return;
        }
        for (std::size_t n = from; cursor->hasNext(); cursor->next(), ++n) {
            if (&cursor->getIdentifier() != kept.at(n).identifier) {
                faults += "another identifier for " + kept[n].name + '\n';
            }
        }
    }
};

class PrintIdentifiers : public PluginTest {};

TEST_F(PrintIdentifiers, StayAsTheyWereWhileTheirBlockLives) {
    for (const char* name : {"march-2017", "several-employers"}) {
        Request request(example(name), {.pdfOutput = PdfOutput::Memory});
        ASSERT_EQ(host.read(request).code, TAVO_OK);
        KeepingEngine engine;
        ASSERT_EQ(host.print(request, definitions, engine).code, TAVO_OK) << log.str();
        ASSERT_GT(engine.kept.size(), 20U);

        // The cursors are gone, and so is the view of each block; the blocks are still the request's.
        for (const Kept& each : engine.kept) {
            EXPECT_EQ(each.identifier->getName(), each.name);
            EXPECT_EQ(each.identifier->getIndices(), each.indices) << each.name;
            EXPECT_EQ(each.identifier->getUsbNr(), each.usbNr) << each.name;
        }
        EXPECT_EQ(engine.faults, "") << name;
    }
}

}  // namespace
}  // namespace tavo::standin::test
