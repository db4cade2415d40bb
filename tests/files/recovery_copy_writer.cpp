// SPDX-License-Identifier: MIT
// Writes recovery copies until it is killed, for the tests that kill a program while it writes:
//   recovery_copy_writer loop PATH     writes the copies of seeds 1 and 2 in turn at PATH, and
//                                      prints "written" once the first is whole
//   recovery_copy_writer claim FOLDER  claims a new copy in FOLDER as a window does, writes the
//                                      copy of seed 1 into it, prints its path and waits
#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>
#include <string_view>

#include "files/recovery_folder.h"
#include "recovery_copies.h"

namespace {

int Fail(const QString& reason) {
  std::fprintf(stderr, "recovery_copy_writer: %s\n", reason.toLocal8Bit().constData());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace statistika::files;
  const QCoreApplication application(argc, argv);
  if (argc != 3) return Fail(QStringLiteral("loop PATH | claim FOLDER"));
  const std::string_view mode = argv[1];
  const QString where = QString::fromLocal8Bit(argv[2]);
  const RecoveryCopy copies[] = {FullListCopy(1), FullListCopy(2)};
  if (mode == "loop") {
    for (unsigned round = 0;; ++round) {
      if (const QString reason = WriteRecoveryCopy(where, copies[round % 2]); !reason.isEmpty())
        return Fail(reason);
      if (round == 0) {
        std::puts("written");
        std::fflush(stdout);
      }
    }
  }
  if (mode == "claim") {
    QString reason;
    const ClaimedCopy claimed = ClaimedCopy::ClaimNew(where, reason);
    if (!claimed) return Fail(reason);
    if (reason = claimed.Write(copies[0]); !reason.isEmpty()) return Fail(reason);
    std::puts(claimed.Path().toLocal8Bit().constData());
    std::fflush(stdout);
    for (;;) ::pause();
  }
  return Fail(QStringLiteral("loop PATH | claim FOLDER"));
}
