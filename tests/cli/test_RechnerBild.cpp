// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's figures: the same pixels as the window's panel.

#include "Dateiersatz.h"
#include "Rechner.h"
#include "Rechnerbild.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string LiesDatei(const fs::path& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void SchreibeDatei(const fs::path& pfad, const std::string& inhalt) {
    std::ofstream(pfad, std::ios::binary) << inhalt;
}

// Everything below a folder, names with contents, to see that a failed write left it as it was.
std::map<std::string, std::string> Bestand(const fs::path& ordner) {
    std::map<std::string, std::string> bestand;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(ordner))
        bestand[e.path().lexically_relative(ordner).string()] =
            e.is_directory() ? std::string("(folder)") : LiesDatei(e.path());
    return bestand;
}

unsigned Rechte(const fs::path& pfad) {
    return static_cast<unsigned>(fs::status(pfad).permissions());
}

// Root writes whatever the permissions say.
bool IstRoot() {
    return ::geteuid() == 0;
}

std::string Grund(int nummer) {
    return std::strerror(nummer);
}

TEST(Dateiersatz, NeuErsetztUndDurchVerweis) {
    QTemporaryDir dir;
    const fs::path ordner = dir.path().toStdString();
    const fs::path bild = ordner / "bild.png";
    ASSERT_EQ(solar::ErsetzeDatei(bild.string(), "eins"), "");
    EXPECT_EQ(LiesDatei(bild), "eins");
    // As any new file: 0666 less the umask.
    const mode_t maske = ::umask(0);
    ::umask(maske);
    EXPECT_EQ(Rechte(bild), 0666u & ~static_cast<unsigned>(maske));

    // Replaced whole, with the old file's permissions, and nothing else left in the folder.
    fs::permissions(bild, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    ASSERT_EQ(solar::ErsetzeDatei(bild.string(), "zwei, länger"), "");
    ASSERT_EQ(solar::ErsetzeDatei(bild.string(), "drei"), "");
    EXPECT_EQ(Bestand(ordner), (std::map<std::string, std::string>{{"bild.png", "drei"}}));
    EXPECT_EQ(Rechte(bild), 0604u);

    // A link stays a link; the file it points to is replaced.
    fs::create_symlink("bild.png", ordner / "verweis.png");
    ASSERT_EQ(solar::ErsetzeDatei((ordner / "verweis.png").string(), "vier"), "");
    EXPECT_TRUE(fs::is_symlink(ordner / "verweis.png"));
    EXPECT_EQ(LiesDatei(bild), "vier");
    EXPECT_EQ(Bestand(ordner).size(), 2u);
}

TEST(Dateiersatz, FehlerLassenAllesStehen) {
    // The system's reason, and the folder as it was: no half-written file, no temporary one.
    QTemporaryDir dir;
    const fs::path ordner = dir.path().toStdString();
    SchreibeDatei(ordner / "datei", "x");
    fs::create_directory(ordner / "unterordner");
    fs::create_directory(ordner / "gesperrt");
    SchreibeDatei(ordner / "gesperrt" / "alt.png", "alt");
    fs::permissions(ordner / "gesperrt", fs::perms::owner_read | fs::perms::owner_exec);
    SchreibeDatei(ordner / "schreibgeschuetzt.png", "alt");
    fs::permissions(ordner / "schreibgeschuetzt.png", fs::perms::owner_read);
    struct Fall {
        fs::path ziel;
        int grund;
    };
    const Fall faelle[] = {
        {ordner / "unterordner", EISDIR},          {ordner / "datei" / "bild.png", ENOTDIR},
        {ordner / "fehlt" / "bild.png", ENOENT},   {"/dev/full", ENOSPC},
        {ordner / "gesperrt" / "alt.png", EACCES}, {ordner / "schreibgeschuetzt.png", EACCES}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ziel.string());
        if (f.grund == EACCES && IstRoot()) {
            std::cout << "skipped as root, who writes regardless of permissions: " << f.ziel << "\n";
            continue;
        }
        if (f.grund == ENOSPC && !fs::exists(f.ziel)) {
            std::cout << "skipped: no " << f.ziel << "\n";
            continue;
        }
        const auto vorher = Bestand(ordner);
        EXPECT_EQ(solar::ErsetzeDatei(f.ziel.string(), std::string(100000, 'n')), Grund(f.grund));
        EXPECT_EQ(Bestand(ordner), vorher);
    }
    fs::permissions(ordner / "gesperrt", fs::perms::owner_all);
}

