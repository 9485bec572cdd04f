/*
 * Makes the export dialog's decisions from plain values, with neither a window nor state of its
 * own: Read turns control values into settings, and the others serve display and saving.
 */
#include "cad/CadExportForm.h"

#include "outside/arninput/CadSetting.h"
#include "outside/arninput/Helpers.h"

#include <QString>

#include <cmath>

void CCadExportForm::Read(const Fields& f, double autoDL, arn::CCadSetting& setting)
{
    CString title = f.title;
    setting.m_title = title.Trim();
    // List positions are held to 0 to 4 for paper and 0 to 6 for scale: a paper of 9 becomes 4.
    setting.m_nPaper = std::clamp(f.paper, 0, 4);
    setting.m_nScale = std::clamp(f.scale, 0, 6);
    setting.m_bAutoDL = f.autoDL ? 1 : 0;
    if (f.autoDL)
        setting.m_DL = autoDL;
    else {
        bool ok = false;
        const double v = QString(f.dl).trimmed().toDouble(&ok);
        // A typed "12.34" is stored as 12.3, matching what FormatDL shows.
        setting.m_DL = ok && std::isfinite(v) ? arn::RoundValue(v, 1) : arn::kBlank;
    }
    setting.m_nSoilTableSide = f.side == 1 ? 1 : 0;
    setting.m_bUnitMeter = f.metres ? 1 : 0;
}

CString CCadExportForm::FormatDL(double dl)
{
    if (!arn::isvalids(dl))
        return CString();
    CString text;
    text.Format(u"%.1f", dl);
    return text;
}

CString CCadExportForm::ProposedExtension(const CString& lastUsed)
{
    const QString e = QString(lastUsed).trimmed().toLower();
    return e.isEmpty() || e == QStringLiteral("cfv") ? CString(u"dxf") : CString(e);
}

int CCadExportForm::FilterIndex(const CString& ext)
{
    const QString e = QString(ext).toLower();
    const char16_t* const types[] = {u"dwg", u"dxf", u"sfc", u"p21"};
    // The filter's first entry is cfv, so this list starts at entry 2: "dxf" is found at i = 1 and
    // gives 3.
    for (int i = 0; i < 4; ++i)
        if (e == QString::fromUtf16(types[i]))
            return i + 2;
    return 1;
}

bool CCadExportForm::AnyLayerOn(const arn::CCadSetting& setting)
{
    for (int i = 0; i <= 23; ++i)
        if (setting.GetLayerUse(i))
            return true;
    return false;
}
