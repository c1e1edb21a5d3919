/*
 * Draws a voyage's trace into one image and lays it out in a dialog beside the same voyage's
 * figures and dockings as text, with a button that saves the image as PNG. The constructor does
 * all the drawing and formatting once; afterwards painting, resizing and saving only read the kept
 * image. Saving runs in two steps: one asks for a path and reports failure in a box, the other
 * writes the file and hands back the reason as text, empty on success.
 */
#include "shell/logbook_window.h"

#include "base/game_name.h"
#include "editor/plain_text.h"
#include "shell/message_box.h"
#include "storage/logbook_picture.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The picture at any size the window gives it, whole and in proportion:
// it is drawn once at one pixel a pixel and scaled smoothly to fit.
class PictureView : public QWidget {
public:
    // Keeps a reference, not a copy, so the image passed in must outlive every paint; a temporary
    // here would dangle.
    explicit PictureView(const QImage &picture) : picture_(picture)
    {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    // Two thirds of the picture leave room for the figures on an XGA screen.
    QSize sizeHint() const override { return picture_.size() * 2 / 3; }
    QSize minimumSizeHint() const override { return picture_.size() / 2; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The largest size of the picture's proportions that fits: a 1000 by 600 picture in an 800
        // by 600 view becomes 800 by 480, and the next line centres it with 60 pixels free above
        // and below.
        const QSize fitted = picture_.size().scaled(size(), Qt::KeepAspectRatio);
        const QRect at(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
        painter.drawImage(at, picture_);
    }

private:
    const QImage &picture_;  // the window's
};

}  // namespace

LogbookWindow::LogbookWindow(const VoyageTrace &trace, const QString &fileName, QWidget *parent)
    : QDialog(parent), picture_(drawLogbook(trace))
{
    setObjectName("logbookWindow");
    const QLocale locale;
    const std::vector<LogbookFigure> figures = logbookFigures(trace, locale);
    // Taking the front needs at least one figure, with the sea's name first in the list.
    setWindowTitle(tr("Logbook of %1").arg(figures.front().value));  // the sea's name, isolated
    // Drops the folder and only the last suffix: "a.b.voyage" suggests "a.b.png".
    pictureName_ = QFileInfo(fileName).completeBaseName() + QStringLiteral(".png");

    auto *view = new PictureView(picture_);
    view->setObjectName("logbookPicture");
    view->setAccessibleName(tr("The route and the plots of the voyage"));
    QStringList said;
    for (const LogbookFigure &f : figures)
        said << tr("%1: %2").arg(f.name, f.value);
    // The same sentences serve twice: joined here to describe the picture, and singly below as the
    // accessible name of each value, matched by index.
    view->setAccessibleDescription(said.join(QStringLiteral("; ")));

    // The figures beside the picture, each readable on its own.
    auto *form = new QFormLayout;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        auto *value = new QLabel(figures[i].value);
        value->setTextFormat(Qt::PlainText);
        value->setObjectName(QString("logbookFigure%1").arg(i));
        value->setAccessibleName(said[int(i)]);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        auto *name = new QLabel(tr("%1:").arg(figures[i].name));
        name->setBuddy(value);
        form->addRow(name, value);
    }
    auto *column = new QVBoxLayout;
    column->addLayout(form);
    if (!trace.proved) {
        auto *why = new QLabel(trace.why);
        why->setObjectName("logbookWhy");
        why->setTextFormat(Qt::PlainText);
        why->setWordWrap(true);
        why->setAccessibleName(trace.why);
        column->addWidget(why);
    }
    auto *dockingsLabel = new QLabel(tr("Ports docked:"));
    auto *dockings = new QListWidget;
    dockings->setObjectName("logbookDockings");
    dockings->setAccessibleName(tr("Ports docked"));
    dockingsLabel->setBuddy(dockings);
    for (const TraceDocking &d : trace.dockings)
        dockings->addItem(
            tr("%1 at %2", "a docking's number and time").arg(locale.toString(d.number), logbookTime(d.tick, locale)));
    column->addWidget(dockingsLabel);
    // The stretch gives the list the column's spare height, so the figures above stay together.
    column->addWidget(dockings, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    QPushButton *save = buttons->addButton(tr("&Save as Picture\u2026"), QDialogButtonBox::ActionRole);
    save->setObjectName("savePictureButton");
    connect(save, &QPushButton::clicked, this, &LogbookWindow::saveAsPicture);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *panes = new QHBoxLayout;
    panes->addWidget(view, 1);
    panes->addLayout(column);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(panes, 1);
    layout->addWidget(buttons);
    // The picture at one pixel a pixel where the screen has room for it.
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QSize room = screen->availableGeometry().size() * 9 / 10;
        // The window's hint counts the view at two thirds, so adding the difference makes room for
        // the full picture. With a 900 by 600 picture and a hint of 1000 by 500, that is 1000 +
        // 900 - 600 by 500 + 600 - 400, or 1300 by 700. When this exceeds nine tenths of the free
        // screen in either direction, no size is set here.
        const QSize whole = sizeHint() + picture_.size() - view->sizeHint();
        if (whole.width() <= room.width() && whole.height() <= room.height())
            resize(whole);
    }
}

bool LogbookWindow::saveAsPicture()
{
    // Qt's own dialog, the same on every desktop, which a test can answer.
    QFileDialog dialog(this, tr("Save as Picture"), QDir(QDir::homePath()).filePath(pictureName_),
                       tr("PNG pictures (*.png)"));
    dialog.setObjectName("savePictureDialog");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets one: "trip" is saved as "trip.png".
    dialog.setDefaultSuffix("png");
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    const QString why = savePictureTo(dialog.selectedFiles().constFirst());
    if (why.isEmpty())
        return true;
    QMessageBox box(QMessageBox::Warning, kGameName, tr("The picture could not be saved: %1").arg(why), QMessageBox::Ok,
                    this);
    showAsPlainText(box);
    fitTitle(box);
    box.exec();
    return false;
}

QString LogbookWindow::savePictureTo(const QString &path) const
{
    // Whole or not at all: a picture cut short never takes the old one's place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // The format is named because the writer is given a device and should not depend on the path's
    // suffix.
    QImageWriter writer(&file, "png");
    if (!writer.write(picture_)) {
        file.cancelWriting();
        return writer.errorString();
    }
    // The bytes go to a temporary file until this call renames it over the path, so a failure here
    // is also reported and leaves the old file in place.
    if (!file.commit())
        return file.errorString();
    return {};
}
