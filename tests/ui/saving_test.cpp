// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every way the program writes a file the user named, run into real folders: the report as CSV
// and PDF, the worksheet from the program, from its command line and through the print dialog,
// and the phasor picture.
// What is not a regular file is refused without waiting on it, a small disk that fills up
// keeps the old file whole and says so, and a file that is replaced keeps its owner and mode.
#include "class/class_files.h"
#include "main/tfkelvane.h"
#include "phasors/picture_file.h"
#include "support/error_report.h"
#include "support/safe_file.h"
#include "ui_test_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace phasorama;
using namespace phasorama::testing;

namespace {

const ExerciseCode kCode = ShortCode(12345, kAllKindsEnabled);

// What a failed save told, or nothing for a save that went through.
struct SaveResult {
    bool failed = false;
    QString message;
};

// One of the program's saves, into the path.
struct Route {
    const char* name;
    std::function<SaveResult(const QString& path)> save;
};

SaveResult Caught(const std::function<void()>& save) {
    try {
        save();
    } catch (const ProgramError& error) {
        return {true, QString::fromUtf8(error.what())};
    }
    return {};
}

// The command line's worksheet, as a user runs it, with its exit status and its stderr.
SaveResult CommandLineWorksheet(const QString& path) {
    QProcess program;
    program.setProcessChannelMode(QProcess::SeparateChannels);
    program.start(QStringLiteral(PHASORAMA_PROGRAM),
                  {QStringLiteral("--worksheet"), path, QStringLiteral("--code"),
                   QStringLiteral("3J99ZH"), QStringLiteral("--count"), QStringLiteral("3"),
                   QStringLiteral("-platform"), QStringLiteral("offscreen")});
    if (!program.waitForFinished(20000)) {
        program.kill();
        program.waitForFinished();
        return {true, QStringLiteral("the program did not finish")};
    }
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    if (program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0) {
        // A refusal is one line on stderr and status 1.
        const bool one = program.exitCode() == 1 && errors.contains(QStringLiteral("phasorama: "));
        return {true, one ? errors.trimmed() : QStringLiteral("status %1").arg(program.exitCode())};
    }
    return {};
}

std::vector<Route> Routes(TfKelvane& window) {
    const TestSession& session = window.session();
    return {
        {"report CSV",
         [&session](const QString& path) {
             return Caught([&] {
                 WriteReportFile(path + QStringLiteral(".csv"), session,
                                 QDateTime::currentDateTime(), QLocale());
             });
         }},
        {"report PDF",
         [&session](const QString& path) {
             return Caught([&] {
                 WriteReportFile(path + QStringLiteral(".pdf"), session,
                                 QDateTime::currentDateTime(), QLocale());
             });
         }},
        {"worksheet",
         [](const QString& path) {
             return Caught([&] {
                 WriteWorksheetFile(path + QStringLiteral(".pdf"), kCode, 3, QLocale(),
                                    QDir::currentPath());
             });
         }},
        {"command line",
         [](const QString& path) { return CommandLineWorksheet(path + QStringLiteral(".pdf")); }},
        {"print to file",
         [&window](const QString& path) {
             const QStringList boxes = PrintWorksheetAnswering(window, [&](QPrintDialog& dialog) {
                 dialog.findChild<QLineEdit*>(QStringLiteral("filename"))
                     ->setText(path + QStringLiteral(".pdf"));
             });
             return boxes.isEmpty() ? SaveResult{}
                                    : SaveResult{true, boxes.join(QLatin1Char('\n'))};
         }},
        {"picture",
         [](const QString& path) {
             QImage picture(300, 200, QImage::Format_RGB32);
             picture.fill(Qt::darkCyan);
             return Caught([&] { SavePngFile(picture, path + QStringLiteral(".png")); });
         }},
    };
}

// The suffix each route adds to the path it is given.
QString SuffixOf(const Route& route) {
    const QString name = QString::fromLatin1(route.name);
    if (name == QStringLiteral("report CSV")) {
        return QStringLiteral(".csv");
    }
    return name == QStringLiteral("picture") ? QStringLiteral(".png") : QStringLiteral(".pdf");
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Whether the bytes are the whole of what the route writes: a PDF up to its end marker, a PNG
// up to its end chunk, a CSV up to its last line.
bool LooksWhole(const QByteArray& bytes, const QString& suffix) {
    if (suffix == QStringLiteral(".pdf")) {
        return bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF");
    }
    if (suffix == QStringLiteral(".png")) {
        QImage image;
        return image.loadFromData(bytes, "PNG") && image.width() == 300;
    }
    return bytes.endsWith("\n") && bytes.size() > 100;
}

// A socket bound at the path, for as long as it lives.
class BoundSocket {
public:
    explicit BoundSocket(const QString& path) : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray native = QFile::encodeName(path);
        std::copy_n(native.constData(), std::min<qsizetype>(native.size(), 100),
                    static_cast<char*>(address.sun_path));
        bound_ = fd_ >= 0 &&
                 ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~BoundSocket() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    BoundSocket(const BoundSocket&) = delete;
    BoundSocket& operator=(const BoundSocket&) = delete;
    bool bound() const { return bound_; }

private:
    int fd_;
    bool bound_ = false;
};

// A tmpfs of the size on a folder of its own, mounted by the superuser or through sudo without
// a password, and taken away again; elsewhere it cannot be had and says why.
class SmallDisk {
public:
    explicit SmallDisk(const QString& size, bool readOnly = false) {
        const QByteArray folder = QFile::encodeName(dir_.path());
        const QByteArray options =
            "size=" + size.toLatin1() + ",mode=0777" + (readOnly ? ",ro" : "");
        if (::geteuid() == 0) {
            mounted_ = ::mount("tmpfs", folder.constData(), "tmpfs", 0, options.constData()) == 0;
            why_ = QString::fromLocal8Bit(std::strerror(errno));
        } else {
            sudo_ = true;
            mounted_ = QProcess::execute(QStringLiteral("sudo"),
                                         {QStringLiteral("-n"), QStringLiteral("mount"),
                                          QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                          QStringLiteral("-o"), QString::fromLatin1(options),
                                          QStringLiteral("tmpfs"), dir_.path()}) == 0;
            why_ = QStringLiteral("not the superuser, and sudo -n mount was refused");
        }
    }
    ~SmallDisk() {
        if (!mounted_) {
            return;
        }
        if (sudo_) {
            QProcess::execute(QStringLiteral("sudo"),
                              {QStringLiteral("-n"), QStringLiteral("umount"), dir_.path()});
        } else {
            ::umount(QFile::encodeName(dir_.path()).constData());
        }
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    QString why() const { return why_; }
    QString path(const QString& name) const { return dir_.filePath(name); }

    // Fills the disk up to `free` bytes left, with one file; negative frees it all.
    bool LeaveFree(qint64 free) const {
        const QString filler = path(QStringLiteral("filler"));
        QFile::remove(filler);
        if (free < 0) {
            return true;
        }
        const int fd = ::open(QFile::encodeName(filler).constData(), O_WRONLY | O_CREAT, 0600);
        if (fd < 0) {
            return false;
        }
        const QByteArray block(4096, 'f');
        qint64 size = 0;
        for (ssize_t written = 1; written > 0;) {
            written = ::write(fd, block.constData(), static_cast<std::size_t>(block.size()));
            size += written > 0 ? written : 0;
        }
        const bool cut = ::ftruncate(fd, std::max<qint64>(0, size - free)) == 0;
        ::close(fd);
        return cut;
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
    bool sudo_ = false;
    QString why_;
};

// Sets the limit on the size of any file the test, and each program it starts, writes; a
// write past it fails with EFBIG instead of ending the process. The old limit comes back at
// the end.
class FileSizeLimit {
public:
    FileSizeLimit() : previous_(std::signal(SIGXFSZ, SIG_IGN)) { ::getrlimit(RLIMIT_FSIZE, &old_); }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // The bytes a file may hold; negative for the old limit.
    bool Set(qint64 bytes) const {
        rlimit limit = old_;
        if (bytes >= 0) {
            limit.rlim_cur = std::min(static_cast<rlim_t>(bytes), old_.rlim_max);
        }
        return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }

private:
    rlimit old_{};
    void (*previous_)(int);
};

} // namespace

class SavingTest : public WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void refusesWhatIsNotARegularFile_data();
    void refusesWhatIsNotARegularFile();
    void aFullDiskKeepsTheOldFile();
    void namesAReadOnlyPlace();
    void keepsOwnerModeAndLinks();
    void standardOutputIsNamedAsSuch();
    void longEntriesNeverHoldTheWindow();

private:
    std::unique_ptr<TfKelvane> window_;
};

void SavingTest::init() {
    WindowFixture::init();
    window_ = std::make_unique<TfKelvane>(kCode);
    // Two questions checked, one right, one with every box wrong.
    for (const bool right : {true, false}) {
        if (right) {
            EnterRightAnswers(*window_);
        } else {
            for (const Quantity q : AskedQuantities(window_->exercise())) {
                Box(*window_, q)->setText(QStringLiteral("7"));
            }
        }
        Press(*window_);
        Press(*window_);
    }
}

void SavingTest::cleanup() {
    window_.reset();
    WindowFixture::cleanup();
}

void SavingTest::refusesWhatIsNotARegularFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("named pipe") << QStringLiteral("fifo")
                                << QStringLiteral("it is a named pipe, not a regular file");
    QTest::newRow("folder") << QStringLiteral("folder")
                            << QStringLiteral("it is a folder, not a regular file");
    QTest::newRow("device") << QStringLiteral("device")
                            << QStringLiteral("it is a device, not a regular file");
    QTest::newRow("socket") << QStringLiteral("socket")
                            << QStringLiteral("it is a socket, not a regular file");
    QTest::newRow("missing folder")
        << QStringLiteral("missing") << QStringLiteral("the folder does not exist");
}

void SavingTest::refusesWhatIsNotARegularFile() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    for (const Route& route : Routes(*window_)) {
        const QTemporaryDir folder;
        const QString base = folder.filePath(QStringLiteral("target"));
        const QString target = base + SuffixOf(route);
        const QByteArray native = QFile::encodeName(target);
        std::unique_ptr<BoundSocket> socket;
        if (kind == QStringLiteral("fifo")) {
            QVERIFY(::mkfifo(native.constData(), 0600) == 0);
        } else if (kind == QStringLiteral("folder")) {
            QVERIFY(QDir(folder.path()).mkdir(QFileInfo(target).fileName()));
        } else if (kind == QStringLiteral("device")) {
            // A node of its own where one may be made, so that nothing real is at stake.
            if (::mknod(native.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
                QVERIFY(QFile::link(QStringLiteral("/dev/null"), target));
            }
        } else if (kind == QStringLiteral("socket")) {
            socket = std::make_unique<BoundSocket>(target);
            QVERIFY(socket->bound());
        }
        const QString path = kind == QStringLiteral("missing")
                                 ? folder.filePath(QStringLiteral("gone/target"))
                                 : base;

        QElapsedTimer clock;
        clock.start();
        const SaveResult result = route.save(path);
        const QString where =
            QString::fromLatin1(route.name) + QStringLiteral(": ") + result.message;
        // Nothing waits for a reader of the pipe.
        QVERIFY2(clock.elapsed() < 10000, qPrintable(where));
        QVERIFY2(result.failed, qPrintable(where));
        QVERIFY2(result.message.contains(QFileInfo(path + SuffixOf(route)).absoluteFilePath()),
                 qPrintable(where));
        QVERIFY2(result.message.endsWith(reason), qPrintable(where));
        // What stood there still does, and nothing was left beside it.
        struct stat after {};
        if (kind == QStringLiteral("missing")) {
            QVERIFY(::lstat(QFile::encodeName(path).constData(), &after) != 0);
            continue;
        }
        QVERIFY(::stat(native.constData(), &after) == 0);
        QVERIFY2(!S_ISREG(after.st_mode), qPrintable(where));
        QCOMPARE(
            QDir(folder.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{QFileInfo(target).fileName()});
    }
}

void SavingTest::aFullDiskKeepsTheOldFile() {
    // A small tmpfs that fills up, where one can be mounted. Elsewhere the same levels are a
    // limit on the size of the files the test and the programs it starts may write, which
    // fails the same writes, with "File too large" for the reason.
    const SmallDisk disk(QStringLiteral("128k"));
    const QTemporaryDir unlimited;
    FileSizeLimit limit;
    const auto folder = [&](const QString& name) {
        return disk.mounted() ? disk.path(name) : unlimited.filePath(name);
    };
    const QString reason =
        disk.mounted() ? QStringLiteral("the disk is full") : qt_error_string(EFBIG);
    if (!disk.mounted()) {
        qInfo("no small filesystem here (%s): the writes are limited instead",
              qPrintable(disk.why()));
    }
    const QByteArray old = "OLD REPORT\n";
    for (const Route& route : Routes(*window_)) {
        const QString suffix = SuffixOf(route);
        const QString target = folder(QStringLiteral("old") + suffix);
        int failures = 0;
        // From a full disk to an empty one: each save is either whole or leaves the old file.
        for (const qint64 free :
             {qint64{0}, qint64{4096}, qint64{16384}, qint64{40960}, qint64{-1}}) {
            QFile::remove(folder(QStringLiteral("filler")));
            Write(target, old);
            QVERIFY(disk.mounted() ? disk.LeaveFree(free) : limit.Set(free));
            const SaveResult result = route.save(folder(QStringLiteral("old")));
            QVERIFY(limit.Set(-1));
            const QString where = QStringLiteral("%1 with %2 bytes free: %3")
                                      .arg(QString::fromLatin1(route.name))
                                      .arg(free)
                                      .arg(result.message);
            if (result.failed) {
                ++failures;
                QCOMPARE(Contents(target), old);
                QVERIFY2(result.message.contains(target), qPrintable(where));
                QVERIFY2(result.message.endsWith(reason), qPrintable(where));
            } else {
                QVERIFY2(LooksWhole(Contents(target), suffix), qPrintable(where));
            }
            // Nothing half-written is left beside it.
            QStringList left = QDir(folder(QString()))
                                   .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
            left.removeAll(QStringLiteral("filler"));
            QVERIFY2(left == QStringList{QFileInfo(target).fileName()},
                     qPrintable(where + QLatin1Char(' ') + left.join(QLatin1Char(','))));
            // On an empty disk every save goes through.
            QVERIFY2(free >= 0 || !result.failed, qPrintable(where));
        }
        // A full disk takes nothing.
        QVERIFY2(failures > 0, route.name);
        QFile::remove(target);
    }
}

void SavingTest::namesAReadOnlyPlace() {
    // The superuser may write whatever the modes say, so it meets a read-only file system,
    // where one can be mounted; anyone else a folder and a file without write permission.
    const bool root = ::geteuid() == 0;
    std::optional<SmallDisk> disk;
    if (root) {
        disk.emplace(QStringLiteral("64k"), true);
        if (!disk->mounted()) {
            QSKIP(qPrintable(QStringLiteral("no read-only filesystem can be mounted here: ") +
                             disk->why()));
        }
    }
    const QTemporaryDir folder;
    const QString locked = folder.filePath(QStringLiteral("locked"));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("locked")));
    QVERIFY(::chmod(QFile::encodeName(locked).constData(), 0555) == 0);
    for (const Route& route : Routes(*window_)) {
        const QString suffix = SuffixOf(route);
        const QString where = QString::fromLatin1(route.name);
        const QString inLocked =
            root ? disk->path(QStringLiteral("new")) : locked + QStringLiteral("/new");
        SaveResult result = route.save(inLocked);
        QVERIFY2(result.failed, qPrintable(where));
        QVERIFY2(result.message.contains(inLocked + suffix), qPrintable(result.message));
        QVERIFY2(result.message.endsWith(QStringLiteral("the folder is read-only")),
                 qPrintable(result.message));
        QVERIFY(!QFileInfo::exists(inLocked + suffix));
        if (root) {
            continue;
        }
        // A file of one's own without write permission stays as it is.
        const QString file = folder.filePath(QStringLiteral("kept") + suffix);
        QFile::remove(file);
        Write(file, "kept as it is");
        QVERIFY(::chmod(QFile::encodeName(file).constData(), 0444) == 0);
        result = route.save(folder.filePath(QStringLiteral("kept")));
        QVERIFY2(result.failed, qPrintable(where));
        QVERIFY2(result.message.endsWith(QStringLiteral("the file is read-only")),
                 qPrintable(result.message));
        QCOMPARE(Contents(file), QByteArray("kept as it is"));
    }
}

