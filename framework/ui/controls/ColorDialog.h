#pragma once
// CColorDialog: the colour chooser, through one replaceable handler (Qt's
// colour dialog in the programs, a scripted answer in tests).
#include "framework/Types.h"

#include <functional>

class CWnd;

enum : DWORD { CC_RGBINIT = 0x1, CC_FULLOPEN = 0x2 };

struct CHOOSECOLOR
{
    DWORD Flags = 0;
    COLORREF rgbResult = 0;
};

class CColorDialog
{
public:
    explicit CColorDialog(COLORREF initial = 0, DWORD flags = 0, CWnd* parent = nullptr);
    // IDOK with the chosen colour in GetColor, or IDCANCEL.
    intptr_t DoModal();
    COLORREF GetColor() const { return m_cc.rgbResult; }

    CHOOSECOLOR m_cc;

    // Answers with IDOK or IDCANCEL and sets dialog.m_cc.rgbResult.
    using Handler = std::function<intptr_t(CColorDialog& dialog)>;
    static Handler SetHandler(Handler handler);
};
