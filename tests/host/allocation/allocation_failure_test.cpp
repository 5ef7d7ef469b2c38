#include <algorithm>
#include <cstddef>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/api/entry_points.h"
#include "host/cli/exit_status.h"
#include "host/standin/definitions.h"
#include "host/standin/files.h"
#include "host/standin/host.h"
#include "host/standin/print/print_engine.h"
#include "host/standin/request.h"
#include "host/standin/results.h"
#include "host/standin/settings.h"
#include "tests/host/allocation/failing_allocation.h"

// One allocation fails at each point of a call in turn, and then one call of the host's settings or logger throws.
// Whatever the point, the process goes on. A failed allocation leaves the call as std::bad_alloc; what the host threw
// leaves it as it was thrown, or the call answers a code of its own failure: never success, never a fault of the
// declaration. Where LeakSanitizer runs, it finds nothing
// left when this program ends but what Xerces leaves of its own (xerces_leaks.supp); the child processes end without
// that check.

namespace tavo::standin::test {
namespace {

std::string example(const std::string& name) {
    return readFile("examples/" + name + ".xml");
}

/// What the chosen call of the host's settings or logger throws.
enum class HostThrows { RuntimeError, NoStandardType };

constexpr std::string_view hostFailure = "the host failed";

/// Counts the calls of the host's settings and logger, and makes the chosen one throw. Call 0 never comes.
class HostCalls {
public:
    void failAt(std::size_t chosen, HostThrows form) {
        count_ = 0;
        chosen_ = chosen;
        form_ = form;
    }

    /// The calls since `failAt`.
    std::size_t count() const { return count_; }

    void call() {
        if (++count_ != chosen_) {
            return;
        }
        if (form_ == HostThrows::RuntimeError) {
            throw std::runtime_error(std::string(hostFailure));
        }
        throw 42;
    }

private:
    std::size_t count_ = 0;
    std::size_t chosen_ = 0;
    HostThrows form_ = HostThrows::RuntimeError;
};

/// Takes every line, so that each is composed, and does nothing with it: `log` must not throw, and allocating could.
/// Asking whether a level is enabled counts as a call of the host.
class EveryLineLogger final : public iface::IPluginLogger {
public:
    explicit EveryLineLogger(HostCalls& calls) : calls_(calls) {}

    void log(iface::LogLevel /*level*/, std::string_view /*text*/) override {}
    bool isEnabled(iface::LogLevel /*level*/) const override {
        calls_.call();
        return true;
    }

private:
    HostCalls& calls_;
};

/// The stand-in's settings with the rules' debug output on, each call of which counts as a call of the host.
class CountedSettings final : public iface::ISettings {
public:
    explicit CountedSettings(HostCalls& calls) : calls_(calls) { settings_.ruleDebug = true; }

    std::optional<std::string> getString(std::string_view key) const override {
        calls_.call();
        return settings_.getString(key);
    }
    std::optional<bool> getBool(std::string_view key) const override {
        calls_.call();
        return settings_.getBool(key);
    }

private:
    HostCalls& calls_;
    Settings settings_;
};

class IgnoredProgress final : public iface::IProgressCallback {
public:
    void report(iface::ProgressPhase /*phase*/, std::size_t /*current*/, std::size_t /*total*/) override {}
};

class Handle final : public iface::PluginHost {
public:
    void registerVersionInfo(std::string_view /*productVersion*/, std::string_view /*fileVersion*/,
                             std::string_view /*interfaceVersion*/) override {}
    void registerServiceFactory(iface::ServiceId /*id*/, std::string_view /*exportName*/,
                                std::string_view /*dataTypeKey*/, const iface::VersionInfo& /*versionInfo*/) override {}
};

/// How a call ended.
struct Ending {
    bool threwBadAlloc = false;
    /// The text of a standard exception of another type that left it.
    std::string otherException{};
    bool threwNoStandardType = false;
    /// Set when the call answered.
    std::optional<iface::ResultCode> code{};

