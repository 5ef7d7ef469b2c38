#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/cli/exit_status.h"
#include "tests/host/plugin_fixture.h"

namespace tavo::standin::test {
namespace {

using testing::HasSubstr;

/// How the chosen call of a host's object goes wrong.
enum class Form {
    Throws,
    /// Answers as that call answers failure: false, nothing, null or an error code. A call that has no such answer
    /// throws.
    Fails,
};

std::string_view nameOf(Form form) {
    return form == Form::Throws ? "throws" : "fails";
}

/// Counts the calls of one host's objects and makes the chosen one go wrong. Call 0 never comes.
class Fault {
public:
    Fault(Form form, int chosen) : form_(form), chosen_(chosen) {}

    int calls() const { return calls_; }

    /// "phase: call" of the call that went wrong; empty when none did.
    const std::string& failedCall() const { return failedCall_; }

    /// The plug-in's operation in which the next calls come.
    void enter(std::string_view phase) { phase_ = phase; }

    /// `real()`, unless this is the chosen call.
    template <typename Real>
    decltype(auto) call(std::string_view name, Real&& real) {
        if (isChosen(name)) {
            throw std::runtime_error("the host failed in " + failedCall_);
        }
        // decltype(auto) hands on the exact type that real returns, so a getter that gives a const
        // reference still refers to the wrapped object's own value.
        return real();
    }

    /// `real()`, unless this is the chosen call, which answers `failure` when it fails.
    template <typename Result, typename Real>
    Result call(std::string_view name, Result failure, Real&& real) {
        // The chosen call does not reach the real object in either form, so whatever it would have
        // done there is left undone.
        if (!isChosen(name)) {
            return real();
        }
        if (form_ == Form::Throws) {
            throw std::runtime_error("the host failed in " + failedCall_);
        }
        // Result is deduced from this argument, and the answer of real is converted to it. Callers
        // therefore pass a typed empty value such as std::optional<std::string>() and not a bare
        // nullptr.
        return failure;
    }

private:
    // Counts as well as answers, so a wrapped call must ask just once.
    bool isChosen(std::string_view name) {
        // Counts before it compares, so the first call is number 1 and a Fault with chosen 0 only
        // counts. With chosen 3, calls 1 and 2 go through, call 3 goes wrong, and call 4 goes
        // through again.
        if (++calls_ != chosen_) {
            return false;
        }
        // In the phase "print", the call renderPdf becomes "print: renderPdf". The allowance
        // functions compare with these very strings, so a changed call name has to change there,
        // too.
        failedCall_ = phase_ + ": " + std::string(name);
        return true;
    }

    Form form_;
    int chosen_;
    int calls_ = 0;
    std::string phase_;
    std::string failedCall_;
};

// The stand-in's objects, with each call passed through a `Fault`. What an object hands out is wrapped too, and counts
// with it.

class FaultyFormat final : public iface::ISteuernummerFormat {
public:
    // Owns the real format but only borrows the fault, which has to outlive every wrapper made
    // during a run.
    FaultyFormat(std::unique_ptr<iface::ISteuernummerFormat> real, Fault& fault)
        : real_(std::move(real)), fault_(fault) {}

