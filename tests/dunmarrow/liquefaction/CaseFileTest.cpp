// Whole judgement runs read from the case files in tests/data/liquefaction:
// each case builds a small analysis point, runs CalcAll under its standard
// and compares the values the case gives, computed by hand.
//
// A case file holds blocks of lines, "#" starting a comment:
//   case <name>                      starts a case
//   type <0..9>                      design standard
//   slots <s>...                     chosen earthquake slots (default: the
//                                    standard's own choice)
//   water <hw>
//   layer <depth> <gmt> <gmsat> <soilType> <age> [exam=<e>] [csb=<c>]
//   row <depth> <N>
//   test <depth> <FC> <Ip> <D50> <D10> [Cc=<v>] [RL=<v>]
//   fill <thickness> <gmt> <gmsat>   a fill layer (plan: fill)
//   cut <depth>                      plan: cut down to the depth
//   set <key> <values>...            conditions, see Apply
//   expect <what> <args>... <value> [~<tolerance>]
//   invalid <text>                   IsValid refuses the point, naming it
//   end
// Values are numbers or "blank"; a DE is compared as its text ("1/3").
#include "PointFixture.h"

#include "liquefaction/PrmResultDE.h"
#include "liquefaction/PrmLiquidStandards.h"
#include "model/Data.h"
#include "model/CoreCommon.h"
#include "model/reference/DataRefArch.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QStringList>
#include <QTextStream>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>

using namespace pointfixture;

