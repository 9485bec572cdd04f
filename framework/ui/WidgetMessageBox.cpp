#include "framework/ui/WidgetMessageBox.h"

#include "framework/MessageBox.h"
#include "framework/ui/ModalOwner.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace {

// The width a title bar takes beside its title: its icon and buttons.
constexpr int kTitleBarButtons = 120;

int Show(const CString& text, const CString& caption, UINT type)
{
    // Nobody would see the box: the text is already on the error stream.
    if (IsUnattendedRun())
        return DefaultMessageBoxAnswer(type);
    const CModalOwner owner(QApplication::activeWindow());
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(caption.ToQString());
    box.setText(text.ToQString());
    switch (type & MB_ICONMASK) {
    case MB_ICONERROR:
        box.setIcon(QMessageBox::Critical);
        break;
    case MB_ICONQUESTION:
        box.setIcon(QMessageBox::Question);
        break;
    case MB_ICONWARNING:
        box.setIcon(QMessageBox::Warning);
        break;
    case MB_ICONINFORMATION:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    struct Button
    {
        QMessageBox::StandardButton qt;
        int id;
    };
    static const std::vector<Button> sets[6] = {
        {{QMessageBox::Ok, IDOK}},
        {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}},
        {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}},
        {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}},
        {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}},
        {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}},
    };
    const UINT kind = (type & MB_TYPEMASK) < 6 ? (type & MB_TYPEMASK) : 0;
    const int def = DefaultMessageBoxAnswer(type);
    for (const Button& b : sets[kind]) {
        box.addButton(b.qt);
        if (b.id == def)
            box.setDefaultButton(b.qt);
    }
    // A box narrower than its title would show it cut in its title bar:
    // room for the title and the bar's buttons.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const int title = box.fontMetrics().horizontalAdvance(box.windowTitle()) + kTitleBarButtons;
        grid->addItem(new QSpacerItem(title, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
            grid->columnCount()); // owned by the layout
    }
    const auto clicked = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const Button& b : sets[kind])
        if (b.qt == clicked)
            return b.id;
    // Closed without a button: the answer of Cancel where there is one.
    for (const Button& b : sets[kind])
        if (b.id == IDCANCEL)
            return IDCANCEL;
    return def;
}

} // namespace

void InstallWidgetMessageBox() { SetMessageBoxHandler(&Show); }
