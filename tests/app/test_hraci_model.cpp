// The players' list model: a new list becomes row updates, removals and insertions, and a player whose tile did
// not change is left alone.
#include "play/hraci_model.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
// The name is derived from the number, so two rows with the same letter differ only in potvrdil.
// That makes a changed tile easy to write in the table.
RadekHrace h(const char *cislo, bool potvrdil = false)
{
    RadekHrace r;
    r.cislo = QString::fromLatin1(cislo);
    r.jmeno = r.cislo.toLower();
    r.potvrdil = potvrdil;
    return r;
}

// Reads through index and data as a view does, so the role is checked along with the order.
QStringList cisla(const HraciModel &m)
{
    QStringList c;
    for (int i = 0; i < m.rowCount(); ++i)
        c << m.data(m.index(i), HraciModel::Cislo).toString();
    return c;
}
} // namespace

TEST(HraciModel, ZmenyPoRadcich)
{
    struct Pripad
    {
        const char *nazev;
        QList<RadekHrace> pred, po;
        // Numbers of signals, not of rows. Neighbouring rows leave in one removal, so B and C
        // going together count as 1, while newcomers are inserted one by one: replacing A, B with
        // X, Y gives 2 insertions and 1 removal.
        int vlozeno, odebrano, zmeneno;
    };
    const Pripad pripady[] = {
        {"the same list says nothing", {h("A"), h("B")}, {h("A"), h("B")}, 0, 0, 0},
        {"one confirms: one row changes", {h("A"), h("B"), h("C")}, {h("A"), h("B", true), h("C")}, 0, 0, 1},
        {"a newcomer at the end", {h("A")}, {h("A"), h("B")}, 1, 0, 0},
        {"a newcomer in the middle", {h("A"), h("C")}, {h("A"), h("B"), h("C")}, 1, 0, 0},
        {"one leaves from the middle", {h("A"), h("B"), h("C")}, {h("A"), h("C")}, 0, 1, 0},
        {"the last ones leave", {h("A"), h("B"), h("C")}, {h("A")}, 0, 1, 0},
        {"everyone new", {h("A"), h("B")}, {h("X"), h("Y")}, 2, 1, 0},
        {"from nothing", {}, {h("A"), h("B")}, 2, 0, 0},
        {"to nothing", {h("A"), h("B")}, {}, 0, 1, 0},
    };
    for (const Pripad &c : pripady) {
        HraciModel m;
        // Filled before the spies exist, so only the step from pred to po is counted.
        m.nastav(c.pred);
        QSignalSpy vlozeno(&m, &QAbstractItemModel::rowsInserted);
        QSignalSpy odebrano(&m, &QAbstractItemModel::rowsRemoved);
        QSignalSpy zmeneno(&m, &QAbstractItemModel::dataChanged);
        m.nastav(c.po);
        QStringList cekam;
        for (const RadekHrace &r : c.po)
            cekam << r.cislo;
        EXPECT_EQ(cisla(m), cekam) << c.nazev;
        // Compares whole rows, so a changed potvrdil must be stored and not just announced.
        EXPECT_EQ(m.radky(), c.po) << c.nazev;
        EXPECT_EQ(vlozeno.size(), c.vlozeno) << c.nazev;
        EXPECT_EQ(odebrano.size(), c.odebrano) << c.nazev;
        EXPECT_EQ(zmeneno.size(), c.zmeneno) << c.nazev;
    }
}

TEST(HraciModel, PocetHlasiJenZmenu)
{
    HraciModel m;
    QSignalSpy pocet(&m, &HraciModel::countChanged);
    m.nastav({h("A"), h("B")});
    m.nastav({h("A", true), h("B")});
    // The first list takes the count from 0 to 2 and signals once. The second changes only A's
    // confirmation, so the count stays silent although the new value is stored.
    EXPECT_EQ(pocet.size(), 1);
    EXPECT_EQ(m.count(), 2);
    EXPECT_TRUE(m.data(m.index(0), HraciModel::Potvrdil).toBool());
    EXPECT_EQ(m.roleNames().value(HraciModel::Jmeno), "jmeno");
}
