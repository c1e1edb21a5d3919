#pragma once
// Game > Career: the career's seas in their order, each with its
// difficulty marks, the medal won on it, or what opens it while it is
// locked. Sail (or Return) sails the open sea chosen; a locked sea can be
// chosen so that what opens it is read, but not sailed.
#include "rules/career.h"

#include <QDialog>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

struct CareerSea {
    int map = 0;  // in the game's chart
    QString name;
    std::optional<int> marks;
    Medal medal = Medal::None;
    CareerPlace place;
};

class CareerDialog : public QDialog {
    Q_OBJECT
public:
    // seas: in career order; current: the map to choose first (the first open sea when it is locked or absent).
    CareerDialog(const std::vector<CareerSea> &seas, int current, QWidget *parent = nullptr);
    // The map of the sea Sail was pressed on, or -1.
    int chosenMap() const { return chosen_; }

    static QString medalName(Medal medal);
    // What the sea's row says of it: its medal, or what opens it.
    static QString stateOf(const CareerSea &sea);

private:
    void choose(QTreeWidgetItem *item);
    void sail();

    std::vector<CareerSea> seas_;
    QTreeWidget *list_;
    QLabel *stateLabel_;
    QPushButton *sail_;
    int chosen_ = -1;
};
