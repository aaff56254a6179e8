#pragma once

#include <QWidget>

// A horizontal percentage bar: lime for the part done, silver for the rest, "N%" in the middle,
// a single black border. Values outside 0 to 100 are held at the nearer bound.
class Gauge : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int progress READ progress WRITE setProgress)

public:
    static constexpr int MinValue = 0;
    static constexpr int MaxValue = 100;

    explicit Gauge(QWidget* parent = nullptr);
    int progress() const { return progress_; }
    void setProgress(int value);
    QString text() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int progress_ = 0;
};
