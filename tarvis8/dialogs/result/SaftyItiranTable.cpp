/*
 * Turns saved stability results into list cells, clipboard text and a small XML file, and brings
 * older results up to date with the current conditions. Index 0 of a case's Fs, p.Fs and Pr is the
 * normal state and index 1 the seismic one; GetQuake() tells which of them count, 0 meaning normal
 * only and 2 seismic only. The list, the clipboard and the file read the same fields but show a
 * blank value or an uncalculated state in their own ways. Recalculate overwrites the case it is
 * given, which the list update relies on and the XML output avoids by working on a copy.
 */
#include "dialogs/result/SaftyItiranTable.h"

#include "app/ARNwinApp.h"
#include "dialogs/result/ResultValueTable.h"
#include "framework/XmlLite.h"
#include "framework/ui/grid/Spread7.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/CalcResArray.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/PathHelpers.h"
#include "outside/arninput/UnitFilter.h"
#include "framework/WaitCursor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>

namespace {

// A value counts as present only when it is strictly greater than this, so the marker itself is a
// blank.
constexpr double kSaftyItiranBlank = -9e32;

// A blank Pr of -9e32 still passes the second test. With a p.Fs of 1.2 the row then shows 1.2 and
// "Error!" for Pr, not two dashes.
bool SaftyItiranHasPr(double pfs, double pr) { return pfs > kSaftyItiranBlank && pr < 9e32; }

CString SaftyItiranRounded(double value, int item)
{
    return arn::CUnitFilter::ValidValStr(arn::CUnitFilter::RoundUnit(value, item), item);
}

// Fixed-point with the item's decimals, unrounded by the unit; a blank is
// an empty text.
CString SaftyItiranFileValue(double value, int item)
{
    // Written as a negated comparison so that NaN is taken for a blank as well.
    if (!(value > kSaftyItiranBlank))
        return CString();
    return CString(QString::number(value, 'f', arn::CUnitFilter::ValidDigit(item)));
}

} // namespace

namespace {

// Shared by ResultFileText and WriteResultFile, so the text and the file carry the same markup.
void SaftyItiranWriteXml(CXmlLiteWriter& w, const arn::CCase& r, const arn::CConditionList& cl)
{
    using arn::CUnitFilter;
    const int genre = CSaftyItiranTable::CalcGenre(r.m_nCalcType);
    const bool normal = r.GetQuake() != 2;
    const bool seismic = r.GetQuake() != 0;
    // A state that was not calculated gives an empty element instead of whatever number the case
    // still holds; the element itself stays, so readers find the same names in either mode.
    auto pick = [](bool taken, double v) { return taken ? v : kSaftyItiranBlank; };
    w.SetIndent(true);
    w.WriteStartDocument();
    w.WriteStartElement(CString(u"VELKO_STABILITY_RESULT"));
    w.WriteElementString(CString(u"FILE_VERSION"), CString(u"1.00"));
    w.WriteStartElement(CString(u"APPLICATION"));
    w.WriteElementString(CString(u"APP_NAME"), CString(u"Tarvisco BAS"));
    w.WriteElementString(CString(u"APP_VER"), GetVersionString(2));
    w.WriteElementString(CString(u"CALC_KIND"), arn::GetIntStr(r.m_nCalcType));
    w.WriteElementString(CString(u"CALC_KINDNAME"), arn::CCalcDriver::CalcNameFromCase(r));
    w.WriteElementString(CString(u"CALC_GENRE"), arn::GetIntStr(genre));
    w.WriteElementString(CString(u"PRFORM"), arn::GetIntStr(r.GetIsBunbo() != 0 ? 1 : 0));
    const int fsItem = CUnitFilter::Fs;
    const int prItem = CUnitFilter::Pr;
    w.WriteElementString(CString(u"FS_N"), SaftyItiranFileValue(pick(normal, r.m_Fs[0]), fsItem));
    w.WriteElementString(CString(u"PFS_N"), SaftyItiranFileValue(pick(normal, r.m_PFs[0]), fsItem));
    w.WriteElementString(CString(u"PR_N"), SaftyItiranFileValue(pick(normal, r.m_Pr[0]), prItem));
    w.WriteElementString(CString(u"FS_Q"), SaftyItiranFileValue(pick(seismic, r.m_Fs[1]), fsItem));
    w.WriteElementString(CString(u"PFS_Q"), SaftyItiranFileValue(pick(seismic, r.m_PFs[1]), fsItem));
    w.WriteElementString(CString(u"PR_Q"), SaftyItiranFileValue(pick(seismic, r.m_Pr[1]), prItem));
    // F0 belongs to the Janbu formulas only and is not kept in the case, so it takes a calculation
    // to get it. 1.0 is written when that calculation cannot be done.
    if (genre == 2) {
        double f0 = 1.0;
        // Recalculate stores new Fs and Pr in its case; the copy keeps the listed result
        // unchanged.
        arn::CCase work = r;
        arn::CSliceList list;
        // The check must come first: when it returns anything but 0, the calculation is not
        // started. After a calculation the list holds f0.
        if (list.CheckFsCalculatable(cl, work) == 0 && CSaftyItiranTable::Recalculate(work, cl, list))
            f0 = list.m_f0;
        w.WriteElementString(CString(u"F0"), SaftyItiranFileValue(f0, 9));
    }
    // Closes APPLICATION; the root element is left to WriteEndDocument.
    w.WriteFullEndElement();
    w.WriteEndDocument();
}

} // namespace

