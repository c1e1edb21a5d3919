// Until the sea editor is merged: Edit a Copy opens nothing.
#include "shell/main_window.h"

#include "charts/sea_description.h"
void MainWindow::openSeaEditor(const SeaDescription &, const QString &) {}
