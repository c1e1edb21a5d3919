/*
 * Lists three opponents to race and reads the answer back as a row number. The rows go in as Best,
 * Captain, File, the enum's own order, so choice() can cast the current row straight to a Choice;
 * a new opponent needs the same place in both.
 */
#include "shell/race_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

RaceDialog::RaceDialog(bool hasBest, QWidget *parent) : QDialog(parent), list_(new QListWidget)
{
    setWindowTitle(tr("Race"));
    list_->setObjectName("raceList");
    auto *best = new QListWidgetItem(tr("Your best on this sea"), list_);
    new QListWidgetItem(tr("The captain"), list_);
    new QListWidgetItem(tr("A voyage file\u2026"), list_);
    if (!hasBest)
        best->setFlags(best->flags() & ~Qt::ItemIsEnabled);  // no win of yours with its voyage kept here
    list_->setCurrentRow(hasBest ? Best : Captain);
    auto *label = new QLabel(tr("&Sail against:"));
    label->setBuddy(list_);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Activating a row answers like OK, but a greyed one leaves the dialog open.
    connect(list_, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        if (item->flags() & Qt::ItemIsEnabled)
            accept();
    });
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(list_);
    layout->addWidget(buttons);
}

RaceDialog::Choice RaceDialog::choice() const
{
    // With no current row currentRow() is -1, which becomes 0, Best.
    return Choice(std::max(0, list_->currentRow()));
}
