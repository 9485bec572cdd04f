/*
 * Turns the circles of a back-calculated mesh and the key of its arc case into the texts, colours
 * and sort keys a list window needs. The functions keep no state and meet in the column number 1
 * to 11: Value picks a circle's field by it, ItemNumber gives its unit filter item, and ValueText
 * and ClipboardText format the value from both. MakeRow builds a row from these and asks
 * IsMinimumRow about the red cells. A column that is added or moved has to change in all of these
 * switches and tables together.
 */
#include "dialogs/calc/CalcArcReverseTable.h"

#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SpStratum.h"
#include "outside/arninput/UnitFilter.h"

namespace {

// The formula number for which FormulaText puts the pore pressure wording behind the name instead
// of in front of it.
constexpr int kArcReverseTschebo = 7;

} // namespace

CString CCalcArcReverseTable::Header(int col, bool si)
{
    switch (col) {
    case 1:
        return CString(u"表示");
    case 2:
        return CString(u"中心X");
    case 3:
        return CString(u"中心Y");
    case 4:
        return CString(u"半径");
    case 5:
        return CString(u"最大\n深度\n(m)");
    case 6:
        return CString(si ? u"φ=0 時\nC(kN/m2)" : u"φ=0 時\nC(tf/m2)");
    case 7:
        return CString(u"C=0 時\nφ(°)");
    case 8:
        return CString(u"C=0 時\ntanφ");
    case 9:
        return CString(si ? u"粘着力\nC(kN/m2)" : u"粘着力\nC(tf/m2)");
    case 10:
        return CString(u"内部\n摩擦角\nφ(°)");
    case 11:
        return CString(u"登録C,φ\nによる\n参考Fs");
    default:
        return CString();
    }
}

// The keys have gaps, so they are pieced together from the zero-based column: columns 1 to 4 give
// 0 to 3, column 5 gives 6, columns 6 to 10 give 9 to 13 and column 11 gives 15.
int CCalcArcReverseTable::SortKey(int col)
{
    const int k = col - 1;
    if (k == 10)
        return 15;
    if (k == 4)
        return 6;
    return k > 4 ? k + 4 : k;
}

int CCalcArcReverseTable::ItemNumber(int col)
{
    // Indexed by the column itself, so entry 0 is a filler and the size has to stay kColumns + 1.
    static constexpr std::array<int, 12> items {0, 0, 33, 34, 33, 33, 3, 10, 11, 3, 10, 13};
    return col >= 0 && col <= kColumns ? items[size_t(col)] : 0;
}

double CCalcArcReverseTable::Value(const arn::CRepMeshPoint& p, int col)
{
    switch (col) {
    case 1:
        return double(p.disp);
    case 2:
        return p.xc;
    case 3:
        return p.yc;
    case 4:
        return p.r;
    case 5:
        return p.depth;
    case 6:
        return p.c0;
    case 7:
        return p.phi0;
    case 8:
        return p.tanPhi0;
    case 9:
        return p.c;
    case 10:
        return p.phi;
    case 11:
        return p.refFs;
    default:
        return -9e32;
    }
}

CString CCalcArcReverseTable::ValueText(int col, double value)
{
    if (!arn::isvalids(value))
        return CString();
    if (col >= 2 && col <= 5) {
        CString text;
        text.Format(u"%.3f", value);
        return text;
    }
    const int item = ItemNumber(col);
    return arn::CUnitFilter::ValidValStr(arn::CUnitFilter::RoundUnit(value, item), item);
}

// Compares the doubles exactly, so it relies on the minimum being the stored value of a circle and
// not a recomputed one; circles that tie all match. An invalid minimum matches no row, even one
// whose own value is the same blank number.
bool CCalcArcReverseTable::IsMinimumRow(const arn::CRepMeshPoint& p, const arn::CArcCase& arcCase)
{
    return arn::isvalids(arcCase.m_minRefFs) && p.refFs == arcCase.m_minRefFs;
}

CCalcArcReverseRow CCalcArcReverseTable::MakeRow(const arn::CRepMeshPoint& p, const arn::CArcCase& arcCase)
{
    CCalcArcReverseRow row;
    row.fore.fill(kBlack);
    row.text[1] = CString(p.disp ? u"1" : u"0");
    for (int col = 2; col <= kColumns; ++col)
        row.text[size_t(col)] = ValueText(col, Value(p, col));
    if (IsMinimumRow(p, arcCase)) {
        row.fore[11] = kRed;
        // Only the strength solved for can turn red: column 9 with m_nCFaiSolve 1, column 10 with
        // 0, and only if this circle also holds the arc case's extreme of it.
        if (arcCase.m_nCFaiSolve == 1 && p.c == arcCase.m_minC)
            row.fore[9] = kRed;
        if (arcCase.m_nCFaiSolve == 0 && p.phi == arcCase.m_minPhi)
            row.fore[10] = kRed;
    }
    return row;
}