    // An int has no value that stands for failure here, so these getters use the overload that
    // throws in both forms.
    int getStellenBezirk() const override {
        return fault_.call("getStellenBezirk", [&] { return real_->getStellenBezirk(); });
    }
    int getStellenFinanzamt() const override {
        return fault_.call("getStellenFinanzamt", [&] { return real_->getStellenFinanzamt(); });
    }
    int getStellenzahl3() const override {
        return fault_.call("getStellenzahl3", [&] { return real_->getStellenzahl3(); });
    }
    int getStellenUnterscheidungsnummer() const override {
        return fault_.call("getStellenUnterscheidungsnummer", [&] { return real_->getStellenUnterscheidungsnummer(); });
    }
    const std::string& getPraefix() const override {
        // The return type of the lambda has to be spelled out. A plain lambda would return the
        // string by value, and this method would then return a reference to a temporary that is
        // already gone.
        return fault_.call("getPraefix", [&]() -> decltype(auto) { return real_->getPraefix(); });
    }
    const std::string& getTrennzeichen1() const override {
        return fault_.call("getTrennzeichen1", [&]() -> decltype(auto) { return real_->getTrennzeichen1(); });
    }
    const std::string& getTrennzeichen2() const override {
        return fault_.call("getTrennzeichen2", [&]() -> decltype(auto) { return real_->getTrennzeichen2(); });
    }
    const std::string& getTrennzeichen3() const override {
        return fault_.call("getTrennzeichen3", [&]() -> decltype(auto) { return real_->getTrennzeichen3(); });
    }

private:
    std::unique_ptr<iface::ISteuernummerFormat> real_;
    Fault& fault_;
};

// Built like FaultyFormat: it owns the real object, borrows the fault, and hands the string and
// the vectors through by reference.
class FaultyMethod final : public iface::IPruefziffernverfahren {
public:
    FaultyMethod(std::unique_ptr<iface::IPruefziffernverfahren> real, Fault& fault)
        : real_(std::move(real)), fault_(fault) {}

    const std::string& getBezeichnung() const override {
        return fault_.call("getBezeichnung", [&]() -> decltype(auto) { return real_->getBezeichnung(); });
    }
    const std::vector<int>& getFaktoren() const override {
        return fault_.call("getFaktoren", [&]() -> decltype(auto) { return real_->getFaktoren(); });
    }
    const std::vector<int>& getSummanden() const override {
        return fault_.call("getSummanden", [&]() -> decltype(auto) { return real_->getSummanden(); });
    }

private:
    std::unique_ptr<iface::IPruefziffernverfahren> real_;
    Fault& fault_;
};

class FaultyDefinitions final : public iface::IDefdaten {
public:
    // Both objects are borrowed. As the fault is held by reference, the const methods below can
    // still advance its count.
    FaultyDefinitions(const iface::IDefdaten& real, Fault& fault) : real_(real), fault_(fault) {}

    std::optional<std::string> convertSteuernummer(std::string_view steuernummer) const override {
        // The empty optional is the answer that this call also gives for a number it cannot
        // convert, so the plug-in has to cope with it without an exception.
        return fault_.call("convertSteuernummer", std::optional<std::string>(),
                           [&] { return real_.convertSteuernummer(steuernummer); });
    }
    std::optional<std::string> convertToBescheidEWAz(std::string_view aktenzeichen) const override {
        return fault_.call("convertToBescheidEWAz", std::optional<std::string>(),
                           [&] { return real_.convertToBescheidEWAz(aktenzeichen); });
    }
    std::optional<iface::Finanzamt> getFinanzamt(std::string_view nummer, bool withAddress) const override {
        return fault_.call("getFinanzamt", std::optional<iface::Finanzamt>(),
                           [&] { return real_.getFinanzamt(nummer, withAddress); });
    }
    bool existiertFinanzamt(int nummer) const override {
        return fault_.call("existiertFinanzamt", false, [&] { return real_.existiertFinanzamt(nummer); });
    }
    bool existiertFinanzamtFuerEWAz(int nummer) const override {
        return fault_.call("existiertFinanzamtFuerEWAz", false,
                           [&] { return real_.existiertFinanzamtFuerEWAz(nummer); });
    }
    std::string getLandeskuerzel(int land) const override {
        return fault_.call("getLandeskuerzel", std::string(), [&] { return real_.getLandeskuerzel(land); });
    }
    bool existiertLaenderkuerzel(std::string_view kuerzel) const override {
        return fault_.call("existiertLaenderkuerzel", false, [&] { return real_.existiertLaenderkuerzel(kuerzel); });
    }
    std::unique_ptr<iface::ISteuernummerFormat> getFormatierung(int land) const override {
        // Handing out the format is one call and each getter used on it later is another, so a
        // fault can hit either the factory or the object that came from it.
        return fault_.call("getFormatierung", std::unique_ptr<iface::ISteuernummerFormat>(),
                           [&] { return wrap<FaultyFormat>(real_.getFormatierung(land)); });
    }
    std::unique_ptr<iface::IPruefziffernverfahren> getPruefziffernverfahren(int land, int finanzamt,
                                                                            int bezirk) const override {
        return fault_.call("getPruefziffernverfahren", std::unique_ptr<iface::IPruefziffernverfahren>(),
                           [&] { return wrap<FaultyMethod>(real_.getPruefziffernverfahren(land, finanzamt, bezirk)); });
    }
    iface::TextPairs getNegativmuster(int land) const override {
        return fault_.call("getNegativmuster", iface::TextPairs(), [&] { return real_.getNegativmuster(land); });
    }

private:
    template <typename Faulty, typename Object>
    std::unique_ptr<Object> wrap(std::unique_ptr<Object> real) const {
        // A null from the real definitions stays null, because a wrapper around it would have
        // nothing to pass its calls to. Faulty is named by the caller, while Object follows from
        // the argument.
        return real ? std::make_unique<Faulty>(std::move(real), fault_) : nullptr;
    }

