/*
 * Keeps the program-wide calculation settings and last-used folders in memory, in an XML file and
 * in the calculation libraries. The constructor fills in defaults, ReadFile lays the file's values
 * over them, and WriteFile stores the whole set again. An element that is absent leaves the value
 * in memory as it is. Values reach the libraries only through ApplyToLibraries, so it has to be
 * called after a read or a change.
 */
#include "app/AppSystemData.h"

#include "framework/CodePage.h"
#include "framework/Exception.h"
#include "model/xml/XmlNode.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/DPoint.h"
#include "outside/arninput/Helpers.h"

#include <QFile>

namespace {

// Counted in CP932 bytes, where a full-width Japanese character takes two, so 125 of them fill the
// limit.
constexpr int kMaxPathBytes = 250;

CString Flag(int on) { return on ? CString(u"TRUE") : CString(u"FALSE"); }

// Only the exact text "FALSE" reads as off.
int ReadFlag(CXmlNode& root, const char16_t* tag, int current)
{
    CString text;
    if (!root.FindData(CString(tag), &text))
        return current;
    return text == CString(u"FALSE") ? 0 : 1;
}

// A number element that is no number keeps the value in memory rather than
// turning it into the blank value.
double ReadNumber(CXmlNode& root, const char16_t* tag, int decimals, double current)
{
    CString text;
    if (!root.FindData(CString(tag), &text))
        return current;
    const double v = arn::ConvDbl(text, decimals, arn::kBlank);
    return arn::isvalids(v) ? v : current;
}

void ReadText(CXmlNode& root, const char16_t* tag, CString& value)
{
    CString text;
    if (root.FindData(CString(tag), &text))
        value = text;
}

} // namespace

CAppSystemData::CAppSystemData() { SetDefault(); }

void CAppSystemData::SetDefault()
{
    // Only the numbers and flags are reset here; the paths keep what they hold.
    m_dGammaW = 10.0;
    m_bNU0 = 1;
    m_bFitWtoG = 1;
    m_bHMax = 0;
    m_dUnitGal = 980.0;
    m_bKyMinusTo0 = 1;
}

void CAppSystemData::CopyFrom(const CAppSystemData& other)
{
    // The object goes on belonging to its own file: the path is saved before the assignment
    // overwrites it and then put back.
    const CString path = m_strFilePath;
    *this = other;
    m_strFilePath = path;
}

CString CAppSystemData::LimitPath(const CString& path)
{
    // A path that is too long is dropped whole, since a shortened one would point somewhere else.
    return fw::CP932Length(path.ToQString()) <= kMaxPathBytes ? path : CString();
}

void CAppSystemData::ReadFile(const CString& pathIn)
{
    const CString path = pathIn.IsEmpty() ? m_strFilePath : pathIn;
    if (path.IsEmpty())
        return;
    {
        QFile file(path.ToQString());
        // A file that cannot be opened is written from the values in memory, so a first start
        // creates it. The enclosing block closes the file again before OpenXml reads it.
        if (!file.open(QIODevice::ReadOnly)) {
            WriteFile(path);
            return;
        }
    }
    CXmlNode root;
    try {
        root.OpenXml(path);
    } catch (CException&) {
        // Malformed XML is left alone, and the values in memory stand.
        return;
    }
    CXmlNode* top = root.FindTag(CString(u"Tarvisco_SYSTEM"));
    if (!top)
        return;
    CXmlNode* props = top->FindTag(CString(u"APP_PROPERTY"));
    // Without an APP_PROPERTY element the values are looked for directly under the top element.
    CXmlNode& node = props ? *props : *top;
    CString text;
    // A file that gives no version counts as version 1, for which the CAD parameter file is not
    // read below.
    const int version = node.FindData(CString(u"FILE_VER"), &text) ? arn::ConvInt(text, 1) : 1;
    m_dGammaW = ReadNumber(node, u"GAMMA_W", 5, m_dGammaW);
    m_bNU0 = ReadFlag(node, u"NU0", m_bNU0);
    m_bFitWtoG = ReadFlag(node, u"FITWTOG", m_bFitWtoG);
    m_bHMax = ReadFlag(node, u"HMAX", m_bHMax);
    m_dUnitGal = ReadNumber(node, u"UNIT_GAL", 3, m_dUnitGal);
    m_bKyMinusTo0 = ReadFlag(node, u"KYMINUSTO0", m_bKyMinusTo0);
    ReadText(node, u"LASTDATA", m_strLastData);
    ReadText(node, u"LASTIMPORT", m_strLastImport);
    ReadText(node, u"LASTEXPORT", m_strLastExport);
    ReadText(node, u"LASTWORK", m_strLastWork);
    ReadText(node, u"DEFAULTCAD", m_strDefaultCad);
    if (version > 1)
        ReadText(node, u"DEFAULTCADPARAMFILE", m_strDefaultCadParamFile);
}

bool CAppSystemData::WriteFile(const CString& pathIn) const
{
    // An empty argument means the object's own file. With neither path set nothing is written and
    // the result is false.
    const CString path = pathIn.IsEmpty() ? m_strFilePath : pathIn;
    if (path.IsEmpty())
        return false;
    CXmlNode root;
    root.SetTag(CString(u"Tarvisco_SYSTEM"), 1);
    CXmlNode* p = root.AddNodeTag(CString(u"APP_PROPERTY"));
    CString number;
    p->AddNodeData(CString(u"FILE_VER"), CString(u"2"));
    p->AddNodeData(CString(u"FILE_COMMENT"), CString());
    // Five decimals here and three for UNIT_GAL match those ReadFile asks for, so a written value
    // reads back the same to that precision.
    number.Format(u"%.5f", m_dGammaW);
    p->AddNodeData(CString(u"GAMMA_W"), number);
    p->AddNodeData(CString(u"NU0"), Flag(m_bNU0));
    p->AddNodeData(CString(u"FITWTOG"), Flag(m_bFitWtoG));
    p->AddNodeData(CString(u"HMAX"), Flag(m_bHMax));
    number.Format(u"%.3f", m_dUnitGal);
    p->AddNodeData(CString(u"UNIT_GAL"), number);
    p->AddNodeData(CString(u"KYMINUSTO0"), Flag(m_bKyMinusTo0));
    p->AddNodeData(CString(u"LASTDATA"), LimitPath(m_strLastData));
    p->AddNodeData(CString(u"LASTIMPORT"), LimitPath(m_strLastImport));
    p->AddNodeData(CString(u"LASTEXPORT"), LimitPath(m_strLastExport));
    p->AddNodeData(CString(u"LASTWORK"), LimitPath(m_strLastWork));
    p->AddNodeData(CString(u"DEFAULTCAD"), m_strDefaultCad);
    p->AddNodeData(CString(u"DEFAULTCADPARAMFILE"), LimitPath(m_strDefaultCadParamFile));
    try {
        root.FileSave(path);
    } catch (CException&) {
        return false;
    }
    return true;
}

void CAppSystemData::ApplyToLibraries() const
{
    arn::CCase::SetGanmaW(m_dGammaW);
    arn::CCase::SetNU0(m_bNU0);
    arn::CConditionList::SetFitWtoG(m_bFitWtoG);
    arn::CConditionList::SetHMax(m_bHMax);
    arn::CCase::SetGalUnit(m_dUnitGal);
    arn::CCase::SetKyMinusTo0(m_bKyMinusTo0);
}
