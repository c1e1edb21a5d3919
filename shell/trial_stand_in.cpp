// STAND-IN FOR THE INTEGRATOR: remove this file (and its line in
// CMakeLists.txt) when the trial sail's own MainWindow::sailTrial is merged.
// Until then Sail It hands straight back to the editor.
#include "shell/main_window.h"

void MainWindow::sailTrial(const SeaDescription &, std::function<void()> back)
{
    if (back)
        back();
}
