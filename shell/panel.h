#pragma once
// A raised panel with an optional centred caption; the helm panels report
// presses and releases of any mouse button.
#include <QFrame>

class TPanel : public QFrame {
    Q_OBJECT
public:
    TPanel(QWidget *parent, const QString &caption = {});
    int Tag = 0;

signals:
    void MouseDown(TPanel *sender);
    void MouseUp(TPanel *sender);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString caption_;
};
