// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/accessibility.h"

#include "support/texts.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QVariant>
#include <QWindow>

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

QString WithoutShortcutMark(QString text) {
    // Compiled once: the names are read at every change of focus.
    static const QRegularExpression kShortcutMark(QStringLiteral("&(?!&)"));
    text.remove(kShortcutMark);
    return text.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// A line edit as Qt's own interface shows it, but with one attribute run over the whole text.
// A screen reader reads a box by its runs; Qt's are empty, at the offset asked, and get merged
// into a run that ends one character short, so "157" was read as "15".
class WholeLineEdit : public QAccessibleWidget,
                      public QAccessibleTextInterface,
                      public QAccessibleEditableTextInterface {
public:
    explicit WholeLineEdit(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            if (!box()->accessibleName().isEmpty()) {
                return box()->accessibleName();
            }
            return BuddyText();
        case QAccessible::Value:
            return Shown();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (box()->isReadOnly()) {
            s.readOnly = true;
        } else {
            s.editable = true;
        }
        s.selectableText = true;
        if (box()->echoMode() != QLineEdit::Normal) {
            s.passwordEdit = true;
        }
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(int startOffset, int endOffset) const override {
        if (startOffset > endOffset) {
            return {};
        }
        return Shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(box()->text().size()); }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
        if (selectionIndex == 0 && box()->hasSelectedText()) {
            *startOffset = box()->selectionStart();
            *endOffset = box()->selectionEnd();
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) {
            box()->deselect();
        }
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0) {
            box()->setSelection(startOffset, endOffset - startOffset);
        }
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }

    // Where the character stands, on the screen; near enough for a magnifier to follow.
    QRect characterRect(int offset) const override {
        const QString shown = Shown();
        if (offset < 0 || offset >= shown.size()) {
            return {};
        }
        const QFontMetrics metrics(box()->font());
        const QRect inside = box()->contentsRect().marginsRemoved(box()->textMargins());
        const int left = inside.left() + metrics.horizontalAdvance(shown.left(offset));
        const QRect local(left, inside.top(), metrics.horizontalAdvance(shown.at(offset)),
                          inside.height());
        return {box()->mapToGlobal(local.topLeft()), local.size()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int) override { box()->setCursorPosition(startIndex); }

    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        const int length = characterCount();
        if (offset < 0 || offset > length) {
            *startOffset = -1;
            *endOffset = -1;
            return {};
        }
        *startOffset = 0;
        *endOffset = length;
        return {};
    }

    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (box()->isReadOnly()) {
            return;
        }
        QString changed = box()->text();
        changed.replace(startOffset, endOffset - startOffset, text);
        box()->setText(changed);
    }

private:
    QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }

    // A password box shows its characters as dots, and so does this.
    QString Shown() const {
        if (box()->echoMode() == QLineEdit::Normal) {
            return box()->text();
        }
        return {box()->text().size(), QChar(0x2022)};
    }

    // The caption of the label that names the box, without its shortcut mark.
    QString BuddyText() const {
        const QWidget* const parent = box()->parentWidget();
        if (parent == nullptr) {
            return {};
        }
        for (const QLabel* const label :
             parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (label->buddy() == box()) {
                return WithoutShortcutMark(label->text());
            }
        }
        return {};
    }
};

