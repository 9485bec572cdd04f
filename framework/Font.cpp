/*
 * Keeps a font as a LOGFONT description and picks the family that draws a face name. The create
 * methods overwrite the description and set m_created; CreatePointFont first converts points to
 * pixels and then goes through CreateFontIndirect. FontFamilyFor uses no font object and works
 * from the name alone.
 */
#include "framework/Font.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <cstdlib>

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
    BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily,
    const CString& faceName)
{
    m_lf.lfHeight = height;
    m_lf.lfWidth = width;
    m_lf.lfEscapement = escapement;
    m_lf.lfOrientation = orientation;
    m_lf.lfWeight = weight;
    m_lf.lfItalic = italic;
    m_lf.lfUnderline = underline;
    m_lf.lfStrikeOut = strikeOut;
    m_lf.lfCharSet = charSet;
    m_lf.lfOutPrecision = outPrecision;
    m_lf.lfClipPrecision = clipPrecision;
    m_lf.lfQuality = quality;
    m_lf.lfPitchAndFamily = pitchAndFamily;
    // A LOGFONT face name holds at most 31 characters, as its 32-character array includes the
    // terminator.
    m_lf.lfFaceName = faceName.Left(31);
    m_created = true;
    m_pointTenths = 0;
    return TRUE;
}

BOOL CFont::CreateFontIndirect(const LOGFONT* font)
{
    if (!font)
        return FALSE;
    m_lf = *font;
    m_lf.lfFaceName = font->lfFaceName.Left(31);
    m_created = true;
    m_pointTenths = 0;
    return TRUE;
}

namespace {

// The vertical resolution of the screen the point fonts are made for, as
// its device context reports it.
int FontScreenDpiY()
{
    // The cast yields null when there is no application or only a QCoreApplication; 96 dpi is then
    // used, as it is when there is no screen.
    const QScreen* screen
        = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
    const int dpi = screen ? int(std::lround(screen->logicalDotsPerInchY())) : 96;
    return dpi > 0 ? dpi : 96;
}

} // namespace

BOOL CFont::CreatePointFont(int pointSizeTenths, const CString& faceName)
{
    // A point font is made for the screen: its character height in the
    // screen's pixels, 72 points to the inch.
    LOGFONT lf;
    // The size is in tenths of a point, hence 720: 90 (9 points) at 96 dpi gives 90 * 96 / 720 =
    // 12, stored as -12 because a negative height means the character height.
    lf.lfHeight = -int(std::lround(double(std::abs(pointSizeTenths)) * FontScreenDpiY() / 720.0));
    lf.lfFaceName = faceName;
    CreateFontIndirect(&lf);
    // Must follow CreateFontIndirect, which resets it to 0.
    m_pointTenths = pointSizeTenths;
    return TRUE;
}

BOOL CFont::DeleteObject()
{
    BOOL was = m_created ? TRUE : FALSE;
    m_lf = LOGFONT();
    m_created = false;
    return was;
}

int CFont::GetLogFont(LOGFONT* font) const
{
    if (!font || !m_created)
        return 0;
    *font = m_lf;
    return int(sizeof(LOGFONT));
}

QString FontFamilyFor(const CString& faceName)
{
    // Full-width and half-width spellings of the same faces.
    QString face = faceName.ToQString().normalized(QString::NormalizationForm_KC).simplified().toLower();
    face.remove(QLatin1Char(' '));
    if (face.isEmpty())
        return QStringLiteral("IPAPGothic");
    const bool mincho = face.contains(QStringLiteral("明朝")) || face.contains(QStringLiteral("mincho"));
    const bool gothic = face.contains(QStringLiteral("ゴシック")) || face.contains(QStringLiteral("gothic"));
    // Spaces and case are already gone here: "ＭＳ Ｐゴシック" has become "mspゴシック" and maps to
    // IPAPGothic, while "ＭＳ ゴシック" has become "msゴシック" and maps to IPAGothic.
    const bool proportional = face.startsWith(QStringLiteral("msp")) || face.startsWith(QStringLiteral("msuigothic"));
    if (mincho)
        return proportional ? QStringLiteral("IPAPMincho") : QStringLiteral("IPAMincho");
    if (gothic)
        return proportional ? QStringLiteral("IPAPGothic") : QStringLiteral("IPAGothic");
    if (face == QStringLiteral("msshelldlg") || face == QStringLiteral("msshelldlg2")
        || face == QStringLiteral("system"))
        return QStringLiteral("IPAPGothic");
    return faceName.ToQString();
}
