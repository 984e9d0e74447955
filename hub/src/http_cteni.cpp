/*
 * Turns a growing byte buffer into HTTP requests, one phase at a time. pridej() appends bytes,
 * cti() runs the header phase and then the body phases as far as the bytes reach, and vezmi()
 * hands the finished request over and resets the reader for the next one. The phases share
 * pozice_, the first byte not consumed yet, so parsing picks up where the last call stopped. A
 * failure goes through selhej(), after which cti() keeps answering Chyba; vezmi() belongs after
 * Hotovo.
 */
#include "http_cteni.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace hub {

namespace {
// The method and the header names must pass this. A space is not in the list, so "Host :" is
// refused; an empty name fails too.
bool jeToken(const QByteArray &s)
{
    if (s.isEmpty())
        return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || std::strchr("!#$%&'*+-.^_`|~", c)))
            return false;
    return true;
}

// The cap on digits is what lets the caller convert without overflow: 18 nines still fit a signed
// 64-bit number. Signs and spaces fail the digit test.
bool jenCislice(const QByteArray &s, int nejvic)
{
    if (s.isEmpty() || s.size() > nejvic)
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Compares whole list items, so "keep-alive, Close" holds "close" but "closed" does not.
bool obsahujeSlovo(const QByteArray &seznam, const char *slovo)
{
    for (const QByteArray &cast : seznam.split(','))
        if (cast.trimmed().compare(slovo, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
} // namespace

QByteArray HttpPozadavek::hlavicka(const QByteArray &jmeno) const
{
    for (const auto &[k, v] : hlavicky)
        if (k.compare(jmeno, Qt::CaseInsensitive) == 0)
            return v;
    return {};
}

HttpCteni::HttpCteni(MezeHttp meze) : meze_(meze) { }

void HttpCteni::pridej(const char *data, qsizetype n) { buffer_.append(data, n); }

bool HttpCteni::chce100() const { return faze_ != Faze::Hlavicky && faze_ != Faze::Hotovo && ceka100_; }

bool HttpCteni::rozpracovany() const { return faze_ != Faze::Hlavicky || pozice_ < buffer_.size(); }

HttpCteni::Stav HttpCteni::selhej(int status, const char *duvod)
{
    faze_ = Faze::Chyba;
    chyba_ = status;
    duvod_ = duvod;
    buffer_.clear();
    pozice_ = 0;
    return Stav::Chyba;
}

// Cutting the front moves the rest of the buffer down, so it waits until everything is consumed or
// more than 4096 bytes are used up. hledatOd_ shifts by the same amount: pozice_ 5000 and
// hledatOd_ 5200 become 0 and 200.
void HttpCteni::zahod()
{
    if (pozice_ > 0 && (pozice_ >= buffer_.size() || pozice_ > 4096)) {
        buffer_.remove(0, pozice_);
        hledatOd_ = qMax<qsizetype>(0, hledatOd_ - pozice_);
        pozice_ = 0;
    }
}

HttpCteni::Stav HttpCteni::cti()
{
    if (faze_ == Faze::Chyba)
        return Stav::Chyba;
    if (faze_ == Faze::Hotovo)
        return Stav::Hotovo;
    // ctiHlavicky() returns Malo both when the headers are incomplete and when they are done; the
    // changed phase tells the two apart, and then the body is tried in the same call.
    Stav s = faze_ == Faze::Hlavicky ? ctiHlavicky() : Stav::Malo;
    if (s == Stav::Malo && faze_ != Faze::Hlavicky)
        s = ctiTelo();
    zahod();
    return s;
}

HttpPozadavek HttpCteni::vezmi()
{
    HttpPozadavek p = std::move(pozadavek_);
    pozadavek_ = {};
    faze_ = Faze::Hlavicky;
    ceka100_ = false;
    privesy_ = 0;
    zbyva_ = 0;
    // Bytes of a following request may already be in the buffer, so the search starts at them;
    // cti() can be called again without new data.
    hledatOd_ = pozice_;
    return p;
}

HttpCteni::Stav HttpCteni::ctiHlavicky()
{
    // Empty lines before a request are allowed (a client may end its previous body with an extra CRLF).
    while (pozice_ < buffer_.size() && (buffer_[pozice_] == '\r' || buffer_[pozice_] == '\n'))
        ++pozice_;
    // Without this the search could take the skipped empty lines for the end of the headers.
    hledatOd_ = qMax(hledatOd_, pozice_);
    qsizetype konec = -1, za = 0;
    for (qsizetype i = hledatOd_; i < buffer_.size(); ++i) {
        if (buffer_[i] != '\n')
            continue;
        if (i + 1 < buffer_.size() && buffer_[i + 1] == '\n') {
            konec = i + 1, za = 1;
            break;
        }
        if (i + 2 < buffer_.size() && buffer_[i + 1] == '\r' && buffer_[i + 2] == '\n') {
            konec = i + 1, za = 2;
            break;
        }
    }
    if (konec < 0) {
        // The last two bytes may be the start of a split LF CR LF, so they are looked at again:
        // with 100 bytes buffered the next search starts at 98.
        hledatOd_ = qMax(pozice_, buffer_.size() - 2);
        return buffer_.size() - pozice_ > meze_.hlavicky ? selhej(431, "The request headers are too long.")
                                                         : Stav::Malo;
    }
    if (konec + za - pozice_ > meze_.hlavicky) // the closing empty line counts too
        return selhej(431, "The request headers are too long.");

    const QList<QByteArray> radky = buffer_.mid(pozice_, konec - pozice_).split('\n');
    pozice_ = konec + za;
    HttpPozadavek &p = pozadavek_;
    bool prvni = true, http10 = false;
    QByteArray delka, kodovani, spojeni;
    bool maDelku = false;
    for (QByteArray r : radky) {
        if (r.endsWith('\r'))
            r.chop(1);
        if (r.isEmpty())
            continue;
        if (prvni) {
            prvni = false;
            const QList<QByteArray> casti = r.split(' ');
            if (casti.size() != 3 || !jeToken(casti[0]) || casti[1].isEmpty())
                return selhej(400, "The request line is malformed.");
            for (char c : casti[1])
                if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f)
                    return selhej(400, "The request target is malformed.");
            if (casti[2] == "HTTP/1.0")
                http10 = true;
            else if (casti[2] != "HTTP/1.1")
                return selhej(casti[2].startsWith("HTTP/") ? 505 : 400, "Only HTTP/1.0 and HTTP/1.1 are spoken here.");
            p.metoda = casti[0];
            p.cil = casti[1];
            continue;
        }
        if (r[0] == ' ' || r[0] == '\t')
            return selhej(400, "Folded header lines are not accepted.");
        const qsizetype dvojtecka = r.indexOf(':');
        if (dvojtecka <= 0 || !jeToken(r.left(dvojtecka)))
            return selhej(400, "A header line is malformed.");
        if (p.hlavicky.size() >= meze_.poctyHlavicek)
            return selhej(431, "Too many request headers.");
        const QByteArray jmeno = r.left(dvojtecka), hodnota = r.mid(dvojtecka + 1).trimmed();
        p.hlavicky.append({jmeno, hodnota});
        if (jmeno.compare("content-length", Qt::CaseInsensitive) == 0) {
            // A repeated Content-Length passes if its text is the same; "5" and "05" together are
            // refused, although the numbers are equal.
            if (!jenCislice(hodnota, 18) || (maDelku && hodnota != delka))
                return selhej(400, "Content-Length is malformed.");
            maDelku = true;
            delka = hodnota;
        } else if (jmeno.compare("transfer-encoding", Qt::CaseInsensitive) == 0) {
            // Repeated headers are joined, so "gzip" and "chunked" on two lines become
            // "gzip,chunked" and fail the test below.
            kodovani += (kodovani.isEmpty() ? "" : ",") + hodnota;
        } else if (jmeno.compare("connection", Qt::CaseInsensitive) == 0) {
            spojeni += (spojeni.isEmpty() ? "" : ",") + hodnota;
        } else if (jmeno.compare("expect", Qt::CaseInsensitive) == 0) {
            ceka100_ = hodnota.compare("100-continue", Qt::CaseInsensitive) == 0;
        }
    }
    if (prvni)
        return selhej(400, "The request line is missing.");
    p.zavrit = http10 || obsahujeSlovo(spojeni, "close");
    if (!kodovani.isEmpty()) {
        if (maDelku) // both framings at once: a classic way to smuggle a second request past a proxy
            return selhej(400, "Content-Length and Transfer-Encoding together.");
        if (kodovani.trimmed().compare("chunked", Qt::CaseInsensitive) != 0)
            return selhej(501, "Only the chunked transfer coding is understood.");
        faze_ = Faze::DelkaKusu;
        return Stav::Malo;
    }
    // Without a length the body is empty, and ctiTelo() finishes the request at once.
    zbyva_ = maDelku ? delka.toLongLong() : 0;
    if (zbyva_ > meze_.telo)
        return selhej(413, "The body is larger than this server takes.");
    ceka100_ = ceka100_ && zbyva_ > 0 && !http10;
    faze_ = Faze::Telo;
    return Stav::Malo;
}

// A false result means either an incomplete line or a failure; callers tell them apart by faze_.
bool HttpCteni::radek(QByteArray &vysledek, qsizetype mez)
{
    const qsizetype konec = buffer_.indexOf('\n', pozice_);
    if (konec < 0) {
        if (buffer_.size() - pozice_ > mez)
            selhej(400, "A chunk line is too long.");
        return false;
    }
    vysledek = buffer_.mid(pozice_, konec - pozice_);
    if (vysledek.endsWith('\r'))
        vysledek.chop(1);
    pozice_ = konec + 1;
    return vysledek.size() <= mez || (selhej(400, "A chunk line is too long."), false);
}

HttpCteni::Stav HttpCteni::ctiTelo()
{
    QByteArray &telo = pozadavek_.telo;
    for (;;) {
        switch (faze_) {
        case Faze::Telo:
        case Faze::Kus: {
            // Takes what is there, but not past the end of the body or chunk, so the bytes after
            // it stay in the buffer.
            const qsizetype kolik = qsizetype(qMin<qint64>(zbyva_, buffer_.size() - pozice_));
            telo.append(buffer_.constData() + pozice_, kolik);
            pozice_ += kolik;
            zbyva_ -= kolik;
            if (zbyva_ > 0)
                return Stav::Malo;
            if (faze_ == Faze::Telo) {
                faze_ = Faze::Hotovo;
                return Stav::Hotovo;
            }
            faze_ = Faze::KonecKusu;
            break;
        }
        case Faze::KonecKusu: {
            QByteArray r;
            if (!radek(r, 2))
                return faze_ == Faze::Chyba ? Stav::Chyba : Stav::Malo;
            if (!r.isEmpty())
                return selhej(400, "A chunk does not end where its size says.");
            faze_ = Faze::DelkaKusu;
            break;
        }
        case Faze::DelkaKusu: {
            QByteArray r;
            if (!radek(r, 1024))
                return faze_ == Faze::Chyba ? Stav::Chyba : Stav::Malo;
            const QByteArray hex =
                r.first(r.contains(';') ? r.indexOf(';') : r.size()).trimmed(); // extensions are ignored
            // Fifteen hex digits stay below 2^60, so neither the conversion nor the sum with
            // telo.size() below can overflow. The digit test also refuses a sign.
            bool ok = !hex.isEmpty() && hex.size() <= 15 && std::all_of(hex.begin(), hex.end(), [](char c) {
                return std::isxdigit(static_cast<unsigned char>(c));
            });
            const qint64 velikost = ok ? hex.toLongLong(&ok, 16) : 0;
            if (!ok)
                return selhej(400, "A chunk size is malformed.");
            if (velikost == 0) {
                faze_ = Faze::Prives;
                break;
            }
            if (telo.size() + velikost > meze_.telo)
                return selhej(413, "The body is larger than this server takes.");
            zbyva_ = velikost;
            faze_ = Faze::Kus;
            break;
        }
        case Faze::Prives: {
            QByteArray r;
            if (!radek(r, meze_.hlavicky))
                return faze_ == Faze::Chyba ? Stav::Chyba : Stav::Malo;
            // Two more for the line ending, so many short lines run into the limit too. The
            // trailer lines are counted but not kept.
            privesy_ += r.size() + 2;
            if (privesy_ > meze_.hlavicky)
                return selhej(431, "The trailer is too long.");
            if (r.isEmpty()) {
                faze_ = Faze::Hotovo;
                return Stav::Hotovo;
            }
            break;
        }
        default: return Stav::Malo;
        }
    }
}

} // namespace hub
