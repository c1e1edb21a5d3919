#pragma once
// Game > Choose Sea: the seas of the chart, each with its picture, name,
// difficulty marks and the player's best on it (a mark for a sea already
// won). Arrows move, Return sails the sea chosen, Escape keeps the voyage.
#include <QDialog>
#include <QImage>
#include <optional>
#include <vector>

class QLabel;
class QListWidget;

struct SeaChoice {
    QString name;
    QImage picture;
    std::optional<int> marks;    // one to five, when the chart says
    std::optional<double> best;  // the best average of a win on it
    QString error;               // why it cannot be sailed, if it cannot
    QString character;           // what the sea is like, in a line (a shipped sea's)
};

class ChooseSeaDialog : public QDialog {
    Q_OBJECT
public:
    ChooseSeaDialog(const std::vector<SeaChoice> &seas, int current, QWidget *parent = nullptr);
    int chosenMap() const;

    // The size of a sea's picture in the list.
    static constexpr QSize kPictureSize{160, 122};

    // "●●○○○", the marks of a difficulty.
    static QString marksText(int marks);

private:
    // A cell that holds every sea's picture and lines whole.
    QSize cellSize() const;

    QListWidget *list_;
    QLabel *characterLabel_;  // the chosen sea's line, beneath the seas
};
