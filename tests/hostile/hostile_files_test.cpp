// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Broken files in the working folder: diagrams and evaluation pictures that are empty, cut
// short, not pictures at all, folders or absurdly large, and help files that are not UTF-8.
// Each unreadable picture brings one plain error box naming it, and the program goes on from the
// state the failed step left.
#include "help/tfhelp.h"
#include "main/tfkelvane.h"
#include "phasors/phasor_canvas.h"
#include "phasors/tfphasors.h"
#include "ui_test_support.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>

#include <array>
#include <memory>

using namespace phasorama;
using namespace phasorama::testing;

namespace {

QString DiagramName(CircuitKind kind) {
    return QString::fromStdString(DiagramFile(kind));
}

// A picture with enough detail that its compressed data runs well past its headers.
QByteArray Encoded(const char* format) {
    QImage image(320, 160, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int x = 0; x < image.width(); x += 4) {
        painter.fillRect(x, 0, 4, image.height(), QColor::fromHsv((x * 7) % 360, 200, 220));
    }
    painter.drawEllipse(20, 20, 120, 120);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format)) {
        qFatal("cannot encode a test picture");
    }
    return bytes;
}

std::uint32_t Crc32(const QByteArray& bytes) {
    std::uint32_t crc = 0xFFFFFFFFU;
    for (const char c : bytes) {
        crc ^= static_cast<std::uint8_t>(c);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320U & (0U - (crc & 1U)));
        }
    }
    return ~crc;
}

void PutBigEndian16(QByteArray& bytes, qsizetype at, std::uint16_t value) {
    bytes[at] = static_cast<char>(value >> 8);
    bytes[at + 1] = static_cast<char>(value & 0xFF);
}

void PutBigEndian32(QByteArray& bytes, qsizetype at, std::uint32_t value) {
    PutBigEndian16(bytes, at, static_cast<std::uint16_t>(value >> 16));
    PutBigEndian16(bytes, at + 2, static_cast<std::uint16_t>(value & 0xFFFF));
}

// The same picture claiming 40000 × 40000 pixels: 6 GB once decoded, yet within what the
// JPEG and PNG formats allow, so only a limit on the decoder's memory stops it.
constexpr std::uint16_t kHugeSide = 40000;

QByteArray Huge(const char* format) {
    QByteArray bytes = Encoded(format);
    if (QByteArray(format) == "JPG") {
        // The frame header: FF C0, length, precision, then height and width.
        const qsizetype frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
        if (frame < 0) {
            qFatal("no baseline frame header in the test JPEG");
        }
        PutBigEndian16(bytes, frame + 5, kHugeSide);
        PutBigEndian16(bytes, frame + 7, kHugeSide);
    } else {
        // IHDR follows the 8-byte signature: length, "IHDR", width, height, ..., CRC.
        PutBigEndian32(bytes, 16, kHugeSide);
        PutBigEndian32(bytes, 20, kHugeSide);
        PutBigEndian32(bytes, 29, Crc32(bytes.mid(12, 17)));
    }
    return bytes;
}

enum class Damage { Empty, HeaderOnly, CutInHalf, Text, Huge, Folder };

// Replaces the file with a damaged one.
void Spoil(const DataFolder& data, const QString& name, Damage damage, const char* format) {
    data.remove(name);
    switch (damage) {
    case Damage::Empty:
        data.writeText(name, QByteArray());
        break;
    case Damage::HeaderOnly:
        data.writeText(name, Encoded(format).left(24));
        break;
    case Damage::CutInHalf: {
        const QByteArray bytes = Encoded(format);
        data.writeText(name, bytes.left(bytes.size() / 2));
        break;
    }
    case Damage::Text:
        data.writeText(name, "This is not a picture.\n");
        break;
    case Damage::Huge:
        data.writeText(name, Huge(format));
        break;
    case Damage::Folder:
        if (!QDir().mkdir(name)) {
            qFatal("cannot make a folder in place of a picture");
        }
        break;
    }
}

void Restore(const DataFolder& data, const QString& name) {
    QDir().rmdir(name);
    data.remove(name);
}