// An item of a drop-down menu. A checkable one is a check box with its state: Qt's own menu
// item tells only whether it is checked, and its bridge has no role for a checkable menu item,
// so "View results" sounded like a command. Otherwise it is what Qt's own item is: a child of
// its menu, named by its text, with its shortcut.
class MenuEntry : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuEntry(QMenu* menu, QAction* item) : menu_(menu), item_(item) {}

    bool isValid() const override { return !menu_.isNull() && !item_.isNull(); }
    QObject* object() const override { return item_; }
    QWindow* window() const override { return menu_ != nullptr ? menu_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(menu_);
    }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && item_->menu() != nullptr
                   ? QAccessible::queryAccessibleInterface(item_->menu())
                   : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return item_->menu() != nullptr ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && item_->menu() != nullptr && child->object() == item_->menu()
                   ? 0
                   : -1;
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return WithoutShortcutMark(item_->text());
        case QAccessible::Accelerator:
            return item_->shortcut().toString(QKeySequence::NativeText);
        case QAccessible::Description:
            return item_->statusTip();
        case QAccessible::Help:
            return item_->whatsThis();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const QRect local = menu_->actionGeometry(item_);
        return {menu_->mapToGlobal(local.topLeft()), local.size()};
    }
    QAccessible::Role role() const override {
        if (item_->isSeparator()) {
            return QAccessible::Separator;
        }
        return item_->isCheckable() ? QAccessible::CheckBox : QAccessible::MenuItem;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        const QMenu* const menu = menu_.data();
        const QAction* const item = item_.data();
        if (menu == nullptr || item == nullptr) {
            s.invalid = true;
            return s;
        }
        s.checkable = item->isCheckable();
        s.checked = item->isChecked();
        s.focusable = !item->isSeparator();
        s.focused = menu->activeAction() == item && menu->isVisible();
        s.hotTracked = s.focused;
        s.disabled = !item->isEnabled();
        s.invisible = !item->isVisible() || !menu->isVisible();
        s.offscreen = s.invisible;
        s.hasPopup = item->menu() != nullptr;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override {
        if (!item_->isEnabled() || item_->isSeparator()) {
            return {};
        }
        // One action each, so that a reader that lists the key of every action says it once.
        return item_->isCheckable() ? QStringList{toggleAction()} : QStringList{pressAction()};
    }
    void doAction(const QString& action) override {
        if (actionNames().contains(action)) {
            menu_->hide();
            item_->trigger();
        }
    }
    // The item's own key alone, as the menu shows it ("Ctrl+R"); none for an item without one.
    QStringList keyBindingsForAction(const QString& action) const override {
        return item_->shortcut().isEmpty() || !actionNames().contains(action)
                   ? QStringList{}
                   : QStringList{item_->shortcut().toString(QKeySequence::NativeText)};
    }

private:
    QPointer<QMenu> menu_;
    QPointer<QAction> item_;
};

// A drop-down menu whose children are its entries by their place, whatever their role: Qt's own
// counts only plain menu items among its children, and a screen reader drops a check box that
// its menu does not count.
class Menu : public QAccessibleWidget {
public:
    explicit Menu(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && menu()->accessibleName().isEmpty()) {
            return WithoutShortcutMark(menu()->title());
        }
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return static_cast<int>(menu()->actions().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QAction*> items = menu()->actions();
        return index >= 0 && index < items.size()
                   ? QAccessible::queryAccessibleInterface(items[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) {
            return -1;
        }
        return static_cast<int>(menu()->actions().indexOf(qobject_cast<QAction*>(child->object())));
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QAction* const item = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
        return item != nullptr ? QAccessible::queryAccessibleInterface(item) : nullptr;
    }
    // The menu bar's item that opens it, as Qt's own menu has it.
    QAccessibleInterface* parent() const override {
        QAction* const opener = menu()->menuAction();
        for (QObject* const owner : opener->associatedObjects()) {
            if (auto* const bar = qobject_cast<QMenuBar*>(owner)) {
                QAccessibleInterface* const barInterface =
                    QAccessible::queryAccessibleInterface(bar);
                const auto index = bar->actions().indexOf(opener);
                if (barInterface != nullptr && index >= 0) {
                    return barInterface->child(static_cast<int>(index));
                }
            }
        }
        return QAccessibleWidget::parent();
    }

private:
    QMenu* menu() const { return static_cast<QMenu*>(widget()); }
};

// The announcement as a notification whose name is what it last said.
class AnnouncementInterface : public QAccessibleWidget {
public:
    explicit AnnouncementInterface(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Notification) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = false;
        return s;
    }
};

// Qt asks for an interface while a control is still being built, before the layout has named
// it, and keeps the answer; so the interfaces go by class alone. A list gets its own whatever
// its name then.
QAccessibleInterface* ProgramInterfaces(const QString& className, QObject* object) {
    // Each is owned by Qt's accessibility cache.
    if (className == QLatin1String("QComboBox")) {
        if (auto* const list = qobject_cast<QComboBox*>(object)) {
            return new NamedList(list);
        }
    } else if (className == QLatin1String("QLineEdit")) {
        if (auto* const box = qobject_cast<QLineEdit*>(object)) {
            return new WholeLineEdit(box);
        }
    } else if (className == QLatin1String("phasorama::Announcement")) {
        if (auto* const announcement = qobject_cast<Announcement*>(object)) {
            return new AnnouncementInterface(announcement);
        }
    } else if (className == QLatin1String("QMenu")) {
        if (auto* const menu = qobject_cast<QMenu*>(object)) {
            return new Menu(menu);
        }
    } else if (className == QLatin1String("QAction")) {
        // An item of the menu bar is left to Qt; only the drop-down menus are the program's.
        if (auto* const item = qobject_cast<QAction*>(object)) {
            for (QObject* const owner : item->associatedObjects()) {
                if (auto* const menu = qobject_cast<QMenu*>(owner)) {
                    return new MenuEntry(menu, item);
                }
            }
        }
    }
    return nullptr;
}

