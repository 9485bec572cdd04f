#pragma once
// CDropDownList: the combo box of the dialogs and grid cells. Its list
// opens below the box, as a drop-down list does, instead of laying the
// current item over the box, which pushes a long list up over the box and
// the window's title bar; where the screen has no room below, it opens
// above the box.
#include <QComboBox>

class CDropDownList : public QComboBox
{
public:
    explicit CDropDownList(QWidget* parent = nullptr);

    void showPopup() override;
};
