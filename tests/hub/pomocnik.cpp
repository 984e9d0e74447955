/*
 * Starts a hub inside the test process and talks to it through Qt's HTTP client or a raw socket.
 * Waiting means turning the Qt event loop in short steps until a condition holds, so signals and
 * timers keep being delivered. Klient hands its replies to Rozbehnuty, which notes when they
 * finish and turns them into an Odp; Syrove collects bytes and cuts the answers out itself.
 * HubTest starts the hub before it builds the client from the hub's address, and takes them down
 * in the reverse order.
 */
#include "pomocnik.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTimer>

// The first matching header wins, and a missing one looks the same as an empty one.
QByteArray Odp::hlavicka(const QByteArray &jmeno) const
{
    for (const auto &[k, v] : hlavicky)
        if (k.compare(jmeno, Qt::CaseInsensitive) == 0)
            return v;
    return {};
}

namespace {
qint64 tedMs() { return QDateTime::currentMSecsSinceEpoch(); }

Odp precti(QNetworkReply *r)
{
    Odp o;
    o.status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Reading empties the reply, so the JSON is parsed from the kept copy. A body that is not a
    // JSON object leaves json empty, and ok() is then false.
    o.telo = r->readAll();
    o.hlavicky = r->rawHeaderPairs();
    o.json = QJsonDocument::fromJson(o.telo).object();
    return o;
}
} // namespace

void tocSmycku(int ms)
{
    QEventLoop smycka;
    QTimer::singleShot(ms, &smycka, &QEventLoop::quit);
    smycka.exec();
}

bool pockejNa(const std::function<bool()> &podminka, int ms)
{
    QElapsedTimer t;
    t.start();
    // The condition is tested before the time, so one that already holds returns without turning
    // the loop, and one that comes true in the last step still counts. The wait can overrun ms by
    // about one step.
    while (!podminka()) {
        if (t.elapsed() > ms)
            return false;
        tocSmycku(10);
    }
    return true;
}

Rozbehnuty::Rozbehnuty(QNetworkReply *r) : r_(r), start_(tedMs())
{
    QObject::connect(r_, &QNetworkReply::finished, r_, [this] { konec_ = tedMs(); });
}

Rozbehnuty::~Rozbehnuty()
{
    // Aborting can emit finished at once; the handler then writes konec_ while this object still
    // exists. The reply itself is left for the event loop to delete.
    r_->abort();
    r_->deleteLater();
}

bool Rozbehnuty::hotovo() const { return konec_ >= 0; }

Odp Rozbehnuty::pockej(int ms)
{
    if (!pockejNa([this] { return hotovo(); }, ms))
        return {};
    // The body can be taken only once; a second call would give the status with an empty telo.
    return precti(r_);
}

qint64 Rozbehnuty::trvaloMs() const { return konec_ < 0 ? -1 : konec_ - start_; }

QNetworkReply *Klient::posli(const QString &cesta, const QByteArray *telo)
{
    QNetworkRequest req(QUrl(zaklad_ + cesta));
    // Redirects are not followed, so a test sees the redirect answer itself.
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    req.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    if (!telo)
        return nam_.get(req);
    req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    return nam_.post(req, *telo);
}

// The temporary Rozbehnuty lives until the end of the statement, so the answer is copied out
// before its destructor aborts the reply.
Odp Klient::get(const QString &cesta) { return Rozbehnuty(posli(cesta, nullptr)).pockej(10000); }

Odp Klient::post(const QString &cesta, const QJsonObject &telo)
{
    return postSyrove(cesta, QJsonDocument(telo).toJson(QJsonDocument::Compact));
}

Odp Klient::postSyrove(const QString &cesta, const QByteArray &telo)
{
    return Rozbehnuty(posli(cesta, &telo)).pockej(10000);
}

std::unique_ptr<Rozbehnuty> Klient::zacniGet(const QString &cesta)
{
    return std::make_unique<Rozbehnuty>(posli(cesta, nullptr));
}

Syrove::Syrove(quint16 port, const QHostAddress &zdroj)
{
    // The local address has to be bound before connecting.
    if (!zdroj.isNull())
        s_.bind(zdroj);
    QObject::connect(&s_, &QTcpSocket::readyRead, [this] { prijato_ += s_.readAll(); });
    QObject::connect(&s_, &QTcpSocket::disconnected, [this] { zavreno_ = true; });
    // An error that leaves the socket connected does not count as closing. A refused connection
    // does, which ends the wait below early.
    QObject::connect(&s_, &QTcpSocket::errorOccurred,
                     [this] { zavreno_ = zavreno_ || s_.state() != QAbstractSocket::ConnectedState; });
    s_.connectToHost(QHostAddress::LocalHost, port);
    pockejNa([this] { return s_.state() == QAbstractSocket::ConnectedState || zavreno_; });
}

void Syrove::posli(const QByteArray &b)
{
    s_.write(b);
    s_.flush();
}