CString CCalcArcReverseTable::ClipboardText(const arn::CRepMesh& mesh, const std::vector<int>& list, bool si)
{
    CString text(u"No. \t 表示 \t 中心X \t 中心Y \t 半径 \t 最大深度(m) \t");
    text += CString(si ? u" φ=0時 C(kN/m2) \t" : u" φ=0時 C(tf/m2) \t");
    text += CString(u" C=0時 φ(°) \t C=0時 tanφ \t");
    text += CString(si ? u" 粘着力C(kN/m2) \t" : u" 粘着力C(tf/m2) \t");
    text += CString(u" 内部摩擦角φ(°) \t 登録C,φによる参考Fs \n");
    for (size_t i = 0; i < list.size(); ++i) {
        const arn::CRepMeshPoint* p = mesh.GetAt(list[i]);
        // The line number is the place in the list, so an entry without a circle leaves a gap:
        // with the second of three missing, the lines read 1 and 3.
        if (!p)
            continue;
        CString line;
        line.Format(u"%d\t", int(i) + 1);
        line += CString(p->disp ? u"○\t" : u"\t");
        for (int col = 2; col <= kColumns; ++col) {
            const double v = Value(*p, col);
            if (arn::isvalids(v)) {
                CString format, cell;
                // The format is built at run time: two digits give %.2lf. The value is printed
                // without the RoundUnit step of ValueText. A blank one leaves the cell empty, and
                // the tab below still keeps the columns aligned.
                format.Format(u"%%.%dlf", arn::CUnitFilter::ValidDigit(ItemNumber(col)));
                cell.Format(format, v);
                line += cell;
            }
            line += CString(col < kColumns ? u"\t" : u"\n");
        }
        text += line;
    }
    return text;
}

CString CCalcArcReverseTable::ModeText(const arn::CRepeateKey& key)
{
    return CString(u"計算モード ： ") + CString(key.GetQuake() != 0 ? u"地震時" : u"常時");
}

CString CCalcArcReverseTable::FormulaText(const arn::CRepeateKey& key, int caseFormula)
{
    const int formula = key.m_nCalcType >= 0 ? key.m_nCalcType : caseFormula;
    const bool pore = key.m_bPorePressure != 0;
    CString text;
    if (formula != kArcReverseTschebo)
        text = CString(pore ? u"間隙水圧考慮-" : u"間隙水圧無視-");
    text += arn::CCalcDriver::CalcNameFromID(formula, -1, -1, -1);
    if (formula == kArcReverseTschebo)
        text += CString(pore ? u"(港湾式に間隙水圧を考慮した式)" : u"(港湾式)");
    return text;
}

CString CCalcArcReverseTable::CrackText(const arn::CArcCase& arcCase)
{
    return CString(arcCase.GetStrengthKey().GetCrack() == 1 ? u"亀裂を考慮する" : u"亀裂なし");
}

CString CCalcArcReverseTable::LayersText(
    const arn::CArcCase& arcCase, const COwnArray<arn::CSpStratum>* strata, const arn::CConditionList& cl)
{
    CString text;
    // The index j serves both the strata and the GetGyaku flags, so the two must be in the same
    // order. Null strata give an empty text.
    for (int j = 0; strata && j < strata->GetSize(); ++j) {
        if (!arcCase.GetGyaku(j))
            continue;
        if (!text.IsEmpty())
            text += CString(u", ");
        text += strata->GetAt(j)->GetPropString(0, cl);
    }
    return text;
}

CString CCalcArcReverseTable::FilterText(const arn::CArcCase& arcCase, bool hasResult, int listed)
{
    const arn::CRepeateKey& key = arcCase.GetKey();
    CString text;
    const auto add = [&text](const CString& part) {
        if (part.IsEmpty())
            return;
        if (!text.IsEmpty())
            text += CString(u", ");
        text += part;
    };
    add(key.GetHyouji_C0());
    add(key.GetHyouji_Fai0());
    add(key.GetHyouji_Depth());
    if (key.m_bNoOverhang)
        add(CString(u"ｵｰﾊﾞｰﾊﾝｸﾞ除外"));
    text += CString(u"\n");
    if (const arn::CRepMesh* mesh = arcCase.GetResultMesh()) {
        // The total is counted with a copy whose filters are cleared, so the filters in the arc
        // case's own key stay as they are.
        arn::CRepeateKey all = key;
        all.SetNoFilter();
        const int total = int(mesh->Filter(all).size());
        if (hasResult) {
            CString count;
            count.Format(u"表示件数 %d / 全データ件数 %d", listed, total);
            text += count;
        }
    }
    return text;
}

CCalcArcReverseState CCalcArcReverseTable::State(bool hasResult, int rows)
{
    CCalcArcReverseState s;
    s.showList = hasResult;
    s.showDisplayRow = hasResult;
    s.enableRowButtons = rows > 0;
    return s;
}
