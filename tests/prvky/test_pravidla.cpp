// The rules behind the shared elements, without a screen: clock helpers, initials, step states, the countdown
// ring, decode widths, the phone frame, the cover placement, the statistics strip and the web-only address filter.
#include "hodiny.h"
#include "pisma.h"
#include "prvky_pravidla.h"
#include "core/adresy.h"

#include <QDateTime>
#include <QFontDatabase>
#include <QFontInfo>
#include <gtest/gtest.h>

TEST(Hodiny, CasOdpoctu)
{
    const struct
    {
        qint64 s;
        const char *text;
    } pripady[] = {
        {245, "4:05"}, {5, "0:05"},  {-3, "0:00"},   {0, "0:00"},
        {59, "0:59"},  {60, "1:00"}, {600, "10:00"}, {3725, "62:05"},
    };
    for (const auto &p : pripady)
        EXPECT_EQ(Hodiny::casOdpoctu(p.s), QLatin1String(p.text)) << p.s;
}

TEST(Hodiny, ZbyvaDo)
{
    const qint64 ted = 1'700'000'000;
    EXPECT_EQ(Hodiny::zbyvaDo(0, ted), 0); // unset moment, whatever the time
    EXPECT_EQ(Hodiny::zbyvaDo(0, 0), 0);
    EXPECT_EQ(Hodiny::zbyvaDo(-50, -100), 0);
    EXPECT_EQ(Hodiny::zbyvaDo(ted - 30, ted), 0); // in the past
    EXPECT_EQ(Hodiny::zbyvaDo(ted, ted), 0);
    EXPECT_EQ(Hodiny::zbyvaDo(ted + 90, ted), 90);
    EXPECT_EQ(Hodiny::zbyvaDo(1, 0), 1); // 1 is the first set moment
}

TEST(Hodiny, ZbyvaDoPodleSkutecnychHodin)
{
    const qint64 ted = Hodiny::tedUnix();
    EXPECT_NEAR(double(ted), double(QDateTime::currentSecsSinceEpoch()), 1);
    const qint64 zbyva = Hodiny::zbyvaDo(ted + 120);
    EXPECT_GE(zbyva, 119);
    EXPECT_LE(zbyva, 120);
    EXPECT_EQ(Hodiny::zbyvaDo(ted - 5), 0);
}

TEST(Prvky, Iniciala)
{
    const struct
    {
        const char *jmeno;
        const char *znak;
    } pripady[] = {
        {"", "?"}, {"   ", "?"}, {" anna", "A"}, {"\tbob ", "B"}, {"žaneta", "Ž"}, {"KV-1234", "K"}, {"7even", "7"},
    };
    for (const auto &p : pripady)
        EXPECT_EQ(Prvky::iniciala(QString::fromUtf8(p.jmeno)), QString::fromUtf8(p.znak)) << p.jmeno;
    // A character outside the basic plane stays whole.
    EXPECT_EQ(Prvky::iniciala(QString::fromUtf8("\xF0\x9D\x90\x80x")), QString::fromUtf8("\xF0\x9D\x90\x80"));
}

TEST(Prvky, StavyKroku)
{
    for (int aktualni = 0; aktualni < 7; ++aktualni)
        for (int krok = 0; krok < 7; ++krok) {
            const int ocekavany = krok < aktualni ? Prvky::Hotovo : krok == aktualni ? Prvky::Aktualni : Prvky::Dalsi;
            EXPECT_EQ(Prvky::stavKroku(krok, aktualni), ocekavany) << krok << " at " << aktualni;
        }
}

TEST(Prvky, PodilKruhu)
{
    const struct
    {
        double cast, celek, podil;
    } pripady[] = {
        {5, 10, 0.5}, {10, 10, 1}, {15, 10, 1}, {-2, 10, 0}, {7, 0, 0}, {7, -4, 0}, {0, 0, 0}, {1, 3, 1.0 / 3},
    };
    for (const auto &p : pripady)
        EXPECT_DOUBLE_EQ(Prvky::podil(p.cast, p.celek), p.podil) << p.cast << "/" << p.celek;
}

