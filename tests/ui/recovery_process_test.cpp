// SPDX-License-Identifier: MIT
// The built program killed with SIGKILL while its list has unsaved changes, and started again:
// the copy it left holds exactly the last list, the next start offers it, and «Obnovit» brings
// it back unsaved, so that Ctrl+S saves it where it belonged.
//
// Only a person can change a list in the running program, so the test drives it as one does: on
// an X display of its own (Xvfb), with keys sent by xdotool. The question after the restart is
// read in this process, through the start function main() calls, on the very copy the killed
// program left; the restarted program then answers it by key and saves.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>

#include "files/recovery_copy.h"
#include "state_folder.h"
#include "ui/recovery_start.h"
#include "window_fixture.h"
#include "working_folder.h"

namespace statistika::ui {

namespace {

// Generous bounds for a program that may run under the sanitizers.
constexpr int kStartMs = 30'000;
constexpr int kToolMs = 20'000;

QString Found(const char* program) {
  return QStandardPaths::findExecutable(QString::fromUtf8(program));
}

// An X server on a free display, for as long as the object lives.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    // -displayfd 1: it picks a free display and writes its number once it takes connections;
    // -noreset: it does not start over whenever its last client goes.
    server_.start(Found("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                   QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                   QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    while (!server_.canReadLine() && server_.waitForReadyRead(kStartMs)) {
    }
    if (server_.canReadLine()) name_ = u':' + QString::fromLatin1(server_.readLine()).trimmed();
  }
  ~VirtualDisplay() {
    server_.terminate();
    if (!server_.waitForFinished(kToolMs)) {
      server_.kill();
      server_.waitForFinished();
    }
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // ":N"; empty when the server did not start.
  const QString& Name() const { return name_; }

 private:
  QProcess server_;
  QString name_;
};

class RecoveryProcessTest : public InWorkingFolder {
 protected:
  void SetUp() override {
    InWorkingFolder::SetUp();
    ASSERT_FALSE(Found("Xvfb").isEmpty()) << "scripts/setup.sh installs xvfb";
    ASSERT_FALSE(Found("xdotool").isEmpty()) << "scripts/setup.sh installs xdotool";
    ASSERT_FALSE(display_.Name().isEmpty()) << "Xvfb did not start";
    QFile intro(FilePath(QStringLiteral("uvod.txt")));
    ASSERT_TRUE(intro.open(QIODevice::WriteOnly));
    intro.write("Úvod\n");
    environment_ = QProcessEnvironment::systemEnvironment();
    environment_.insert(QStringLiteral("DISPLAY"), display_.Name());
    environment_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment_.insert(QStringLiteral("HOME"), FilePath(QStringLiteral("home")));
    environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    environment_.insert(QStringLiteral("LC_NUMERIC"), QStringLiteral("cs_CZ.UTF-8"));
    environment_.remove(QStringLiteral("LC_ALL"));
  }

  void StartProgram(const QStringList& arguments) {
    program_.setProcessEnvironment(environment_);
    program_.setWorkingDirectory(QDir::currentPath());
    program_.start(QStringLiteral(STATISTIKA_PROGRAM), arguments);
    ASSERT_TRUE(program_.waitForStarted(kStartMs));
  }

  // xdotool's answer, its lines; empty when it failed.
  QStringList XDo(const QStringList& arguments) {
    QProcess tool;
    tool.setProcessEnvironment(environment_);
    tool.start(Found("xdotool"), arguments);
    if (!tool.waitForFinished(kToolMs) || tool.exitCode() != 0) {
      tool.kill();
      tool.waitForFinished();
      return {};
    }
    return QString::fromUtf8(tool.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
  }
  // The program's visible windows by their titles, as the display shows them.
  QMap<QString, QString> Windows() {
    QMap<QString, QString> byTitle;
    const QStringList ids = XDo({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                 QStringLiteral("--pid"), QString::number(program_.processId())});
    for (const QString& id : ids) {
      const QStringList title = XDo({QStringLiteral("getwindowname"), id});
      byTitle.insert(title.value(0), id);
    }
    return byTitle;
  }
  // Waits for the window of this title, and gives it the keyboard; its id, or empty.
  QString Focus(const QString& title) {
    QString id;
    const bool shown = QTest::qWaitFor(
        [&] {
          id = Windows().value(title);
          return !id.isEmpty();
        },
        kStartMs);
    if (shown) XDo({QStringLiteral("windowfocus"), QStringLiteral("--sync"), id});
    return id;
  }
  // Keys as a person presses them, one command at a time.
  void Press(const QString& keys) {
    XDo({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("80"), keys});
    QTest::qWait(150);
  }
  void Type(const QString& text) {
    XDo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("80"), text});
    QTest::qWait(150);
  }

  // What the display and the folder show, for a failure's message.
  std::string Shown() {
    QStringList titles = Windows().keys();
    return QStringLiteral("windows: „%1“; folder: %2; program: %3")
        .arg(titles.join(QStringLiteral("“, „")), state_.Entries().join(u' '),
             QString::fromLocal8Bit(program_.readAllStandardError()))
        .toStdString();
  }

