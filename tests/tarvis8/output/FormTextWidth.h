#pragma once
// A portrait A4 form read from the program's print forms: every table,
// rule and text of its blocks has to end inside the text width (210 mm less
// the side margins).
#include "outside/arninput/PathHelpers.h"
#include "outside/printlayout/Form.h"
#include "outside/printlayout/FormReader.h"

#include <QString>

#include <gtest/gtest.h>

#include <algorithm>

namespace formwidth {

inline void ExpectInsideTheTextWidth(const char* name)
{
    SCOPED_TRACE(name);
    CString error;
    const auto form = ReadFormFile(
        CString(arn::GetAppPathFolder().ToQString() + QStringLiteral("/PrnFiles/") + QString::fromLatin1(name)),
        &error);
    ASSERT_NE(form, nullptr) << error.ToUtf8();
    ASSERT_EQ(form->orientation, FORM_ORIENT_PORTRAIT);
    const double width = 210 - form->margins[0] - form->margins[2];
    for (const CFormBlock& block : form->blocks)
        for (const CFormItem& item : block.items) {
            double right = item.x + item.w;
            if (item.kind == FormItemKind::Line)
                right = std::max(item.x, item.x2);
            if (item.kind == FormItemKind::Cells) {
                right = item.x;
                for (const CFormCell& cell : item.cells)
                    right += cell.width;
            }
            EXPECT_LE(right, width + 1e-6) << "block " << block.name.ToUtf8() << " kind " << int(item.kind);
        }
}

} // namespace formwidth