// Compares two pictures pixel by pixel; names the first difference.
testing::AssertionResult GleichePixel(const QImage& a, const QImage& b) {
    if (a.isNull() || b.isNull())
        return testing::AssertionFailure() << "a picture is missing";
    if (a.size() != b.size())
        return testing::AssertionFailure()
               << "sizes " << a.width() << "x" << a.height() << " and " << b.width() << "x" << b.height();
    int verschieden = 0;
    QString erste;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && verschieden++ == 0)
                erste = QStringLiteral("(%1, %2): %3 against %4")
                            .arg(x)
                            .arg(y)
                            .arg(a.pixel(x, y), 8, 16)
                            .arg(b.pixel(x, y), 8, 16);
    if (verschieden > 0)
        return testing::AssertionFailure()
               << verschieden << " pixels differ, first at " << erste.toStdString();
    return testing::AssertionSuccess();
}

struct Prozess {
    int status = -1;
    std::string aus;
    std::string fehler;
};

// The calculator as its own process; `vorher` runs in it before the program starts.
Prozess StarteRechner(const QStringList& argumente, const std::function<void()>& vorher = {}) {
    QProcess p;
    if (vorher)
        p.setChildProcessModifier(vorher);
    p.start(QStringLiteral(SOLARZELLE_CLI), argumente);
    Prozess ergebnis;
    if (!p.waitForFinished(60000)) {
        ADD_FAILURE() << "the calculator did not finish";
        return ergebnis;
    }
    ergebnis.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    ergebnis.aus = p.readAllStandardOutput().toStdString();
    ergebnis.fehler = p.readAllStandardError().toStdString();
    return ergebnis;
}

class RechnerBild : public testing::Test {
protected:
    std::string Pfad(const char* name) const { return dir.filePath(QString::fromLatin1(name)).toStdString(); }
    // The calculator's entry point with the figure maker; returns the status.
    int Rechne(const std::vector<std::string>& argumente) {
        std::istringstream ein;
        std::ostringstream aus;
        std::ostringstream fehler;
        const int status = solar::FuehreRechnerAus(argumente, ein, aus, fehler, ".", solar::MaleBild);
        EXPECT_EQ(fehler.str(), "");
        return status;
    }
    QImage Lade(const std::string& pfad) const {
        return QImage(QString::fromStdString(pfad)).convertToFormat(QImage::Format_ARGB32);
    }
    QTemporaryDir dir;
};

TEST_F(RechnerBild, SchieberVon30Bis18WieDasFenster) {
    // The program itself, as the worksheet's author runs it; the window test wrote its panel after
    // the same sweep by keyboard.
    const QString ziel = QString::fromStdString(Pfad("schieber.png"));
    QProcess p;
    p.start(QStringLiteral(SOLARZELLE_CLI), {"--level", "1", "--sweep", "30-18", "--png", ziel});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(p.readAllStandardError(), "");
    EXPECT_EQ(p.readAllStandardOutput().count('\n'), 2 + 13);
    const QImage fenster = Lade(SOLAR_FENSTERBILD);
    ASSERT_FALSE(fenster.isNull()) << "the window test writes " << SOLAR_FENSTERBILD;
    EXPECT_TRUE(GleichePixel(Lade(ziel.toStdString()), fenster));
}

