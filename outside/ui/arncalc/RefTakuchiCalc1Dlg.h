#pragma once
// CRefTakuchiCalc1Dlg: the note on the residential-land standard: its
// two-dimensional division method is a calculation of its own, not one of
// the formulas of the designated-slip calculation, with a sketch of the
// moment centre it turns about.
#include "outside/ui/arncalc/RefPictureDlg.h"

namespace arn {

class CRefTakuchiCalc1Dlg : public CRefPictureDlg
{
public:
    enum { IDD = 9825 };

    explicit CRefTakuchiCalc1Dlg(CWnd* parent = nullptr);
    ~CRefTakuchiCalc1Dlg() override;

protected:
    QPixmap Picture(const QSize& size) const override;
};

} // namespace arn
