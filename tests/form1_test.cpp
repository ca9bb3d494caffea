/*
 * Qt Test suite that drives a real Form1 window. Before each test, init builds a fresh form, shows
 * it and makes it active. The form gets an error reporter that records each runtime error code in
 * reported_ instead of opening a dialog, and cleanup destroys the form. Tests find controls by
 * object name through child and read the result through result(). They check the stored layout,
 * the focus order, the captions shown, how the window grows for long results, error reports,
 * palettes and fonts, the box length and both ways of ending. Expected captions are written with
 * '.' and get the separator that expected_separator reads from LC_ALL.
 */
#include "runtime/error.h"
#include "window/qt/form1.h"
#include "window/qt/readable_colour.h"
#include "window/qt/result_label.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// One control's expected state, in pixels: the stored twips divided by 15. For example, Text1's
// stored left of 60 twips gives 4 and its width of 1815 gives 121.
struct Place {
  const char *name;
  QRect geometry;
  const char *text;
  QColor colour; // invalid: the style's own
};

// The stored caption colours. Under the light palette they are expected to be shown unchanged.
const QColor blue(0, 0, 255);
const QColor red(255, 0, 0);

// The captions sit under their boxes; the result label under the first.
const Place places[] = {
    {"Text1", {4, 8, 121, 25}, "1", {}},
    {"Text2", {132, 8, 121, 25}, "1", {}},
    {"Text3", {260, 8, 121, 25}, "1", {}},
    {"Command2", {388, 8, 233, 57}, "Вывод данных", {}},
    {"Command1", {632, 8, 93, 57}, "Exit", {}},
    {"Label1", {4, 40, 121, 17}, "Сторона а", blue},
    {"Label2", {132, 40, 121, 17}, "Сторона b", blue},
    {"Label3", {260, 40, 121, 17}, "Сторона с", blue},
    {"Label4", {4, 72, 120, 17}, "Результат вычислений", red},
};

// Reads the visible text of a line edit or button. Any other widget is taken to be a label.
QString text_of(const QWidget *widget) {
  if (const auto *box = qobject_cast<const QLineEdit *>(widget)) {
    return box->text();
  }
  if (const auto *button = qobject_cast<const QPushButton *>(widget)) {
    return button->text();
  }
  return qobject_cast<const QLabel *>(widget)->text();
}

// The separator the user's locale asks for, from the environment the test runs in.
QString expected_separator() {
  // Only LC_ALL is consulted. A value starting with ru_RU expects a comma, and anything else,
  // including an unset variable, expects a point.
  const QByteArray locale = qgetenv("LC_ALL");
  return locale.startsWith("ru_RU") ? QStringLiteral(",") : QStringLiteral(".");
}

} // namespace

class Form1Test : public QObject {
  Q_OBJECT

  std::vector<runtime::ErrorCode> reported_;
  // Rebuilt in init and destroyed in cleanup, so each test starts from the stored captions with no
  // earlier result.
  std::unique_ptr<Form1> form_;

  // qFatal aborts the whole run, not just the current test, when a name has no control.
  template <typename T> T *child(const char *name) {
    auto *widget = form_->findChild<T *>(QString::fromLatin1(name));
    if (widget == nullptr) {
      qFatal("no control %s", name);
    }
    return widget;
  }

  // setText emits no returnPressed, so entering sides alone never runs the calculation.
  void enter_sides(const QString &a, const QString &b, const QString &c) {
    child<QLineEdit>("Text1")->setText(a);
    child<QLineEdit>("Text2")->setText(b);
    child<QLineEdit>("Text3")->setText(c);
  }

  // Reads ResultLabel's caption, the string last set, rather than QLabel::text.
  QString result() { return child<ResultLabel>("Label4")->caption(); }

private slots:
  // Qt Test runs this before every test slot. The lambda keeps only the error code, so tests
  // compare sequences of codes.
  void init() {
    reported_.clear();
    form_ = std::make_unique<Form1>(
        [this](QWidget *, const runtime::Error &error) { reported_.push_back(error.code()); });
    form_->show();
    // Keys go to the focused control of the active window only.
    form_->activateWindow();
    // Fails the test unless the window really becomes active, which the keyboard tests depend on.
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  }

  void cleanup() { form_.reset(); }