    const iface::IDefdaten& real_;
    Fault& fault_;
};

class FaultyEntry final : public iface::IResultEntry {
public:
    FaultyEntry(std::unique_ptr<iface::IResultEntry> real, Fault& fault) : real_(std::move(real)), fault_(fault) {}

    const iface::IResultEntry& real() const { return *real_; }

    const std::string& getRegelId() const override {
        return fault_.call("getRegelId", [&]() -> decltype(auto) { return real_->getRegelId(); });
    }
    void setNutzdatenTicket(std::string_view ticket) override {
        // A setter answers nothing, so it throws in both forms, and the value of the chosen call
        // does not reach the real entry.
        fault_.call("setNutzdatenTicket", [&] { real_->setNutzdatenTicket(ticket); });
    }
    void setFeldId(std::string_view feldId) override {
        fault_.call("setFeldId", [&] { real_->setFeldId(feldId); });
    }
    void setZeile(std::string_view zeile) override {
        fault_.call("setZeile", [&] { real_->setZeile(zeile); });
    }
    void setLfdNummer(std::string_view lfdNummer) override {
        fault_.call("setLfdNummer", [&] { real_->setLfdNummer(lfdNummer); });
    }
    void setVordruckZeilennummer(std::string_view zeilennummer) override {
        fault_.call("setVordruckZeilennummer", [&] { real_->setVordruckZeilennummer(zeilennummer); });
    }
    void setKontextListe(const iface::TextPairs& kontexte) override {
        fault_.call("setKontextListe", [&] { real_->setKontextListe(kontexte); });
    }
    void setUsbNummer(std::string_view usbNummer) override {
        fault_.call("setUsbNummer", [&] { real_->setUsbNummer(usbNummer); });
    }
    void setPrivateKennnummer(std::string_view kennnummer) override {
        fault_.call("setPrivateKennnummer", [&] { real_->setPrivateKennnummer(kennnummer); });
    }
    void setRegelname(std::string_view regelname) override {
        fault_.call("setRegelname", [&] { real_->setRegelname(regelname); });
    }
    void setRegelId(std::string_view regelId) override {
        fault_.call("setRegelId", [&] { real_->setRegelId(regelId); });
    }
    void setText(std::string_view text) override {
        fault_.call("setText", [&] { real_->setText(text); });
    }

private:
    std::unique_ptr<iface::IResultEntry> real_;
    Fault& fault_;
};

class FaultyResults final : public iface::IResultCollection {
public:
    FaultyResults(iface::IResultCollection& real, Fault& fault) : real_(real), fault_(fault) {}

