// The request reader on its own: the same requests whether the bytes come at once or one by one, pipelined
// requests kept apart, and the limits of the headers and the body.
#include "http_cteni.h"
#include "qt_tisk.h"

#include <gtest/gtest.h>

namespace {

using hub::HttpCteni;

// Feeds the bytes in pieces of `po` and collects the requests until the stream ends or breaks.
std::pair<QList<hub::HttpPozadavek>, int> precti(const QByteArray &vstup, qsizetype po, hub::MezeHttp meze = {})
{
    HttpCteni c(meze);
    QList<hub::HttpPozadavek> hotove;
    // The last piece may be shorter than `po`, so its length is cut to what is left: 10 bytes in
    // pieces of 7 go in as 7 and 3.
    for (qsizetype i = 0; i < vstup.size(); i += po) {
        c.pridej(vstup.constData() + i, qMin(po, vstup.size() - i));
        // One piece can complete several requests, so cti() is asked again after each vezmi()
        // until it needs more bytes. An error ends the whole run, and the requests collected
        // before it are still returned.
        for (;;) {
            const HttpCteni::Stav s = c.cti();
            if (s == HttpCteni::Stav::Hotovo)
                hotove.append(c.vezmi());
            else if (s == HttpCteni::Stav::Chyba)
                return {hotove, c.chyba()};
            else
                break;
        }
    }
    // 0 means only that no error came up; a request still waiting for bytes ends here too.
    return {hotove, 0};
}

TEST(HttpCteni, PoKouskachIVcelku)
{
    // The third request starts after a stray empty line, ends its header lines with a bare \n and
    // carries a chunk extension (;x=y). The reader has to accept all three, and the chunks of 3
    // and 2 bytes join into "abcde".
    const QByteArray dva = "GET /a?x=1 HTTP/1.1\r\nHost: h\r\n\r\n"
                           "POST /b HTTP/1.1\r\nHost: h\r\nContent-Length: 5\r\nConnection: close\r\n\r\nahoj!"
                           "\r\nPOST /c HTTP/1.0\nTransfer-Encoding: chunked\n\n3\r\nabc\r\n2;x=y\r\nde\r\n0\r\n\r\n";
    for (qsizetype po : {qsizetype(1), qsizetype(7), dva.size()}) {
        SCOPED_TRACE(po);
        const auto [p, chyba] = precti(dva, po);
        EXPECT_EQ(chyba, 0);
        ASSERT_EQ(p.size(), 3);
        EXPECT_EQ(p[0].metoda, "GET");
        EXPECT_EQ(p[0].cil, "/a?x=1");
        EXPECT_EQ(p[0].hlavicka("host"), "h");
        EXPECT_TRUE(p[0].telo.isEmpty());
        EXPECT_FALSE(p[0].zavrit);
        EXPECT_EQ(p[1].telo, "ahoj!");
        EXPECT_TRUE(p[1].zavrit);
        EXPECT_EQ(p[2].cil, "/c");
        EXPECT_EQ(p[2].telo, "abcde");
        EXPECT_TRUE(p[2].zavrit); // HTTP/1.0
    }
}

TEST(HttpCteni, Meze)
{
    // In the order the cases below use them: 100 bytes of headers, 10 bytes of body, 3 header
    // lines.
    const hub::MezeHttp male{100, 10, 3};
    struct Pripad
    {
        const char *nazev;
        QByteArray vstup;
        int chyba;
    };
    // The request line with its line end takes 16 bytes, "A: " 3 and the closing line ends 4,
    // together 23. So 77 times x makes exactly 100 bytes and 78 makes 101. In the chunked case 6 +
    // 5 = 11 passes the body limit of 10 already at the second size line, before its data.
    const QList<Pripad> pripady = {
        {"hlavicky presne na mezi", "GET / HTTP/1.1\r\nA: " + QByteArray(100 - 23, 'x') + "\r\n\r\n", 0},
        {"hlavicky o bajt pres mez", "GET / HTTP/1.1\r\nA: " + QByteArray(100 - 22, 'x') + "\r\n\r\n", 431},
        {"hlavicky pres mez bez konce", "GET / HTTP/1.1\r\nA: " + QByteArray(120, 'x'), 431},
        {"moc hlavicek", "GET / HTTP/1.1\r\nA: 1\r\nB: 2\r\nC: 3\r\nD: 4\r\n\r\n", 431},
        {"telo na mezi", "POST / HTTP/1.1\r\nContent-Length: 10\r\n\r\n0123456789", 0},
        {"telo pres mez", "POST / HTTP/1.1\r\nContent-Length: 11\r\n\r\n", 413},
        {"kusy pres mez", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n6\r\n012345\r\n5\r\n", 413},
        {"delka dvakrat jinak", "POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\n", 400},
        {"delka se znamenkem", "POST / HTTP/1.1\r\nContent-Length: +1\r\n\r\n", 400},
        {"delka i kusy", "POST / HTTP/1.1\r\nContent-Length: 1\r\nTransfer-Encoding: chunked\r\n\r\n", 400},
        {"spatna velikost kusu", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0x1\r\n", 400},
        {"kus bez konce radku", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n1\r\nab\r\n", 400},
        {"prelozena hlavicka", "GET / HTTP/1.1\r\nA: 1\r\n  2\r\n\r\n", 400},
        {"mezera pred dvojteckou", "GET / HTTP/1.1\r\nA : 1\r\n\r\n", 400},
        {"radek bez verze", "GET /\r\n\r\n", 400},
        {"jina verze", "GET / HTTP/2.0\r\n\r\n", 505},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        // Both ways of feeding must give the same code, so a limit cannot depend on how the bytes
        // were split.
        EXPECT_EQ(precti(c.vstup, c.vstup.size(), male).second, c.chyba);
        EXPECT_EQ(precti(c.vstup, 1, male).second, c.chyba);
    }
}

} // namespace