    /// It answered a code by which a host tells its user that the plug-in or the host failed: not success, and no
    /// fault of the declaration.
    bool answeredOwnFailure() const { return code && cli::exitStatusOf(*code) == cli::ExitStatus::SystemFault; }
};

template <typename Call>
Ending endingOf(Call&& call) {
    Ending ending;
    try {
        ending.code = call();
    } catch (const std::bad_alloc&) {
        ending.threwBadAlloc = true;
    } catch (const std::exception& error) {
        ending.otherException = error.what();
    } catch (...) {
        ending.threwNoStandardType = true;
    }
    return ending;
}

std::string describe(const Ending& ending) {
    if (ending.threwBadAlloc) {
        return "it threw std::bad_alloc";
    }
    if (!ending.otherException.empty()) {
        return "it threw " + ending.otherException;
    }
    if (ending.threwNoStandardType) {
        return "it threw an exception of no standard type";
    }
    return "it answered " + std::to_string(ending.code.value_or(0));
}

/// The points at which to fail: all of a short call; of a long one the first and last `edge`, where set-up and
/// clean-up run, and `middle` more with a stride between them.
std::vector<std::size_t> pointsOf(std::size_t count, std::size_t edge, std::size_t middle) {
    std::vector<std::size_t> points;
    const std::size_t stride = count <= 2 * edge + middle ? 1 : (count - 2 * edge) / middle + 1;
    for (std::size_t n = 1; n <= count; n += (n <= edge || n > count - edge) ? 1 : stride) {
        points.push_back(n);
    }
    return points;
}

/// The sanitizers make each call several times slower, ThreadSanitizer most, so they get a sparser sample of the long
/// calls.
#if defined(__SANITIZE_THREAD__)
constexpr std::size_t sampleShare = 8;
#elif defined(__SANITIZE_ADDRESS__)
constexpr std::size_t sampleShare = 4;
#else
constexpr std::size_t sampleShare = 1;
#endif

/// A call asks the host's settings and logger far more often than it allocates where the rules' debug output is on,
/// and each point is tried in two forms, so fewer of those points are tried.
constexpr std::size_t hostCallPoints = 400;

/// One call of the plug-in, made afresh for each point.
template <typename State>
struct Trial {
    std::string name;
    /// What the call answers when no allocation fails.
    iface::ResultCode expected = TAVO_OK;
    /// What the call needs. Its allocations do not count.
    std::function<std::unique_ptr<State>()> prepare;
    std::function<iface::ResultCode(State&)> call;
    /// Empty when a call that did not succeed left `State` as it should; else what is wrong with it.
    std::function<std::string(State&)> faultAfterFailure = [](State&) { return std::string(); };
    /// About how many points to try of a long call.
    std::size_t points = 1'500;
};

/// What went wrong in the call when its `n`-th allocation failed; empty when nothing did.
template <typename State>
std::string faultWhenFailing(const Trial<State>& trial, std::size_t n) {
    std::unique_ptr<State> state = trial.prepare();
    failAllocation(n);
    const Ending ending = endingOf([&] { return trial.call(*state); });
    const Allocations seen = stopFailing();
    // With the rules' debug output on, a call's allocations vary by a few from one run to the next: a rule's time in
    // microseconds has as many digits as it takes, and a longer line leaves the string's own room. A point beyond
    // this run's allocations tries nothing, and the call must simply have answered as it does.
    if (!seen.failed) {
        return ending.code == trial.expected
                   ? ""
                   : "the call made only " + std::to_string(seen.count) + " allocations and " + describe(ending);
    }
    // A caller of a `std::nothrow` allocation is ready for null, and may go on without it.
    if (seen.failedWithNull && ending.code == trial.expected) {
        return "";
    }
    // A lack of memory has one answer in every operation.
    if (!ending.threwBadAlloc) {
        return describe(ending);
    }
    return trial.faultAfterFailure(*state);
}

/// How many allocations the call makes when none fails, or 0 when it does not answer as expected.
template <typename State>
std::size_t allocationsOf(const Trial<State>& trial) {
    std::unique_ptr<State> state = trial.prepare();
    failAllocation(0);
    const Ending ending = endingOf([&] { return trial.call(*state); });
    const std::size_t count = stopFailing().count;
    return ending.code == trial.expected ? count : 0;
}

/// What went wrong in the call when the `n`-th call of the host's settings or logger threw; empty when nothing did.
template <typename State>
std::string faultWhenHostThrows(const Trial<State>& trial, HostCalls& calls, std::size_t n, HostThrows form) {
    std::unique_ptr<State> state = trial.prepare();
    calls.failAt(n, form);
    const Ending ending = endingOf([&] { return trial.call(*state); });
    calls.failAt(0, form);
    const bool passedOn =
        form == HostThrows::RuntimeError ? ending.otherException == hostFailure : ending.threwNoStandardType;
    if (!passedOn && !ending.answeredOwnFailure()) {
        return describe(ending);
    }
    return trial.faultAfterFailure(*state);
}

/// How many calls of the host's settings and logger the call makes when none throws.
template <typename State>
std::size_t hostCallsOf(const Trial<State>& trial, HostCalls& calls) {
    std::unique_ptr<State> state = trial.prepare();
    calls.failAt(0, HostThrows::RuntimeError);
    const Ending ending = endingOf([&] { return trial.call(*state); });
    return ending.code == trial.expected ? calls.count() : 0;
}

/// Makes each call of the host's settings and logger throw in turn, in each form, or of a call that makes many a
/// sample of `Trial::points`; then the call still answers as expected.
template <typename State>
void expectEveryHostFaultSurvived(const std::vector<Trial<State>>& trials, HostCalls& calls) {
    for (const Trial<State>& trial : trials) {
        const std::size_t count = hostCallsOf(trial, calls);
        ASSERT_GT(count, 0U) << trial.name;
        const std::size_t points = std::min(trial.points, hostCallPoints) / sampleShare;
        for (const HostThrows form : {HostThrows::RuntimeError, HostThrows::NoStandardType}) {
            for (const std::size_t n : pointsOf(count, points / 4, points / 2)) {
                EXPECT_EQ(faultWhenHostThrows(trial, calls, n, form), "")
                    << trial.name << ", host call " << n << " of " << count << " throwing "
                    << (form == HostThrows::RuntimeError ? "std::runtime_error" : "an int");
            }
        }
        EXPECT_EQ(hostCallsOf(trial, calls), count) << trial.name << ", after every fault";
    }
}

/// Runs `body` in a child process, which shares nothing later with this one. Answers what `body` answered and, when
/// the child did not end normally, how it ended. The child ends without the checks at exit of the sanitizers.
std::string inChild(const std::function<std::string()>& body) {
    int channel[2];
    if (::pipe(channel) != 0) {
        return "no pipe";
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        const std::string answer = body();
        const bool written = ::write(channel[1], answer.data(), answer.size()) == static_cast<ssize_t>(answer.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(channel[1]);
    std::string answer;
    char buffer[256];
    for (ssize_t got = 0; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;) {
        answer.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(channel[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) {
        return "no child";
    }
    if (WIFSIGNALED(status)) {
        answer += " and ended by signal " + std::to_string(WTERMSIG(status));
    } else if (WEXITSTATUS(status) != 0) {
        answer += " and ended with status " + std::to_string(WEXITSTATUS(status));
    }
    return answer;
}

/// Fails each point of the calls in turn, or of a long call a sample of `Trial::points`. The first call comes first in
/// the process, as when a host has just loaded the plug-in, and prepares what later calls share: each of its points is
/// tried in a child process of its own, fewer of them. Then each call is made again and again in this process, and it
/// still answers as expected after all its points were tried.
template <typename State>
void expectEveryFailureSurvived(const std::vector<Trial<State>>& trials) {
    const Trial<State>& firstTrial = trials.front();
    const std::string firstCount = inChild([&] { return std::to_string(allocationsOf(firstTrial)); });
    const std::size_t first = std::stoul(firstCount);
    ASSERT_GT(first, 0U) << firstTrial.name << ": " << firstCount;
    const std::size_t firstPoints = firstTrial.points / sampleShare / 10;
    for (const std::size_t n : pointsOf(first, firstPoints / 2, firstPoints)) {
        EXPECT_EQ(inChild([&] { return faultWhenFailing(firstTrial, n); }), "")
            << firstTrial.name << ", coming first, allocation " << n << " of " << first;
    }

    for (const Trial<State>& trial : trials) {
        ASSERT_GT(allocationsOf(trial), 0U) << trial.name;
        const std::size_t count = allocationsOf(trial);
        const std::size_t points = trial.points / sampleShare;
        for (const std::size_t n : pointsOf(count, points / 4, points / 2)) {
            EXPECT_EQ(faultWhenFailing(trial, n), "") << trial.name << ", allocation " << n << " of " << count;
        }
        EXPECT_GT(allocationsOf(trial), 0U) << trial.name << ", after every failure";
    }
}

/// The plug-in that the host loaded, held once more, so that its exports can be found as a host finds them.
class LoadedPlugin {
public:
    LoadedPlugin() : handle_(::dlopen(KIWO_PLUGIN, RTLD_NOW | RTLD_NOLOAD)) {
        if (handle_ == nullptr) {
            throw std::runtime_error(::dlerror());
        }
    }
    LoadedPlugin(const LoadedPlugin&) = delete;
    LoadedPlugin& operator=(const LoadedPlugin&) = delete;
    ~LoadedPlugin() { ::dlclose(handle_); }

    void* find(const std::string& name) const { return ::dlsym(handle_, name.c_str()); }

private:
    void* handle_;
};

/// What a service factory needs: a handle of its own, which it takes.
struct NewHandle {
    std::unique_ptr<iface::PluginHost> handle = std::make_unique<Handle>();
};

/// How far a request has got before the call.
enum class Stage { Fresh, Read, Processed };

struct Case {
    explicit Case(std::string xml) : request(std::move(xml), {.pdfOutput = PdfOutput::Memory}) {}

    Request request;
    Definitions definitions;
    Results results;
    PrintEngine engine;
};

class AllocationFailure : public testing::Test {
protected:
    template <typename Service>
    std::unique_ptr<Service> create(iface::ServiceId id, std::unique_ptr<iface::PluginHost> handle) const {
        const auto& services = host.registration().services;
        const auto service = std::ranges::find(services, id, &Registration::Service::id);
        if (service == services.end()) {
            throw std::runtime_error("no service " + std::to_string(static_cast<int>(id)));
        }
        auto* const factory = reinterpret_cast<iface::ServiceFactoryFunc<Service>*>(plugin.find(service->exportName));
        return std::unique_ptr<Service>(factory(handle.release()));
    }

    /// A request of an example that has got to `stage`.
    std::function<std::unique_ptr<Case>()> caseOf(const std::string& name, Stage stage) {
        return [this, xml = example(name), stage] {
            auto prepared = std::make_unique<Case>(xml);
            if (stage != Stage::Fresh) {
                EXPECT_EQ(service->read(prepared->request), TAVO_OK);
            }
            if (stage == Stage::Processed) {
                EXPECT_EQ(service->process(prepared->request, prepared->definitions, prepared->results), TAVO_OK);
            }
            return prepared;
        };
    }

    /// The call on a request of each example that has got to `stage`.
    std::vector<Trial<Case>> onExamples(const std::string& callName, Stage stage,
                                        const std::function<iface::ResultCode(Case&)>& call,
                                        std::initializer_list<const char*> names = {"march-2017",
                                                                                    "several-employers"}) {
        std::vector<Trial<Case>> trials;
        for (const std::string name : names) {
            std::string label = callName + ' ';
            label += name;
            trials.push_back({.name = std::move(label), .prepare = caseOf(name, stage), .call = call});
        }
        return trials;
    }

    /// Reads of fresh requests, and of requests that hold the blocks of an earlier read; a read that does not succeed
    /// leaves none.
    std::vector<Trial<Case>> readTrials() {
        const auto read = [this](Case& c) { return service->read(c.request); };
        std::vector<Trial<Case>> trials =
            onExamples("read", Stage::Fresh, read, {"march-2017", "several-employers", "mistakes"});
        for (Trial<Case>& again : onExamples("a second read of", Stage::Read, read)) {
            trials.push_back(std::move(again));
        }
        for (Trial<Case>& trial : trials) {
            trial.faultAfterFailure = [](Case& c) {
                return std::string(c.request.getNutzdaten() != nullptr ? "the read left blocks" : "");
            };
        }
        return trials;
    }

    /// Processing the sound returns, and one with findings. A process that does not succeed reports no finding that it
    /// does not report when nothing goes wrong.
    std::vector<Trial<Case>> processTrials() {
        const auto process = [this](Case& c) { return service->process(c.request, c.definitions, c.results); };
        std::vector<Trial<Case>> trials = onExamples("process", Stage::Read, process);
        Trial<Case> mistakes = std::move(onExamples("process", Stage::Read, process, {"mistakes"}).front());
        mistakes.expected = TAVO_GLOBAL_PRUEF_FEHLER;
        trials.push_back(std::move(mistakes));
        for (Trial<Case>& trial : trials) {
            const std::unique_ptr<Case> clean = trial.prepare();
            EXPECT_EQ(trial.call(*clean), trial.expected) << trial.name;
            // The texts are copied: the list of findings is a view of the case, which ends here.
            std::vector<std::string> texts;
            for (const Finding& finding : clean->results.findings()) {
                texts.push_back(finding.text);
            }
            trial.faultAfterFailure = [texts = std::move(texts)](Case& c) {
                for (const Finding& finding : c.results.findings()) {
                    if (std::ranges::find(texts, finding.text) == texts.end()) {
                        return "it reported the finding " + finding.text;
                    }
                }
                return std::string();
            };
        }
        return trials;
    }

    std::vector<Trial<Case>> printTrials() {
        std::vector<Trial<Case>> trials = onExamples(
            "print", Stage::Processed, [this](Case& c) { return service->print(c.request, c.definitions, c.engine); });
        for (Trial<Case>& trial : trials) {
            // Each point reads and processes the request first.
            trial.points = 400;
        }
        return trials;
    }

    /// `lists` must outlive the trials.
    static std::vector<Trial<std::string>> selectListTrials(const iface::ISelectListService& lists) {
        std::vector<Trial<std::string>> trials;
        // The return has no field with an open list.
        for (const std::string field : {"", "Kz09"}) {
            trials.push_back({
                .name = "getSelectList '" + field + "'",
                .expected = TAVO_GLOBAL_KEINE_DATEN_VORHANDEN,
                .prepare = [] { return std::make_unique<std::string>(); },
                .call = [&lists, field](std::string& output) { return lists.getSelectList(field, output); },
            });
        }
        return trials;
    }

    HostCalls hostCalls;
    CountedSettings settings{hostCalls};
    EveryLineLogger logger{hostCalls};
    Host host{KIWO_PLUGIN,
              {
                  .settings = &settings,
                  .logger = &logger,
                  .makeProgressCallback = [] { return std::make_unique<IgnoredProgress>(); },
              }};
    LoadedPlugin plugin;
    std::unique_ptr<iface::IVarnekDataProcessingService> service =
        create<iface::IVarnekDataProcessingService>(iface::ServiceId::DataProcessing, std::make_unique<Handle>());
};

TEST_F(AllocationFailure, FailsReadAndLeavesNoBlocks) {
    expectEveryFailureSurvived(readTrials());
}

TEST_F(AllocationFailure, FailsProcess) {
    expectEveryFailureSurvived(processTrials());
}

TEST_F(AllocationFailure, FailsPrint) {
    expectEveryFailureSurvived(printTrials());
}

TEST_F(AllocationFailure, FailsGetSelectList) {
    const auto lists = create<iface::ISelectListService>(iface::ServiceId::SelectList, std::make_unique<Handle>());
    expectEveryFailureSurvived(selectListTrials(*lists));
}

TEST_F(AllocationFailure, FailsEveryServiceFactory) {
    const auto creates = [this]<typename Service>(iface::ServiceId id) {
        return [this, id](NewHandle& h) {
            // A factory never answers null.
            return create<Service>(id, std::move(h.handle)) != nullptr ? TAVO_OK : TAVO_GLOBAL_UNKNOWN;
        };
    };
    const struct {
        std::string name;
        std::function<iface::ResultCode(NewHandle&)> create;
    } factories[] = {
        {"SelectList", creates.operator()<iface::ISelectListService>(iface::ServiceId::SelectList)},
        {"DataProcessing", creates.operator()<iface::IVarnekDataProcessingService>(iface::ServiceId::DataProcessing)},
        {"ProcessingInfo", creates.operator()<iface::IProcessingInfoService>(iface::ServiceId::ProcessingInfo)},
        {"SchemaResolver", creates.operator()<iface::ISchemaResolverService>(iface::ServiceId::SchemaResolver)},
    };
    std::vector<Trial<NewHandle>> trials;
    for (const auto& factory : factories) {
        trials.push_back({
            .name = "the factory of " + factory.name,
            .prepare = [] { return std::make_unique<NewHandle>(); },
            .call = factory.create,
        });
    }
    expectEveryFailureSurvived(trials);
}

TEST_F(AllocationFailure, PassesOnEveryFaultOfTheSettingsAndLoggerInRead) {
    expectEveryHostFaultSurvived(readTrials(), hostCalls);
}

TEST_F(AllocationFailure, PassesOnEveryFaultOfTheSettingsAndLoggerInProcess) {
    expectEveryHostFaultSurvived(processTrials(), hostCalls);
}

TEST_F(AllocationFailure, PassesOnEveryFaultOfTheSettingsAndLoggerInPrint) {
    expectEveryHostFaultSurvived(printTrials(), hostCalls);
}

TEST_F(AllocationFailure, PassesOnEveryFaultOfTheSettingsAndLoggerInGetSelectList) {
    const auto lists = create<iface::ISelectListService>(iface::ServiceId::SelectList, std::make_unique<Handle>());
    expectEveryHostFaultSurvived(selectListTrials(*lists), hostCalls);
}

}  // namespace
}  // namespace tavo::standin::test
