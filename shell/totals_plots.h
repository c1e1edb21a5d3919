#pragma once
// The totals' two plots as line plots, ready to draw: each sea's best time
// as it stood after each voyage (minutes over the days), and the wins of
// each week. Translated and formatted in the given locale.
#include "display/line_plot.h"
#include "storage/voyage_totals.h"

#include <QLocale>
#include <QWidget>

LinePlot bestTimesPlot(const VoyageTotals &totals, const QLocale &locale);
LinePlot weeklyWinsPlot(const VoyageTotals &totals, const QLocale &locale);

// A widget that draws one plot over its whole area; its accessible name is the plot's title.
class PlotView : public QWidget {
public:
    explicit PlotView(LinePlot plot, QWidget *parent = nullptr);
    const LinePlot &plot() const { return plot_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    LinePlot plot_;
};