  QStringList Copies() const {
    return state_.Entries().filter(QRegularExpression(QStringLiteral("\\.obnova$")));
  }
  files::LeftCopy OnlyCopy() const {
    const QStringList copies = Copies();
    if (copies.size() != 1) return {files::LeftCopy::Outcome::Unreadable, {}, "no one copy"};
    return files::ReadRecoveryCopy(state_.PathOf(copies.front()));
  }
  static QByteArray Content(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
  }

  ScopedStateFolder state_;
  VirtualDisplay display_;
  QTemporaryDir runtime_;
  QProcessEnvironment environment_;
  QProcess program_;
};

TEST_F(RecoveryProcessTest, KilledProgramsListComesBackAtTheNextStart) {
  const QString list = FilePath(QStringLiteral("výšky.csv"));
  {
    QFile file(list);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Výška [cm]\n0,1\n1e-320\n-7,25\n");
  }
  const QString title = QStringLiteral("výšky.csv – Statistické výpočty");
  const QString changed = QStringLiteral("výšky.csv* – Statistické výpočty");

  // The list opened from the command line; the last item stored anew, one added, the one before
  // it selected. Then the program is killed before the interval of its last change is over.
  ASSERT_NO_FATAL_FAILURE(StartProgram({list}));
  ASSERT_FALSE(Focus(title).isEmpty()) << Shown();
  Press(QStringLiteral("ctrl+a"));
  Type(QStringLiteral("3,3"));
  Press(QStringLiteral("Return"));
  Press(QStringLiteral("alt+p"));
  Type(QStringLiteral("0,30000000000000004"));
  Press(QStringLiteral("Return"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return OnlyCopy().copy.items.size() == 4; }, kStartMs));
  Press(QStringLiteral("Down"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return OnlyCopy().copy.position == 3; }, kStartMs));
  program_.kill();
  ASSERT_TRUE(program_.waitForFinished(kToolMs));
  const QDateTime killed = QDateTime::currentDateTime();

  const files::LeftCopy left = OnlyCopy();
  ASSERT_EQ(left.outcome, files::LeftCopy::Outcome::Read) << left.reason.toStdString();
  EXPECT_TRUE(
      core::SameItems(left.copy.items, std::vector<double>{0.1, 1e-320, 3.3, 0.30000000000000004}));
  EXPECT_EQ(left.copy.heading, "Výška [cm]");
  EXPECT_EQ(left.copy.file, list);
  EXPECT_EQ(left.copy.position, 3);
  // The killed window's lock is still there, held by no one.
  EXPECT_EQ(state_.Entries(), (QStringList{Copies().front(), Copies().front() + ".lock"}));

  // The next start's question, and «Obnovit», as main() has them.
  {
    BoxCloser boxes;
    boxes.AnswerWith(QMessageBox::Open);
    TForm1 form{QStringList()};
    form.show();
    EXPECT_TRUE(OfferLeftLists(form, true).empty());
    ASSERT_EQ(boxes.Seen().size(), 1U);
    const QString asked = boxes.Seen().front().text;
    const QString named = QStringLiteral(
                              "Statistika nebyla minule řádně ukončena. Obnovit neuložený "
                              "seznam?\n\nSoubor: %1\nPočet položek: 4\nPoslední změna: ")
                              .arg(list);
    ASSERT_TRUE(asked.startsWith(named)) << asked.toStdString();
    const QDateTime shown =
        QDateTime::fromString(asked.mid(named.size()), QStringLiteral("d. M. yyyy 'v' H:mm"));
    EXPECT_LE(std::abs(shown.secsTo(killed)), 120) << asked.toStdString();
    EXPECT_EQ(form.Edit1->text(), QStringLiteral("3 z 4"));
    EXPECT_TRUE(core::SameItems(form.List().Items(), left.copy.items));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("výšky.csv[*] – Statistické výpočty"));
    EXPECT_TRUE(form.isWindowModified());
    // The window goes without a close, as a killed one does: the copy stays for the program.
  }

  // The program started again answers the question by its default button, «Obnovit», and
  // Ctrl+S writes the list back to its file, heading and every digit.
  ASSERT_NO_FATAL_FAILURE(StartProgram({}));
  ASSERT_FALSE(Focus(QStringLiteral("statistika")).isEmpty()) << Shown();
  Press(QStringLiteral("Return"));
  ASSERT_FALSE(Focus(changed).isEmpty()) << Shown();
  Press(QStringLiteral("ctrl+s"));
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return Content(list) == "Výška [cm]\n0,1\n1E-320\n3,3\n0,30000000000000004\n"; },
      kStartMs))
      << Content(list).toStdString();
  EXPECT_FALSE(Focus(title).isEmpty()) << Shown();
  EXPECT_TRUE(Copies().isEmpty());
  program_.terminate();
  ASSERT_TRUE(program_.waitForFinished(kToolMs));
  EXPECT_EQ(program_.exitCode(), 0);
  EXPECT_TRUE(state_.Entries().isEmpty());
}

}  // namespace

}  // namespace statistika::ui