  void layout() {
    QCOMPARE(form_->windowTitle(), QStringLiteral("Form1"));
    // The stored client size of 10980 by 1410 twips, at 15 twips to a pixel, is 732 by 94.
    QCOMPARE(form_->size(), QSize(732, 94));
    for (const auto &[name, geometry, text, colour] : places) {
      const auto *widget = child<QWidget>(name);
      if (widget == child<QLabel>("Label4")) {
        // The result label keeps its place and grows to show its caption.
        QCOMPARE(widget->pos(), geometry.topLeft());
        // The label must be at least as wide as both its stored 120 pixels and its size hint.
        QVERIFY(widget->width() >= std::max(geometry.width(), widget->sizeHint().width()));
      } else {
        QCOMPARE(widget->geometry(), geometry);
      }
      QCOMPARE(text_of(widget), QString::fromUtf8(text));
      // Boxes and buttons store no colour, so their palette is not checked.
      if (colour.isValid()) {
        QCOMPARE(widget->palette().color(QPalette::WindowText), colour);
      }
    }
    // The side captions end in Cyrillic а, Latin b and Cyrillic с, and name
    // their boxes for screen readers.
    QCOMPARE(child<QLabel>("Label1")->text().back(), QChar(0x0430));
    QCOMPARE(child<QLabel>("Label2")->text().back(), QChar(u'b'));
    QCOMPARE(child<QLabel>("Label3")->text().back(), QChar(0x0441));
    for (const char *side : {"1", "2", "3"}) {
      QCOMPARE(child<QLineEdit>(qPrintable(QStringLiteral("Text") + side))->accessibleName(),
               child<QLabel>(qPrintable(QStringLiteral("Label") + side))->text());
    }
  }

