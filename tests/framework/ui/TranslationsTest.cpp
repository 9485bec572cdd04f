// Qt's own texts in Japanese: the standard buttons of the message boxes the
// programs show, and the slope program's half-width Cancel.
#include "framework/MessageBox.h"
#include "framework/ui/Translations.h"
#include "framework/ui/WidgetMessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Shows a box of this type through the programs' handler and answers it
// with its last button; gives the buttons' texts without their mnemonics.
QStringList ButtonsOfABox(UINT type)
{
    MessageBoxHandler previous = SetMessageBoxHandler({});
    InstallWidgetMessageBox();
    QStringList texts;
    QTimer::singleShot(0, [&texts] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (QAbstractButton* b : box->buttons())
            texts << b->text().remove(QStringLiteral("(&Y)")).remove(QStringLiteral("(&N)")).remove(QChar('&'));
        box->buttons().constLast()->click();
    });
    AfxMessageBox(CString(u"保存しますか？"), type);
    SetMessageBoxHandler(previous);
    texts.sort();
    return texts;
}

} // namespace

TEST(Translations, StandardButtonsReadInJapanese)
{
    ASSERT_TRUE(InstallJapaneseTranslations());
    QStringList expected {QStringLiteral("いいえ"), QStringLiteral("はい")};
    expected.sort();
    EXPECT_EQ(ButtonsOfABox(MB_YESNO), expected);

    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));
}

TEST(Translations, TheSlopeProgramsCancelIsHalfWidth)
{
    ASSERT_TRUE(InstallJapaneseTranslations(CancelText::HalfWidth));
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("ｷｬﾝｾﾙ"));
    const QStringList texts = ButtonsOfABox(MB_YESNOCANCEL);
    EXPECT_TRUE(texts.contains(QStringLiteral("ｷｬﾝｾﾙ"))) << texts.join(u' ').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("はい")));

    // Back to the liquefaction tool's form.
    ASSERT_TRUE(InstallJapaneseTranslations(CancelText::FullWidth));
    QDialogButtonBox again(QDialogButtonBox::Cancel);
    EXPECT_EQ(again.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));
}
