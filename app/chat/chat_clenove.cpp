// The people side of a room: members and their actions (leave, mute, invite, remove, block), invitations by
// code, friends to invite, and mentions while typing. Part of MistnostStav.
#include "chat_clenove.h"
#include "chat_data.h"
#include "chat_mistnost.h"
#include "chat_obsah.h"
#include "../core/api.h"
#include "../core/json_cteni.h"
#include "../core/ja.h"
#include "../core/slova.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>

QHash<int, QByteArray> ClenoveModel::roleNames() const
{
    return {{Cislo, "cislo"}, {Jmeno, "jmeno"}, {Zobrazene, "zobrazene"}, {Role_, "role"}, {Majitel, "majitel"},
            {Stav, "stav"},   {Barva, "barva"}, {Popis, "popis"},         {Ja, "jsemJa"}};
}

QVariant ClenoveModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_clenove.size())
        return {};
    const Clen &c = m_clenove.at(index.row());
    switch (role) {
    case Cislo: return c.cislo;
    case Jmeno: return c.jmeno;
    case Zobrazene: return c.jmeno.isEmpty() ? c.cislo : c.jmeno;
    case Role_: return c.role;
    case Majitel: return c.role == QLatin1String("majitel");
    case Stav: return c.stav;
    case Barva: return barvaStavu(c.stav);
    case Popis: return popisStavu(c.stav);
    case Ja: return !c.cislo.isEmpty() && c.cislo == Ja::cislo;
    }
    return {};
}

void ClenoveModel::nastav(const QList<Clen> &clenove)
{
    const bool jinyPocet = clenove.size() != m_clenove.size();
    beginResetModel();
    m_clenove = clenove;
    endResetModel();
    if (jinyPocet)
        emit pocetChanged();
}

void MistnostStav::hlidejZminku(const QString &text, int kurzor)
{
    m_textPole = text;
    const auto z = rozepsanaZminka(text, kurzor);
    if (z != m_rozepsanaZminka) {
        m_rozepsanaZminka = z;
        emit zminkaChanged();
    }
    m_kandidati.nastav(z ? kandidatiZminky(m_clenove, *z, Ja::cislo, ChatData::ja()->kamaradi()) : QList<Clen>());
    const bool ma = maZminku(text);
    if (ma != m_maZminku) {
        m_maZminku = ma;
        emit zminkaChanged();
    }
}

UpravaPole MistnostStav::dosad(int radek, const QString &text, int kurzor)
{
    UpravaPole v;
    if (radek < 0 || radek >= m_kandidati.clenove().size())
        return v;
    const auto u = dosadZminku(text, kurzor, m_kandidati.clenove().at(radek));
    if (!u)
        return v;
    v = {u->text, u->kurzor, true};
    m_rozepsanaZminka.reset();
    m_kandidati.nastav({});
    emit zminkaChanged();
    return v;
}

UpravaPole MistnostStav::zacniZminku(const QString &text)
{
    const UpravaTextu u = vlozZminku(text);
    return {u.text, u.kurzor, true};
}

UpravaPole MistnostStav::pripoj(const QString &text, const QString &pridavek)
{
    const QString novy = text + (!text.isEmpty() && !text.endsWith(QLatin1Char(' ')) ? QStringLiteral(" ") : QString()) +
                         pridavek + QLatin1Char(' ');
    return {novy, int(novy.size()), true};
}

void MistnostStav::clenAkce(const QString &akce, const QString &obcan)
{
    if (m_mistnost < 1)
        return;
    [](QPointer<MistnostStav> self, qint64 mistnost, QString akce, QString obcan) -> QCoro::Task<> {
        const Odpoved o = co_await Chat::clenoveAkce(akce, mistnost, obcan);
        if (!self || mistnost != self->m_mistnost)
            co_return;
        if (!o.ok()) {
            self->ohlasChybu(o);
            co_return;
        }
        ChatData::ja()->nacti(true);
        if (akce == QLatin1String("opustit")) {
            emit self->opusteno();
            co_return;
        }
        if (akce == QLatin1String("pozvat"))
            emit self->zprava(S::t(QStringLiteral("chat_pozvan")));
        emit self->infoChanged();
        self->nactiCleny();
    }(this, m_mistnost, akce, obcan);
}

void MistnostStav::pozvankaOdkazem()
{
    if (m_mistnost < 1)
        return;
    [](QPointer<MistnostStav> self, qint64 mistnost) -> QCoro::Task<> {
        const Odpoved o = co_await Chat::clenoveAkce(QStringLiteral("pozvanka_odkaz"), mistnost);
        if (!self || mistnost != self->m_mistnost)
            co_return;
        if (!o.ok()) {
            self->ohlasChybu(o);
            co_return;
        }
        const QString odkaz = o.mapa.value(QLatin1String("odkaz")).toString();
        const QString kod = o.mapa.value(QLatin1String("kod")).toString();
        emit self->pozvanka(odkaz.isEmpty() ? kod : odkaz + QLatin1Char('\n') + kod);
    }(this, m_mistnost);
}

void MistnostStav::kopiruj(const QString &text) { QGuiApplication::clipboard()->setText(text); }

void MistnostStav::zablokuj(const QString &obcan)
{
    if (obcan.isEmpty())
        return;
    [](QPointer<MistnostStav> self, QString obcan) -> QCoro::Task<> {
        const Odpoved o = co_await Chat::blokace(obcan);
        if (!self)
            co_return;
        if (!o.ok()) {
            self->ohlasChybu(o);
            co_return;
        }
        emit self->zprava(S::t(QStringLiteral("hotove")));
        self->nactiCleny();
    }(this, obcan);
}

void MistnostStav::nactiKamaradyKPozvani()
{
    m_kamaradiNacitam = true;
    m_kamaradiKPozvani.nastav({});
    emit kamaradiChanged();
    [](QPointer<MistnostStav> self, qint64 mistnost) -> QCoro::Task<> {
        QStringList cisla;
        const Odpoved o = co_await Hub::pratele();
        if (!self || mistnost != self->m_mistnost)
            co_return;
        if (o.ok())
            cisla = Json::texty(o.mapa.value(QLatin1String("pratele")));
        cisla.removeAll(QString());
        const QMap<QString, QString> jmena = co_await Hub::jmena(cisla);
        if (!self || mistnost != self->m_mistnost)
            co_return;
        QSet<QString> uvnitr;
        for (const Clen &c : self->m_clenove)
            uvnitr.insert(c.cislo);
        QList<Clen> kamaradi;
        for (const QString &c : cisla)
            if (!uvnitr.contains(c)) {
                Clen k;
                k.cislo = c;
                k.jmeno = jmena.value(c);
                kamaradi << k;
            }
        self->m_kamaradiKPozvani.nastav(kamaradi);
        self->m_kamaradiNacitam = false;
        emit self->kamaradiChanged();
    }(this, m_mistnost);
}
