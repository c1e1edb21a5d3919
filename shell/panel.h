#pragma once
// A raised panel with an optional centred caption; the helm panels report
// presses and releases of any mouse button.
#include <QFrame>

class Panel : public QFrame {
    Q_OBJECT
public:
    Panel(QWidget *parent, const QString &caption = {});
    int turnStep = 0;  // a helm panel: degrees per step of the helm
    // Sunken while a key holds the helm this panel stands for.
    void setHeld(bool held);

signals:
    void pressed(Panel *sender);
    void released(Panel *sender);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString caption_;
};