void AddDamageRows(bool withCutInHalf) {
    QTest::addColumn<int>("damage");
    QTest::newRow("zero bytes") << static_cast<int>(Damage::Empty);
    QTest::newRow("headers cut short") << static_cast<int>(Damage::HeaderOnly);
    if (withCutInHalf) {
        QTest::newRow("cut in half") << static_cast<int>(Damage::CutInHalf);
    }
    QTest::newRow("text, not a picture") << static_cast<int>(Damage::Text);
    QTest::newRow("40000 x 40000 pixels") << static_cast<int>(Damage::Huge);
    QTest::newRow("a folder") << static_cast<int>(Damage::Folder);
}

} // namespace

class HostileFilesTest : public WindowFixture {
    Q_OBJECT

private slots:
    void brokenDiagram_data() { AddDamageRows(false); }
    void brokenDiagram();
    void diagramCutInItsImageData();
    void brokenEvaluationPicture_data();
    void brokenEvaluationPicture();
    void helpFileNotUtf8_data();
    void helpFileNotUtf8();
};

void HostileFilesTest::brokenDiagram() {
    QFETCH(int, damage);
    TfKelvane window(41);
    Press(window); // Check, so that the next press generates
    QCOMPARE(Caption(window), QStringLiteral("Next"));
    for (const CircuitKind kind : kAllKinds) {
        Spoil(*data_, DiagramName(kind), static_cast<Damage>(damage), "JPG");
    }

    const std::vector<SeenBox> boxes = AnswerBoxes([&] { Press(window); });
    QCOMPARE(boxes.size(), std::size_t{1});
    const Exercise& exercise = window.exercise();
    QCOMPARE(boxes[0].format, Qt::PlainText);
    QCOMPARE(boxes[0].icon, QMessageBox::Critical);
    QVERIFY2(boxes[0].text.contains(data_->path(DiagramName(exercise.kind))),
             qPrintable(boxes[0].text));
    // The new circuit is in place but not shown, and the same press comes again.
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Title"))->text(),
             QString::fromStdString(Heading(exercise.kind)));
    QVERIFY(window.findChild<QLabel*>(QStringLiteral("imCircuit"))->pixmap().isNull());
    for (const Quantity q : kAllQuantities) {
        QVERIFY(Box(window, q)->text().isEmpty());
        QCOMPARE(Box(window, q)->isEnabled(), KindHasQuantity(exercise.kind, q));
    }
    QCOMPARE(Caption(window), QStringLiteral("Next"));
    QCOMPARE(window.score().questionCount, 1);
    QCOMPARE(ScoreBox(window, "edQuestions")->text(), QStringLiteral("1"));
    // Nor is the solution the check before showed: the phasor window opened now gives none of
    // the new circuit away.
    Item(window, "mOptionsPhasors")->trigger();
    const PhasorScene& scene = window.phasorWindow()->canvas().scene();
    QVERIFY(!scene.solutionShown);
    QVERIFY(scene.right.components.empty() && !scene.right.sum && !scene.student);
    Item(window, "mOptionsPhasors")->trigger();

    for (const CircuitKind kind : kAllKinds) {
        Restore(*data_, DiagramName(kind));
    }
    data_->writeDiagrams();
    QVERIFY(AnswerBoxes([&] { Press(window); }).empty());
    QCOMPARE(Caption(window), QStringLiteral("Check"));
    QVERIFY(!window.findChild<QLabel*>(QStringLiteral("imCircuit"))->pixmap().isNull());
    QCOMPARE(window.score().questionCount, 1);
}

void HostileFilesTest::diagramCutInItsImageData() {
    // The JPEG decoder draws what arrived and fills the rest; if it gives up instead, that is
    // an unreadable picture like any other. Either way the window must stay consistent.
    TfKelvane window(42);
    Press(window);
    for (const CircuitKind kind : kAllKinds) {
        Spoil(*data_, DiagramName(kind), Damage::CutInHalf, "JPG");
    }
    const std::vector<SeenBox> boxes = AnswerBoxes([&] { Press(window); });
    const QLabel* diagram = window.findChild<QLabel*>(QStringLiteral("imCircuit"));
    if (boxes.empty()) {
        QCOMPARE(Caption(window), QStringLiteral("Check"));
        QCOMPARE(diagram->pixmap().size(), QSize(320, 160));
        EnterRightAnswers(window);
        QVERIFY(AnswerBoxes([&] { Press(window); }).empty());
        QCOMPARE(window.score().correctCount, 1);
    } else {
        QCOMPARE(boxes.size(), std::size_t{1});
        QCOMPARE(Caption(window), QStringLiteral("Next"));
        QVERIFY(diagram->pixmap().isNull());
    }
}