// The handler that was in place before the outermost QuietBoxTexts; none is Qt's own bridge.
QAccessible::UpdateHandler handlerBeforeQuiet = nullptr;
int quietLevels = 0;

bool IsTextOfABox(const QAccessibleEvent& event) {
    switch (event.type()) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
    case QAccessible::ValueChanged:
        return qobject_cast<const QLineEdit*>(event.object()) != nullptr;
    default:
        return false;
    }
}

// The focused box is rewritten too (a check corrects it, then the focus goes to the button):
// its changes would be heard as "Text unselected." before the verdict.
void PassOnAllButQuietTexts(QAccessibleEvent* event) {
    if (IsTextOfABox(*event)) {
        return;
    }
    if (handlerBeforeQuiet != nullptr) {
        handlerBeforeQuiet(event);
        return;
    }
    // Without a handler Qt hands the event to its bridge; this one steps aside for it.
    const QAccessible::UpdateHandler current = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(current);
}

// The box whose focus a screen reader was last told of. A box that gets the focus by Tab selects
// its text before Qt tells of the focus, and a screen reader then reads the value twice: once
// as the selection, once with the box. The box it leaves drops its selection, which is heard
// as "Text unselected." before the new box.
QPointer<QObject>& FocusTold() {
    static QPointer<QObject> told;
    return told;
}
// The handler in place before this one; none is Qt's own bridge.
QAccessible::UpdateHandler handlerBeforeFocusTold = nullptr;

} // namespace

void PassOnButTheSelectionBeforeFocus(QAccessibleEvent* event) {
    if (event->type() == QAccessible::Focus) {
        FocusTold() = event->object();
    } else if (event->type() == QAccessible::TextSelectionChanged ||
               event->type() == QAccessible::TextCaretMoved) {
        // A box that is losing the focus drops its selection too: "Text unselected."
        const auto* const box = qobject_cast<const QLineEdit*>(event->object());
        if (box != nullptr && (box != FocusTold() || !box->hasFocus())) {
            return;
        }
    }
    if (handlerBeforeFocusTold != nullptr) {
        handlerBeforeFocusTold(event);
        return;
    }
    // Without a handler Qt hands the event to its bridge; whichever handler is in place now
    // steps aside for it.
    const QAccessible::UpdateHandler current = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(current);
}

QuietBoxTexts::QuietBoxTexts() {
    if (quietLevels++ == 0) {
        handlerBeforeQuiet = QAccessible::installUpdateHandler(&PassOnAllButQuietTexts);
    }
}

QuietBoxTexts::~QuietBoxTexts() {
    if (--quietLevels == 0) {
        QAccessible::installUpdateHandler(handlerBeforeQuiet);
        handlerBeforeQuiet = nullptr;
    }
}

void InstallAccessibleInterfaces() {
    // Installing the same factory twice would ask it twice for every control.
    static const bool installed = [] {
        QAccessible::installFactory(&ProgramInterfaces);
        handlerBeforeFocusTold =
            QAccessible::installUpdateHandler(&PassOnButTheSelectionBeforeFocus);
        return true;
    }();
    static_cast<void>(installed);
}

Announcement::Announcement(QWidget* parent) : QWidget(parent) {
    // Nothing to see, and nothing that the mouse or the Tab key could reach.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
}

void Announcement::Say(const QString& text) {
    // The showing is what is spoken; hidden first, so that the same text is said again.
    hide();
    setAccessibleName(text);
    show();
}

void SayItemsOnArrows(QComboBox& list, Announcement& announcement) {
    QObject::connect(&list, &QComboBox::activated, &announcement, [&list, &announcement](int) {
        // An item chosen in the open list was read there already.
        if (list.hasFocus() && !list.view()->isVisible()) {
            announcement.Say(list.currentText());
        }
    });
}

QString SpokenHint(const QString& hint, const QString& unitWord) {
    return QStringLiteral("%1 (%2)").arg(HintWithoutUnit(hint), unitWord);
}

QString HintWithoutUnit(const QString& hint) {
    const qsizetype unit = hint.lastIndexOf(QStringLiteral(" ("));
    return unit < 0 ? hint : hint.left(unit);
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
    box.setAccessibleDescription(description + QLatin1Char('\n') + texts::SpokenText(note));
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
