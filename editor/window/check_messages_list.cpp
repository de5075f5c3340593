#include "editor/window/check_messages_list.h"

#include "common/gui/text_encoding.h"

#include <QListWidget>

QListWidget* ShowCheckMessages(QWidget* parent, const std::vector<CheckMessage>& messages, const QString& caption,
                               const QString& lineWord, std::function<void(int line)> selectLine) {
    auto* list = new QListWidget(parent);
    list->setObjectName("CheckMessages");
    list->setWindowFlag(Qt::Tool);
    list->setAttribute(Qt::WA_DeleteOnClose);
    list->setWindowTitle(caption);
    for (const CheckMessage& message : messages) {
        QString place = message.line < 0 ? QString() : QString("%1 %2 : ").arg(lineWord).arg(message.line + 1);
        auto* item = new QListWidgetItem(place + FromCp1252(message.text), list);
        item->setData(Qt::UserRole, message.line);
    }
    QObject::connect(list, &QListWidget::itemClicked, list,
                     [selectLine](QListWidgetItem* item) { selectLine(item->data(Qt::UserRole).toInt()); });
    QObject::connect(list, &QListWidget::itemActivated, list,
                     [selectLine](QListWidgetItem* item) { selectLine(item->data(Qt::UserRole).toInt()); });
    list->resize(520, 200);
    // Over the middle of the window it belongs to.
    list->move(parent->geometry().center() - QPoint(list->width() / 2, list->height() / 2));
    list->show();
    return list;
}