std::optional<Odp> Syrove::celaOdpoved()
{
    // Until the whole head and body are here, nothing is removed from prijato_, so the call can
    // simply be repeated as more bytes come.
    const qsizetype konec = prijato_.indexOf("\r\n\r\n");
    if (konec < 0)
        return std::nullopt;
    Odp o;
    const QList<QByteArray> radky = prijato_.left(konec).split('\n');
    o.status = radky.value(0).split(' ').value(1).toInt();
    qsizetype delka = 0;
    for (qsizetype i = 1; i < radky.size(); ++i) {
        const QByteArray r = radky[i].trimmed();
        const qsizetype d = r.indexOf(':');
        o.hlavicky.append({r.left(d), r.mid(d + 1).trimmed()});
        if (r.left(d).compare("content-length", Qt::CaseInsensitive) == 0)
            delka = r.mid(d + 1).trimmed().toLongLong();
    }
    // The 4 is the blank line's "\r\n\r\n". Without a Content-Length delka stays 0, so an interim
    // answer ends with its head.
    if (prijato_.size() < konec + 4 + delka)
        return std::nullopt;
    o.telo = prijato_.mid(konec + 4, delka);
    o.json = QJsonDocument::fromJson(o.telo).object();
    // Only this answer is cut off; bytes of the next one stay at the front.
    prijato_.remove(0, konec + 4 + delka);
    return o;
}

Odp Syrove::odpoved(int ms)
{
    std::optional<Odp> o;
    // Once an answer is taken the condition stops the wait, so a second one is not swallowed. A
    // closed and drained socket ends the wait too.
    pockejNa([&] { return (o = celaOdpoved()).has_value() || (zavreno_ && s_.bytesAvailable() == 0); }, ms);
    if (!o)
        o = celaOdpoved();
    return o.value_or(Odp{});
}

bool Syrove::pockejNaZavreni(int ms)
{
    return pockejNa([this] { return zavreno_; }, ms);
}

QByteArray hlava(const QByteArray &radek, quint16 port, const QByteArray &hlavicky)
{
    // Each header passed in hlavicky must end with its own "\r\n"; the last one here closes the
    // head.
    return radek + "\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\n" + hlavicky + "\r\n";
}

void HubTest::SetUp()
{
    ASSERT_TRUE(posta_.isValid());
    hub::Volby v;
    v.port = 0;
    v.db = QStringLiteral(":memory:");
    v.mailDir = posta_.path();
    v.tempo = 40;
    v.drzetS = 1;
    v.boti = false;
    // A derived fixture changes the defaults here, before they are stored for restartuj and given
    // to the hub.
    uprav(v);
    volby_ = v;
    hub_ = std::make_unique<hub::Hub>(v);
    ASSERT_TRUE(hub_->start());
    k_ = std::make_unique<Klient>(hub_->adresa());
}

void HubTest::restartuj()
{
    TearDown();
    hub_ = std::make_unique<hub::Hub>(volby_);
    ASSERT_TRUE(hub_->start());
    // The address is read again after the new start, and pointers to the previous client are no
    // longer valid.
    k_ = std::make_unique<Klient>(hub_->adresa());
}

void HubTest::TearDown()
{
    k_.reset();
    // The loop gets one turn after the client is gone and while the hub still exists.
    tocSmycku(1);
    hub_.reset();
}

QString HubTest::posledniKod(const QString &email)
{
    QDir d(posta_.path());
    const QStringList soubory = d.entryList({QStringLiteral("*.eml")}, QDir::Files, QDir::Name);
    // Walks the names from last to first and stops at the first mail for this address, even when
    // it holds no code; the result is then empty.
    for (auto it = soubory.rbegin(); it != soubory.rend(); ++it) {
        QFile f(d.filePath(*it));
        f.open(QIODevice::ReadOnly);
        const QString text = QString::fromUtf8(f.readAll());
        if (!text.contains(QStringLiteral("To: ") + email.toLower()))
            continue;
        const auto m = QRegularExpression(QStringLiteral("code: (\\d{6})")).match(text);
        return m.captured(1);
    }
    return {};
}

QString HubTest::prihlas(const QString &email, const QString &nick)
{
    const Odp start = k_->post(QStringLiteral("/member/email_start.php"),
                               {{QStringLiteral("email"), email},
                                {QStringLiteral("nick"), nick},
                                {QStringLiteral("lang"), QStringLiteral("cs")}});
    // ASSERT cannot be used in a function that returns a value, so a failed sign-in is reported
    // and the test goes on, with an empty token if none came.
    EXPECT_TRUE(start.ok()) << start.telo.constData();
    const Odp over = k_->post(QStringLiteral("/member/email_verify.php"),
                              {{QStringLiteral("email"), email}, {QStringLiteral("kod"), posledniKod(email)}});
    EXPECT_TRUE(over.ok()) << over.telo.constData();
    return over.json.value(QStringLiteral("token")).toString();
}

QString HubTest::cisloTokenu(const QString &token)
{
    return k_->get(QStringLiteral("/api/me_app.php?t=%1&lang=cs&jazyk=cs").arg(token))
        .json.value(QStringLiteral("cislo"))
        .toString();
}

QString HubTest::s(const QString &cesta, const QString &token)
{
    // "/hub/live" becomes "/hub/live?jazyk=cs"; a path that already has a query gets "&jazyk=cs".
    QString c = cesta + (cesta.contains(QLatin1Char('?')) ? QStringLiteral("&") : QStringLiteral("?")) +
        QStringLiteral("jazyk=cs");
    if (!token.isEmpty())
        c += QStringLiteral("&t=") + token;
    return c;
}
