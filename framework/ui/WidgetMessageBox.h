#pragma once
// The programs' message-box handler: a modal QMessageBox with the buttons
// and icon the framework's box type asks for; none in an unattended run.
void InstallWidgetMessageBox();