void HostileFilesTest::brokenEvaluationPicture_data() {
    AddDamageRows(true);
}

void HostileFilesTest::brokenEvaluationPicture() {
    QFETCH(int, damage);
    for (const bool right : {true, false}) {
        const QString name = right ? QStringLiteral("correct.png") : QStringLiteral("false.png");
        Spoil(*data_, name, static_cast<Damage>(damage), "PNG");
        TfKelvane window(43);
        if (right) {
            EnterRightAnswers(window);
        }
        const std::vector<SeenBox> boxes = AnswerBoxes([&] { Press(window); });
        QCOMPARE(boxes.size(), std::size_t{1});
        QCOMPARE(boxes[0].format, Qt::PlainText);
        QVERIFY2(boxes[0].text.contains(name), qPrintable(boxes[0].text));
        // The check itself is complete: counted once, shown, and ready for the next exercise.
        QCOMPARE(ScoreBox(window, "edQuestions")->text(), QStringLiteral("1"));
        QCOMPARE(ScoreBox(window, "edCorrect")->text(),
                 right ? QStringLiteral("1") : QStringLiteral("0"));
        QVERIFY(window.findChild<QLabel*>(QStringLiteral("imEval"))->pixmap().isNull());
        QCOMPARE(Caption(window), QStringLiteral("Next"));
        QVERIFY(AnswerBoxes([&] { Press(window); }).empty());
        QCOMPARE(Caption(window), QStringLiteral("Check"));
        QCOMPARE(window.score().questionCount, 1);

        Restore(*data_, name);
        data_->writePicture(name, right ? kCorrectSize : kFalseSize, Qt::gray);
    }
}

void HostileFilesTest::helpFileNotUtf8_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("lone continuation byte") << QByteArray("Ohm \x80 law");
    QTest::newRow("overlong slash") << QByteArray("a\xC0\xAF"
                                                  "b");
    QTest::newRow("encoded surrogate") << QByteArray("a\xED\xA0\x80"
                                                     "b");
    QTest::newRow("beyond U+10FFFF") << QByteArray("a\xF4\x90\x80\x80"
                                                   "b");
    QTest::newRow("cut at the end of the file") << QByteArray("Z in \xE2\x84");
    QTest::newRow("Latin-1 text") << QByteArray("caf\xE9 au lait");
}

// A help in another encoding would show replacement characters all through; instead a message
// names the file, the help window keeps the text it had, and the program goes on.
void HostileFilesTest::helpFileNotUtf8() {
    QFETCH(QByteArray, bytes);
    TfKelvane window(44);
    TfHelp help;
    window.SetHelpWindow(help);
    Item(window, "mHelpProgram")->trigger();
    const QString before = HelpText(help)->toPlainText();
    data_->writeText(QStringLiteral("help1.txt"), bytes);

    const std::vector<SeenBox> boxes =
        AnswerBoxes([&] { Item(window, "mHelpElectronics")->trigger(); });
    QCOMPARE(boxes.size(), std::size_t{1});
    QCOMPARE(boxes[0].icon, QMessageBox::Critical);
    QCOMPARE(boxes[0].text, QStringLiteral("The file \"%1\" is not UTF-8 text and cannot be shown")
                                .arg(data_->path(QStringLiteral("help1.txt"))));
    QCOMPARE(HelpText(help)->toPlainText(), before);
    QVERIFY(!before.contains(QChar(0xFFFD)));
    // Mended, it shows.
    data_->writeText(QStringLiteral("help1.txt"), "caf\xC3\xA9\n");
    QVERIFY(AnswerBoxes([&] { Item(window, "mHelpElectronics")->trigger(); }).empty());
    QCOMPARE(HelpText(help)->toPlainText(), QStringLiteral("caf\u00E9\n"));
}

QTEST_MAIN(HostileFilesTest)
#include "hostile_files_test.moc"
