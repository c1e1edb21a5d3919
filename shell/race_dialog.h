#pragma once
// Game > Race…: whom to race on the chosen sea, as a list: your best win
// (when the hall has one with its voyage), the captain, or a voyage file.
#include <QDialog>

class QListWidget;

class RaceDialog : public QDialog {
    Q_OBJECT
public:
    enum Choice { Best, Captain, File };

    RaceDialog(bool hasBest, QWidget *parent = nullptr);
    Choice choice() const;

private:
    QListWidget *list_;
};
