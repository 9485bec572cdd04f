/*
 * Searches the visible top-level widgets for a title; an empty text is refused first, since every
 * title would contain it.
 */
#include "outside/ui/arninput/WindowSearch.h"

#include <QApplication>
#include <QWidget>

namespace arn {

bool IsExistSpecificWindow(const CString& titleText)
{
    if (titleText.IsEmpty() || !qApp)
        return false;
    const QString text = titleText.ToQString();
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle().contains(text))
            return true;
    return false;
}

} // namespace arn