  // Command2 has tab index 0, so it holds focus at start. Tab then visits Text1 to Text3 (indexes
  // 1 to 3) and Command1 (8), and wraps back to Command2, skipping the labels.
  void tab_order_starts_on_the_area_button() {
    QCOMPARE(QApplication::focusWidget(), child<QWidget>("Command2"));
    const char *forward[] = {"Text1", "Text2", "Text3", "Command1", "Command2"};
    for (const char *name : forward) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
    }
    // Backtab from Command2 returns to Command1, so the chain is closed both ways.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command1"));
    for (const char *name : {"Label1", "Label2", "Label3"}) {
      QCOMPARE(child<QWidget>(name)->focusPolicy(), Qt::NoFocus);
    }
    // The result is selected with the mouse, which alone focuses it.
    QVERIFY((child<QWidget>("Label4")->focusPolicy() & Qt::TabFocus) == 0);
  }

  void click_shows_the_area() {
    const struct {
      const char *a, *b, *c;
      const char *shown; // with '.' for the separator; nullptr: refused
    } rows[] = {
        {"1", "1", "1", ".433"},
        {"3", "4", "5", "6."},
        {"2", "3", "4", "2.905"},
        {"5", "5", "8", "12."},
        {"1", "1", "3", nullptr},
        {"3", "1", "1", nullptr},
        {"100000", "100000", "100000", "4330127018.922"},
    };
    for (const auto &[a, b, c, shown] : rows) {
      enter_sides(a, b, c);
      QTest::mouseClick(child<QPushButton>("Command2"), Qt::LeftButton);
      // A null row expects the refusal. Otherwise every '.' in the row becomes the locale's
      // separator.
      const QString caption =
          shown == nullptr ? QStringLiteral("Треугольника не существует")
                           : QStringLiteral("Площадь треугольника= ") +
                                 QString::fromLatin1(shown).replace(u'.', expected_separator());
      QVERIFY2(result() == caption, qPrintable(result() + " for " + a + ", " + b + ", " + c));
    }
    // The label grows to show the whole caption.
    auto *label = child<QLabel>("Label4");
    QVERIFY(label->width() >= label->sizeHint().width());
    // The grown label still ends inside the window.
    QVERIFY(label->geometry().right() < form_->width());
    QVERIFY(reported_.empty());
    // Each of these captions fits the stored row, so the window keeps its stored size.
    QCOMPARE(form_->size(), QSize(732, 94));
  }

  void a_result_wider_than_the_window_widens_it_then_wraps() {
    enter_sides("1e38", "1e38", "1e38");
    QTest::mouseClick(child<QPushButton>("Command2"), Qt::LeftButton);
    auto *label = child<QLabel>("Label4");
    // 22 is the prefix's length in characters. Equal sides of 1e38 give an area of about 0.433 ×
    // 1e76 = 4.33e75, which has 76 whole digits.
    QCOMPARE(result().size(), 22 + 76 + 1); // prefix, 76 whole digits, separator, .000
    QVERIFY(label->width() >= label->sizeHint().width());
    QVERIFY(form_->width() > 732);
    // The window's width equals the label's right edge plus the label's left margin, so the
    // margins on both sides match.
    QCOMPARE(form_->width(), label->geometry().right() + 1 + label->x());

    // Wider than the screen: over further lines, within the screen's width.
    enter_sides("1e154", "1e154", "1e154");
    QTest::mouseClick(child<QPushButton>("Command2"), Qt::LeftButton);
    // Sides of 1e154 give about 4.33e307, with 308 whole digits. No screen is that wide, so the
    // caption wraps and the window grows downwards.
    QCOMPARE(result().size(), 22 + 308 + 1 + 3); // prefix, 308 whole digits, separator, 3 places
    QVERIFY(form_->width() <= form_->screen()->availableGeometry().width());
    QVERIFY(form_->height() > 94);
    QVERIFY(form_->rect().contains(label->geometry()));
    // The label must be tall enough for every wrapped line at its width.
    QVERIFY(label->height() >= label->heightForWidth(label->width()));
    // Ctrl+Shift+C copies it, whole and in one line, wherever the focus is.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C,
                    Qt::ControlModifier | Qt::ShiftModifier);
    // The clipboard must hold exactly the caption as set, not the wrapped text.
    QCOMPARE(QApplication::clipboard()->text(), result());

    enter_sides("3", "4", "5");
    QTest::mouseClick(child<QPushButton>("Command2"), Qt::LeftButton);
    // A short result afterwards shrinks the window back to its stored size.
    QCOMPARE(form_->size(), QSize(732, 94));
    QCOMPARE(label->text(), result());
  }

  // Space on the focused button clicks it. Return or keypad Enter in any box emits returnPressed,
  // which is connected to the area command.
  void keys_run_the_area_command() {
    QTest::keyClick(child<QPushButton>("Command2"), Qt::Key_Space);
    // The sides are still the stored "1", "1", "1", giving √3/4 ≈ 0.433, shown with no leading
    // zero.
    QCOMPARE(result(), QStringLiteral("Площадь треугольника= ") + expected_separator() + "433");

    enter_sides("3", "4", "5");
    QTest::keyClick(child<QLineEdit>("Text3"), Qt::Key_Return);
    QCOMPARE(result(), QStringLiteral("Площадь треугольника= 6") + expected_separator());

    enter_sides("5", "5", "8");
    QTest::keyClick(child<QLineEdit>("Text1"), Qt::Key_Enter);
    QCOMPARE(result(), QStringLiteral("Площадь треугольника= 12") + expected_separator());

    // Escape must not close the window.
    QTest::keyClick(form_.get(), Qt::Key_Escape);
    QVERIFY(form_->isVisible());
  }

  void editing_alone_changes_nothing() {
    enter_sides("3", "4", "5");
    QTest::keyClicks(child<QLineEdit>("Text1"), "7");
    // After typing, Text1 holds "37", yet the label keeps its start-up caption.
    QCOMPARE(result(), QStringLiteral("Результат вычислений"));
  }

  // 1e400 overflows a double, and sides of 1e200 overflow the area. Each failure must be reported
  // while the earlier "6." caption stays.
  void errors_are_reported_and_the_label_kept() {
    enter_sides("3", "4", "5");
    QTest::mouseClick(child<QPushButton>("Command2"), Qt::LeftButton);
    const QString before = result();
    enter_sides("1e400", "1", "1");
    QTest::mouseClick(child<QPushButton>("Command2"), Qt::LeftButton);
    enter_sides("1e200", "1e200", "1e200");
    QTest::mouseClick(child<QPushButton>("Command2"), Qt::LeftButton);
    // Exactly two reports, in order, and nothing else.
    QCOMPARE(reported_, (std::vector{runtime::ErrorCode::Overflow, runtime::ErrorCode::Overflow}));
    QCOMPARE(result(), before);
    QVERIFY(form_->isVisible());
  }

  // In the light palette the stored colours must come back unchanged. In each dark palette the
  // shown colour must reach a contrast of at least 7 against the window while keeping its hue.
  void captions_stay_readable_in_any_palette() {
    const auto dark = [](QColor window, QColor text) {
      QPalette palette;
      palette.setColor(QPalette::Window, window);
      palette.setColor(QPalette::WindowText, text);
      return palette;
    };
    const struct {
      const char *name;
      QPalette palette;
    } palettes[] = {
        {"light", QApplication::palette()},
        {"qt6ct darker", dark(QColor(0x22, 0x20, 0x20), Qt::white)},
        {"Breeze Dark", dark(QColor(0x31, 0x36, 0x3b), QColor(0xef, 0xf0, 0xf1))},
        {"Adwaita dark", dark(QColor(0x35, 0x35, 0x35), QColor(0xee, 0xee, 0xee))},
    };
    for (const auto &[name, palette] : palettes) {
      // This compares pointers, which is enough because name comes from the same array.
      const bool is_light = palettes[0].name == name;
      for (const QColor &stored : {blue, red}) {
        const QColor shown = readable_text_colour(stored, palette);
        if (is_light) {
          QCOMPARE(shown, stored);
        } else {
          QVERIFY2(contrast_ratio(shown, palette.color(QPalette::Window)) >= 7.0, name);
          QCOMPARE(shown.hslHue(), stored.hslHue());
        }
      }
    }
    // A theme switched while the program runs is followed.
    const QPalette before = QApplication::palette();
    // Qt hands the new palette to the widgets through posted events.
    QApplication::setPalette(palettes[1].palette);
    QCoreApplication::processEvents();
    // Label1 and Label4 each cover one of the two stored colours.
    for (const char *name : {"Label1", "Label4"}) {
      const QPalette shown = child<QLabel>(name)->palette();
      QVERIFY2(contrast_ratio(shown.color(QPalette::WindowText), shown.color(QPalette::Window)) >=
                   7.0,
               name);
    }
    QApplication::setPalette(before);
    QCoreApplication::processEvents();
    // Restoring the palette brings back the stored red, so recolouring works in both directions.
    QCOMPARE(child<QLabel>("Label4")->palette().color(QPalette::WindowText), red);
  }

  // The font is doubled before a separate Form1 is built, so its layout is scaled from the start.
  // Every control must then lie inside the window and be tall enough for its text.
  void a_twice_larger_font_scales_the_whole_layout() {
    const QFont before = QApplication::font();
    QFont large = before;
    large.setPointSizeF(before.pointSizeF() * 2);
    QApplication::setFont(large);
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect window = form.rect();
    for (const auto &place : places) {
      const auto *widget = form.findChild<QWidget *>(QString::fromLatin1(place.name));
      QVERIFY2(window.contains(widget->geometry()), place.name);
      // Labels are checked against one line of their font, and other controls against their size
      // hint.
      if (qobject_cast<const QLabel *>(widget) != nullptr) {
        QVERIFY2(widget->height() >= QFontMetrics(widget->font()).height(), place.name);
      } else {
        QVERIFY2(widget->height() >= widget->sizeHint().height(), place.name);
      }
    }
    QApplication::setFont(before);
  }

  void a_pasted_megabyte_stops_at_the_box_length() {
    auto *box = child<QLineEdit>("Text1");
    box->clear();
    // 1 << 20 is 1048576 nines. The box's maximum length cuts the paste to 32767, a number too
    // large for a double, so the click reports Overflow and the label keeps its start-up caption.
    QApplication::clipboard()->setText(QString(1 << 20, u'9'));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), QString(32767, u'9'));
    QTest::mouseClick(child<QPushButton>("Command2"), Qt::LeftButton);
    QCOMPARE(reported_, std::vector{runtime::ErrorCode::Overflow});
    QCOMPARE(result(), QStringLiteral("Результат вычислений"));
  }

  // With no reporter given, Form1 opens a modal message box that blocks mouseClick. The zero-delay
  // timer fires inside that box's own event loop, reads its title and text, and accepts it so that
  // the click returns.
  void the_default_report_is_a_russian_message_box() {
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("1e400"));
    QString title;
    QString text;
    QTimer::singleShot(0, [&] {
      auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
      if (box != nullptr) {
        title = box->windowTitle();
        text = box->text();
        box->accept();
      }
    });
    QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("Command2")), Qt::LeftButton);
    QCOMPARE(title, QStringLiteral("Ошибка"));
    QCOMPARE(text, QStringLiteral("Ошибка выполнения 6:\nПереполнение"));
    QVERIFY(form.isVisible());
  }

  // The timer clicks Exit once exec is running, and quit makes exec return 0. The guard exits with
  // 1 after five seconds, so a hang fails the test instead of blocking it.
  void exit_ends_the_event_loop() {
    QTimer::singleShot(
        0, [this] { QTest::mouseClick(child<QPushButton>("Command1"), Qt::LeftButton); });
    QTimer guard;
    guard.callOnTimeout([] { QCoreApplication::exit(1); });
    guard.start(5000);
    QCOMPARE(QApplication::exec(), 0);
  }

  void closing_the_window_ends_the_event_loop() {
    // Closing the only visible window ends the event loop with 0.
    QTimer::singleShot(0, form_.get(), &QWidget::close);
    QTimer guard;
    guard.callOnTimeout([] { QCoreApplication::exit(1); });
    guard.start(5000);
    QCOMPARE(QApplication::exec(), 0);
  }
};

// QTEST_MAIN supplies main with a QApplication. The moc include is needed because a Q_OBJECT class
// is defined in this .cpp.
QTEST_MAIN(Form1Test)
#include "form1_test.moc"