CString CSaftyItiranTable::Header(int col, bool si)
{
    static const char16_t* const kSaftyItiranHeaders[10] = {u"", u"C,φ番号", u"ケース", u"計算式", u"常時\nFs",
        u"常時\np.Fs", u"常時\nPr(", u"地震時\nFs", u"地震時\np.Fs", u"地震時\nPr("};
    if (col < 1 || col > 9)
        return CString();
    CString text(kSaftyItiranHeaders[col]);
    // The texts of these two columns end in an open bracket that the unit closes: column 6 becomes
    // "Pr(" plus "kN/m)" in SI units.
    if (col == 6 || col == 9)
        text += CString(si ? u"kN/m)" : u"tf/m)");
    return text;
}

CString CSaftyItiranTable::CfText(const arn::CCase& r)
{
    if (r.GetCFID() < 1)
        return CString(u"---");
    CString text;
    text.Format(u"%d", r.GetCFID());
    return text;
}

// "Error!" marks a state that was calculated without a usable value; MakeRow uses "---" for a
// state that was not calculated.
CString CSaftyItiranTable::ValueCell(double value, int item)
{
    return value > kSaftyItiranBlank ? SaftyItiranRounded(value, item) : CString(u"Error!");
}

CSaftyItiranRow CSaftyItiranTable::MakeRow(const arn::CCase& r)
{
    CSaftyItiranRow row;
    row.text[1] = CfText(r);
    row.text[2] = r.GetCaseName();
    row.text[3] = arn::CCalcDriver::CalcNameFromCase(r);
    // The dashes go in first, so a skipped state or a result without Pr needs no code of its own
    // below.
    for (size_t col = 4; col <= 9; ++col) {
        row.text[col] = CString(u"---");
        row.align[col] = SS_ALIGN_CENTER;
    }
    const int quake = r.GetQuake();
    for (size_t state = 0; state < 2; ++state) {
        // Quake mode 2 skips state 0 and mode 0 skips state 1; in other modes both are filled.
        if (quake == (state == 0 ? 2 : 0))
            continue;
        // The normal state fills columns 4 to 6, the seismic one 7 to 9, in the order Fs, p.Fs,
        // Pr.
        const size_t first = state == 0 ? 4 : 7;
        row.text[first] = ValueCell(r.m_Fs[state], arn::CUnitFilter::Fs);
        row.align[first] = SS_ALIGN_RIGHT;
        if (SaftyItiranHasPr(r.m_PFs[state], r.m_Pr[state])) {
            row.text[first + 1] = SaftyItiranRounded(r.m_PFs[state], arn::CUnitFilter::Fs);
            row.text[first + 2] = ValueCell(r.m_Pr[state], arn::CUnitFilter::Pr);
            row.align[first + 1] = SS_ALIGN_RIGHT;
            row.align[first + 2] = SS_ALIGN_RIGHT;
        }
    }
    row.normalBack = quake == 2 ? kGrey : kWhite;
    row.seismicBack = quake == 0 ? kGrey : kWhite;
    return row;
}

std::vector<int> CSaftyItiranTable::NewestRows(const arn::CCalcResArray& saved)
{
    std::vector<int> rows;
    // The saved results count from 0 but the grid rows from 1, so result 0 is reported as row 1.
    for (int i = 0; i < saved.GetSize(); ++i)
        if (saved.IsNewest(i))
            rows.push_back(i + 1);
    return rows;
}

CString CSaftyItiranTable::ClipboardText(const arn::CCalcResArray& saved, bool si)
{
    CString text = CString(u"No. \t C,φ番号 \t ケース \t 計算式 ") + CString(u"\t 常時Fs \t 常時p.Fs \t")
        + CString(si ? u" 常時Pr(kN/m)" : u" 常時Pr(tf/m)") + CString(u"\t") + CString(u" 地震時Fs \t 地震時p.Fs ")
        + CString(si ? u"\t 地震時Pr(kN/m)" : u"\t 地震時Pr(tf/m)") + CString(u"\n");
    for (int i = 0; i < saved.GetSize(); ++i) {
        const arn::CCase& r = *saved.GetAt(i);
        CString line;
        line.Format(u"%d\t", i + 1);
        line += CfText(r) + CString(u"\t") + r.GetCaseName() + CString(u"\t") + arn::CCalcDriver::CalcNameFromCase(r);
        for (size_t state = 0; state < 2; ++state) {
            // A state adds three cells in every branch, dashes included, so that a line keeps the
            // ten columns of the heading.
            if (r.GetQuake() == (state == 0 ? 2 : 0)) {
                line += CString(u"\t-\t-\t-");
                continue;
            }
            line += CString(u"\t") + CResultValueTable::FormatResultValue(r.m_Fs[state], arn::CUnitFilter::Fs);
            if (!SaftyItiranHasPr(r.m_PFs[state], r.m_Pr[state]))
                line += CString(u"\t-\t-");
            else
                line += CString(u"\t") + SaftyItiranRounded(r.m_PFs[state], arn::CUnitFilter::Fs) + CString(u"\t")
                    + CResultValueTable::FormatResultValue(r.m_Pr[state], arn::CUnitFilter::Pr);
        }
        text += line + CString(u"\n");
    }
    return text;
}