TEST_F(RechnerBild, BildoptionenMitWertNachGleichheitszeichen) {
    // The program hands the call to the figure program by the options' names before "=", and that
    // reads their values from there: the same figure and rows as in this process. The separator is given,
    // whatever the test's locale.
    const std::string ziel = Pfad("gleich.png");
    const Prozess p =
        StarteRechner({"--sweep", "3-1", "--load", "0.5", QString::fromStdString("--png=" + ziel),
                       "--figure=kennlinie", "--load-lines", "--scale=2", "--decimal-separator=."});
    EXPECT_EQ(p.status, 0);
    EXPECT_EQ(p.fehler, "");
    std::istringstream ein;
    std::ostringstream aus;
    std::ostringstream fehler;
    ASSERT_EQ(solar::FuehreRechnerAus({"--sweep", "3-1", "--load", "0.5", "--png", Pfad("hier.png"),
                                       "--figure", "kennlinie", "--load-lines", "--scale", "2"},
                                      ein, aus, fehler, ".", solar::MaleBild),
              0);
    EXPECT_EQ(fehler.str(), "");
    EXPECT_EQ(p.aus, aus.str());
    EXPECT_TRUE(GleichePixel(Lade(ziel), Lade(Pfad("hier.png"))));
}

TEST_F(RechnerBild, MassstabVergroessertOhneGlaettung) {
    ASSERT_EQ(Rechne({"--sweep", "20-22", "--load", "0.3", "--png", Pfad("1.png")}), 0);
    ASSERT_EQ(Rechne({"--sweep", "20-22", "--load", "0.3", "--png", Pfad("3.png"), "--scale", "3"}), 0);
    const QImage eins = Lade(Pfad("1.png"));
    const QImage drei = Lade(Pfad("3.png"));
    ASSERT_EQ(drei.size(), eins.size() * 3);
    EXPECT_TRUE(
        GleichePixel(drei, eins.scaled(eins.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    // Both print at the window's size: 96 and 288 pixels to the inch, stored per metre.
    EXPECT_EQ(eins.dotsPerMeterX(), 3780);
    EXPECT_EQ(eins.dotsPerMeterY(), 3780);
    EXPECT_EQ(drei.dotsPerMeterX(), 11339);
    EXPECT_EQ(drei.dotsPerMeterY(), 11339);
}

TEST_F(RechnerBild, GetippteLastenInJedemTrenner) {
    // The window reads typed loads in its own separator; the figure is the same whichever the calculator
    // was told. A bar left at 30 draws nothing, so that figure is the panel at start.
    ASSERT_EQ(Rechne({"--load", "0.4", "--load", "2", "--png", Pfad("punkt.png")}), 0);
    ASSERT_EQ(
        Rechne({"--load", "0,4", "--load", "2", "--decimal-separator", ",", "--png", Pfad("komma.png")}), 0);
    ASSERT_EQ(Rechne({"--sweep", "30-30", "--png", Pfad("leer.png")}), 0);
    EXPECT_TRUE(GleichePixel(Lade(Pfad("punkt.png")), Lade(Pfad("komma.png"))));
    EXPECT_FALSE(GleichePixel(Lade(Pfad("punkt.png")), Lade(Pfad("leer.png"))));
    // Red hatching of a typed load at the middle of its rectangle's left edge region.
    const QImage punkt = Lade(Pfad("punkt.png"));
    bool rot = false;
    for (int x = 72; x < 150 && !rot; ++x)
        rot = punkt.pixel(x, 300) == qRgb(255, 0, 0);
    EXPECT_TRUE(rot);
    // A figure alone is the window as it starts, whatever the level, and asks for no rows.
    for (const char* stufe : {"1", "4"}) {
        std::istringstream ein;
        std::ostringstream aus;
        std::ostringstream fehler;
        const std::string ziel = Pfad("start.png");
        ASSERT_EQ(solar::FuehreRechnerAus({"--level", stufe, "--png", ziel}, ein, aus, fehler, ".",
                                          solar::MaleBild),
                  0);
        EXPECT_EQ(aus.str(), "") << "level " << stufe;
        EXPECT_EQ(fehler.str(), "") << "level " << stufe;
        EXPECT_TRUE(GleichePixel(Lade(ziel), Lade(Pfad("leer.png")))) << "level " << stufe;
    }
    // The level decides the figure too.
    ASSERT_EQ(Rechne({"--level", "3", "--load", "0.4", "--load", "2", "--png", Pfad("stufe3.png")}), 0);
    EXPECT_FALSE(GleichePixel(Lade(Pfad("punkt.png")), Lade(Pfad("stufe3.png"))));
}

TEST_F(RechnerBild, SchreibfehlerImProzess) {
    // The program's message and status; the rows are written all the same, and nothing is left behind.
    const fs::path ordner = dir.path().toStdString();
    SchreibeDatei(ordner / "datei", "x");
    fs::create_directory(ordner / "gesperrt");
    fs::permissions(ordner / "gesperrt", fs::perms::owner_read | fs::perms::owner_exec);
    struct Fall {
        fs::path ziel;
        int grund;
    };
    const Fall faelle[] = {{"/dev/full", ENOSPC},
                           {ordner / "datei" / "bild.png", ENOTDIR},
                           {ordner / "gesperrt" / "bild.png", EACCES}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ziel.string());
        if (f.grund == EACCES && IstRoot()) {
            std::cout << "skipped as root, who writes regardless of permissions: " << f.ziel << "\n";
            continue;
        }
        if (f.grund == ENOSPC && !fs::exists(f.ziel)) {
            std::cout << "skipped: no " << f.ziel << "\n";
            continue;
        }
        const auto vorher = Bestand(ordner);
        const Prozess p =
            StarteRechner({"--sweep", "30-18", "--csv", "--png", QString::fromStdString(f.ziel)});
        EXPECT_EQ(p.status, 2);
        EXPECT_EQ(p.fehler, "solarzelle-cli: das Bild \"" + f.ziel.string() +
                                "\" lässt sich nicht schreiben: " + Grund(f.grund) + "\n");
        EXPECT_EQ(std::count(p.aus.begin(), p.aus.end(), '\n'), 1 + 13);
        EXPECT_EQ(Bestand(ordner), vorher);
    }
    fs::permissions(ordner / "gesperrt", fs::perms::owner_all);
}

TEST_F(RechnerBild, AltesBildBleibtBisDasNeueGanzIst) {
    // A write that fails half-way, here at a file size limit (which binds root too): the old figure stays
    // as it was. Then the same figure without the limit replaces it whole.
    const fs::path ordner = dir.path().toStdString();
    const fs::path bild = ordner / "stufe1.png";
    SchreibeDatei(bild, "das alte Bild");
    fs::permissions(bild, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const QStringList argumente = {"--sweep", "30-18", "--png", QString::fromStdString(bild.string())};

    const Prozess abgebrochen = StarteRechner(argumente, [] {
        // Ignored, the signal lets the write fail with EFBIG instead of ending the program.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit grenze{1024, 1024};
        setrlimit(RLIMIT_FSIZE, &grenze);
    });
    EXPECT_EQ(abgebrochen.status, 2);
    EXPECT_NE(abgebrochen.fehler.find("lässt sich nicht schreiben: " + Grund(EFBIG)), std::string::npos)
        << abgebrochen.fehler;
    EXPECT_EQ(Bestand(ordner), (std::map<std::string, std::string>{{"stufe1.png", "das alte Bild"}}));

    const Prozess ganz = StarteRechner(argumente);
    EXPECT_EQ(ganz.status, 0);
    EXPECT_EQ(ganz.fehler, "");
    EXPECT_EQ(Bestand(ordner).size(), 1u);
    EXPECT_EQ(Rechte(bild), 0640u);
    EXPECT_TRUE(GleichePixel(Lade(bild.string()), Lade(SOLAR_FENSTERBILD)));
}

// Vector figures and standard output: the worksheet's characteristic of level "3" with a sweep and a typed
// load, in a separator of its own, whatever the locale of the program started.
const std::vector<std::string> Arbeitsblatt = {
    "--level", "3",        "--sweep",   "20-22",        "--load",
    "0.5",     "--figure", "kennlinie", "--load-lines", "--decimal-separator",
    "."};

std::vector<std::string> Mit(std::vector<std::string> argumente, const std::vector<std::string>& dazu) {
    argumente.insert(argumente.end(), dazu.begin(), dazu.end());
    return argumente;
}

TEST_F(RechnerBild, SvgUndPdfGanzOderGarNicht) {
    // Written as the PNG is: whole in place of the old file and with its permissions, or not at all, with
    // the system's reason and the folder as it was.
    const fs::path ordner = dir.path().toStdString();
    SchreibeDatei(ordner / "datei", "x");
    fs::create_directory(ordner / "gesperrt");
    fs::permissions(ordner / "gesperrt", fs::perms::owner_read | fs::perms::owner_exec);
    for (const std::string art : {"svg", "pdf"}) {
        SCOPED_TRACE(art);
        const fs::path ziel = ordner / ("kennlinie." + art);
        SchreibeDatei(ziel, "das alte Bild");
        fs::permissions(ziel, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        ASSERT_EQ(Rechne(Mit(Arbeitsblatt, {"--" + art, ziel.string()})), 0);
        EXPECT_TRUE(LiesDatei(ziel).starts_with(art == "svg" ? "<?xml" : "%PDF-"));
        EXPECT_EQ(Rechte(ziel), 0640u);
        fs::remove(ziel);

        struct Fall {
            fs::path ziel;
            int grund;
        };
        const Fall faelle[] = {{"/dev/full", ENOSPC},
                               {ordner / "datei" / ("k." + art), ENOTDIR},
                               {ordner / "gesperrt" / ("k." + art), EACCES},
                               {ordner / "fehlt" / ("k." + art), ENOENT}};
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.ziel.string());
            if (f.grund == EACCES && IstRoot()) {
                std::cout << "skipped as root, who writes regardless of permissions: " << f.ziel << "\n";
                continue;
            }
            if (f.grund == ENOSPC && !fs::exists(f.ziel)) {
                std::cout << "skipped: no " << f.ziel << "\n";
                continue;
            }
            const auto vorher = Bestand(ordner);
            std::istringstream ein;
            std::ostringstream aus;
            std::ostringstream fehler;
            EXPECT_EQ(solar::FuehreRechnerAus(Mit(Arbeitsblatt, {"--" + art, f.ziel.string()}), ein, aus,
                                              fehler, ".", solar::MaleBild),
                      2);
            EXPECT_EQ(fehler.str(), "solarzelle-cli: das Bild \"" + f.ziel.string() +
                                        "\" lässt sich nicht schreiben: " + Grund(f.grund) + "\n");
            EXPECT_EQ(Bestand(ordner), vorher);
        }
    }
    fs::permissions(ordner / "gesperrt", fs::perms::owner_all);
}

TEST_F(RechnerBild, AbgebrochenBleibtDasAlteSvgUndPdf) {
    // A write that fails half-way, at a file size limit: the old file stays as it was.
    const fs::path ordner = dir.path().toStdString();
    for (const std::string art : {"svg", "pdf"}) {
        SCOPED_TRACE(art);
        const fs::path ziel = ordner / ("stufe3." + art);
        SchreibeDatei(ziel, "das alte Bild");
        QStringList argumente;
        for (const std::string& a : Mit(Arbeitsblatt, {"--" + art, ziel.string()}))
            argumente << QString::fromStdString(a);
        const Prozess abgebrochen = StarteRechner(argumente, [] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit grenze{1024, 1024};
            setrlimit(RLIMIT_FSIZE, &grenze);
        });
        EXPECT_EQ(abgebrochen.status, 2);
        EXPECT_NE(abgebrochen.fehler.find("lässt sich nicht schreiben: " + Grund(EFBIG)), std::string::npos)
            << abgebrochen.fehler;
        EXPECT_EQ(Bestand(ordner), (std::map<std::string, std::string>{{"stufe3." + art, "das alte Bild"}}));
        fs::remove(ziel);
    }
}

// A PDF's page as pixels, by poppler's renderer.
QImage PdfSeite(const QString& pdf, const QString& ordner) {
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {"-r", "96", "-png", "-singlefile", pdf, ordner + "/seite"});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftoppm (poppler-utils: bash scripts/install-deps.sh): "
                      << p.errorString().toStdString();
        return {};
    }
    return QImage(ordner + "/seite.png").convertToFormat(QImage::Format_ARGB32);
}

