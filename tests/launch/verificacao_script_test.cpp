// The script check against the device simulator in process: what the device holds after it,
// what the user is told and whether the diagnosis starts.
#include "bancada_script.h"
#include "device/protocol/codigos_tarvik.h"
#include "support/qt_gtest.h"
#include "support/rastro_teste.h"
#include "support/temp_base.h"
#include "support/zip_teste.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace travenix;
using namespace travenix::teste;

namespace {

// Dialog texts as the recorded view writes them, used as the last line a case expects.
const QString FlxNaoEncontrado = QStringLiteral("Mensagem Atencao FlxNaoEncontrado");
const QString SomenteIDE = QStringLiteral("Mensagem Atencao AtualizacaoSomenteIDE");

// Entrada: the list has an entry for the script. Zip: its package exists. NoTarvik: what the
// device holds first. Grava: whether an upload is expected. TarvikDepois: what the device holds
// afterwards.
struct TCasoPacote {
    const char* Caso;
    bool Entrada;
    bool Zip;
    QByteArray NoTarvik; // empty: the device lacks the script
    QString Fim;
    bool Grava;
    QByteArray TarvikDepois;
};

// Equal CRCs launch with no upload, and differing CRCs upload the package's script. When the entry
// or its zip is missing, the device's own script launches; if the device has none, the check ends
// with FlxNaoEncontrado.
TEST(VerificacaoScript, PackageRuleUploadsOnlyWhenTheDeviceHoldsAnotherScript) {
    const TCasoPacote casos[] = {
        {"same CRC", true, true, ScriptAtual, Lancou, false, ScriptAtual},
        {"other CRC", true, true, ScriptAnterior, Lancou, true, ScriptAtual},
        {"no entry, device lacks it", false, false, {}, FlxNaoEncontrado, false, {}},
        {"no entry, device holds it", false, false, ScriptAnterior, Lancou, false, ScriptAnterior},
        {"zip missing, device holds it", true, false, ScriptAnterior, Lancou, false,
         ScriptAnterior},
        {"zip missing, device lacks it", true, false, {}, FlxNaoEncontrado, false, {}},
    };
    for (const TCasoPacote& caso : casos) {
        SCOPED_TRACE(caso.Caso);
        TBancadaScript bancada;
        if (caso.Entrada) {
            // Entrada returns the list entry by reference so that Zip can build the package for
            // that same entry.
            TClass_ZipInfo& info = bancada.Entrada(Script, ScriptAtual);
            if (caso.Zip)
                bancada.Zip(info, ScriptAtual);
        }
        if (!caso.NoTarvik.isEmpty())
            bancada.NoTarvik(Script, caso.NoTarvik);

        bancada.Executa();

        EXPECT_EQ(bancada.Verificacao->ArquivoFlx(), Script);
        EXPECT_EQ(bancada.Fim(), caso.Fim);
        EXPECT_EQ(bancada.Gravou(), caso.Grava);
        EXPECT_EQ(bancada.DoTarvik(Script), caso.TarvikDepois);
        // The unpacked script must be removed from the zip folder in every case, whether or not it
        // was uploaded.
        EXPECT_FALSE(QFile::exists(bancada.PastaZips + Script)) << "unpacked script left behind";
    }
}

// The milestones must appear in this order; other trace lines are ignored. The download line is
// traced here even though device and package hold the same script.
TEST(VerificacaoScript, TracesTheWayThroughTheCheck) {
    RastroTeste rastro;
    TBancadaScript bancada;
    bancada.Pacote(Script, ScriptAtual);
    bancada.NoTarvik(Script, ScriptAtual);

    bancada.Executa();

    const QStringList linhas = rastro.Linhas();
    QStringList esperadas = {"verificando flx",
                             "ler dados do flx da lista json",
                             "lendo crc do sistema do tarvik",
                             "procura zip do sistema",
                             "Compara os crc do tarvik e do zip",
                             "Iniciando download do sistema"};
    QStringList vistas;
    for (const QString& linha : linhas)
        if (esperadas.contains(linha))
            vistas.append(linha);
    EXPECT_EQ(vistas, esperadas);
}

// A TarvikV3 is never written: a differing script only brings the IDE-only notice. Acknowledging
// it launches with the device's older script.
TEST(VerificacaoScript, TarvikV3WithAnotherScriptIsToldAndLaunchesOnAcknowledge) {
    TBancadaScript bancada(TarvikV3);
    bancada.Pacote(Script, ScriptAtual);
    bancada.NoTarvik(Script, ScriptAnterior);

    bancada.Executa();
    EXPECT_EQ(bancada.Fim(), SomenteIDE);
    bancada.Vista.ClicaOk();

    EXPECT_EQ(bancada.Fim(), Lancou);
    EXPECT_FALSE(bancada.Gravou());
    EXPECT_EQ(bancada.DoTarvik(Script), ScriptAnterior);
}

// A package whose content is not the entry's script shows the damaged-package dialog right after
// the status is hidden. The check then marks system 123's entry for download and neither writes
// nor launches.
TEST(VerificacaoScript, DamagedPackageIsReportedAndMarkedForDownload) {
    TBancadaScript bancada;
    TClass_ZipInfo& info = bancada.Entrada(Script, ScriptAtual);
    bancada.Zip(info, "conteudo truncado");
    bancada.NoTarvik(Script, ScriptAnterior);

    bancada.Executa();

    EXPECT_EQ(bancada.Vista.Dialogos(), QStringList{"Mensagem Atencao PacoteDanificado"});
    EXPECT_EQ(bancada.Vista.Linhas.at(bancada.Vista.Linhas.size() - 2),
              QStringLiteral("EscondeStatus"));
    EXPECT_TRUE(bancada.Lista.GetInfoBySistemaID(123)->Fbaixar);
    EXPECT_FALSE(bancada.Gravou());
    EXPECT_FALSE(bancada.Vista.Linhas.contains(Lancou));
    EXPECT_EQ(bancada.DoTarvik(Script), ScriptAnterior);
}

TEST(VerificacaoScript, FailedUploadNamesTheFileAndDoesNotLaunch) {
    TBancadaScript bancada;
    bancada.Pacote(Script, ScriptAtual);
    bancada.NoTarvik(Script, ScriptAnterior);
    // The simulator ignores the write command, so the upload fails.
    bancada.Dispositivo.Sim.Injecao().ComandosSemResposta.insert(ComandoTarvik::GravaArquivo);

    bancada.Executa();

    // The failure message names the file that could not be written, and the device keeps its older
    // script.
    EXPECT_EQ(bancada.Fim(), QStringLiteral("Mensagem Falha FalhaAtualizarArquivo 00123.flx"));
    EXPECT_EQ(bancada.Vista.Linhas.at(bancada.Vista.Linhas.size() - 2),
              QStringLiteral("EscondeStatus"));
    EXPECT_FALSE(bancada.Vista.Linhas.contains(Lancou));
    EXPECT_EQ(bancada.DoTarvik(Script), ScriptAnterior);
}

// System 700 has no list entry. On a TarvikV3 its file is "00700.app", taken from "00700_app.zip".
// The zip holds the device's script only in the "same CRC" case, and the device is never written.
TEST(VerificacaoScript, GenericEntryOnTarvikV3ComparesTheUnpackedApp) {
    const QString app = QStringLiteral("00700.app");
    const struct {
        const char* Caso;
        bool Zip;
        QString Fim;
    } casos[] = {
        {"zip missing", false, FlxNaoEncontrado},
        {"same CRC", true, Lancou},
        {"other CRC", true, SomenteIDE},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Caso);
        TBancadaScript bancada(TarvikV3);
        bancada.Dados.SistemaID = 700;
        bancada.NoTarvik(app, ScriptAtual);
        if (caso.Zip)
            CriaZip(bancada.PastaZips + QStringLiteral("00700_app.zip"),
                    {{app, caso.Fim == Lancou ? ScriptAtual : ScriptAnterior}});

        bancada.Executa();

        EXPECT_EQ(bancada.Verificacao->ArquivoFlx(), app);
        EXPECT_EQ(bancada.Fim(), caso.Fim);
        EXPECT_EQ(bancada.DoTarvik(app), ScriptAtual);
    }
}

