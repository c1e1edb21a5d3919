#pragma once
// Texts that may hold words from outside (a sea's name, a file's name, the
// reason a file could not be read) are shown as the text they are: Qt takes
// a text that looks like HTML for rich text, and a sea named
// <img src="/dev/zero"> would make the window read that file.
#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>

// Every text of the box, its informative text too, as plain text; call it
// once the texts are set.
inline void showAsPlainText(QMessageBox &box)
{
    box.setTextFormat(Qt::PlainText);
    for (QLabel *label : box.findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
}

// A tool tip that shows the text as it is.
inline QString plainToolTip(const QString &text)
{
    return text.isEmpty() ? text : Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}
