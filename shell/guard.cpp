#include "shell/guard.h"

#include "base/errors.h"
#include "base/game_name.h"

#include <QMessageBox>
#include <exception>

void reportError(QWidget *parent, const QString &message)
{
    const QString text = QString::fromStdString(errorBoxText(message.toStdString()));
    QMessageBox box(QMessageBox::Critical, kGameName, text, QMessageBox::Ok, parent);
    box.exec();
}

bool guarded(QWidget *parent, const std::function<void()> &handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception &e) {
        reportError(parent, QString::fromUtf8(e.what()));
    } catch (...) {
        reportError(parent, "Unknown error");
    }
    return false;
}
