#include "common/gui/toolbar_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

// Every picture is drawn on a grid of 24 units to the side, scaled to the pixels asked for.
namespace {

const QColor kOutline(70, 70, 80);
const QColor kPaper(252, 252, 248);
const QColor kWriting(120, 140, 170);

// A transparent square picture and a painter on it whose unit is a 24th of its side.
struct Canvas {
    explicit Canvas(int side) : pixmap(side, side) {
        pixmap.fill(Qt::transparent);
        painter.begin(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(side / 24.0, side / 24.0);
    }
    QPixmap Done() {
        painter.end();
        return pixmap;
    }
    QPixmap pixmap;
    QPainter painter;
};

// A pen of the width given in units, never thinner than one pixel.
QPen Pen(const QPainter& painter, QColor colour, double width) {
    double pixel = 1.0 / painter.transform().m11();
    QPen pen(colour, qMax(width, pixel), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    return pen;
}

// A closed outline through the points, in units.
QPainterPath Outline(std::initializer_list<QPointF> points) {
    QPainterPath path;
    for (const QPointF& point : points) {
        if (path.elementCount() == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

// A sheet of paper with its top right corner folded down.
void Sheet(QPainter& painter, QRectF box, bool written) {
    double fold = box.width() * 0.3;
    QPainterPath outline = Outline({box.topLeft(), QPointF(box.right() - fold, box.top()),
                                    QPointF(box.right(), box.top() + fold), box.bottomRight(), box.bottomLeft()});
    painter.setPen(Pen(painter, kOutline, 1.2));
    painter.setBrush(kPaper);
    painter.drawPath(outline);
    QPainterPath corner =
        Outline({QPointF(box.right() - fold, box.top()), QPointF(box.right() - fold, box.top() + fold),
                 QPointF(box.right(), box.top() + fold)});
    painter.setBrush(QColor(220, 220, 215));
    painter.drawPath(corner);
    if (!written) return;
    painter.setPen(Pen(painter, kWriting, 1.2));
    for (double y = box.top() + fold + 2; y < box.bottom() - 1.5; y += 3)
        painter.drawLine(QPointF(box.left() + 2, y), QPointF(box.right() - 2.5, y));
}

// A paper card with two written lines, the second ending at secondEnd, in the painter's pen.
void Card(QPainter& painter, QRectF box, double secondEnd) {
    painter.setBrush(kPaper);
    painter.drawRect(box);
    painter.setPen(Pen(painter, kWriting, 1));
    painter.drawLine(QPointF(box.left() + 2, box.top() + 3), QPointF(box.right() - 2, box.top() + 3));
    painter.drawLine(QPointF(box.left() + 2, box.top() + 5.5), QPointF(secondEnd, box.top() + 5.5));
}

void GreenPlus(QPainter& painter, QPointF centre, double half) {
    painter.setPen(Pen(painter, QColor(255, 255, 255), 4.2));
    painter.drawLine(centre - QPointF(half, 0), centre + QPointF(half, 0));
    painter.drawLine(centre - QPointF(0, half), centre + QPointF(0, half));
    painter.setPen(Pen(painter, QColor(30, 150, 50), 2.4));
    painter.drawLine(centre - QPointF(half, 0), centre + QPointF(half, 0));
    painter.drawLine(centre - QPointF(0, half), centre + QPointF(0, half));
}

void Folder(QPainter& painter, bool open) {
    QPainterPath back =
        Outline({QPointF(2, 5), QPointF(9, 5), QPointF(11, 7.5), QPointF(20, 7.5), QPointF(20, 20), QPointF(2, 20)});
    painter.setPen(Pen(painter, QColor(140, 100, 20), 1.2));
    painter.setBrush(QColor(225, 180, 60));
    painter.drawPath(back);
    QPainterPath front;
    if (open) {
        front = Outline({QPointF(5, 11), QPointF(23, 11), QPointF(20, 20), QPointF(2, 20)});
    } else {
        front.addRect(QRectF(2, 10, 18, 10));
    }
    front.closeSubpath();
    QLinearGradient face(0, 11, 0, 20);
    face.setColorAt(0, QColor(255, 225, 120));
    face.setColorAt(1, QColor(240, 195, 70));
    painter.setBrush(face);
    painter.drawPath(front);
}

void Gear(QPainter& painter, QPointF centre, double radius, QColor colour) {
    QPainterPath gear;
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        double angle = M_PI * i / teeth;
        double r = i % 2 == 0 ? radius : radius * 0.72;
        for (double side : {-0.22, 0.22}) {
            QPointF point =
                centre + QPointF(r * qCos(angle + side * M_PI / teeth * 2), r * qSin(angle + side * M_PI / teeth * 2));
            if (gear.elementCount() == 0)
                gear.moveTo(point);
            else
                gear.lineTo(point);
        }
    }
    gear.closeSubpath();
    gear.addEllipse(centre, radius * 0.3, radius * 0.3);
    gear.setFillRule(Qt::OddEvenFill);
    painter.setPen(Pen(painter, colour.darker(160), 0.8));
    painter.setBrush(colour);
    painter.drawPath(gear);
}

// A small pocket calculator: its dark case, red display and rows of keys.
void Calculator(QPainter& painter, QRectF box) {
    painter.setPen(Pen(painter, QColor(15, 15, 20), 1));
    painter.setBrush(QColor(45, 45, 55));
    painter.drawRoundedRect(box, 1.8, 1.8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(150, 30, 30));
    painter.drawRect(QRectF(box.left() + 1.8, box.top() + 1.8, box.width() - 3.6, box.height() * 0.22));
    double top = box.top() + box.height() * 0.22 + 3.2;
    double key = (box.width() - 3.6 - 2 * 1.2) / 3;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column) {
            painter.setBrush(column == 2 ? QColor(215, 140, 40) : QColor(225, 225, 225));
            painter.drawRect(QRectF(box.left() + 1.8 + column * (key + 1.2), top + row * 2.9, key, 1.8));
        }
}

}  // namespace

QPixmap NewPicture(int side) {
    Canvas canvas(side);
    Sheet(canvas.painter, QRectF(4, 2, 14, 19), false);
    GreenPlus(canvas.painter, QPointF(17.5, 17.5), 4);
    return canvas.Done();
}

QPixmap OpenPicture(int side) {
    Canvas canvas(side);
    Folder(canvas.painter, true);
    return canvas.Done();
}

QPixmap SavePicture(int side) {
    Canvas canvas(side);
    QPainter& painter = canvas.painter;
    QPainterPath disk = Outline({QPointF(3, 3), QPointF(18, 3), QPointF(21, 6), QPointF(21, 21), QPointF(3, 21)});
    painter.setPen(Pen(painter, QColor(20, 40, 90), 1.2));
    painter.setBrush(QColor(50, 95, 175));
    painter.drawPath(disk);
    painter.setPen(Pen(painter, QColor(90, 90, 100), 0.8));
    painter.setBrush(QColor(205, 210, 220));
    painter.drawRect(QRectF(7, 3, 9, 6.5));
    painter.setBrush(QColor(50, 95, 175));
    painter.drawRect(QRectF(12.5, 4.2, 2.2, 4));
    Card(painter, QRectF(6, 12.5, 12, 8.5), 16);
    return canvas.Done();
}

QPixmap PrintPicture(int side) {
    Canvas canvas(side);
    QPainter& painter = canvas.painter;
    painter.setPen(Pen(painter, kOutline, 1.1));
    painter.setBrush(kPaper);
    painter.drawRect(QRectF(7, 2, 10, 8));
    QLinearGradient body(0, 8, 0, 17);
    body.setColorAt(0, QColor(200, 200, 205));
    body.setColorAt(1, QColor(140, 140, 150));
    painter.setBrush(body);
    painter.drawRoundedRect(QRectF(2, 8, 20, 9), 1.5, 1.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 180, 70));
    painter.drawEllipse(QPointF(18.5, 10.8), 1, 1);
    painter.setPen(Pen(painter, kOutline, 1.1));
    Card(painter, QRectF(6, 14, 12, 8), 14);
    return canvas.Done();
}

QPixmap CutPicture(int side) {
    Canvas canvas(side);
    QPainter& painter = canvas.painter;
    painter.setPen(Pen(painter, QColor(90, 95, 105), 2));
    painter.drawLine(QPointF(9.5, 14), QPointF(17, 2));
    painter.drawLine(QPointF(14.5, 14), QPointF(7, 2));
    painter.setPen(Pen(painter, QColor(200, 40, 40), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(7.5, 18), 3.5, 3.5);
    painter.drawEllipse(QPointF(16.5, 18), 3.5, 3.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 60, 60));
    painter.drawEllipse(QPointF(12, 11), 1, 1);
    return canvas.Done();
}

QPixmap CopyPicture(int side) {
    Canvas canvas(side);
    Sheet(canvas.painter, QRectF(2.5, 2, 12, 15), true);
    Sheet(canvas.painter, QRectF(9.5, 7, 12, 15), true);
    return canvas.Done();
}

QPixmap PastePicture(int side) {
    Canvas canvas(side);
    QPainter& painter = canvas.painter;
    painter.setPen(Pen(painter, QColor(100, 65, 25), 1.1));
    painter.setBrush(QColor(185, 130, 60));
    painter.drawRoundedRect(QRectF(3, 4, 15, 18), 1.5, 1.5);
    painter.setPen(Pen(painter, QColor(80, 80, 90), 1));
    painter.setBrush(QColor(200, 200, 210));
    painter.drawRoundedRect(QRectF(7, 2, 7, 4), 1, 1);
    Sheet(painter, QRectF(10, 9, 11.5, 14), true);
    return canvas.Done();
}

QPixmap FindPicture(int side) {
    Canvas canvas(side);
    QPainter& painter = canvas.painter;
    painter.setPen(Pen(painter, QColor(90, 60, 30), 3.2));
    painter.drawLine(QPointF(14.5, 14.5), QPointF(21, 21));
    QRadialGradient glass(QPointF(8.5, 8.5), 7);
    glass.setColorAt(0, QColor(235, 245, 255));
    glass.setColorAt(1, QColor(170, 205, 240));
    painter.setPen(Pen(painter, QColor(70, 75, 85), 2));
    painter.setBrush(glass);
    painter.drawEllipse(QPointF(10, 10), 6.5, 6.5);
    return canvas.Done();
}

QPixmap CompilePicture(int side) {
    Canvas canvas(side);
    QPainter& painter = canvas.painter;
    Sheet(painter, QRectF(2.5, 1.5, 14, 18), false);
    const QColor words[4] = {QColor(255, 0, 255), QColor(0, 0, 255), QColor(255, 0, 255), QColor(0, 0, 255)};
    for (int row = 0; row < 4; ++row) {
        painter.setPen(Pen(painter, words[row], 1.3));
        double y = 7.5 + row * 3;
        painter.drawLine(QPointF(4.5, y), QPointF(6.5, y));
        painter.setPen(Pen(painter, kWriting, 1.3));
        painter.drawLine(QPointF(8, y), QPointF(row == 3 ? 10.5 : 13.5, y));
    }
    Gear(painter, QPointF(16.5, 16.5), 6.5, QColor(235, 165, 40));
    return canvas.Done();
}

QPixmap EmulatorPicture(int side) {
    Canvas canvas(side);
    QPainter& painter = canvas.painter;
    Calculator(painter, QRectF(2, 1.5, 13.5, 21));
    QPainterPath start = Outline({QPointF(13, 10), QPointF(23, 16), QPointF(13, 22)});
    painter.setPen(Pen(painter, Qt::white, 1.2));
    painter.setBrush(QColor(30, 160, 60));
    painter.drawPath(start);
    return canvas.Done();
}

QPixmap HelpPicture(int side) {
    Canvas canvas(side);
    QPainter& painter = canvas.painter;
    QLinearGradient blue(QPointF(2, 2), QPointF(22, 22));
    blue.setColorAt(0, QColor(90, 150, 235));
    blue.setColorAt(1, QColor(20, 70, 170));
    painter.setPen(Pen(painter, QColor(15, 50, 120), 1));
    painter.setBrush(blue);
    painter.drawEllipse(QRectF(1.5, 1.5, 21, 21));
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(16);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(1.5, 1.5, 21, 21), Qt::AlignCenter, "?");
    return canvas.Done();
}

namespace {

// A triangle pointing right (or left) with its tip at `tip` and the given half height.
void Triangle(QPainter& painter, QPointF tip, double length, double half, QColor colour) {
    QPainterPath path =
        Outline({tip, QPointF(tip.x() - length, tip.y() - half), QPointF(tip.x() - length, tip.y() + half)});
    painter.setPen(Pen(painter, colour.darker(150), 1));
    painter.setBrush(colour);
    painter.drawPath(path);
}

void Bar(QPainter& painter, QRectF box, QColor colour) {
    painter.setPen(Pen(painter, colour.darker(150), 1));
    painter.setBrush(colour);
    painter.drawRect(box);
}

const QColor kGo(40, 160, 60);
const QColor kHalt(200, 40, 40);
const QColor kMove(50, 95, 175);

}  // namespace

QPixmap RunPicture(int side) {
    Canvas canvas(side);
    Triangle(canvas.painter, QPointF(20, 12), 14, 8, kGo);
    return canvas.Done();
}

QPixmap StopPicture(int side) {
    Canvas canvas(side);
    Bar(canvas.painter, QRectF(5, 5, 14, 14), kHalt);
    return canvas.Done();
}

QPixmap StepPicture(int side) {
    Canvas canvas(side);
    Triangle(canvas.painter, QPointF(16, 12), 11, 7.5, kMove);
    Bar(canvas.painter, QRectF(17, 4.5, 3, 15), kMove);
    return canvas.Done();
}

QPixmap FirstStepPicture(int side) {
    Canvas canvas(side);
    Bar(canvas.painter, QRectF(4, 4.5, 3, 15), kMove);
    Triangle(canvas.painter, QPointF(8, 12), -11, 7.5, kMove);
    return canvas.Done();
}