// The Janbu type matters only together with the Janbu formula; other formulas pass whatever it
// holds.
bool CSaftyItiranTable::PrintItemsAllowed(const arn::CCase& r)
{
    return !(r.m_nCalcType == arn::CCase::kJanbu && r.m_nJanbuType == 1);
}

int CSaftyItiranTable::CalcGenre(int formula)
{
    if (formula == arn::CCase::kBishop)
        return 1;
    return formula == arn::CCase::kJanbu || formula == arn::CCase::kShinJanbu ? 2 : 0;
}

bool CSaftyItiranTable::Recalculate(arn::CCase& r, const arn::CConditionList& cl, arn::CSliceList& list)
{
    // Only a negative number stops the calculation. A number of 0 is shown as "---" by CfText but
    // is still computed here.
    if (r.IsIncludeRev() && r.GetCFID() < 0) {
        r.m_Fs = {kSaftyItiranBlank, kSaftyItiranBlank};
        r.m_Pr = {kSaftyItiranBlank, kSaftyItiranBlank};
        return false;
    }
    CWaitCursor wait;
    arn::CCalcDriver driver;
    driver.CreateCalc(r);
    driver.SetDataPtr(&r, &cl);
    double fs = 0, fsq = 0, pr = 0, prq = 0;
    // The list goes along so that the caller can read what the calculation left in it, such as f0.
    driver.KeisanFsPr(fs, fsq, pr, prq, r.m_PFs[0], r.m_PFs[1], &list);
    r.m_Fs = {fs, fsq};
    r.m_Pr = {pr, prq};
    // True says that the calculation ran; the values themselves are not checked here.
    return true;
}

void CSaftyItiranTable::PruneAndRecalculate(
    arn::CCalcResArray& pending, arn::CCalcResArray& saved, const arn::CConditionList& cl)
{
    // Runs from the end because a deletion moves the later entries down: removing entry 2 shifts 3
    // and 4, which have been visited already. This pass comes before the one over the saved
    // results, as a dropped pending case must not keep a saved one from being recomputed.
    for (int i = pending.GetSize() - 1; i >= 0; --i) {
        const arn::CCase& p = *pending.GetAt(i);
        if (p.IsIncludeRev() && p.GetCFID() < 0)
            pending.DeleteAt(i);
    }
    for (int i = saved.GetSize() - 1; i >= 0; --i) {
        arn::CCase& r = *saved.GetAt(i);
        // A pending result with the same parameters will take this one's place, so it is neither
        // recomputed nor removed.
        if (pending.GetIndexSameParam(r) >= 0)
            continue;
        arn::CSliceList list;
        // The saved case is updated in place; a failed check or a lost C-φ number removes it.
        if (list.CheckFsCalculatable(cl, r) != 0 || !Recalculate(r, cl, list))
            saved.DeleteAt(i);
    }
}

CString CSaftyItiranTable::ResultFileText(const arn::CCase& r, const arn::CConditionList& cl)
{
    CXmlLiteWriter w(XmlEncoding::ShiftJis);
    SaftyItiranWriteXml(w, r, cl);
    return CString(w.GetText());
}

CString CSaftyItiranTable::ResultFilePath()
{
    QString folder = arn::GetAppPathFolder().ToQString();
    const QFileInfo info(folder);
    // Also true when the folder does not exist. The fallback folder is created if needed, since it
    // may not be there on first use.
    if (!info.isDir() || !info.isWritable()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(folder);
    }
    return CString(QDir(folder).filePath(QStringLiteral("StabResult.xml")));
}

bool CSaftyItiranTable::WriteResultFile(const CString& path, const arn::CCase& r, const arn::CConditionList& cl)
{
    // The writer replaces the file through one beside it, but it would
    // write through a link into whatever the link names.
    if (QFileInfo(path.ToQString()).isSymLink() && !QFile::remove(path.ToQString()))
        return false;
    CXmlLiteWriter w(XmlEncoding::ShiftJis);
    if (!w.Open(path))
        return false;
    SaftyItiranWriteXml(w, r, cl);
    // The return value covers the final write, so a failure after a successful Open is reported
    // too.
    return w.Flush();
}

// The result of the removal is ignored, so a file that is not there is no error.
void CSaftyItiranTable::DeleteResultFile(const CString& path) { QFile::remove(path.ToQString()); }
