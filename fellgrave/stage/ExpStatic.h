#pragma once
// CExpStatic: a label with its own colours and font that can draw the
// markup "{^...}" (superscript) and "{_...}" (subscript) of unit and index
// labels ("(kN/m{^3})", "γ{_w} =").
#include "framework/Font.h"
#include "framework/GdiObject.h"
#include "framework/ui/controls/Static.h"

#include <vector>

class CExpStatic : public CStatic
{
public:
    struct Part
    {
        int kind; // 0 normal, 1 superscript, 2 subscript
        CString text;
    };

    CExpStatic();
    ~CExpStatic() override;

    void SetTextColor(COLORREF color) { m_textColor = color; }
    void SetBackColor(COLORREF color);
    // Takes the font of that window (the dialog's).
    void SetFontFrom(CWnd* window);
    void SetFontSize(int points);
    // At most 31 characters are kept, the size of a face name.
    void SetFontName(const CString& name);
    void SetMarkup(int on) { m_markup = on; }
    void SetText(const CString& text);

    const LOGFONT& GetLogFont() const { return m_logFont; }
    COLORREF GetTextColor() const { return m_textColor; }
    COLORREF GetBackColor() const { return m_background.Color(); }

    // The label drawn into a context of its client size (the custom
    // painting of frame or markup labels).
    void PaintLabel(CDC* dc, const CRect& client);
    static std::vector<Part> SplitMarkup(const CString& text);
    // The parts drawn with the context's font (and a font of 9/10 of its
    // height for the marked parts), placed by the DT_ format.
    static void DrawMarkupText(CDC* dc, const CString& text, const CRect& rect, UINT format, const LOGFONT& font);

    HBRUSH CtlColor(CDC* dc, UINT kind) override;

    int m_frame = 0; // the owner may set it: an outlined label

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void RebuildFont();

    COLORREF m_textColor;
    CBrush m_background;
    LOGFONT m_logFont;
    CFont m_font;
    int m_fontChanged = 0;
    int m_markup = 0;
};