TEST(Prvky, BarvaOdpoctuZcervenaOdPetiSekund)
{
    const QColor klid(0xE8, 0xCF, 0xA0);
    const QColor cervena(0xFF, 0x6B, 0x6B);
    EXPECT_EQ(Prvky::barvaOdpoctu(6, klid), klid);
    EXPECT_EQ(Prvky::barvaOdpoctu(5.5, klid), klid);
    EXPECT_EQ(Prvky::barvaOdpoctu(5, klid), cervena);
    EXPECT_EQ(Prvky::barvaOdpoctu(0, klid), cervena);
    EXPECT_EQ(Prvky::barvaOdpoctu(-1, klid), cervena);
}

TEST(Prvky, SirkyDekodovani)
{
    // Picture strip: 320..1280, 720 when unknown.
    EXPECT_EQ(Prvky::sirkaPasu(0), 720);
    EXPECT_EQ(Prvky::sirkaPasu(-5), 720);
    EXPECT_EQ(Prvky::sirkaPasu(100), 320);
    EXPECT_EQ(Prvky::sirkaPasu(500.4), 500);
    EXPECT_EQ(Prvky::sirkaPasu(4000), 1280);
    // Skin: side x 2 x pixel ratio (2 when unknown), 64..320.
    EXPECT_EQ(Prvky::sirkaSkinu(56, 1), 112);
    EXPECT_EQ(Prvky::sirkaSkinu(56, 1.5), 168);
    EXPECT_EQ(Prvky::sirkaSkinu(56, 0), 224);
    EXPECT_EQ(Prvky::sirkaSkinu(10, 1), 64);
    EXPECT_EQ(Prvky::sirkaSkinu(100, 2), 320);
    EXPECT_EQ(Prvky::sirkaSkinu(40.3, 1.25), 101);
    // Office picture: width x pixel ratio, 480..1920.
    EXPECT_EQ(Prvky::sirkaSceny(420, 1), 480);
    EXPECT_EQ(Prvky::sirkaSceny(1000, 1.5), 1500);
    EXPECT_EQ(Prvky::sirkaSceny(1400, 2), 1920);
}

TEST(Prvky, RamecekTelefonu)
{
    EXPECT_TRUE(Prvky::ramecekTelefonu(700, 800).isNull());
    EXPECT_TRUE(Prvky::ramecekTelefonu(420, 800).isNull());
    EXPECT_EQ(Prvky::ramecekTelefonu(701, 800), QRectF(110.5, 14, 480, 772));
    EXPECT_EQ(Prvky::ramecekTelefonu(1280, 720), QRectF(400, 14, 480, 692));
}

TEST(Prvky, PokrytiKotviNadStredem)
{
    // A square picture over a tall area: scaled to the height, centred horizontally.
    EXPECT_EQ(Prvky::pokryti(QSizeF(400, 800), QSizeF(100, 100), -0.32), QRectF(-200, 0, 800, 800));
    // A square picture over a wide area: scaled to the width; 0.34 of the overflow goes above the top edge.
    const QRectF r = Prvky::pokryti(QSizeF(1000, 500), QSizeF(200, 200), -0.32);
    EXPECT_EQ(r.size(), QSizeF(1000, 1000));
    EXPECT_DOUBLE_EQ(r.x(), 0);
    EXPECT_DOUBLE_EQ(r.y(), -500 * 0.34);
    EXPECT_DOUBLE_EQ(Prvky::pokryti(QSizeF(1000, 500), QSizeF(200, 200), 0).y(), -250);
    // A picture that has not loaded covers the area as it is.
    EXPECT_EQ(Prvky::pokryti(QSizeF(300, 200), QSizeF(0, 0), -0.32), QRectF(0, 0, 300, 200));
}

TEST(Prvky, CisloNeboPomlcka)
{
    EXPECT_EQ(Prvky::cisloNeboPomlcka(QVariant()), "—");
    EXPECT_EQ(Prvky::cisloNeboPomlcka(QVariant::fromValue(nullptr)), "—");
    EXPECT_EQ(Prvky::cisloNeboPomlcka(QString()), "—");
    EXPECT_EQ(Prvky::cisloNeboPomlcka(0), "0");
    EXPECT_EQ(Prvky::cisloNeboPomlcka(1234), "1234");
    EXPECT_EQ(Prvky::cisloNeboPomlcka(QStringLiteral("12/15")), "12/15");
}

