#pragma once
// CFont: a font described as the framework describes it (height in logical
// units, negative for the character height, escapement in tenths of a
// degree). Device contexts turn it into a real font when it is selected.
#include "framework/GdiObject.h"
#include "framework/String.h"

enum : BYTE {
    ANSI_CHARSET = 0,
    DEFAULT_CHARSET = 1,
    SHIFTJIS_CHARSET = 128,
    OUT_DEFAULT_PRECIS = 0,
    CLIP_DEFAULT_PRECIS = 0,
    DEFAULT_QUALITY = 0,
    DEFAULT_PITCH = 0,
    FIXED_PITCH = 1,
    VARIABLE_PITCH = 2,
    FF_DONTCARE = 0x00,
    FF_ROMAN = 0x10,
    FF_SWISS = 0x20,
    FF_MODERN = 0x30,
};

enum : int {
    FW_DONTCARE = 0,
    FW_THIN = 100,
    FW_LIGHT = 300,
    FW_NORMAL = 400,
    FW_MEDIUM = 500,
    FW_SEMIBOLD = 600,
    FW_BOLD = 700,
    FW_HEAVY = 900
};

struct LOGFONT
{
    LONG lfHeight = 0;
    LONG lfWidth = 0;
    LONG lfEscapement = 0;
    LONG lfOrientation = 0;
    LONG lfWeight = FW_NORMAL;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = DEFAULT_CHARSET;
    BYTE lfOutPrecision = OUT_DEFAULT_PRECIS;
    BYTE lfClipPrecision = CLIP_DEFAULT_PRECIS;
    BYTE lfQuality = DEFAULT_QUALITY;
    BYTE lfPitchAndFamily = DEFAULT_PITCH;
    CString lfFaceName;
};

class CFont : public CGdiObject
{
public:
    CFont()
        : CGdiObject(OBJ_FONT)
    {
    }

    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
        BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily,
        const CString& faceName);
    BOOL CreateFontIndirect(const LOGFONT* font);
    // Height in tenths of a point, as the framework's point-font call takes
    // it: the font gets the character height those points have on the screen
    // (in the screen's pixels, the logical units of a screen paint).
    BOOL CreatePointFont(int pointSizeTenths, const CString& faceName);
    BOOL DeleteObject() override;
    bool IsCreated() const { return m_created; }
    int GetLogFont(LOGFONT* font) const;
    const LOGFONT& LogFont() const { return m_lf; }

private:
    LOGFONT m_lf;
    int m_pointTenths = 0;
};

// The installed family that draws a face name: the Japanese faces the
// programs ask for (gothic, proportional gothic, mincho) map to the IPA
// fonts; other names are passed on as they are.
QString FontFamilyFor(const CString& faceName);
