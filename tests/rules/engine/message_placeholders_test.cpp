/*
 * Resolves the placeholders between dollar signs in rule messages against an iteration state and
 * the stored values. The fixture stores a few values and sets the display options, so values come
 * out in display form, such as 12,50. One test covers what resolves, including what a missing
 * value shows, and the other covers what is refused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/rules/engine/test_run.h"

namespace varnekrules_54_0::test {
namespace {

class MessagePlaceholders : public testing::Test {
protected:
    MessagePlaceholders() {
        run_.parameters.darstellung.setWert("DezimalTrenner", ",");
        run_.parameters.darstellung.setWert("KonvertiereEnumerationen", "j");
        run_.add("Betrag", {1, 1}, "12,50").add("Religion", {1, 1, 1}, "evangelisch");
        run_.add("Rolle", {1, 2, 1}, "Person B").add("Firma", {1, 1}, "a", 4);
    }

    std::string resolve(std::string_view message, const IndexVector& indices, const char* key = "") {
        return run_.controller().resolveMessagePlaceholders(IterationState(indices, key), message);
    }

private:
    TestRun run_;
};

// With a plus or minus the last index counts, whatever number stands before it: for 6, $#0+3$ and
// $#7+3$ both give 9. $#2-7$ would be -1 and shows 0, and 6 + 2147483647 goes beyond 32 bits
// without wrapping.
TEST_F(MessagePlaceholders, ResolveEveryForm) {
    const struct {
        const char* message;
        const char* text;
        // $#0$ to $#2$ read 1, 2 and 6 from this state, since counting starts behind the USB
        // level.
        IndexVector indices = {noUsb, 1, 2, 6};
        const char* key = "";
    } cases[] = {
        {"", ""},
        {"a$$b", "a$b"},
        {"$#0$, $#1$ und $#2", "1, 2 und 6"},
        {"$#0+3$ $#7+3$ $#2-5$ $#2-7$ $#0+2147483647$", "9 9 1 0 2147483653"},
        {"$#LfdNr.AnlageNBez$", "steuerpflichtige Person/Ehemann/Person A"},
        {"$#LfdNr.AnlageNBez$", "Ehefrau/Person B", {noUsb, 2}},
        {"$  #Usb  $", "4", {1, 1}},
        {"$#Usb$", "0"},
        {"$#/Antrag/Partner@-2@1@-4#\"B\"$", "2"},
        {"$#/Antrag/Partner@-2@1@-4#\"A\"$", "?"},
        {"Feld '$Kosten@-2@e@e@1$'", "Feld '$/Kind/Betreuung/Kosten[1,2,1]$'"},
        {"$Betrag@-2@1@1.Wert$", "12,50"},
        {"$Kosten@-2@1@1@1.Wert$", "0,00"},
        {"$/Kind@-2@1.Wert$", ""},
        {"$Religion@-2@1@1@1->Satz$", "9"},
        {"$index(Rolle).Wert$", "Person B"},
        {"$index(Rolle).Wert$", "", {noUsb, 1, 1, 1}},
        {"$index(Rolle).Wert$", "Person A", {noUsb, 1, keyLevelIndex}, "A"},
        {"$index(PostenNr).Wert$", "", {noUsb, 1, keyLevelIndex}, "keine Zahl"},
        {"$index(Religion)->Satz$", "8", {noUsb}, "rk"},
        {"$index(Betrag)->Satz$", "", {noUsb}, "rk"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(resolve(c.message, c.indices, c.key), c.text) << c.message;
    }
}

TEST_F(MessagePlaceholders, RefuseWhatIsMalformedOrBeyondTheState) {
    // The state has two indices behind the USB level, so $#2$ is already out of range. Blanks may
    // stand before #Usb, but a tab may not.
    for (const char* message : {"$#2$", "$#-2$", "$#2147483647$", "$#LfdNr.AnlageNBez$", "$index(Rolle)$", "5 $ netto",
                                "$\t#Usb$", "$#F@1$"}) {
        EXPECT_THROW(resolve(message, {noUsb, 3, 1}, "A"), std::runtime_error) << message;
    }
    EXPECT_THROW(resolve("$#0+1$", {}), std::runtime_error);
    // A marked level that the state lacks raises std::invalid_argument, which is no
    // std::runtime_error, so a handler for the cases above would not catch it.
    EXPECT_THROW(resolve("$Kosten@-2@e@e@1$", {noUsb, 1}), std::invalid_argument);
}

}  // namespace
}  // namespace varnekrules_54_0::test
