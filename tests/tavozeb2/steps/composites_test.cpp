#include "tavozeb2/steps/composites.h"

#include <map>
#include <typeinfo>

#include "tavozeb2/steps/comparisons/compare_content.h"
#include "tavozeb2/steps/request/check_sammeldaten.h"
#include "tavozeb2/steps/request/loop_nutzdaten.h"
#include "tests/tavozeb2/frame_fixture.h"

namespace tavo::zeb2 {
namespace {

constexpr ResultCode hints = TAVO_GLOBAL_HINWEISE;
constexpr ResultCode errors = TAVO_GLOBAL_PRUEF_FEHLER;
constexpr ResultCode failure = TAVO_GLOBAL_BUFANR_UNBEKANNT;

/// Notes its visit on the block, and answers by the block's ticket.
struct Visit : INutzdatenProcessingStep {
    explicit Visit(std::map<std::string, ResultCode> answers = {}) : answers(std::move(answers)) {}

    ResultCode process(const iface::ITransferHeader&, ZEBDaten& block, const ProcessingContext&,
                       iface::IResultCollection&) override {
        block.addZusatzInfo("visited");
        return answers[block.getNutzdatenTicket()];
    }

    std::map<std::string, ResultCode> answers;
};

using Answers = std::map<std::string, ResultCode>;
using Chain = FrameTest;

TEST(StepResults, TheGraverCodeWinsAndOfTwoFailuresTheFirst) {
    const ResultCode ascending[] = {TAVO_OK, hints, errors, failure};
    for (const ResultCode& a : ascending) {
        for (const ResultCode& b : ascending) {
            EXPECT_EQ(combineStepResults(a, b), &a < &b ? b : a);
        }
    }
    EXPECT_EQ(combineStepResults(failure, TAVO_GLOBAL_UNKNOWN), failure);
}

TEST_F(Chain, GoesOnAfterFindingsAndStopsAtAFailure) {
    NutzdatenProcessingSteps steps("Probe");
    for (const ResultCode code : {hints, errors, failure, TAVO_OK}) {
        steps.emplace<Visit>(Answers{{"T1", code}});
    }
    ZEBDaten& block = addBlock();
    EXPECT_EQ(run(steps, block), failure);
    EXPECT_EQ(block.getZusatzInfos().size(), 3U);
    EXPECT_THAT(host.lines, ElementsAre("1 Beginne Verarbeitung von Probe", "1 Beende Verarbeitung von Probe"));

    EXPECT_EQ(run(NutzdatenProcessingSteps(""), block), TAVO_OK);
    EXPECT_THAT(host.lines, IsEmpty());
}

TEST_F(Chain, TheLoopReportsItsEndEvenWhenItStopsEarly) {
    LoopNutzdaten loop(std::make_unique<Visit>(Answers{{"1", errors}, {"2", failure}}));
    EXPECT_EQ(run(loop), TAVO_OK);
    for (const char* ticket : {"1", "2", "3"}) {
        addBlock(ticket);
    }
    EXPECT_EQ(run(loop), failure);
    EXPECT_THAT(blocks().at(2).getZusatzInfos(), IsEmpty());
    EXPECT_THAT(host.progress, ElementsAre("30: 0/0", "30: 0/3", "30: 1/3", "30: 3/3"));
}

TEST_F(Chain, CountsItsStepsByClass) {
    auto inner = std::make_unique<NutzdatenProcessingSteps>("");
    inner->emplace<Visit>();
    inner->emplace<Visit>();
    auto comparisons = std::make_unique<NutzdatenComparisons>("");
    comparisons->emplace<CompareContent>("", &ZEBDaten::getArt, errors);
    ProcessingSteps steps("");
    steps.emplace<LoopNutzdaten>(std::move(inner));
    steps.emplace<CheckSammeldaten>(std::move(comparisons));

    EXPECT_EQ(steps.isType(typeid(Visit).name()), 2);
    EXPECT_EQ(steps.isType(typeid(LoopNutzdaten).name()), 1);
    EXPECT_EQ(steps.isType(typeid(CheckSammeldaten).name()), 1);
    EXPECT_EQ(steps.isType(typeid(CompareContent).name()), 1);
    EXPECT_EQ(steps.isType(typeid(ProcessingSteps).name()), 0);
}

}  // namespace
}  // namespace tavo::zeb2
