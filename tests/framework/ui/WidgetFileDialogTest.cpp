#include "framework/ui/WidgetFileDialog.h"

#include <gtest/gtest.h>

TEST(WidgetFileDialog, NameFiltersFromTheFrameworkFilter)
{
    EXPECT_EQ(
        QtNameFilters(u"PL値マップ定義ファイル (*.lpl)|*.lpl||"), QStringLiteral("PL値マップ定義ファイル (*.lpl)"));
    EXPECT_EQ(QtNameFilters(u"Images|*.png;*.bmp|All (*.*)|*.*||"), QStringLiteral("Images (*.png *.bmp);;All (*.*)"));
    EXPECT_EQ(QtNameFilters(u""), QString());
}
