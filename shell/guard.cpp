#include "shell/guard.h"

#include "base/errors.h"
#include "base/game_name.h"
#include "charts/chart_error.h"
#include "editor/plain_text.h"
#include "shell/message_box.h"

#include <QCoreApplication>
#include <exception>

namespace {

void showError(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, kGameName, text, QMessageBox::Ok, parent);
    showAsPlainText(box);  // an error may quote a file from outside
    fitTitle(box);
    box.exec();
}

QString boxText(const char *message)
{
    return QString::fromStdString(errorBoxText(message));
}

void reportError(QWidget *parent, const QString &message)
{
    showError(parent, QString::fromStdString(errorBoxText(message.toStdString())));
}

}  // namespace

bool guarded(QWidget *parent, const std::function<void()> &handler)
{
    try {
        handler();
        return true;
    } catch (const ChartError &e) {
        // A chart's error keeps its English words, which name the reader's
        // finding, the line and the line's text (what a chart's author looks
        // up), inside a sentence of the player's language; in English the
        // sentence is the error alone.
        showError(parent,
                  QCoreApplication::translate(
                      "ErrorBox", "%1", "The frame around an error in a chart: %1 is its English text, kept as it is")
                      .arg(boxText(e.what())));
    } catch (const std::exception &e) {
        showError(parent, boxText(e.what()));
    } catch (...) {
        reportError(parent, QCoreApplication::translate("ErrorBox", "Unknown error"));
    }
    return false;
}
