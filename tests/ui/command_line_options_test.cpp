// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The student's name taken out of the arguments before the application is made, as a user
// types it: what is left must be what the parser would have read without it.
#include "app/command_line.h"

#include <QTest>

#include <string>
#include <vector>

using namespace phasorama;

namespace {

// Arguments as main gets them, ending in a null pointer; the words live as long as the test.
struct Arguments {
    // Done in two passes because a growing vector moves its strings, and a short string keeps its
    // characters inside itself: pointers taken during the first loop could be left dangling.
    explicit Arguments(const QStringList& words) {
        for (const QString& word : words) {
            texts.push_back(word.toStdString());
        }
        for (std::string& text : texts) {
            pointers.push_back(text.data());
        }
        pointers.push_back(nullptr);
    }
    // Reads back pointers, not texts, since texts still holds every word after the option is taken
    // out. The closing null is skipped.
    QStringList Left() const {
        QStringList left;
        for (const char* const word : pointers) {
            if (word != nullptr) {
                left << QString::fromLocal8Bit(word);
            }
        }
        return left;
    }
    std::vector<std::string> texts;
    std::vector<char*> pointers;
};

} // namespace

class CommandLineOptionsTest : public QObject {
    Q_OBJECT

private slots:
    void nameTakenOut_data();
    void nameTakenOut();
};

// Each row gives the arguments, what must be left of them in order, the name to find, and whether
// one is found at all. With false the name is not compared.
void CommandLineOptionsTest::nameTakenOut_data() {
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("taken");
    const QString program = QStringLiteral("phasorama");
    QTest::newRow("--name value") << QStringList{program, "--name", "Jana Nowak"}
                                  << QStringList{program} << QStringLiteral("Jana Nowak") << true;
    // Only the pair goes and the words behind it move up: five arguments become three, and 4711
    // still follows --code.
    QTest::newRow("-name value, as X11 takes it")
        << QStringList{program, "-name", "Jana", "--code", "4711"}
        << QStringList{program, "--code", "4711"} << QStringLiteral("Jana") << true;
    // Option and value share one word here, so one entry goes, not two.
    QTest::newRow("--name=value") << QStringList{program, "--name=Jana", "--reset-settings"}
                                  << QStringList{program, "--reset-settings"}
                                  << QStringLiteral("Jana") << true;
    // Both pairs are removed and the later value wins: five words in, one left.
    QTest::newRow("the last of two") << QStringList{program, "--name", "Jana", "--name", "Piotr"}
                                     << QStringList{program} << QStringLiteral("Piotr") << true;
    QTest::newRow("a name in another script")
        << QStringList{program, "--name", "Ünal Şahin"} << QStringList{program}
        << QStringLiteral("Ünal Şahin") << true;
    // What the parser must still see and refuse, or read as something else.
    QTest::newRow("--name without a value")
        << QStringList{program, "--name"} << QStringList{program, "--name"} << QString() << false;
    // The word after --worksheet is its value, even if it looks like an option, so nothing is
    // removed.
    QTest::newRow("the value of another option")
        << QStringList{program, "--worksheet", "--name", "Jana"}
        << QStringList{program, "--worksheet", "--name", "Jana"} << QString() << false;
    QTest::newRow("after the end of the options")
        << QStringList{program, "--mark", "summary.csv", "--", "--name", "a.csv"}
        << QStringList{program, "--mark", "summary.csv", "--", "--name", "a.csv"} << QString()
        << false;
    QTest::newRow("a report named like the option")
        << QStringList{program, "--mark", "summary.csv", "name", "Jana"}
        << QStringList{program, "--mark", "summary.csv", "name", "Jana"} << QString() << false;
    // The whole word must match; a test on its beginning would take Jana here.
    QTest::newRow("--names is another option")
        << QStringList{program, "--names", "Jana"} << QStringList{program, "--names", "Jana"}
        << QString() << false;
}

void CommandLineOptionsTest::nameTakenOut() {
    QFETCH(QStringList, given);
    QFETCH(QStringList, left);
    QFETCH(QString, name);
    QFETCH(bool, taken);
    Arguments arguments(given);
    const std::optional<QString> found = TakeNameOption(arguments.pointers);
    QCOMPARE(arguments.Left(), left);
    // Left skips nulls, so a list that lost its closing null would pass the compare above.
    QVERIFY(arguments.pointers.back() == nullptr);
    QCOMPARE(found.has_value(), taken);
    // A failed QCOMPARE leaves the function, so found holds a value here.
    if (taken) {
        QCOMPARE(*found, name);
    }
}

QTEST_GUILESS_MAIN(CommandLineOptionsTest)
#include "command_line_options_test.moc"