    std::unique_ptr<iface::IResultEntry> createResult() override {
        // The wrapped entry shares the fault, so its setters go on in the same numbering: if this
        // is call 4 and a setter comes next, that setter is call 5.
        return fault_.call("createResult", std::unique_ptr<iface::IResultEntry>(),
                           [&] { return std::make_unique<FaultyEntry>(real_.createResult(), fault_); });
    }
    void addMeldung(std::string_view ticket, int number, std::string_view text) override {
        // The collection's add methods return nothing, so a fault in them is an exception in both
        // forms, and the finding is not recorded.
        fault_.call("addMeldung", [&] { real_.addMeldung(ticket, number, text); });
    }
    void addFehlercode(std::string_view ticket, iface::ResultCode code) override {
        fault_.call("addFehlercode", [&] { real_.addFehlercode(ticket, code); });
    }
    void addFehlerDirekt(std::string_view ticket, std::string_view feldId, std::string_view zeile,
                         std::string_view lfdNummer, std::string_view vordruckZeilennummer,
                         const iface::TextPairs& kontexte, std::string_view usbNummer,
                         std::string_view privateKennnummer, std::string_view regelname, std::string_view regelId,
                         std::string_view text) override {
        fault_.call("addFehlerDirekt", [&] {
            real_.addFehlerDirekt(ticket, feldId, zeile, lfdNummer, vordruckZeilennummer, kontexte, usbNummer,
                                  privateKennnummer, regelname, regelId, text);
        });
    }
    void addFehler(const iface::IResultEntry& entry) override {
        // The plug-in gets its entries from createResult(), so the one that comes back is a
        // FaultyEntry. For any other type the cast to a reference throws std::bad_cast.
        fault_.call("addFehler", [&] { real_.addFehler(dynamic_cast<const FaultyEntry&>(entry).real()); });
    }
    void addHinweis(const iface::IResultEntry& entry) override {
        fault_.call("addHinweis", [&] { real_.addHinweis(dynamic_cast<const FaultyEntry&>(entry).real()); });
    }

private:
    iface::IResultCollection& real_;
    Fault& fault_;
};

class FaultyFile final : public iface::IFileSystemObject {
public:
    explicit FaultyFile(Fault& fault) : fault_(fault) {}

    const std::string& getPath() const override {
        return fault_.call("getPath", [&]() -> decltype(auto) { return real_.getPath(); });
    }
    void setPath(std::string_view path) override {
        fault_.call("setPath", [&] { real_.setPath(path); });
    }
    bool createFile() override {
        return fault_.call("createFile", false, [&] { return real_.createFile(); });
    }
    void removeFile() override {
        // When this is the chosen call it throws and the file stays on the disk, which
        // expectNoPartialPdf() has to allow for.
        fault_.call("removeFile", [&] { real_.removeFile(); });
    }
    std::optional<std::string> readFile() const override {
        return fault_.call("readFile", std::optional<std::string>(), [&] { return real_.readFile(); });
    }
    bool testAccess(iface::FileAccess access) const override {
        return fault_.call("testAccess", false, [&] { return real_.testAccess(access); });
    }

private:
    // A real file object, so that calls which are not chosen work on the disk and leave files for
    // run() to list.
    FileSystemObject real_;
    Fault& fault_;
};

class FaultyEngine final : public iface::IPrintEngine {
public:
    FaultyEngine(iface::IPrintEngine& real, Fault& fault) : real_(real), fault_(fault) {}

    iface::ResultCode renderPdf(iface::IProcessingRequest& request, iface::IPrintDaten& daten,
                                print2::ObjectFactory& factory, const iface::TextPairs& pluginProperties,
                                std::string_view templateText, bool severalBlocks, const void* reserved,
                                bool lastFlag) override {
        // The braces make the constant an iface::ResultCode, so that Result becomes the type which
        // renderPdf returns. The real engine is not run in the chosen call.
        return fault_.call("renderPdf", iface::ResultCode{TAVO_PRINT_ABBRUCH_GENERIERUNG}, [&] {
            return real_.renderPdf(request, daten, factory, pluginProperties, templateText, severalBlocks, reserved,
                                   lastFlag);
        });
    }

private:
    iface::IPrintEngine& real_;
    Fault& fault_;
};

class FaultyProgress final : public iface::IProgressCallback {
public:
    explicit FaultyProgress(Fault& fault) : fault_(fault) {}

