#pragma once
// CPrnFigureDrawer: draws one named figure of the bound case for the report
// manager, into a frame of a printed page or into a Word picture, with the
// settings the figure changes put back after it (the few that outlive a
// figure are kept to be put back when the manager lets go of the document).
#include "app/ARNwinApp.h"
#include "doc/ARNwinDoc.h"
#include "framework/DC.h"
#include "framework/Rect.h"
#include "framework/String.h"
#include "outside/arnplan/seepage/SauseDriver.h"
#include "report/PrnManager.h"

#include <functional>

namespace arn {
class CAnchorData;
class CArcCase;
}

class CPrnFigureDrawer
{
public:
    explicit CPrnFigureDrawer(CPrnManager& m)
        : m(m)
        , cl(::GetConditionList())
    {
    }

    void Draw(CDC* dc, const CString& name, const CRect& frame);
    // A Word picture: the graphs keep the print flag they are built with.
    void SetPicture(bool picture) { m_bPicture = picture; }
    // The arc case of the repeated-arc figures: the ponded slope's when the
    // repeated-arc print chose the ponded slope.
    arn::CArcCase* SelectedArcCase() const;
    // The section without slices; the show-slices word stays off.
    void DrawPlain(CDC* dc, const CRect& frame)
    {
        m.m_DrawOption.flag[0] = 0;
        m.DrawDanmen(dc, frame);
    }

private:
    bool Is(const CString& name, const char16_t* text) const { return name == CString(text); }
    bool Has(const CString& name, const char16_t* text) const { return name.Find(CString(text)) >= 0; }
    arn::CTaisakukou* Works() const { return m.m_pDoc ? m.m_pDoc->GetTaisakukou() : nullptr; }
    // The anchor data of a countermeasure with an anchor driver, or null.
    arn::CAnchorData* AnchorData(int mode) const;
    // A setting of the document that stays as a figure left it until the
    // manager lets go of the document.
    // The first change of a setting (key) records what puts it back.
    void KeepOnce(const void* key, std::function<void()> restore)
    {
        for (const auto& kept : m.m_figureRestore)
            if (kept.first == key)
                return;
        m.m_figureRestore.emplace_back(key, std::move(restore));
    }
    template <class T> void KeepUntilDetach(T& value)
    {
        KeepOnce(&value, [&value, old = value] { value = old; });
    }
    void KeepUnsteadyUntilDetach(arn::CSauseDriver& sause)
    {
        KeepOnce(&sause, [&sause, old = sause.GetUnsteadyView()] { sause.SetUnsteadyView(old); });
    }
    // Figures drawn by the graph classes take device pixels with y down.
    template <class Fn> void InTextMode(CDC* dc, const CRect& frame, Fn draw)
    {
        CRect device(frame);
        dc->LPtoDP(&device);
        device.NormalizeRect();
        const int saved = dc->SaveDC();
        dc->SetMapMode(MM_TEXT);
        draw(device);
        dc->RestoreDC(saved);
    }

    void Section(CDC* dc, const CString& name, const CRect& frame);
    void AnchorFoundation(CDC* dc, const CRect& frame);
    void AnchorArrangement(CDC* dc, const CString& name, const CRect& frame);
    void CTanPhi(CDC* dc, const CRect& frame);
    void WithSlices(CDC* dc, const CString& name, const CRect& frame);
    void Resistance(CDC* dc, const CString& name, const CRect& frame);
    void PondingGraph(CDC* dc, const CRect& frame, int part);
    void RepeatCPhi(CDC* dc, const CRect& frame);
    void SeepageProperty(CDC* dc, const CString& name, const CRect& frame, bool drain);
    void SeepageResult(CDC* dc, const CString& name, const CRect& frame);
    void SliceFigure(CDC* dc, const CString& name, const CRect& frame);
    void Contours(CDC* dc, const CString& name, const CRect& frame, int kind);

    CPrnManager& m;
    arn::CConditionList* cl;
    bool m_bPicture = false;
};
