#include "tests/gui/text_fit.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

namespace {

QString TextOf(const QWidget* widget) {
    if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    return {};
}

// The height the widget needs at its width: a label that wraps grows downwards.
int NeededHeight(const QWidget* widget) {
    if (widget->hasHeightForWidth()) return widget->heightForWidth(widget->width());
    return widget->sizeHint().height();
}

QString Describe(const QWidget* widget, const QString& why) {
    return QString("%1 \"%2\": %3").arg(widget->objectName(), TextOf(widget), why);
}

}  // namespace

QStringList TextsNotShownWhole(const QWidget* root) {
    QStringList faults;
    for (const QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(root) || TextOf(widget).isEmpty()) continue;
        auto* label = qobject_cast<const QLabel*>(widget);
        bool wraps = label && label->wordWrap();
        if (!wraps && widget->sizeHint().width() > widget->width())
            faults << Describe(widget,
                               QString("needs %1 pixels, has %2").arg(widget->sizeHint().width()).arg(widget->width()));
        if (NeededHeight(widget) > widget->height())
            faults << Describe(widget,
                               QString("needs %1 pixels high, has %2").arg(NeededHeight(widget)).arg(widget->height()));
        // Inside its parent, and under no visible sibling.
        const QWidget* parent = widget->parentWidget();
        if (parent && !parent->rect().contains(widget->geometry()))
            faults << Describe(widget, "reaches out of " + parent->objectName());
        if (!parent) continue;
        for (const QObject* child : parent->children()) {
            auto* other = qobject_cast<const QWidget*>(child);
            if (!other || other == widget || !other->isVisibleTo(root) || other->isWindow()) continue;
            if (other->geometry().intersects(widget->geometry()))
                faults << Describe(widget, "covered by " + other->objectName());
        }
    }
    return faults;
}