TEST_F(RechnerBild, StrichSchreibtDasBildInDieStandardausgabe) {
    // In the process: the file's bytes (the PDF bears the time it was made, so its page is compared), and
    // no rows.
    for (const std::string art : {"png", "svg", "pdf"}) {
        SCOPED_TRACE(art);
        const std::string datei = Pfad(("k." + art).c_str());
        ASSERT_EQ(Rechne(Mit(Arbeitsblatt, {"--" + art, datei})), 0);
        std::istringstream ein;
        std::ostringstream aus;
        std::ostringstream fehler;
        ASSERT_EQ(solar::FuehreRechnerAus(Mit(Arbeitsblatt, {"--" + art, "-"}), ein, aus, fehler, ".",
                                          solar::MaleBild),
                  0);
        EXPECT_EQ(fehler.str(), "");
        if (art != "pdf") {
            EXPECT_TRUE(aus.str() == LiesDatei(datei));
            continue;
        }
        EXPECT_TRUE(aus.str().starts_with("%PDF-"));
        SchreibeDatei(Pfad("aus.pdf"), aus.str());
        const QImage ausDatei = PdfSeite(QString::fromStdString(datei), dir.path());
        EXPECT_TRUE(GleichePixel(PdfSeite(QString::fromStdString(Pfad("aus.pdf")), dir.path()), ausDatei));
    }

    // The program itself, as a script runs it: the PNG on its standard output, and no file "-" where it
    // runs.
    const QString arbeit = dir.filePath(QStringLiteral("arbeit"));
    ASSERT_TRUE(QDir().mkpath(arbeit));
    QProcess p;
    p.setWorkingDirectory(arbeit);
    QStringList argumente;
    for (const std::string& a : Mit(Arbeitsblatt, {"--png", "-"}))
        argumente << QString::fromStdString(a);
    p.start(QStringLiteral(SOLARZELLE_CLI), argumente);
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(p.readAllStandardError(), "");
    const QByteArray png = p.readAllStandardOutput();
    EXPECT_EQ(png.toStdString(), LiesDatei(Pfad("k.png")));
    EXPECT_TRUE(QDir(arbeit).isEmpty());

    // A standard output that cannot take it: the reason where the stream knows it.
    p.setStandardOutputFile(QStringLiteral("/dev/full"));
    p.start(QStringLiteral(SOLARZELLE_CLI), argumente);
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 2);
    EXPECT_EQ(p.readAllStandardError().toStdString(),
              "solarzelle-cli: das Bild lässt sich nicht in die Standardausgabe schreiben: " + Grund(ENOSPC) +
                  "\n");
    std::istringstream ein;
    std::ostream kaputt(nullptr);
    std::ostringstream fehler;
    EXPECT_EQ(
        solar::FuehreRechnerAus(Mit(Arbeitsblatt, {"--svg", "-"}), ein, kaputt, fehler, ".", solar::MaleBild),
        2);
    EXPECT_EQ(fehler.str(), "solarzelle-cli: das Bild lässt sich nicht in die Standardausgabe schreiben\n");
}

} // namespace
