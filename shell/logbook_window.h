#pragma once
// The logbook of one voyage: its picture (the route and the four plots, as
// sorvane-chart --log-png draws it), and beside it the figures and each
// docking as text that a screen reader reads; Save as Picture… writes the
// picture as PNG. Everything in it comes from re-sailing the file.
#include "storage/voyage_trace.h"

#include <QDialog>
#include <QImage>
#include <functional>

class QPushButton;

class LogbookWindow : public QDialog {
    Q_OBJECT
public:
    // fileName: the voyage's, from which the picture's name is made.
    LogbookWindow(const VoyageTrace &trace, const QString &fileName, QWidget *parent = nullptr);

    const QImage &picture() const { return picture_; }
    // Asks where to save the picture and saves it; false when the player
    // cancels or it cannot be written (told in a box).
    bool saveAsPicture();
    // Writes the picture there; the reason when it cannot.
    QString savePictureTo(const QString &path) const;

private:
    QImage picture_;
    QString pictureName_;  // the suggested file name
};
