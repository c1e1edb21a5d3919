#include "shell/guard.h"

#include <QMessageBox>
#include <exception>

QString ErrorBoxText(const QString &message)
{
    if (!message.isEmpty() && message.back() > QChar('.'))
        return message + '.';
    return message;
}

void ReportError(QWidget *parent, const QString &message)
{
    QMessageBox box(QMessageBox::Critical, "Sorvane", ErrorBoxText(message), QMessageBox::Ok, parent);
    box.exec();
}

bool Guarded(QWidget *parent, const std::function<void()> &handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception &e) {
        ReportError(parent, QString::fromUtf8(e.what()));
    } catch (...) {
        ReportError(parent, "Unknown error");
    }
    return false;
}
