#pragma once
// CV_Label: the label of the slope program's dialogs. Its caption may hold
// "{^2}" and "{^3}" (superscripts) and "{_…}" (a subscript), shown as
// rich text.
#include "framework/ui/controls/Static.h"

class CV_Label : public CStatic
{
public:
    void SetCaption(const CString& caption);
    CString GetCaption() const { return m_caption; }
    // The caption's markup as rich text (other text escaped).
    static QString RichText(const CString& caption);

private:
    CString m_caption;
};
