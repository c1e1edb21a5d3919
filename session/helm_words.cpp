/*
 * Supplies the wording for taking the helm and joins the holders' key rows, the replay's before
 * the demo's.
 */
#include "session/helm_words.h"

#include "session/demo_at_helm.h"
#include "session/replay_at_helm.h"

#include <QCoreApplication>

QString takeTheHelmText()
{
    return QCoreApplication::translate("MainWindow", "Ta&ke the Helm Here");
}

QList<HelmKeyRow> holdersKeyRows(const std::function<QString(const QList<QKeySequence> &)> &keysOf)
{
    return ReplayAtHelm::keyRows(keysOf) + DemoAtHelm::keyRows();
}