void SavingTest::keepsOwnerModeAndLinks() {
    const bool root = ::geteuid() == 0;
    for (const Route& route : Routes(*window_)) {
        const QTemporaryDir folder;
        const QString suffix = SuffixOf(route);
        const QString target = folder.filePath(QStringLiteral("mine") + suffix);
        Write(target, "an older file");
        const QByteArray native = QFile::encodeName(target);
        // Another user's, readable by them alone, as root finds it; else one's own, with an
        // unusual mode.
        const uid_t owner = root ? 4242 : ::geteuid();
        const gid_t group = root ? 4243 : ::getegid();
        const mode_t mode = root ? 0600 : 0604;
        QVERIFY(::chown(native.constData(), owner, group) == 0);
        QVERIFY(::chmod(native.constData(), mode) == 0);
        // Saved through a link: the link stays, the file it names is replaced.
        const QString link = folder.filePath(QStringLiteral("link") + suffix);
        QVERIFY(QFile::link(target, link));

        for (const QString& name : {QStringLiteral("mine"), QStringLiteral("link")}) {
            const SaveResult result = route.save(folder.filePath(name));
            const QString where = QString::fromLatin1(route.name) + QLatin1Char(' ') + name;
            QVERIFY2(!result.failed, qPrintable(where + QStringLiteral(": ") + result.message));
            struct stat after {};
            QVERIFY(::stat(native.constData(), &after) == 0);
            QCOMPARE(after.st_uid, owner);
            QCOMPARE(after.st_gid, group);
            QCOMPARE(after.st_mode & 07777, mode);
            QVERIFY2(LooksWhole(Contents(target), suffix), qPrintable(where));
            QVERIFY(QFileInfo(link).isSymLink());
        }
    }
}