namespace {
QStringList cisla(const QVariantMap &staty)
{
    QStringList v;
    for (const QVariant &c : Prvky::statistiky(staty)) {
        const QVariantMap m = c.toMap();
        v << m.value("klic").toString() + "=" + m.value("hodnota").toString();
    }
    return v;
}
} // namespace

TEST(Prvky, StatistikyPasu)
{
    EXPECT_EQ(cisla({{"zapasy", 12}, {"vyhry", 7}, {"rating", 1480}, {"winrate", 58.3}}),
              QStringList({"o_st_zapasy=12", "o_st_vyher=7", "o_st_rating=1480"}));
    // The older field names, and the win rate when there is no rating.
    EXPECT_EQ(cisla({{"zapasu", 3}, {"vyher", 0}, {"winrate", 66.6}}),
              QStringList({"o_st_zapasy=3", "o_st_vyher=0", "o_st_uspech=67 %"}));
    EXPECT_EQ(cisla({{"zapasy", 4}, {"rating", QVariant::fromValue(nullptr)}, {"winrate", 49.5}}),
              QStringList({"o_st_zapasy=4", "o_st_vyher=—", "o_st_uspech=50 %"}));
    EXPECT_EQ(cisla({}), QStringList({"o_st_zapasy=—", "o_st_vyher=—", "o_st_uspech=—"}));
}

TEST(Prvky, ObrazekScenyZeStranek)
{
    Konfigurace k;
    k.site = QStringLiteral("http://127.0.0.1:9/web");
    Adresy::nastav(k);
    EXPECT_EQ(Prvky::obrazekSceny(), "http://127.0.0.1:9/web/assets/img/office/satnik_hero.webp");
}

TEST(Prvky, JenWebovaAdresa)
{
    const struct
    {
        const char *adresa;
        const char *vysledek;
    } pripady[] = {
        {"http://127.0.0.1:9/a.png", "http://127.0.0.1:9/a.png"},
        {"https://cdn.example.com/s/x.webp?v=2", "https://cdn.example.com/s/x.webp?v=2"},
        {"HTTPS://Example.com/a.gif", "https://example.com/a.gif"},
        {"  http://x/y.png  ", "http://x/y.png"},
        {"file:///etc/passwd", ""},
        {"qrc:/Korvale/core/ikony/zamek.svg", ""},
        {"data:image/png;base64,iVBORw0KGgo=", ""},
        {"javascript:alert(1)", ""},
        {"ftp://example.com/a.png", ""},
        {"/assets/img/a.png", ""},
        {"a.png", ""},
        {"//example.com/a.png", ""},
        {"http:///a.png", ""},
        {"http://", ""},
        {"", ""},
    };
    for (const auto &p : pripady)
        EXPECT_EQ(Prvky::jenWeb(QString::fromUtf8(p.adresa)), QUrl(QString::fromUtf8(p.vysledek))) << p.adresa;
}

TEST(Pisma, VestavenaPismaSeNactou)
{
    ASSERT_TRUE(nactiPisma());
    EXPECT_TRUE(nactiPisma()); // again: nothing new, still fine
    // Both families are there, embedded or from the system's fonts, and every weight the app draws with is
    // its own face (not a neighbouring weight made bolder or a fallback family).
    const QStringList rodiny = nactenaPisma();
    EXPECT_TRUE(rodiny.contains(Pisma::text())) << rodiny.join(", ").toStdString();
    EXPECT_TRUE(rodiny.contains(Pisma::druk())) << rodiny.join(", ").toStdString();
    const struct
    {
        QString rodina;
        QFont::Weight vaha;
    } tvary[] = {{Pisma::druk(), QFont::Black},  {Pisma::text(), QFont::Normal}, {Pisma::text(), QFont::Medium},
                 {Pisma::text(), QFont::DemiBold}, {Pisma::text(), QFont::Bold},   {Pisma::text(), QFont::Black}};
    for (const auto &t : tvary) {
        QFont f(t.rodina);
        f.setWeight(t.vaha);
        EXPECT_EQ(QFontInfo(f).family(), t.rodina) << int(t.vaha);
        EXPECT_EQ(QFontInfo(f).weight(), int(t.vaha)) << t.rodina.toStdString();
    }
}
