/*
 * Hosts a calculator page in a window of its own. The constructor builds the controls from the
 * page's model, connects them, attaches itself as the page's view and shows the model; the
 * destructor detaches it. Button presses, list choices and leaving an input reach the page through
 * pageCall, which counts calls in progress in pageCalls_ and shows the model again after each one.
 * An event filter on each input moves the focus on Return, Enter and the arrow keys and reports
 * the focus entering and leaving text boxes. The window closes itself when another window of the
 * program becomes active, unless a page call or a modal box is under way; closing_ stops the leave
 * and activation handling once a close has begun.
 */
#include "ui/calculator_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>

#include "ui/qt_dialogs.h"
#include "ui/twips.h"

namespace lt::ui {

namespace {

// Characters selected from the start of a text box when it takes the focus; a shorter text is
// selected whole.
constexpr int kSelectedOnFocus = 30;

} // namespace

CalculatorWindow::CalculatorWindow(CalculatorPage& page, std::function<void(QWidget&)> printWindow,
                                   QWidget* parent)
    : QWidget(parent, Qt::Window), page_(page), printWindow_(std::move(printWindow)) {
    setObjectName(QStringLiteral("frmCalcData"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(toQt(page_.model().caption));
    // The controls must exist before they are connected, and before the attached page can ask this
    // view to show or focus them.
    controls_ = buildCalculatorControls(*this, page_.model());
    connectControls();
    page_.attachView(*this);
    showCalculatorModel(controls_, page_.model());
    // The position is given in twips and converted to pixels; the size then follows the controls.
    move(toPixels(kCalcWindowLeftTwips), toPixels(kCalcWindowTopTwips));
    adjustSize();
}

CalculatorWindow::~CalculatorWindow() {
    page_.detachView();
}

void CalculatorWindow::connectControls() {
    const CalculatorControls& c = controls_;
    // Inputs are numbered from 1, so index 0 of each array stays unused.
    for (int k = 1; k <= kCalcInputCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        c.input(k)->installEventFilter(this);
        // Typing goes straight to the page without pageCall, so a keystroke is not followed by
        // showing the whole model again.
        if (c.edits[i])
            connect(c.edits[i], &QLineEdit::textEdited, this,
                    [this, k](const QString& text) { page_.inputEdited(k, fromQt(text)); });
        if (c.choices[i])
            connect(c.choices[i], &QComboBox::activated, this, [this, k](int position) {
                pageCall([&] { page_.choicePicked(k, position); });
            });
    }
    connect(c.action, &QPushButton::clicked, this,
            [this] { pageCall([this] { page_.actionPressed(); }); });
    connect(c.help, &QPushButton::clicked, this,
            [this] { pageCall([this] { page_.helpPressed(); }); });
    connect(c.cancel, &QPushButton::clicked, this,
            [this] { pageCall([this] { page_.cancelPressed(); }); });
    connect(c.print, &QPushButton::clicked, this,
            [this] { pageCall([this] { page_.printPressed(); }); });
}

// A counter rather than a flag, so a call made while another is still running keeps the guard up
// until the outer call returns.
void CalculatorWindow::pageCall(const std::function<void()>& call) {
    ++pageCalls_;
    call();
    --pageCalls_;
    showPage();
}

// Returns the number (from 1) of the input whose control is watched, or 0 when it is none of them.
int CalculatorWindow::inputIndexOf(QObject* watched) const {
    for (int k = 1; k <= kCalcInputCount; ++k)
        if (controls_.input(k) == watched)
            return k;
    return 0;
}

bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event) {
    const int k = inputIndexOf(watched);
    if (k == 0)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return, Enter and Down move on like Tab and are consumed, so the input never receives
        // them.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) {
            focusNextChild();
            return true;
        }
        if (key == Qt::Key_Up) {
            focusPreviousChild();
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
        // Only text boxes report the focus to the page; lists do not.
        if (controls_.edits[static_cast<std::size_t>(k)])
            inputFocused(k);
        break;
    case QEvent::FocusOut: {
        // Going over to another window keeps the focus where it is.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (controls_.edits[static_cast<std::size_t>(k)] && reason != Qt::ActiveWindowFocusReason &&
            reason != Qt::PopupFocusReason)
            inputLeft(k);
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Example: with kSelectedOnFocus at 30, a 12-character text is selected whole and a 45-character
// text only in its first 30 characters. The QPointer lets the delayed call skip an edit that was
// deleted in the meantime.
void CalculatorWindow::inputFocused(int k) {
    page_.inputFocused(k);
    // After the click that gave the focus has placed the cursor.
    QTimer::singleShot(
        0, this, [edit = QPointer<QLineEdit>(controls_.edits[static_cast<std::size_t>(k)])] {
            if (edit && edit->hasFocus())
                edit->setSelection(
                    0, std::min<int>(kSelectedOnFocus, static_cast<int>(edit->text().size())));
        });
}

void CalculatorWindow::inputLeft(int k) {
    // The warning of a refused value takes the focus itself; that is no new leave.
    if (pageCalls_ > 0 || closing_)
        return;
    // Run through pageCall, so the model is shown again after the page has dealt with the value.
    pageCall([this, k] { page_.leaveInput(k); });
}

void CalculatorWindow::showPage() {
    // Read before showing the model, because showing it may hide the footer.
    const bool footerShown = !controls_.footer->isHidden();
    showCalculatorModel(controls_, page_.model());
    // Without the printed footer the window goes back to its own height.
    if (footerShown && controls_.footer->isHidden())
        adjustSize();
}

void CalculatorWindow::focusInput(int index) {
    // Delayed by one turn of the event loop, so the focus is set after the running page call, and
    // any box it opened, have finished.
    QTimer::singleShot(0, this, [this, index] {
        // Back from the warning: the window may not have been given the focus back.
        activateWindow();
        if (QWidget* control = controls_.input(index))
            control->setFocus(Qt::OtherFocusReason);
    });
}

void CalculatorWindow::printWindow() {
    printWindow_(*this);
}

void CalculatorWindow::closePage() {
    // Set at once, so focus and activation changes during the wait are not handled as a leave or a
    // lost activation.
    closing_ = true;
    // After the call that closes the page has returned to this window.
    QTimer::singleShot(0, this, &QWidget::close);
}

void CalculatorWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Checked one turn later, once the application's active window has settled.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        QTimer::singleShot(0, this, &CalculatorWindow::activationLost);
}

void CalculatorWindow::activationLost() {
    // Stays open while a page call runs, while a close is under way, if it is active again, or
    // while a modal box is up.
    if (pageCalls_ > 0 || closing_ || isActiveWindow() || QApplication::activeModalWidget())
        return;
    // Another application (the text viewer of "Help", say) does not count.
    const QWidget* active = QApplication::activeWindow();
    if (!active || active == this)
        return;
    closing_ = true;
    close();
}

// closing_ is set before the base handler, so the focus and activation changes caused by the close
// do nothing; closed is emitted afterwards.
void CalculatorWindow::closeEvent(QCloseEvent* event) {
    closing_ = true;
    QWidget::closeEvent(event);
    emit closed();
}

} // namespace lt::ui