// In test mode the test folder replaces the package list. A differing script is written except on
// a TarvikV3. A missing file behaves like a missing package.
TEST(VerificacaoScript, TestModeComparesWithTheTestScriptFolder) {
    const struct {
        const char* Caso;
        TType_Equipamento Tipo;
        QByteArray NaPastaTeste; // empty: the folder lacks the script
        QByteArray NoTarvik;
        QString Fim;
        bool Grava;
    } casos[] = {
        {"same CRC", TarvikV4, ScriptAtual, ScriptAtual, Lancou, false},
        {"other CRC", TarvikV4, ScriptAtual, ScriptAnterior, Lancou, true},
        {"other CRC on a TarvikV3", TarvikV3, ScriptAtual, ScriptAnterior, SomenteIDE, false},
        {"absent, device holds it", TarvikV4, {}, ScriptAnterior, Lancou, false},
        {"absent, device lacks it", TarvikV4, {}, {}, FlxNaoEncontrado, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Caso);
        TBancadaScript bancada(caso.Tipo);
        bancada.Dados.ModoTeste = true;
        if (!caso.NaPastaTeste.isEmpty())
            GravaArquivo(bancada.PastaTeste + Script, caso.NaPastaTeste);
        if (!caso.NoTarvik.isEmpty())
            bancada.NoTarvik(Script, caso.NoTarvik);

        bancada.Executa();

        EXPECT_EQ(bancada.Fim(), caso.Fim);
        EXPECT_EQ(bancada.Gravou(), caso.Grava);
        // After an upload the device holds the folder's script; otherwise it keeps what it had.
        EXPECT_EQ(bancada.DoTarvik(Script), caso.Grava ? caso.NaPastaTeste : caso.NoTarvik);
    }
}