    void report(iface::ProgressPhase /*phase*/, std::size_t /*current*/, std::size_t /*total*/) override {
        // No real callback stands behind this one: a report that is not chosen counts and does
        // nothing else.
        fault_.call("report", [] {});
    }

private:
    Fault& fault_;
};

/// The host's objects that can go wrong, each with those that it hands out.
enum class HostObject {
    Definitions,
    Results,
    /// The factory of file objects and the objects it makes.
    Files,
    PrintEngine,
    /// The factory of progress callbacks and the callbacks it makes.
    Progress,
};

/// A request, and how the host asks for it to be checked and printed.
struct Scenario {
    std::string name;
    std::string xml;
    // For PdfOutput::File, run() sets the path in its own copy, because the path lies in the
    // workspace of the running test.
    HeaderValues header{};
    /// What the request comes to when nothing goes wrong.
    ResultCode expected = TAVO_OK;
    std::string testDate{};
    /// The name of a template file in the workspace, in place of the built-in template.
    std::string templateFile{};
    /// What the PDF file holds before the request; empty when there is none.
    std::string earlierPdf{};
};

/// How a request ended, and the PDF files that it left.
struct Ended {
    Outcome outcome;
    std::vector<std::string> files;
    /// The read failed, and yet the request held blocks after it.
    bool blocksAfterFailedRead = false;
};

/// Why a fault may leave the request as sound as it was.
enum class Allowance {
    // The outcome has to be a failure and must differ from the code that the scenario expects
    // without a fault.
    None,
    /// The failure answer is the true one here.
    CannotMatter,
    /// The answer is one that the host may give, and the plug-in goes on without it, with an error in the log.
    LoggedFallback,
};

using Allowances = std::function<Allowance(const Scenario&, Form, const std::string& failedCall)>;

// The default of expectEveryFaultFails(). The tests of the result collection and of the print
// engine rely on it, so there no fault may pass.
Allowance noneAllowed(const Scenario& /*scenario*/, Form /*form*/, const std::string& /*failedCall*/) {
    return Allowance::None;
}

class HostFailure : public testing::Test {
protected:
    /// Every fault of `object`, at each of its calls in turn, changes each scenario's outcome into a failure and leaves
    /// no file that is not a whole PDF.
    void expectEveryFaultFails(HostObject object, const std::vector<Scenario>& scenarios,
                               const Allowances& allowed = noneAllowed) {
        for (const Scenario& scenario : scenarios) {
            // With chosen 0 nothing goes wrong, so this run shows the normal outcome and counts
            // the calls to try.
            Fault counter(Form::Throws, 0);
            const Ended clean = run(object, scenario, counter);
            ASSERT_EQ(clean.outcome.code, scenario.expected) << scenario.name << '\n' << log.str();
            // Without any call the loop below would have no turn, and the scenario would pass
            // without having tested anything.
            ASSERT_GT(counter.calls(), 0) << scenario.name;
            for (const Form form : {Form::Throws, Form::Fails}) {
                // Goes through every counted call, once for each form: 12 calls make 24 runs, each
                // with a fresh Fault and one call that goes wrong.
                for (int n = 1; n <= counter.calls(); ++n) {
                    // Emptied before each run, so that an error line found below belongs to this
                    // fault.
                    log.str("");
                    Fault fault(form, n);
                    const Ended ended = run(object, scenario, fault);
                    const std::string context = scenario.name + ", call " + std::to_string(n) + " (" +
                                                fault.failedCall() + ") " + std::string(nameOf(form));
                    // An empty name means that this run made fewer than n calls. It then no longer
                    // follows the counting run, and the checks below would judge a run without a
                    // fault.
                    ASSERT_NE(fault.failedCall(), "") << context;
                    EXPECT_FALSE(ended.blocksAfterFailedRead) << context << ": a failed read left blocks";
                    expectNoPartialPdf(ended.files, fault.failedCall(), context);
                    switch (allowed(scenario, form, fault.failedCall())) {
                        case Allowance::CannotMatter:
                            EXPECT_EQ(ended.outcome.code, scenario.expected) << context;
                            break;
                        // The log is the proof here that the fault was noticed; the code is not
                        // compared.
                        case Allowance::LoggedFallback: EXPECT_THAT(log.str(), HasSubstr("[error] ")) << context; break;
                        case Allowance::None:
                            EXPECT_FALSE(ended.outcome.passed()) << context;
                            // Needed besides the line above: a scenario that expects
                            // TAVO_GLOBAL_PRUEF_FEHLER has not passed even without a fault, so
                            // only a different code shows that the fault counted.
                            EXPECT_NE(ended.outcome.code, scenario.expected) << context;
                            // What the host threw is no fault of the declaration, nor a finding.
                            if (form == Form::Throws) {
                                EXPECT_EQ(cli::exitStatusOf(ended.outcome.code), cli::ExitStatus::SystemFault)
                                    << context << ": " << ended.outcome.code;
                            }
                            break;
                    }
                }
            }
        }
    }

