// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>

namespace phasorama {

namespace {

// What the layout gave a control before a check wrote over it, kept on the control itself.
constexpr const char* kHintBeforeCheck = "hintBeforeCheck";
constexpr const char* kDescriptionBeforeCheck = "descriptionBeforeCheck";
constexpr const char* kNameBeforeCheck = "nameBeforeCheck";

QString Remembered(QWidget& control, const char* key, const QString& current) {
    const QVariant kept = control.property(key);
    if (kept.isValid()) {
        return kept.toString();
    }
    control.setProperty(key, current);
    return current;
}

// Takes the remembered text back; false when nothing was remembered.
bool TakeBack(QWidget& control, const char* key, QString& text) {
    const QVariant kept = control.property(key);
    if (!kept.isValid()) {
        return false;
    }
    text = kept.toString();
    control.setProperty(key, QVariant());
    return true;
}

// Qt's own interface for a drop-down list cannot be derived from, so this one stands in for
// it: the same role, states and popup, with the name the layout gave and the item as value.
// A list without a name of its own is named by its item, as Qt does. Qt's bridge to AT-SPI
// passes no value text on, so the item is also the list's read-only text, which is what
// screen readers there take as a list's displayed text.
class NamedList : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit NamedList(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return list()->accessibleName().isEmpty() ? list()->currentText()
                                                      : list()->accessibleName();
        case QAccessible::Value:
            return list()->currentText();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = list()->view()->isVisible();
        return s;
    }

    int childCount() const override { return 1; }

    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == list()->view() ? 0 : -1;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) {
            list()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // The text: the current item, with no caret and no selection of its own.
    QString text(int startOffset, int endOffset) const override {
        return list()->currentText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(list()->currentText().size()); }
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = offset;
        *endOffset = offset;
        return {};
    }

private:
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
};

// Qt asks for the interface while the list is still being built, before the layout has
// named it, and keeps the answer; so every list gets this one, whatever its name then.
QAccessibleInterface* NamedListFactory(const QString& className, QObject* object) {
    auto* const list = qobject_cast<QComboBox*>(object);
    if (className != QLatin1String("QComboBox") || list == nullptr) {
        return nullptr;
    }
    return new NamedList(list); // owned by Qt's accessibility cache
}

} // namespace

void InstallNamedListAccessibility() {
    QAccessible::installFactory(&NamedListFactory);
}

void NoteCorrection(QLineEdit& box, const QString& typed, const QString& right,
                    const QStringList& explanation) {
    // The texts belong to the main window, which shows them.
    QString note =
        typed.isEmpty()
            ? QCoreApplication::translate("TfKelvane",
                                          "You left this box empty; the right value is %1")
                  .arg(right)
            : QCoreApplication::translate("TfKelvane", "You typed %1; the right value is %2")
                  .arg(typed, right);
    for (const QString& line : explanation) {
        note += QLatin1Char('\n') + line;
    }
    NoteCarriedForward(box, note);
}

void NoteCarriedForward(QLineEdit& box, const QString& note) {
    const QString hint = Remembered(box, kHintBeforeCheck, box.toolTip());
    const QString description =
        Remembered(box, kDescriptionBeforeCheck, box.accessibleDescription());
    box.setToolTip(hint + QLatin1Char('\n') + note);
    box.setAccessibleDescription(description + QLatin1Char('\n') + note);
}

QString HintOf(const QLineEdit& box) {
    const QVariant kept = box.property(kHintBeforeCheck);
    return kept.isValid() ? kept.toString() : box.toolTip();
}

void AnnounceResult(QLabel& evaluation, bool allRight) {
    Remembered(evaluation, kNameBeforeCheck, evaluation.accessibleName());
    evaluation.setAccessibleName(allRight ? QCoreApplication::translate("TfKelvane", "Right")
                                          : QCoreApplication::translate("TfKelvane", "Wrong"));
}

void ForgetCheck(const PerQuantity<QLineEdit*>& boxes, QLabel& evaluation) {
    QString text;
    for (QLineEdit* const box : boxes) {
        if (TakeBack(*box, kHintBeforeCheck, text)) {
            box->setToolTip(text);
        }
        if (TakeBack(*box, kDescriptionBeforeCheck, text)) {
            box->setAccessibleDescription(text);
        }
    }
    if (TakeBack(evaluation, kNameBeforeCheck, text)) {
        evaluation.setAccessibleName(text);
    }
}

} // namespace phasorama