void SavingTest::standardOutputIsNamedAsSuch() {
    // Given "-" or /dev/stdout, the worksheet is the program's output, and the code to print it
    // again goes to stderr, where it does not spoil the PDF.
    for (const QString& name : {QStringLiteral("-"), QStringLiteral("/dev/stdout")}) {
        QProcess program;
        program.start(QStringLiteral(PHASORAMA_PROGRAM),
                      {QStringLiteral("--worksheet"), name, QStringLiteral("--code"),
                       QStringLiteral("3J99ZH"), QStringLiteral("--count"), QStringLiteral("2"),
                       QStringLiteral("-platform"), QStringLiteral("offscreen")});
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitCode(), 0);
        QVERIFY2(LooksWhole(program.readAllStandardOutput(), QStringLiteral(".pdf")),
                 qPrintable(name));
        QVERIFY(program.readAllStandardError().contains("Code: 3J99ZH"));
        QVERIFY(!QFile::exists(QStringLiteral("-")));
    }
    // A terminal would only show the PDF's bytes: refused, as the message says. The terminal
    // is one of the test's own.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(master >= 0 && ::grantpt(master) == 0 && ::unlockpt(master) == 0);
    QProcess program;
    program.setStandardOutputFile(QString::fromLocal8Bit(::ptsname(master)));
    program.start(QStringLiteral(PHASORAMA_PROGRAM),
                  {QStringLiteral("--worksheet"), QStringLiteral("-"), QStringLiteral("--count"),
                   QStringLiteral("1"), QStringLiteral("-platform"), QStringLiteral("offscreen")});
    QVERIFY(program.waitForFinished(20000));
    ::close(master);
    QCOMPARE(program.exitCode(), 1);
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    QVERIFY2(errors.contains(QStringLiteral("standard output cannot be written: it is a terminal")),
             qPrintable(errors));
}

