#include "shell/guard.h"

#include "display/failure.h"

#include <QMessageBox>
#include <exception>

void ReportError(QWidget *parent, const QString &message)
{
    const QString text = QString::fromStdString(ErrorBoxText(message.toStdString()));
    QMessageBox box(QMessageBox::Critical, "Sorvane", text, QMessageBox::Ok, parent);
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