// Device service pack 90, packages built for 83, the device holding an older script.
struct TBancadaDesatualizada : TBancadaScript {
    // The constructor already runs the check and expects the outdated-device question. Each block
    // below starts from that question.
    explicit TBancadaDesatualizada(bool internet) : TBancadaScript(TarvikV4, 90) {
        Dados.InternetDisponivel = internet;
        Pacote(Script, ScriptAtual);
        NoTarvik(Script, ScriptAnterior);
        Executa();
        EXPECT_EQ(Fim(), QStringLiteral("Pergunta Atencao DispositivoDesatualizado"));
    }
};

// Yes without internet only reports it, and yes online asks for a package update without writing.
// No leads to the downgrade question: yes there writes and launches with the package's script, and
// a second no keeps the device's script and does not launch.
TEST(VerificacaoScript, OutdatedPackagesAskBeforeUpdatingOrDowngrading) {
    {
        SCOPED_TRACE("yes, offline");
        TBancadaDesatualizada bancada(false);
        bancada.Vista.ClicaSim();
        EXPECT_EQ(bancada.Fim(), QStringLiteral("Mensagem Atencao NaoTemInternet"));
        EXPECT_EQ(bancada.DoTarvik(Script), ScriptAnterior);
    }
    {
        SCOPED_TRACE("yes, online");
        TBancadaDesatualizada bancada(true);
        bancada.Vista.ClicaSim();
        EXPECT_EQ(bancada.Fim(), QStringLiteral("AtualizaPacotes"));
        EXPECT_FALSE(bancada.Gravou());
        EXPECT_EQ(bancada.DoTarvik(Script), ScriptAnterior);
    }
    {
        SCOPED_TRACE("no, then write the older script");
        TBancadaDesatualizada bancada(true);
        bancada.Vista.ClicaNao();
        EXPECT_EQ(bancada.Fim(), QStringLiteral("Pergunta Atencao DowngradeFlx"));
        bancada.Vista.ClicaSim();
        EXPECT_EQ(bancada.Fim(), Lancou);
        EXPECT_EQ(bancada.DoTarvik(Script), ScriptAtual);
        EXPECT_FALSE(QFile::exists(bancada.PastaZips + Script));
    }
    {
        SCOPED_TRACE("no, and keep the device's script");
        TBancadaDesatualizada bancada(true);
        bancada.Vista.ClicaNao();
        bancada.Vista.ClicaNao();
        EXPECT_FALSE(bancada.Vista.Linhas.contains(Lancou));
        EXPECT_EQ(bancada.DoTarvik(Script), ScriptAnterior);
    }
}

TEST(VerificacaoScript, TarvikPad2BehindThePackagesAlsoGetsTheMenuAndTheUpdateDate) {
    // The explicit length keeps the embedded zero byte, which construction from a plain C string
    // would treat as the end.
    const QByteArray menu("\x53\x00menu", 6);
    // A TarvikPad2 at service pack 80 gets the menu file and the update-date write along with the
    // script.
    TBancadaScript bancada(TarvikPad2, 80);
    bancada.Dados.InternetDisponivel = true;
    bancada.Pacote(Script, ScriptAtual);
    bancada.Pacote(QStringLiteral("m000.mnu"), menu);
    bancada.NoTarvik(Script, ScriptAnterior);

    bancada.Executa();

    EXPECT_EQ(bancada.DoTarvik(Script), ScriptAtual);
    EXPECT_EQ(bancada.DoTarvik(QStringLiteral("m000.mnu")), menu);
    EXPECT_TRUE(bancada.Vista.Linhas.contains(QStringLiteral("GravaDataAtualizacao")));
    EXPECT_EQ(bancada.Fim(), Lancou);
}

// At service pack 83 the TarvikPad2 still gets the new script, but no menu file and no update
// date.
TEST(VerificacaoScript, UpToDateTarvikPad2GetsNoMenu) {
    TBancadaScript bancada(TarvikPad2, 83);
    bancada.Dados.InternetDisponivel = true;
    bancada.Pacote(Script, ScriptAtual);
    bancada.Pacote(QStringLiteral("m000.mnu"), "menu");
    bancada.NoTarvik(Script, ScriptAnterior);

    bancada.Executa();

    EXPECT_EQ(bancada.DoTarvik(Script), ScriptAtual);
    EXPECT_FALSE(bancada.Dispositivo.Sim.Armazenamento().Existe(QStringLiteral("m000.mnu")));
    EXPECT_FALSE(bancada.Vista.Linhas.contains(QStringLiteral("GravaDataAtualizacao")));
    EXPECT_EQ(bancada.Fim(), Lancou);
}

} // namespace
