#pragma once
// The device mode (paper, orientation) of a printer and the page layout a
// device mode asks for.
#include "framework/DevMode.h"

#include <QPageLayout>

class QPrinter;

DEVMODE DevModeOf(const QPrinter& printer);
// The printer's layout with the fields the device mode sets.
QPageLayout LayoutOf(const DEVMODE& devMode, const QPageLayout& base);