    /// Checks and, when that passes, prints, as `Host::checkAndPrint` does.
    Ended run(HostObject object, const Scenario& scenario, Fault& fault) {
        // The folder starts empty each time, so a file found in it afterwards comes from this run
        // or is the earlier PDF written next.
        std::filesystem::remove_all(workspace.path("out"));
        std::filesystem::create_directory(workspace.path("out"));
        if (!scenario.earlierPdf.empty()) {
            workspace.write("out/return.pdf", scenario.earlierPdf);
        }
        // Both settings are assigned in every run, even when the scenario has none, since the
        // settings object is shared and would keep the values of the scenario before.
        settings.testDate = scenario.testDate;
        settings.printTemplate = scenario.templateFile.empty() ? "" : workspace.path(scenario.templateFile);
        // The host is built once for each test, and its factories look at these pointers whenever
        // they are called. An object that is not under test gets null and takes no part in the
        // count.
        fileFault = object == HostObject::Files ? &fault : nullptr;
        progressFault = object == HostObject::Progress ? &fault : nullptr;

        Results realResults;
        PrintEngine realEngine;
        FaultyDefinitions faultyDefinitions(definitions, fault);
        FaultyResults faultyResults(realResults, fault);
        FaultyEngine faultyEngine(realEngine, fault);
        // Only the object under test is replaced by its wrapper, so all counted calls belong to
        // one kind. The cast gives both branches the interface as their common type.
        const iface::IDefdaten& defdaten =
            object == HostObject::Definitions ? faultyDefinitions : static_cast<const iface::IDefdaten&>(definitions);
        iface::IResultCollection& results =
            object == HostObject::Results ? faultyResults : static_cast<iface::IResultCollection&>(realResults);
        iface::IPrintEngine& engine =
            object == HostObject::PrintEngine ? faultyEngine : static_cast<iface::IPrintEngine&>(realEngine);

        // The request lives in the inner block, so it is gone before the fault pointers are reset
        // and the folder is listed.
        Ended ended;
        {
            // A copy, because the path is filled in below and the scenario itself is used again
            // for the next fault.
            HeaderValues header = scenario.header;
            if (header.pdfOutput == PdfOutput::File) {
                header.pdfPath = workspace.path("out/return.pdf");
            }
            Request request(scenario.xml, std::move(header));
            // Reading and processing share this phase, so a fault in host.read is named "check:
            // ..." as well.
            fault.enter("check");
            const Outcome read = host.read(request);
            // Looked at before any processing: a read that failed must not leave blocks for a
            // later call to work on.
            ended.blocksAfterFailedRead = read.code != TAVO_OK && request.getNutzdaten() != nullptr;
            ended.outcome = read.code == TAVO_OK ? host.process(request, defdaten, results) : read;
            if (ended.outcome.passed() && scenario.header.pdfOutput != PdfOutput::None) {
                fault.enter("print");
                const Outcome printed = host.print(request, defdaten, engine);
                // A print that succeeds leaves the code of the check in place, so a passing code
                // other than TAVO_OK is not overwritten.
                if (printed.code != TAVO_OK) {
                    ended.outcome = printed;
                }
            }
        }
        // The Fault belongs to the caller and soon ends, so the factories must not keep a pointer
        // to it.
        fileFault = nullptr;
        progressFault = nullptr;
        for (const auto& entry : std::filesystem::directory_iterator(workspace.path("out"))) {
            ended.files.push_back(entry.path());
        }
        return ended;
    }

    /// The PDF of a sound return, printed without faults.
    std::string printedReturn() {
        // Runs while no fault pointer is set, so the host hands out plain file objects and no
        // progress callback.
        Request request(example("march-2017"), {.pdfOutput = PdfOutput::Memory});
        Results results;
        PrintEngine engine;
        EXPECT_EQ(host.checkAndPrint(request, definitions, results, engine).code, TAVO_OK);
        return engine.pdfs().at(0).bytes;
    }