void SavingTest::longEntriesNeverHoldTheWindow() {
    // Every box of three questions pasted full with a number of 100,000 characters.
    const QString paste = QStringLiteral("0.") + QString(99997, u'0') + QStringLiteral("1");
    for (int question = 0; question < 3; ++question) {
        for (const Quantity q : AskedQuantities(window_->exercise())) {
            Box(*window_, q)->setText(paste);
        }
        Press(*window_);
        Press(*window_);
    }
    const QString shortened = QStringLiteral("0.") + QString(38, u'0') +
                              QStringLiteral("<\u2026 99920 characters left out \u2026>") +
                              QString(39, u'0') + QStringLiteral("1");
    for (const QString& name : {QStringLiteral("long.csv"), QStringLiteral("long.pdf")}) {
        const QString path = data_->path(name);
        // The longest the window thread goes without turning its event loop, as a timer
        // firing every few milliseconds sees it.
        qint64 longest = 0;
        QElapsedTimer sinceTick;
        sinceTick.start();
        QTimer ticks;
        QObject::connect(&ticks, &QTimer::timeout, [&] {
            longest = std::max(longest, sinceTick.elapsed());
            sinceTick.restart();
        });
        ticks.start(5);
        SaveReportAs(window_.get(), path, window_->session(), QDateTime::currentDateTime());
        ticks.stop();
        QVERIFY2(longest < 250, qPrintable(name + QStringLiteral(": ") + QString::number(longest)));
        const QByteArray saved = Contents(path);
        QVERIFY(LooksWhole(saved, QStringLiteral(".") + QFileInfo(name).suffix()));
        // Each entry is shortened in the middle, saying how much was left out.
        QVERIFY2(saved.size() < 1000000, qPrintable(QString::number(saved.size())));
        if (name.endsWith(QStringLiteral(".csv"))) {
            QVERIFY(QString::fromUtf8(saved).contains(shortened));
        }
    }
}

QTEST_MAIN(SavingTest)
#include "saving_test.moc"
