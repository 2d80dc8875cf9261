// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "word_list.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QListWidget>
#include <QPointer>

namespace {

// A list heard as one word: its name, its role and its state, no items.
class WordListAccessible : public QAccessibleWidget
{
public:
    explicit WordListAccessible(QWidget *list) : QAccessibleWidget(list, QAccessible::List) {}

    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
};

QList<QPointer<QListWidget>> &wordLists()
{
    static QList<QPointer<QListWidget>> lists;
    return lists;
}

QAccessibleInterface *wordListAccessible(const QString &, QObject *object)
{
    for (const QPointer<QListWidget> &list : wordLists()) {
        if (list == object)
            return new WordListAccessible(list);
    }
    return nullptr;
}

} // namespace

void readAsOneWord(QListWidget *list)
{
    static const bool installed = [] {
        QAccessible::installFactory(wordListAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    wordLists().removeAll(nullptr);
    wordLists().append(list);
    // The toolkit made the list's usual one already, as the list was built
    // (a name given to a control is told): it goes, and the next to ask for
    // the list gets the one above.
    QAccessible::deleteAccessibleInterface(
        QAccessible::uniqueId(QAccessible::queryAccessibleInterface(list)));
    // The toolkit gives a list its first item as the current one when the
    // list first takes the keyboard, and tells a screen reader that this
    // item now has it, an item the list no longer shows to it. Given now,
    // before any screen reader listens, it is nothing to tell.
    if (!list->currentIndex().isValid() && list->count() > 0)
        list->selectionModel()->setCurrentIndex(list->model()->index(0, 0),
                                                QItemSelectionModel::NoUpdate);
}