namespace {

// One line of a case, already split into words and without its comment. The number counts from 1
// in the file, blank and comment lines included, so that a failure can name the place to look.
struct Line
{
    int number;
    QStringList words;
};

// One block between "case" and "end". The words stay unread until RunCase, so a bad value fails
// only its own case and not the reading of the file.
struct Case
{
    QString file;
    QString name;
    int line = 0;
    std::vector<Line> lines;
};

// Splits the file into cases without judging the keywords inside them. A new "case" line closes
// the one before it even without "end", and a case cut off by the end of the file is still kept.
std::vector<Case> ReadCases(const QString& path)
{
    std::vector<Case> cases;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ADD_FAILURE() << "cannot open " << path.toStdString();
        return cases;
    }
    QTextStream in(&f);
    int number = 0;
    // Points at the last element of the vector while a case is open. It is taken anew after each
    // push_back, which may move the elements.
    Case* current = nullptr;
    while (!in.atEnd()) {
        QString text = in.readLine();
        ++number;
        // The comment is cut before the split, so a "#" can't be part of a name, a value or an
        // expected message.
        const int hash = text.indexOf('#');
        if (hash >= 0)
            text.truncate(hash);
        // Only spaces separate words, and runs of them count as one.
        const QStringList words = text.split(' ', Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        if (words[0] == "case") {
            cases.push_back(Case());
            current = &cases.back();
            current->file = QFileInfo(path).fileName();
            current->name = QStringList(words.mid(1)).join(' ');
            current->line = number;
        } else if (words[0] == "end") {
            current = nullptr;
        } else if (current != nullptr) {
            current->lines.push_back({number, words});
        } else {
            // Reported as a failure of the running test, but reading goes on, so the other cases
            // still run.
            ADD_FAILURE() << path.toStdString() << ":" << number << ": line outside a case";
        }
    }
    return cases;
}

// Accepts "-" as a second spelling of blank. A word missing from a line arrives here as an empty
// string, because the callers use QStringList::value, and throws like any other text that isn't a
// number.
double Value(const QString& word)
{
    if (word == "blank" || word == "-")
        return BLANK_DOUBLE;
    bool ok = false;
    const double v = word.toDouble(&ok);
    if (!ok)
        throw std::runtime_error("not a number: " + word.toStdString());
    return v;
}

// "key=value" extras after the fixed words of a line.
double Extra(const QStringList& words, int from, const QString& key, double fallback)
{
    // The extras may stand in any order; the first match wins. For "RL=0.25" the key has 2
    // letters, so the value starts at index 3, after the equals sign.
    for (int i = from; i < words.size(); ++i)
        if (words[i].startsWith(key + "="))
            return Value(words[i].mid(key.size() + 1));
    return fallback;
}

// All that one run needs, made afresh for each case so that no setting leaks into the next. The
// point comes last: it can't be built before the design standard is known, and it is destroyed
// before the data and the common settings.
struct Project
{
    CData data;
    CCoreCommon common;
    // A shorthand for the member of common, not a copy: what is set through it is what CalcAll
    // sees through common. It must stay declared after common.
    CPrmQuake& quake = common.m_PrmQuake;
    std::unique_ptr<CPrmAnapack> point;
};

// The two building references are separate classes, each with its own m_option, so both casts are
// tried. The pointer leads into the project's data, and writing through it changes what CalcAll
// uses. Null for the other standards.
CDataRefArchOption* ArchOption(CData& data, int type)
{
    CDataRef* ref = data.GetDataRef(type);
    if (auto* a = dynamic_cast<CDataRefArch*>(ref))
        return &a->m_option;
    if (auto* a = dynamic_cast<CDataRefArch2019*>(ref))
        return &a->m_option;
    return nullptr;
}

// Conditions of the project and the point, set once the plan is built.
void Apply(Project& pr, const QStringList& w)
{
    CPrmQuake& q = pr.quake;
    CPrmAnapack& p = *pr.point;
    const QString key = w.value(1);
    // Values are counted from 0 after the key: in "set khg 1 0.2" the words are set, khg, 1, 0.2,
    // so n(0) is 1 and v(1) is 0.2. A missing value throws.
    auto v = [&](int i) { return Value(w.value(2 + i)); };
    auto n = [&](int i) { return int(Value(w.value(2 + i))); };
    // The actions are only stored here, and just the one whose key matches runs. They capture
    // locals by reference, so the map must not outlive this call.
    const std::map<QString, std::function<void()>> keys = {
        {"area", [&] { q.area = n(0); }},
        {"areaValue",
            [&] {
                // The input flag is switched on together with the value; the other keys for
                // typed-in values do the same.
                q.bInpArea = 1;
                q.areaValue = v(0);
            }},
        {"areaH24", [&] { q.areaH24 = n(0); }},
        {"areaH24Values",
            [&] {
                q.bInpAreaH24 = 1;
                for (int k = 0; k < 3; ++k)
                    q.typeAreaH24.dValue[k] = v(k);
            }},
        {"waterKhg0",
            [&] {
                // The first word picks the ground type and the next two fill its values: "set
                // waterKhg0 2 0.1 0.2" writes to typeGround[2].
                for (int k = 0; k < 2; ++k)
                    q.typeGround[n(0)].dValue[k] = v(1 + k);
            }},
        {"PLmethod", [&] { q.PLmethod = n(0); }},
        {"M", [&] { q.M = v(0); }},
        {"dcy", [&] { q.bDcyCalc = n(0); }},
        {"hokan", [&] { q.DcyHokan = n(0); }},
        {"dcyFLLimit", [&] { q.DcyFLLimit = v(0); }},
        {"csbLine", [&] { ArchOption(pr.data, q.type)->m_bCsb = n(0); }},
        {"limNaRL", [&] { pr.data.GetDataRef(q.type)->m_dLimNaRL = v(0); }},
        {"calcNa", [&] { p.SetCalcNaFlg(n(0)); }},
        {"diluvial", [&] { p.bDiluvial() = n(0); }},
        {"overJudge", [&] { p.bOverJudge() = n(0); }},
        {"inspectSurface", [&] { p.bInspectSurface() = n(0); }},
        {"inpDoJudge", [&] { p.bInpDoJudge() = n(0); }},
        {"judge", [&] { p.BoringPlan().GetAt(n(0))->bJudge = BYTE(n(1)); }},
        {"improved", [&] { p.BoringPlan().GetAt(n(0))->bImproved = 1; }},
        {"khg0",
            [&] {
                p.SetbInpKhg0(1);
                p.SetKhg0(n(0), v(1));
            }},
        {"khg",
            [&] {
                p.SetbInpKhg(1);
                p.SetKhg(n(0), v(1));
            }},
        {"amax",
            [&] {
                p.SetbInpAmax(1);
                p.SetAmax(n(0), v(1));
            }},
        {"inpAmax", [&] { p.SetbInpAmax(n(0)); }},
        {"ground",
            [&] {
                p.SetbInpGround(1);
                p.SetGround(n(0));
            }},
        {"depthCalc",
            [&] {
                // Written to the point and to its plan, because the plan has already been built
                // when settings are applied.
                p.bInpDepth() = 1;
                p.SetDepthCalc(v(0));
                p.Plan().bInpDepth() = 1;
                p.Plan().calcDepth() = v(0);
            }},
        {"soft",
            [&] {
                p.SetbSoft(1);
                p.SetDepthSoft(v(0));
            }},
        {"useCsb",
            [&] {
                // Set on both soil columns, the surveyed one and the planned one.
                p.SoilInspect().bUseCsb() = n(0);
                p.SoilPlan().bUseCsb() = n(0);
            }},
        {"topLoad",
            [&] {
                p.bTopLoad() = 1;
                p.SetTopLoad(v(0));
            }},
        {"gmcy",
            [&] {
                p.bInpGmcy() = 1;
                static_cast<CPrmLiqResArch*>(p.pLiquid(n(0))->GetAt(n(1)))->Gmcy = v(2);
            }},
    };
    const auto it = keys.find(key);
    // A misspelt key must fail the case; ignored, it would leave the case running under other
    // conditions than it states.
    if (it == keys.end())
        throw std::runtime_error("unknown setting " + key.toStdString());
    it->second();
}

// Looks a stored result up by name. The fields that only building rows have read as 0 for the
// other standards, so an expectation of 0 there says nothing about the calculation.
double RowField(const CPrmLiqRes& r, const QString& f)
{
    const auto* a = dynamic_cast<const CPrmLiqResArch*>(&r);
    const std::map<QString, double> fields = {{"FL", r.FL}, {"R", r.R}, {"L", r.L}, {"Cw", r.Cw}, {"rd", r.rd},
        {"Sgmv", r.Sgmv}, {"SgmvE", r.SgmvE}, {"SgmvN", r.SgmvN}, {"RL", r.RL}, {"Na", r.Na}, {"N1", r.N1},
        {"c1", r.c1}, {"c2", r.c2}, {"state", r.state}, {"judge", r.judge}, {"DE", r.DE.dValue}, {"rn", a ? a->rn : 0},
        {"tauD", a ? a->tauD : 0}, {"Cn", a ? a->Cn : 0}, {"Csb", a ? a->Csb : 0}, {"Nf", a ? a->Nf : 0},
        {"tauL", a ? a->tauL : 0}, {"Gmcy", a ? a->Gmcy : 0}, {"Dcy", a ? a->Dcy : 0}, {"GetDcy", a ? a->GetDcy() : 0}};
    const auto it = fields.find(f);
    if (it == fields.end())
        throw std::runtime_error("unknown row field " + f.toStdString());
    return it->second;
}

// Turns a missing slot into an exception, which fails this case with a message and lets the
// remaining cases run.
CPrmLiquid& Slot(CPrmAnapack& p, int s)
{
    CPrmLiquid* liquid = p.pLiquid(s);
    if (liquid == nullptr)
        throw std::runtime_error("no judgement object in slot " + std::to_string(s));
    return *liquid;
}

// A row index outside the results throws in the same way, with both indices in the message.
CPrmLiqRes& RowOf(CPrmAnapack& p, int s, int i)
{
    CPrmLiqRes* r = Slot(p, s).GetAt(i);
    if (r == nullptr)
        throw std::runtime_error("no row " + std::to_string(i) + " in slot " + std::to_string(s));
    return *r;
}

// The value an expectation names; `last` is the index of its value word.
double Actual(CPrmAnapack& p, const QStringList& w, int& last, QString& text)
{
    // Each kind of expectation takes its own number of arguments, so each branch sets last before
    // it returns. In "expect row 0 2 FL 1.05 ~0.01" the words are counted from 0: slot 0 is word
    // 2, row 2 is word 3, FL is word 4, and the value is word 5.
    const QString what = w.value(1);
    auto n = [&](int i) { return int(Value(w.value(2 + i))); };
    if (what == "khg" || what == "khg0" || what == "amax") {
        last = 3;
        return what == "khg" ? p.Khg(n(0)) : what == "khg0" ? p.Khg0(n(0)) : p.Amax(n(0));
    }
    if (what == "tg" || what == "ground") {
        last = 2;
        return what == "tg" ? p.TG() : p.Ground();
    }
    if (what == "pl") {
        last = 3;
        return Slot(p, n(0)).PL();
    }
    if (what == "rows") {
        last = 3;
        return Slot(p, n(0)).GetSize();
    }
    if (what == "dcysum") {
        last = 3;
        CPrmLiquid& slot = Slot(p, n(0));
        // The two building classes are tried in turn, as the sum is read through each class's own
        // GetDcySum.
        if (auto* a = dynamic_cast<CPrmLiquidArch*>(&slot))
            return a->GetDcySum();
        if (auto* a = dynamic_cast<CPrmLiquidArch2019*>(&slot))
            return a->GetDcySum();
        throw std::runtime_error("not a building slot");
    }
    if (what == "row") {
        last = 5;
        const CPrmLiqRes& r = RowOf(p, n(0), n(1));
        // A non-null text makes the caller compare words instead of numbers; the number returned
        // below is then not used.
        if (w.value(4) == "DE")
            text = r.DE.strValue.ToQString();
        return RowField(r, w.value(4));
    }
    if (what == "boring") {
        const tagBORING& b = *p.BoringPlan().GetAt(n(0));
        const QString f = w.value(3);
        last = 4;
        if (f == "ness")
            return b.ness;
        if (f == "thickness")
            return b.thickness;
        // PLi and PLinc take one more index after the field name, which moves the expected value
        // from word 4 to word 5.
        last = 5;
        if (f == "PLi")
            return b.PLi[n(2)];
        if (f == "PLinc")
            return b.PLinc[n(2)];
        throw std::runtime_error("unknown boring field " + f.toStdString());
    }
    if (what == "layer") {
        const tagSOIL& l = *p.SoilPlan().GetAt(n(0));
        const QString f = w.value(3);
        last = 4;
        if (f == "aveN")
            return l.aveN;
        if (f == "aveRL")
            return l.aveRL;
        if (f == "sumThick")
            return l.sumThick;
        if (f == "Vsi")
            return l.Vsi;
        // aveFL is kept per index, so it too needs the extra word and its value stands one word
        // later.
        last = 5;
        if (f == "aveFL")
            return l.aveFL[n(2)];
        throw std::runtime_error("unknown layer field " + f.toStdString());
    }
    if (what == "delayer") {
        CPrmResultDE* de = p.pResDE(n(0));
        // Checked before the entry is used, so a wrong index in a case file becomes a failure
        // message.
        if (de == nullptr || de->GetAtAveSoil(n(1)) == nullptr)
            throw std::runtime_error("no DE layer entry");
        const tagRESULTDE& e = *de->GetAtAveSoil(n(1));
        const QString f = w.value(4);
        last = 5;
        if (f == "DE") {
            text = e.DE.strValue.ToQString();
            return e.DE.dValue;
        }
        return f == "R" ? e.R : f == "FL" ? e.FL : throw std::runtime_error("unknown DE field");
    }
    throw std::runtime_error("unknown expectation " + what.toStdString());
}

// A NaN fails every comparison, yet it could sit in a result that no expectation names. So the PL
// of each slot and the listed fields of each row are searched, whatever the case expects.
bool HasNaN(CPrmAnapack& p)
{
    for (int s = 0; s < QUAKE_SLOT_COUNT; ++s) {
        CPrmLiquid* liquid = p.pLiquid(s);
        // Slots without a judgement object are normal here and are passed over.
        if (liquid == nullptr)
            continue;
        if (std::isnan(liquid->PL()))
            return true;
        for (int i = 0; i < liquid->GetSize(); ++i)
            for (const char* f : {"FL", "R", "L", "Cw", "RL", "Na", "N1", "c1", "c2", "tauD", "tauL", "Gmcy", "Dcy"})
                if (std::isnan(RowField(*liquid->GetAt(i), f)))
                    return true;
    }
    return false;
}

// Runs one case in a fixed order: find the standard, build the surveyed point from the lines,
// build the plan, apply the settings, calculate, then compare. Settings and expectations are
// gathered on the way and used later, so their place among the other lines doesn't matter; among
// themselves the settings keep their order.
void RunCase(const Case& c)
{
    Project pr;
    pr.data.Default();
    int type = -1;
    double hw = BLANK_DOUBLE;
    std::vector<const Line*> settings, expectations;
    // A first pass for the type alone, because the defaults and the point depend on it. It may
    // stand anywhere in the case, and the last one counts if there are several.
    for (const Line& l : c.lines)
        if (l.words[0] == "type")
            type = int(Value(l.words.value(1)));
    if (type < 0)
        throw std::runtime_error("no type");
    pr.quake.type = type;
    // Comes after the type is set and before the lines are read, so that a "slots" line replaces
    // the standard's own choice.
    pr.quake.ChangedDefault();
    pr.point = std::make_unique<CPrmAnapack>(type);
    CPrmAnapack& p = *pr.point;

    for (const Line& l : c.lines) {
        const QStringList& w = l.words;
        const QString& k = w[0];
        if (k == "type")
            continue;
        if (k == "slots") {
            // All four slots are cleared first, so "slots 1 3" leaves exactly 1 and 3 chosen.
            for (int s = 0; s < 4; ++s)
                pr.quake.bQuake[s] = 0;
            for (int i = 1; i < w.size(); ++i)
                pr.quake.bQuake[int(Value(w[i]))] = 1;
        } else if (k == "water") {
            hw = Value(w.value(1));
        } else if (k == "layer") {
            tagSOIL* s = p.SoilInspect().AddNew();
            s->depth = Value(w.value(1));
            s->gmt = Value(w.value(2));
            s->gmsat = Value(w.value(3));
            s->soilType = int(Value(w.value(4)));
            s->age = int(Value(w.value(5)));
            const double exam = Extra(w, 6, "exam", BLANK_DOUBLE);
            // The input flag belongs to the whole soil column: one layer with "exam=" switches it
            // on for all of them, while the value goes to this layer alone. The same holds for
            // "csb=" below.
            if (IsValidValue(exam)) {
                p.SoilInspect().bInpExam() = 1;
                s->exam = int(exam);
            }
            const double csb = Extra(w, 6, "csb", BLANK_DOUBLE);
            if (IsValidValue(csb)) {
                p.SoilInspect().bInpCsb() = 1;
                s->bCsb = int(csb);
            }
        } else if (k == "row") {
            AddRows(p.BoringInspect(), {{Value(w.value(1)), Value(w.value(2))}});
        } else if (k == "test") {
            tagTEST* t = p.test().AddNew();
            t->depth = Value(w.value(1));
            t->FC = Value(w.value(2));
            t->Ip = Value(w.value(3));
            t->D50 = Value(w.value(4));
            t->D10 = Value(w.value(5));
            t->Cc = Extra(w, 6, "Cc", BLANK_DOUBLE);
            t->RL = Extra(w, 6, "RL", BLANK_DOUBLE);
            // RL counts as typed in only when the line gives a number; a missing or blank one
            // leaves the flag at 0.
            t->bInpRL = IsValidValue(t->RL) ? 1 : 0;
        } else if (k == "fill") {
            // One fill line is enough to switch the plan to fill, and more lines add more layers.
            // The thickness goes into the depth field of the added layer.
            p.SetModel(1);
            tagSOIL* s = p.PlusSoil().AddNew();
            s->depth = Value(w.value(1));
            s->gmt = Value(w.value(2));
            s->gmsat = Value(w.value(3));
            s->soilType = 1;
            s->age = 0;
        } else if (k == "cut") {
            p.SetModel(2);
            p.SetDelH(Value(w.value(1)));
        } else if (k == "set") {
            // Only a pointer is kept. It stays valid because the case is const and outlives this
            // run.
            settings.push_back(&l);
        } else if (k == "expect" || k == "invalid") {
            expectations.push_back(&l);
        } else {
            throw std::runtime_error("unknown line " + k.toStdString());
        }
    }
    // Set after the loop, so the "water" line may stand anywhere; without one both levels are
    // blank.
    p.hw() = hw;
    p.hwReal() = hw;
    // Runs once all layers are added and before the plan is made from the point.
    p.SoilInspect().CalcH();
    p.AnaID() = 1;
    p.ID() = 0;
    // The settings must follow this call: "judge" and "improved" address rows of the planned
    // boring, which has to be filled by then.
    p.UpdatePlan(true);
    for (const Line* l : settings) {
        SCOPED_TRACE(l->number);
        Apply(pr, l->words);
    }
    p.CalcAll(&pr.common, &pr.data);
    EXPECT_FALSE(HasNaN(p)) << "a stored result is NaN";

    for (const Line* l : expectations) {
        const QStringList& w = l->words;
        const std::string where = c.file.toStdString() + ":" + std::to_string(l->number);
        // Validity is asked after CalcAll, on the same point. The words are joined again by single
        // spaces, so the message must contain the text in that spacing.
        if (w[0] == "invalid") {
            CString message;
            EXPECT_FALSE(p.IsValid(&message)) << where;
            EXPECT_TRUE(message.ToQString().contains(QStringList(w.mid(1)).join(' ')))
                << where << ": " << message.ToQString().toStdString();
            continue;
        }
        int last = 0;
        QString text;
        const double actual = Actual(p, w, last, text);
        const QString expectedWord = w.value(last);
        // The default only absorbs rounding in the last digits. A value worked out by hand to
        // fewer places needs its own tolerance: "~0.001" after the value allows 0.001 either way.
        double tol = 1e-9;
        if (w.value(last + 1).startsWith('~'))
            tol = Value(w.value(last + 1).mid(1));
        // Tests for null, not for empty: the text stays null unless Actual has filled it from a
        // DE.
        if (!text.isNull()) {
            EXPECT_EQ(text.toStdString(), expectedWord.toStdString()) << where;
            continue;
        }
        const double expected = Value(expectedWord);
        // Blank is checked as a state, not by distance: an expected blank needs a result that is
        // itself not valid.
        if (!IsValidValue(expected))
            EXPECT_FALSE(IsValidValue(actual)) << where << ": expected blank, got " << actual;
        else
            EXPECT_NEAR(actual, expected, tol) << where;
    }
}

// Called while the tests are being registered, before the first one runs. The folder is fixed at
// build time but its content is read at each start, so a new .cases file is picked up without a
// rebuild. Sorting by name keeps the order stable.
std::vector<std::string> CaseFiles()
{
    QDir dir(QStringLiteral(VELKO_TEST_DATA_DIR "/liquefaction"));
    std::vector<std::string> files;
    for (const QString& f : dir.entryList({"*.cases"}, QDir::Files, QDir::Name))
        files.push_back(dir.filePath(f).toStdString());
    return files;
}

} // namespace

class CaseFile : public ::testing::TestWithParam<std::string>
{
};

// One test per file. Each case has its own try block, so an exception ends that case alone and the
// next still runs. A file that gives no case at all fails, instead of passing with nothing
// checked.
TEST_P(CaseFile, EveryCaseGivesTheValuesComputedByHand)
{
    const std::vector<Case> cases = ReadCases(QString::fromStdString(GetParam()));
    EXPECT_FALSE(cases.empty());
    for (const Case& c : cases) {
        // Puts the file, the line of the "case" word and the case name in front of each failure,
        // including those reported from the catch block.
        SCOPED_TRACE(c.file.toStdString() + ":" + std::to_string(c.line) + " " + c.name.toStdString());
        try {
            RunCase(c);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Liquefaction, CaseFile, ::testing::ValuesIn(CaseFiles()), [](const ::testing::TestParamInfo<std::string>& info) {
        // Test names may hold only letters, digits and underscores, and must differ from each
        // other. "road-a.cases" becomes "road_a"; baseName stops at the first dot, so two files
        // that differ only after it, or only by "-" against "_", would clash.
        return QFileInfo(QString::fromStdString(info.param)).baseName().replace('-', '_').toStdString();
    });
