#pragma once
// CRefPrDlg: explains the two ways in which the required deterrent force Pr
// enters the planned safety factor, each form beside a sketch of the slip
// mass: added to the resisting forces, or taken from the driving ones.
#include "outside/ui/arncalc/RefPictureDlg.h"

namespace arn {

class CRefPrDlg : public CRefPictureDlg
{
public:
    enum { IDD = 9820 };

    explicit CRefPrDlg(CWnd* parent = nullptr);
    ~CRefPrDlg() override;

protected:
    // The two forms with their sketches, drawn to the size given.
    QPixmap Picture(const QSize& size) const override;
};

} // namespace arn
