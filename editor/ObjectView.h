#pragma once

#include "sheets/Mesh.h"

#include <QPoint>
#include <QWidget>

#include <optional>

class SolidModel;

// An object seen in 3D, shaded with the faces' colours of the sheet's pictures: a drag turns
// it, the wheel brings it nearer, and home() goes back to the picture's viewpoint.
class ObjectView : public QWidget {
    Q_OBJECT

public:
    explicit ObjectView(QWidget* parent = nullptr);

    // The object to show; nothing for an empty one. Keeps the viewpoint.
    void setObject(const std::optional<SolidModel>& model);
    // Back to the viewpoint of the object's picture on the sheet.
    void home();
    // Where the eye is: turned about the vertical and raised, in degrees.
    double yaw() const { return yaw_; }
    double pitch() const { return pitch_; }
    double zoom() const { return zoom_; }
    QSize sizeHint() const override { return {240, 200}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    std::optional<Mesh> mesh_;
    std::optional<Vec3> homeForward_;
    double yaw_ = -45;
    double pitch_ = 30;
    double zoom_ = 1;
    QPoint last_;
};
