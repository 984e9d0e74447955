// Command line and environment: which address wins, help, sign-in links, mistakes.
#include "core/adresy.h"

#include <gtest/gtest.h>

namespace {
// Builds a process environment from name and value pairs, so a test can hand
// Konfigurace::zArgumentu its variables as a value, next to the argument list, without changing
// the real environment. Each test then reads back the public fields of the result. They go from
// the bare defaults, through options that beat variables, to addresses worked out from a single
// given one.
QProcessEnvironment prostredi(std::initializer_list<std::pair<const char *, const char *>> promenne)
{
    QProcessEnvironment e;
    for (const auto &[k, v] : promenne)
        e.insert(k, v);
    return e;
}
} // namespace

TEST(Konfigurace, VychoziJeMistniHub)
{
    const Konfigurace k = Konfigurace::zArgumentu({"korvale"}, {});
    EXPECT_EQ(k.hub, "http://127.0.0.1:47800/hub");
    EXPECT_EQ(k.apiRoot, "http://127.0.0.1:47800");
    EXPECT_EQ(k.site, "http://127.0.0.1:47800");
    EXPECT_TRUE(k.profil.isEmpty());
    EXPECT_TRUE(k.chyba.isEmpty());
    EXPECT_FALSE(k.napoveda);
}

TEST(Konfigurace, ArgumentyVyhravajiNadProstredim)
{
    const auto e = prostredi(
        {{"KORVALE_HUB", "http://env/hub"}, {"KORVALE_SITE", "http://envsite/"}, {"KORVALE_PROFILE", "/tmp/p1"}});
    // The options replace KORVALE_HUB and KORVALE_PROFILE, while no option names the site, so it
    // still comes from KORVALE_SITE. Both spellings are used: the value as the next argument and
    // after an equals sign.
    const Konfigurace k = Konfigurace::zArgumentu(
        {"korvale", "--hub", "http://arg:1/hub/", "--island=http://ostrov/x", "--profile", "/tmp/p2"}, e);
    EXPECT_EQ(k.hub, "http://arg:1/hub");
    EXPECT_EQ(k.site, "http://envsite");
    EXPECT_EQ(k.ostrov, "http://ostrov/x");
    EXPECT_EQ(k.profil, "/tmp/p2");
    EXPECT_EQ(Konfigurace::zArgumentu({"korvale"}, e).profil, "/tmp/p1");
}

TEST(Konfigurace, OdkazyANapoveda)
{
    // "-platform offscreen" is an option of Qt itself and must not end up in chyba as an unknown
    // one.
    const Konfigurace k =
        Konfigurace::zArgumentu({"korvale", "kv://prihlaseno?t=abc", "-platform", "offscreen", "--help"}, {});
    EXPECT_EQ(k.odkazy, QStringList{"kv://prihlaseno?t=abc"});
    EXPECT_TRUE(k.napoveda);
    EXPECT_TRUE(k.chyba.isEmpty());
    EXPECT_TRUE(Konfigurace::textNapovedy().contains("--api-root"));
}

TEST(Konfigurace, Chyby)
{
    // A known option as the last argument has no value to take, which is a mistake just like an
    // unknown option.
    EXPECT_FALSE(Konfigurace::zArgumentu({"korvale", "--hub"}, {}).chyba.isEmpty());
    EXPECT_FALSE(Konfigurace::zArgumentu({"korvale", "--nesmysl"}, {}).chyba.isEmpty());
}

TEST(Konfigurace, NedaneAdresySeOdvozujiOdWebu)
{
    struct Pripad
    {
        QStringList argumenty;
        const char *hub, *apiRoot, *site, *ostrov;
    };
    const Pripad pripady[] = {
        {{"--site", "https://kv.example/"}, "https://kv.example/hub", "https://kv.example", "https://kv.example",
         "https://kv.example/ostrov/"},
        {{"--hub", "http://10.0.0.5:9000/hub"}, "http://10.0.0.5:9000/hub", "http://10.0.0.5:9000",
         "http://10.0.0.5:9000", "http://10.0.0.5:9000/ostrov/"},
        {{"--hub", "http://h:1/api/x"}, "http://h:1/api/x", "http://h:1", "http://h:1", "http://h:1/ostrov/"},
        {{"--site", "https://kv.example", "--hub", "https://hub.example/hub", "--island", "https://i.example/"},
         "https://hub.example/hub", "https://kv.example", "https://kv.example", "https://i.example/"},
    };
    for (const Pripad &p : pripady) {
        const Konfigurace k = Konfigurace::zArgumentu(QStringList{"korvale"} + p.argumenty, {});
        SCOPED_TRACE(p.argumenty.join(' ').toStdString());
        EXPECT_EQ(k.hub, p.hub);
        EXPECT_EQ(k.apiRoot, p.apiRoot);
        EXPECT_EQ(k.site, p.site);
        EXPECT_EQ(k.ostrov, p.ostrov);
    }
    // The environment counts as given, like an option.
    const Konfigurace k = Konfigurace::zArgumentu({"korvale"}, prostredi({{"KORVALE_SITE", "http://env:5"}}));
    EXPECT_EQ(k.hub, "http://env:5/hub");
    EXPECT_EQ(k.ostrov, "http://env:5/ostrov/");
}
