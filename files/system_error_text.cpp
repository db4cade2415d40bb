// SPDX-License-Identifier: MIT
#include "files/system_error_text.h"

#include <cerrno>

#include "core/number_text.h"

namespace statistika::files {

namespace {

// Turns a system error number into a short Czech phrase by walking a constant table from the top
// and returning the first entry whose number is equal. A number without an entry falls through to
// a phrase that carries the number itself, so the result is never empty. The lookup does not read
// errno: the caller hands over the value, and has to have saved it before another call could
// overwrite it.
struct ErrorText {
  int error;
  const char* text;  // UTF-8
};

// The errors that opening, reading, writing, syncing and renaming a file can bring. EWOULDBLOCK
// and ENOTSUP are EAGAIN and EOPNOTSUPP on Linux.
constexpr ErrorText kErrorTexts[] = {
    {ENOENT, "soubor nebo složka neexistuje"},
    {EACCES, "přístup odepřen"},
    {EPERM, "operace není povolena"},
    {ENOSPC, "na disku není volné místo"},
    {EDQUOT, "překročena disková kvóta"},
    {EROFS, "systém souborů je jen pro čtení"},
    {EISDIR, "je to složka"},
    {ENOTDIR, "část cesty není složka"},
    {ENAMETOOLONG, "název je příliš dlouhý"},
    {EFBIG, "soubor je příliš velký"},
    {EOVERFLOW, "soubor je příliš velký"},
    {ELOOP, "příliš mnoho symbolických odkazů za sebou"},
    {EMFILE, "program má otevřeno příliš mnoho souborů"},
    {ENFILE, "v systému je otevřeno příliš mnoho souborů"},
    {EIO, "chyba čtení nebo zápisu na zařízení"},
    {EEXIST, "soubor již existuje"},
    {ETXTBSY, "soubor je právě spuštěn jako program"},
    {EBUSY, "soubor nebo zařízení se právě používá"},
    {EXDEV, "soubor nelze přesunout na jiný systém souborů"},
    {EINVAL, "neplatný požadavek"},
    {ENOMEM, "nedostatek paměti"},
    {EAGAIN, "prostředek je dočasně nedostupný"},
    {EINTR, "operace byla přerušena"},
    {ENXIO, "zařízení nebo adresa neexistuje"},
    {ENODEV, "zařízení neexistuje"},
    {EBADF, "neplatný popisovač souboru"},
    {ENOTEMPTY, "složka není prázdná"},
    {EMLINK, "příliš mnoho odkazů"},
    {EOPNOTSUPP, "operace není podporována"},
    {ESTALE, "soubor na síťovém disku již neexistuje"},
    {ENOTCONN, "spojení se systémem souborů je přerušeno"},
    {ETIMEDOUT, "vypršel časový limit"},
    {ENOLCK, "soubor nelze zamknout"},
};

}  // namespace

// Two entries with one number would leave the later one unreachable. Zero is no entry, since errno
// values are positive, so it too ends in the numbered phrase.
QString SystemErrorText(int error) {
  for (const ErrorText& known : kErrorTexts) {
    if (known.error == error) return QString::fromUtf8(known.text);
  }
  // For 71, which no entry lists, this gives «systémová chyba č. 71».
  return QStringLiteral("systémová chyba č. %1").arg(QString::fromStdString(core::IntToStr(error)));
}

}  // namespace statistika::files