    void expectNoPartialPdf(const std::vector<std::string>& left, const std::string& failedCall,
                            const std::string& context) const {
        for (const std::string& file : left) {
            // A host that cannot remove the empty file by which the plug-in tried the folder leaves it there.
            if (failedCall == "check: removeFile" && std::filesystem::file_size(file) == 0) {
                continue;
            }
            // An earlier PDF that outlived a failed request passes too, as long as it is still
            // whole.
            const Finished checked = workspace.run("qpdf --check '" + file + "'");
            EXPECT_EQ(checked.status, 0) << context << ": " << file << " is no whole PDF";
        }
    }

    Workspace workspace;
    Settings settings;
    /// Warnings and errors.
    std::ostringstream log;
    StreamLogger logger{log, iface::LogLevel::Warning};
    Definitions definitions;
    /// The fault of the file objects that the host hands out, if they are to fail.
    Fault* fileFault = nullptr;
    /// The fault of the progress callbacks, if they are to fail. Without it the host offers none.
    Fault* progressFault = nullptr;
    // Declared last because it keeps the addresses of the settings and the logger, and its lambdas
    // use the fault pointers. It is thus built after them and destroyed before them.
    Host host{KIWO_PLUGIN,
              {.settings = &settings,
               .logger = &logger,
               .makeFileSystemObject = [this]() -> std::unique_ptr<iface::IFileSystemObject> {
                   if (fileFault == nullptr) {
                       return std::make_unique<FileSystemObject>();
                   }
                   // Asking for a file object is itself a counted call, named "the factory" after
                   // the phase. When it fails the plug-in gets null, and otherwise an object whose
                   // calls count on.
                   return fileFault->call("the factory", std::unique_ptr<iface::IFileSystemObject>(),
                                          [this] { return std::make_unique<FaultyFile>(*fileFault); });
               },
               .makeProgressCallback = [this]() -> std::unique_ptr<iface::IProgressCallback> {
                   if (progressFault == nullptr) {
                       // Null is what the plug-in gets in all tests but the one for progress.
                       return nullptr;
                   }
                   return progressFault->call("the progress factory", std::unique_ptr<iface::IProgressCallback>(),
                                              [this] { return std::make_unique<FaultyProgress>(*progressFault); });
               }}};
};

// Two scenarios cover a single block and several blocks as well as output to a file and to memory.
std::vector<Scenario> soundReturns() {
    return {
        {.name = "one block to a file", .xml = example("march-2017"), .header = {.pdfOutput = PdfOutput::File}},
        {.name = "several blocks in memory",
         .xml = example("several-employers"),
         .header = {.pdfOutput = PdfOutput::Memory}},
    };
}

// Exceptions get no allowance. An answer that means failure may be tolerated, but the phase
// counts: getFinanzamt may fail while printing, yet not during the check.
Allowance allowedOfTheDefinitions(const Scenario& /*scenario*/, Form form, const std::string& call) {
    if (form == Form::Throws) {
        return Allowance::None;
    }
    // A Land without negative patterns; a valid tax number matches none anyway.
    if (call == "check: getNegativmuster") {
        return Allowance::CannotMatter;
    }
    // The page names the tax office by its number, or leaves the tax number out.
    if (call == "print: getFinanzamt" || call == "print: convertSteuernummer") {
        return Allowance::LoggedFallback;
    }
    return Allowance::None;
}

Allowance allowedOfTheFiles(const Scenario& scenario, Form form, const std::string& call) {
    if (form == Form::Throws) {
        return Allowance::None;
    }
    // Asked whether there is a PDF already, where there is none.
    if (call == "check: testAccess" && scenario.earlierPdf.empty()) {
        // With an earlier PDF the same answer would be untrue, so that scenario falls through and
        // the request has to fail.
        return Allowance::CannotMatter;
    }
    // Without a template file the print needs no file object, and takes the built-in template.
    if (call == "print: the factory" && scenario.templateFile.empty()) {
        // If the scenario names a template file, failing to get at it must fail the print, and no
        // allowance is made.
        return Allowance::LoggedFallback;
    }
    return Allowance::None;
}

TEST_F(HostFailure, EveryFaultOfTheDefinitionsFailsTheRequest) {
    expectEveryFaultFails(HostObject::Definitions, soundReturns(), allowedOfTheDefinitions);
}

TEST_F(HostFailure, EveryFaultOfTheResultCollectionFailsTheRequest) {
    const std::string wrongTotal = replaced(example("march-2017"), "1506.65", "1.00");
    // Two changes in one document, so that the plug-in reports on more than one block in a single
    // run.
    std::string foreignOffice = replaced(example("several-employers"), "<Kz83>-140.10", "<Kz83>-140.11");
    foreignOffice = replaced(foreignOffice, ">9201<", ">9202<");
    // Every scenario here has something to report. One that made no call on the collection would
    // fail the count in expectEveryFaultFails().
    const std::vector<Scenario> withFindings = {
        {.name = "a hint",
         .xml = wrongTotal,
         .header = {.rules = RuleKind::Period, .testCase = true, .pdfOutput = PdfOutput::Memory},
         .expected = TAVO_GLOBAL_HINWEISE,
         .testDate = "20170315120000"},
        // An error already fails the request, so a fault has to change that code, too.
        {.name = "formal errors and rules", .xml = example("mistakes"), .expected = TAVO_GLOBAL_PRUEF_FEHLER},
        {.name = "a message and an error in other blocks", .xml = foreignOffice, .expected = TAVO_GLOBAL_PRUEF_FEHLER},
        {.name = "another manufacturer",
         .xml = example("march-2017"),
         .header = {.manufacturerId = "54321"},
         .expected = TAVO_GLOBAL_PRUEF_FEHLER},
    };
    expectEveryFaultFails(HostObject::Results, withFindings);
}

TEST_F(HostFailure, EveryFaultOfAFileObjectFailsTheRequest) {
    // Written beside the folder "out" and not into it, because run() deletes that folder each
    // time.
    workspace.write("template.xml", readFile("tavozeb2/print/2017_kiwo.xml"));
    std::vector<Scenario> scenarios = soundReturns();
    scenarios.push_back({.name = "several blocks to files",
                         .xml = example("several-employers"),
                         .header = {.pdfOutput = PdfOutput::File}});
    // The earlier PDF is printed once, before any fault is set, so it is a whole file that each
    // run puts in place again.
    scenarios.push_back({.name = "one block over an earlier PDF",
                         .xml = example("march-2017"),
                         .header = {.pdfOutput = PdfOutput::File},
                         .earlierPdf = printedReturn()});
    scenarios.push_back({.name = "a template file",
                         .xml = example("march-2017"),
                         .header = {.pdfOutput = PdfOutput::Memory},
                         .templateFile = "template.xml"});
    expectEveryFaultFails(HostObject::Files, scenarios, allowedOfTheFiles);
}

TEST_F(HostFailure, EveryFaultOfThePrintEngineFailsTheRequest) {
    std::vector<Scenario> scenarios = soundReturns();
    scenarios.push_back({.name = "several blocks to files",
                         .xml = example("several-employers"),
                         .header = {.pdfOutput = PdfOutput::File}});
    // No allowance is passed, so each failed or throwing renderPdf has to change the outcome, with
    // one block or several.
    expectEveryFaultFails(HostObject::PrintEngine, scenarios);
}

Allowance allowedOfTheProgress(const Scenario& /*scenario*/, Form form, const std::string& call) {
    // Without a callback the plug-in reports no progress, and goes on as before.
    if (form == Form::Fails && call.ends_with(": the progress factory")) {
        // Matching the end of the name covers both phases, "check: the progress factory" and
        // "print: the progress factory". A factory that throws gets no such allowance.
        return Allowance::CannotMatter;
    }
    return Allowance::None;
}

TEST_F(HostFailure, EveryFaultOfTheProgressCallbackFailsTheRequest) {
    // The counting run already sets the progress pointer, so the plug-in gets a callback there,
    // and its reports are among the calls that go wrong later.
    expectEveryFaultFails(HostObject::Progress, soundReturns(), allowedOfTheProgress);
}

}  // namespace
}  // namespace tavo::standin::test
