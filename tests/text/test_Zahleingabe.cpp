// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zahleingabe.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace text {
namespace {

// The separator belongs to each case, as the same text can be a number with one separator and
// unreadable with another.
struct Angenommen {
    std::string text;
    const char* trenner;
    double wert;
};

class LeseZahlAngenommen : public testing::TestWithParam<Angenommen> {};

TEST_P(LeseZahlAngenommen, GibtDenNaechstenDouble) {
    const Angenommen& a = GetParam();
    const std::optional<double> r = LeseZahl(a.text, a.trenner);
    // Has to stop the test on failure, since dereferencing an empty optional below would be
    // undefined.
    ASSERT_TRUE(r.has_value()) << '"' << a.text << '"';
    // Equal bits are a stricter demand than equal values: "-0" has to give the negative zero, and
    // a result one unit off in the last place fails.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*r), std::bit_cast<std::uint64_t>(a.wert)) << '"' << a.text << '"';
}

// 5000 zeros and then the 1 put it at decimal 5001, which E5001 shifts back to exactly 1. Only the
// combination of position and exponent says how large the number is.
const std::string VieleZiffern = "0," + std::string(5000, '0') + "1E5001";
// Far more digits than a double can hold; the surplus may neither overflow anything nor disturb
// the rounding to the double nearest 4/3.
const std::string LangeMantisse = "1," + std::string(3000, '3');
// Exactly halfway between 1 and its successor 1 + 2^-52, decided by a 1 at the 2000th decimal.
const std::string KnappUeberDerMitte =
    "1,00000000000000011102230246251565404236316680908203125" + std::string(2000, '0') + "1";

// A sign, blanks or tabs around the number and a missing side of the separator are all allowed, as
// in "-,5" or "5,". Underflow is no error: "-1e-400" becomes a zero that keeps its minus sign. An
// exponent with many leading zeros still means 1, so that row gives 10. The tie between 1 and its
// successor goes to 1, and the same digits with a single 1 far behind them go to the successor.
INSTANTIATE_TEST_SUITE_P(
    Zahleingabe, LeseZahlAngenommen,
    testing::Values(Angenommen{"0,4", ",", 0.4}, Angenommen{"0,123", ",", 0.123}, Angenommen{"2", ",", 2},
                    Angenommen{"0,615", ",", 0.615}, Angenommen{"820", ",", 820}, Angenommen{"-1", ",", -1},
                    Angenommen{"0", ",", 0}, Angenommen{"-0", ",", -0.0}, Angenommen{"+0,5", ",", 0.5},
                    Angenommen{"0.5", ".", 0.5}, Angenommen{"  1,5\t", ",", 1.5}, Angenommen{"\t 7 ", ",", 7},
                    Angenommen{"5,", ",", 5}, Angenommen{",5", ",", 0.5}, Angenommen{"-,5", ",", -0.5},
                    Angenommen{"1E-9", ",", 1e-9}, Angenommen{"1e3", ",", 1000},
                    Angenommen{"1,5E+2", ",", 150}, Angenommen{"2e-0", ",", 2}, Angenommen{"007", ",", 7},
                    Angenommen{"1e0000000000000000000000001", ",", 10}, Angenommen{"0,1", ",", 0.1},
                    Angenommen{"0,30000000000000004", ",", 0.30000000000000004},
                    Angenommen{"1,7976931348623157e308", ",", 1.7976931348623157e308},
                    Angenommen{"4,9e-324", ",", 4.9e-324}, Angenommen{"2,5e-324", ",", 5e-324},
                    Angenommen{"2e-324", ",", 0}, Angenommen{"-1e-400", ",", -0.0},
                    Angenommen{"1e-99999999999999999999999", ",", 0}, Angenommen{"0e999999999", ",", 0},
                    Angenommen{VieleZiffern, ",", 1}, Angenommen{LangeMantisse, ",", 4.0 / 3},
                    Angenommen{"1,00000000000000011102230246251565404236316680908203125", ",", 1},
                    Angenommen{KnappUeberDerMitte, ",", 1.0000000000000002},
                    Angenommen{"0\xd9\xab"
                               "25",
                               "\xd9\xab", 0.25}));

// Only text and separator; the reader reports a refusal by an empty optional and nothing else.
struct Abgelehnt {
    std::string text;
    const char* trenner;
};

class LeseZahlAbgelehnt : public testing::TestWithParam<Abgelehnt> {};

TEST_P(LeseZahlAbgelehnt, GibtNichts) {
    const Abgelehnt& a = GetParam();
    EXPECT_FALSE(LeseZahl(a.text, a.trenner).has_value()) << '"' << a.text << '"';
}

// A number has to fill the text apart from blanks and tabs at its ends, so "12a" is not read as
// 12, nor "0x10" as 0. An exponent needs digits of its own, and a mantissa needs at least one
// digit on either side of the separator. A 1 with 400 zeros is beyond the range without any
// exponent.
INSTANTIATE_TEST_SUITE_P(
    Zahleingabe, LeseZahlAbgelehnt,
    testing::Values(Abgelehnt{"", ","}, Abgelehnt{"   ", ","}, Abgelehnt{"\t", ","}, Abgelehnt{"abc", ","},
                    Abgelehnt{"0.5", ","}, Abgelehnt{"0,5", "."}, Abgelehnt{"1.000,5", ","},
                    Abgelehnt{"1 000", ","}, Abgelehnt{"1,2,3", ","}, Abgelehnt{",", ","},
                    Abgelehnt{"-", ","}, Abgelehnt{"+", ","}, Abgelehnt{"+-1", ","}, Abgelehnt{"--1", ","},
                    Abgelehnt{"1e", ","}, Abgelehnt{"1e+", ","}, Abgelehnt{"e5", ","}, Abgelehnt{",e5", ","},
                    Abgelehnt{"1e5,5", ","}, Abgelehnt{"1e 5", ","}, Abgelehnt{"1 e5", ","},
                    Abgelehnt{"- 1", ","}, Abgelehnt{"inf", ","}, Abgelehnt{"INF", ","},
                    Abgelehnt{"nan", ","}, Abgelehnt{"NaN", ","}, Abgelehnt{"infinity", ","},
                    Abgelehnt{"0x1p3", ","}, Abgelehnt{"0x10", ","}, Abgelehnt{"1e309", ","},
                    Abgelehnt{"1,8e308", ","}, Abgelehnt{"-1,8e308", ","},
                    Abgelehnt{"1e99999999999999999999999", ","}, Abgelehnt{"unendlich", ","},
                    Abgelehnt{"Fehler !", ","}, Abgelehnt{"Möglich !", ","}, Abgelehnt{"12a", ","},
                    Abgelehnt{"1\n", ","}, Abgelehnt{std::string("1\0", 2), ","},
                    Abgelehnt{"\xc2\xa0"
                              "1",
                              ","},
                    Abgelehnt{"0,5", "\xd9\xab"}, Abgelehnt{"1" + std::string(400, '0'), ","}));

// Makes arbitrary bytes legible in a failure message: printable ASCII stays, any other byte
// becomes \x and two hexadecimal digits, so 0x1B appears as \x1B. The first digit is made a
// std::string so that the second is appended to it; two plain chars would be added as numbers.
std::string Lesbar(const std::string& s) {
    std::string r;
    // At most 60 bytes are shown, as some of the texts have 100000 characters. The loop variable
    // is unsigned because a negative char would give a negative index into the digits after the
    // shift.
    for (unsigned char c : s.substr(0, 60))
        if (c >= 0x20 && c < 0x7F)
            r += static_cast<char>(c);
        else
            r += "\\x" + std::string(1, "0123456789ABCDEF"[c >> 4]) + "0123456789ABCDEF"[c & 15];
    // A cut text ends with its full length in bytes, for example 60 nines followed by "... (100000
    // bytes)".
    return s.size() > 60 ? r + "... (" + std::to_string(s.size()) + " bytes)" : r;
}

// Hostile texts a class might type: the reader refuses each, whatever the level (the window then shows
// only the error in the R field).
struct UnlesbarerText {
    // Names the case in failure messages, where the raw text might show nothing or disturb the
    // terminal.
    const char* art;
    std::string text;
};

// Each text is read with the comma as separator, hence "2.5" is refused. 1,7976931348623159e308
// lies above the halfway point to 2^1024, so it would round out of the range. 0,1e310 equals
// 1e309, which only mantissa and exponent together reveal. Some literals are split because an
// escape would run on into the next character: "\x01" followed by 2 would become \x012, and "\0"
// followed by 5 the octal \05. Texts containing a NUL carry an explicit length, which would
// otherwise end at the NUL.
const std::vector<UnlesbarerText> UnlesbareTexte = {
    {"control character before", "\x01"
                                 "2"},
    {"control character after", "2\x7f"},
    {"carriage return", "2\r"},
    {"line feed", "2\n"},
    {"vertical tab", "\v2"},
    {"form feed", "2\f"},
    {"escape sequence", "\x1b[31m2"},
    {"NUL inside", std::string("2\0"
                               "5",
                               3)},
    {"NUL alone", std::string(1, '\0')},
    {"fullwidth digit", "\xEF\xBC\x92"},
    {"Arabic-Indic digit", "\xD9\xA2"},
    {"Extended Arabic-Indic digit", "\xDB\xB2"},
    {"Devanagari digit", "\xE0\xA5\xA8"},
    {"superscript two", "\xC2\xB2"},
    {"mathematical bold digit", "\xF0\x9D\x9F\x90"},
    {"circled digit", "\xE2\x91\xA1"},
    {"Roman numeral", "\xE2\x85\xA1"},
    {"minus sign", "\xE2\x88\x92"
                   "1"},
    {"fullwidth plus", "\xEF\xBC\x8B"
                       "2"},
    {"no-break space", "\xC2\xA0"
                       "2"},
    {"narrow no-break space as thousands separator", "1\xE2\x80\xAF"
                                                     "000"},
    {"ideographic space", "\xE3\x80\x80"
                          "2"},
    {"byte order mark", "\xEF\xBB\xBF"
                        "2"},
    {"zero-width space", "2\xE2\x80\x8B"},
    {"overlong UTF-8 digit", "\xC0\xB2"},
    {"stray byte", "2\xFF"},
    {"lone continuation byte", "\x80"
                               "2"},
    {"truncated UTF-8", "2\xE2\x82"},
    {"inf", "inf"},
    {"negative inf", "-inf"},
    {"INF", "+INF"},
    {"Infinity", "Infinity"},
    {"nan", "nan"},
    {"nan with payload", "nan(123)"},
    {"NaN", "-NaN"},
    {"infinite exponent", "1e+inf"},
    {"infinity of another runtime", "1,#INF"},
    {"quiet NaN of another runtime", "1,#QNAN"},
    {"hexadecimal float", "0x1p3"},
    {"hexadecimal float, capitals", "0X1P-3"},
    {"hexadecimal float with separator", "0x1,8p1"},
    {"hexadecimal zero", "-0x0p0"},
    {"hexadecimal prefix only", "0x"},
    {"both separators", "1.000,5"},
    {"both separators, other order", "1,000.5"},
    {"two commas", "1,5,5"},
    {"the other separator", "2.5"},
    {"apostrophe thousands", "1'000"},
    {"beyond the range", "1e309"},
    {"just beyond the range", "1,7976931348623159e308"},
    {"negative beyond the range", "-1e309"},
    {"exponent beyond 32 bits", "1e2147483648"},
    {"exponent beyond 64 bits", "1e9223372036854775808"},
    {"exponent of many digits", "1e" + std::string(10'000, '9')},
    {"fraction scaled beyond the range", "0,1e310"},
    {"310 digits", std::string(310, '9')},
    {"100000 digits", std::string(100'000, '9')},
    {"exponent without digits", "1e"},
    {"exponent with sign only", "1e+"},
    {"two exponent signs", "1e--5"},
    {"two exponents", "1e5e5"},
    {"separator in exponent", "1E5,0"},
    {"Fortran exponent", "1d5"},
    {"superscript exponent", "1e\xE2\x81\xB5"},
    {"sum", "1+1"},
    {"product", "2*3"},
    {"quotient", "1/2"},
    {"parentheses", "(1)"},
    {"unit sign", "2\xCE\xA9"},
    {"unit word", "2 Ohm"},
    {"SI prefix", "2k"},
    {"percent", "2%"},
    {"sign only", "-"},
    {"separator only", ","},
    {"blanks only", "    "},
    {"empty", ""},
    {"the program's open circuit", "unendlich"},
    {"the program's error", "Fehler !"},
    {"the program's sentence", "Du Idiot !"},
    {"the program's sentence, last word", "M\xC3\xB6glich !"},
};

TEST(Zahleingabe, FeindlicheTexteWerdenAbgelehnt) {
    for (const UnlesbarerText& u : UnlesbareTexte) {
        // Declared outside the macro so that the result can be examined after it, and anew for
        // each text so that no value from an earlier one remains.
        std::optional<double> R;
        // A text that cannot be read must give an empty result and not an exception. The two are
        // checked separately, and a throw ends the test here with the name of the case.
        ASSERT_NO_THROW(R = LeseZahl(u.text, ",")) << u.art;
        EXPECT_FALSE(R.has_value()) << u.art << ": \"" << Lesbar(u.text) << '"';
    }
}

// The conversion itself: exact decimal values next to and on the halfway points between doubles, written
// out in full; the expected doubles as hexadecimal literals.

// The largest subnormal, (2^52 - 1) * 2^-1074, written out in full.
const std::string GroessterSubnormaler =
    "2,2250738585072008890245868760858598876504231122409594654935248025624400092282356951787758888037"
    "591552642309780950434312085877387158357291821993020294379224223559819827501242041788969571311791"
    "082261043971979604000454897391938079198936081525613113376149842043271751033627391549782731594143"
    "828136275113838604094249464942286316695429105080201815926642134996606517803095075913058719846423"
    "906068637102005108723282784678843631944515866135041223479014792369585208321597621066375401613736"
    "583044193603714778355306682834535634005074073040135602968046375918583163124224521599262546494300"
    "836851861719422417646455137135420132217031370496583210154654068035397417906022589503023501937519"
    "773030945763173210852507299305089761582519159720757232455434770912461317493580281734466552734375"
    "e-308";
// Halfway between it and the smallest normal double 2^-1022.
const std::string MitteZuDblMin =
    "2,2250738585072011360574097967091319759348195463516456480234261097248222220210769455165295239081"
    "350879141491589130396211068700864386945946455276572074078206217433799881410632673292535522868813"
    "721490129811224514518898490572223072852551331557550159143974763979834118019993239625482890171070"
    "818506906306666559949382757725720157630626906633326475653000092458883164330377797918696120494973"
    "903778297049050510806099407302629371289589500035837999672072543043602840788957717961509455167482"
    "434710307026091446215722898802581825451803257070188608721131280795122334262883686223215037756666"
    "225039825343359745688844239002654981983854879482922068947216898310996983658468140228542433306603"
    "398508864458040010349339704275671864433837704860378616227717385456230658746790140867233276367187"
    "5e-308";
// 2^-1074 in full.
const std::string KleinsterSubnormaler =
    "4,9406564584124654417656879286822137236505980261432476442558568250067550727020875186529983636163"
    "599237979656469544571773092665671035593979639877479601078187812630071319031140452784581716784898"
    "210368871863605699873072305000638740915356498438731247339727316961514003171538539807412623856559"
    "117102665855668676818703956031062493194527159149245532930545654440112748012970999954193198940908"
    "041656332452475714786901472678015935523861155013480352649347201937902681071074917033322268447533"
    "357208324319360923828934583680601060115061698097530783422773183292479049825247307763759272478746"
    "560847782037344696995336470179726777175851256605511991315048911014510378627381672509558373897335"
    "98993664809941164205702637090279242767544565229087538682506419718265533447265625e-324";
// 2^-1075, halfway between 0 and 2^-1074.
const std::string HalberKleinster =
    "2,4703282292062327208828439643411068618252990130716238221279284125033775363510437593264991818081"
    "799618989828234772285886546332835517796989819938739800539093906315035659515570226392290858392449"
    "105184435931802849936536152500319370457678249219365623669863658480757001585769269903706311928279"
    "558551332927834338409351978015531246597263579574622766465272827220056374006485499977096599470454"
    "020828166226237857393450736339007967761930577506740176324673600968951340535537458516661134223766"
    "678604162159680461914467291840300530057530849048765391711386591646239524912623653881879636239373"
    "280423891018672348497668235089863388587925628302755995657524455507255189313690836254779186948667"
    "994968324049705821028513185451396213837722826145437693412532098591327667236328125e-324";
// 3 * 2^-1075, halfway between 2^-1074 and 2^-1073.
const std::string AnderthalbKleinste =
    "7,4109846876186981626485318930233205854758970392148714663837852375101326090531312779794975454245"
    "398856969484704316857659638998506553390969459816219401617281718945106978546710679176872575177347"
    "315553307795408549809608457500958111373034747658096871009590975442271004757307809711118935784838"
    "675653998783503015228055934046593739791790738723868299395818481660169122019456499931289798411362"
    "062484498678713572180352209017023903285791732520220528974020802906854021606612375549983402671300"
    "035812486479041385743401875520901590172592547146296175134159774938718574737870961645638908718119"
    "841271673056017045493004705269590165763776884908267986972573366521765567941072508764337560846003"
    "984904972149117463085539556354188641513168478436313080237596295773983001708984375e-324";
// DBL_MAX = (2^53 - 1) * 2^971 in full.
const std::string GroessterDouble =
    "179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558632766"
    "878171540458953514382464234321326889464182768467546703537516986049910576551282076245490090389328"
    "944075868508455133942304583236903222948165808559332123348274797826204144723168738177180919299881"
    "250404026184124858368";
// Halfway between DBL_MAX and 2^1024: rounds to the even 2^1024, beyond the range.
const std::string MitteUeberDblMax =
    "179769313486231580793728971405303415079934132710037826936173778980444968292764750946649017977587"
    "207096330286416692887910946555547851940402630657488671505820681908902000708383676273854845817711"
    "531764475730270069855571366959622842914819860834936475292719074168444365510704342711559699508093"
    "042880177904174497792";

// text with its last occurrence of alt replaced by neu.
std::string Ersetzt(std::string text, const std::string& alt, const std::string& neu) {
    // The last occurrence is the one wanted, because the callers change the end of a long number
    // whose digits might contain the same sequence earlier. alt has to occur: if rfind finds
    // nothing, replace throws std::out_of_range. text is taken by value, so the constants above
    // stay as they are.
    return text.replace(text.rfind(alt), alt.size(), neu);
}

// A decimal text close to or exactly on a rounding boundary, with the double it must give. The
// expected values are hexadecimal literals, which name the bits directly and need no decimal
// rounding by the compiler.
struct Exakt {
    const char* was;
    std::string text;
    double wert;
};

class LeseZahlExakt : public testing::TestWithParam<Exakt> {};

// Demands the nearest double and, where two are equally near, the one whose last mantissa bit is
// 0.
TEST_P(LeseZahlExakt, RundetZumNaechstenGeraden) {
    const Exakt& e = GetParam();
    const std::optional<double> r = LeseZahl(e.text, ",");
    ASSERT_TRUE(r.has_value()) << e.was;
    // Both numbers appear in hexadecimal, since at this precision a difference in the last bit
    // would be lost in the usual decimal output.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*r), std::bit_cast<std::uint64_t>(e.wert))
        << e.was << ": " << std::hexfloat << *r << " instead of " << e.wert;
}

// Near 2^53 the doubles are 2 apart: 9007199254740993 lies midway between ...992 and ...994 and
// goes down to the even ...992, 9007199254740995 goes up to the even ...996. Rows made with
// Ersetzt move a tie by a trace. Replacing the final 5 by 4 and 200 nines puts the number just
// below it, and a 1 after 100 more zeros puts it just above, so digits dropped without a record
// would give the wrong neighbour. 1e22 is exact because 5^22 is less than 2^53; 1e23 no longer is.
INSTANTIATE_TEST_SUITE_P(
    Zahleingabe, LeseZahlExakt,
    testing::Values(
        // 1 + 1.5 * 2^-52 lies halfway between 1 + 2^-52 (odd) and 1 + 2^-51 (even).
        Exakt{"halfway above 1, up to the even one",
              "1,00000000000000033306690738754696212708950042724609375", 0x1.0000000000002p+0},
        Exakt{"just below that halfway point, the tail beyond 800 digits",
              "1,00000000000000033306690738754696212708950042724609374" + std::string(1000, '9'),
              0x1.0000000000001p+0},
        Exakt{"largest subnormal", GroessterSubnormaler, 0x0.fffffffffffffp-1022},
        Exakt{"halfway between the largest subnormal and 2^-1022, up to the even 2^-1022", MitteZuDblMin,
              0x1p-1022},
        Exakt{"just below that halfway point",
              Ersetzt(MitteZuDblMin, "5e-308", "4" + std::string(200, '9') + "e-308"),
              0x0.fffffffffffffp-1022},
        Exakt{"2,2250738585072011e-308, below 2^-1022", "2,2250738585072011e-308", 0x0.fffffffffffffp-1022},
        Exakt{"2,2250738585072012e-308, rounds to 2^-1022", "2,2250738585072012e-308", 0x1p-1022},
        Exakt{"smallest subnormal", KleinsterSubnormaler, 0x0.0000000000001p-1022},
        Exakt{"halfway between 0 and the smallest subnormal, down to 0", HalberKleinster, 0.0},
        Exakt{"just above that halfway point, a one beyond 800 digits",
              Ersetzt(HalberKleinster, "e-324", std::string(100, '0') + "1e-324"), 0x0.0000000000001p-1022},
        Exakt{"2,4703282292062328e-324, above it", "2,4703282292062328e-324", 0x0.0000000000001p-1022},
        Exakt{"2,4703282292062327e-324, below it", "2,4703282292062327e-324", 0.0},
        Exakt{"halfway between 2^-1074 and 2^-1073, up to the even one", AnderthalbKleinste,
              0x0.0000000000002p-1022},
        Exakt{"largest double", GroessterDouble, 0x1.fffffffffffffp+1023},
        Exakt{"one below halfway between the largest double and 2^1024",
              Ersetzt(MitteUeberDblMax, "792", "791"), 0x1.fffffffffffffp+1023},
        Exakt{"2^1023", "8,98846567431158e307", 0x1p+1023},
        Exakt{"2^53 + 1, halfway, down to the even 2^53", "9007199254740993", 0x1p+53},
        Exakt{"2^53 + 3, halfway, up to the even 2^53 + 4", "9007199254740995", 0x1.0000000000002p+53},
        Exakt{"just above 2^53 + 1", "9007199254740993,0000000000000000001", 0x1.0000000000001p+53},
        Exakt{"1e23, exactly halfway, down to the even one", "1e23", 0x1.52d02c7e14af6p+76},
        Exakt{"1e22, the largest power of ten a double holds", "1e22", 0x1.0f0cf064dd592p+73},
        Exakt{"1e-22", "1e-22", 0x1.e392010175ee6p-74}, Exakt{"4,2e-23", "4,2e-23", 0x1.9632f69ad3b3cp-75},
        Exakt{"15 digits", "123456789012345", 0x1.c12218377de4p+46},
        Exakt{"19 digits", "1234567890123456789", 0x1.12210f47de981p+60},
        Exakt{"0,42", "0,42", 0x1.ae147ae147ae1p-2}, Exakt{"1e-5", "1e-5", 0x1.4f8b588e368f1p-17},
        Exakt{"7,0e-10", "7,0e-10", 0x1.80d43de9cc603p-31},
        Exakt{"0,000001", "0,000001", 0x1.0c6f7a0b5ed8dp-20},
        Exakt{"1e-301 with 300 zeros after the comma", "0," + std::string(300, '0') + "1",
              0x1.124e63593f5e1p-1000},
        Exakt{"99999,99999999999", "99999,99999999999", 0x1.869ffffffffffp+16}));

// Counterpart to the row "one below halfway" in the table, where the last digits 791 instead of
// 792 still give the largest double.
TEST(Zahleingabe, HalbwegsUeberDemGroesstenDoubleIstZuGross) {
    // Halfway between DBL_MAX and 2^1024 rounds to the even 2^1024: beyond the range.
    EXPECT_FALSE(LeseZahl(MitteUeberDblMax, ",").has_value());
    // The same value in another form: the number has 309 digits, so placing them behind the comma
    // and multiplying by 10^309 restores it. The range must be judged by the value, not by how the
    // text is written.
    EXPECT_FALSE(LeseZahl("0," + MitteUeberDblMax + "e309", ",").has_value());
    // The limit holds for the magnitude, so the sign makes no difference.
    EXPECT_FALSE(LeseZahl("-" + MitteUeberDblMax, ",").has_value());
}

TEST(Zahleingabe, SiebzehnStellenFuehrenZurueck) {
    // 17 significant digits single out every double; bit patterns drawn over the whole range,
    // subnormals included, written by printf.
    std::mt19937_64 zufall(20251215);
    for (int i = 0; i < 20000; ++i) {
        // The mask clears the sign bit, so the numbers drawn are positive or zero and the text has
        // no minus sign.
        const double x = std::bit_cast<double>(zufall() & ~(std::uint64_t{1} << 63));
        // Patterns with all exponent bits set are infinities or NaNs; printf writes them as words,
        // which LeseZahl is meant to refuse.
        if (!std::isfinite(x))
            continue;
        // Digit, point, 16 decimals and an exponent such as e-308 make 23 characters and a NUL, so
        // 40 are enough.
        char text[40];
        // One digit before the point and 16 after it make the 17 significant digits.
        std::snprintf(text, sizeof text, "%.16e", x);
        // The separator is a point because printf writes one in the "C" locale, in which a program
        // starts. Under a locale with a decimal comma this text would no longer fit.
        const std::optional<double> r = LeseZahl(text, ".");
        ASSERT_TRUE(r.has_value()) << text;
        // Since reading back must restore the very double that was printed, any error in rounding
        // shows up as differing bits; the text in the message is enough to reproduce it.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*r), std::bit_cast<std::uint64_t>(x)) << text;
    }
}

TEST(Zahleingabe, RiesigeTexteSindSchnellErledigt) {
    // A million digits, and an exponent of a million digits: read once each, no quadratic work.
    const std::string ziffern = "1" + std::string(1'000'000, '0') + "e-1000000";
    // The million zeros and the exponent -1000000 cancel each other, so the result is exactly 1
    // and can be compared without a tolerance.
    const std::optional<double> a = LeseZahl(ziffern, ",");
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(*a, 1.0);
    const std::string exponent = "1e" + std::string(1'000'000, '9');
    // The exponent has far more digits than an integer type can hold. It must count as too large
    // instead of wrapping round to some harmless value.
    EXPECT_FALSE(LeseZahl(exponent, ",").has_value());
    const std::string kleinerExponent = "1e-" + std::string(1'000'000, '9');
    // With a minus sign the same exponent means a number below half the smallest double, which is
    // accepted and read as zero. The check comes first because the next line dereferences the
    // result.
    ASSERT_TRUE(LeseZahl(kleinerExponent, ",").has_value());
    EXPECT_EQ(*LeseZahl(kleinerExponent, ","), 0.0);
}

} // namespace
} // namespace text
