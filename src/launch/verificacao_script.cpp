/*
 * Decides whether the device's script for the chosen system can run as it is, must be uploaded
 * first, or cannot be had. Executa sets three fields that all rules share: the script name, the
 * package-list entry FInfo and the device's CRC. It then hands over to one rule: test mode, the
 * generic package on a TarvikV3, or the package rule. Each path ends in a launch, an upload
 * followed by a launch, or a message or question on the view. The device's CRC is turned into
 * decimal text for every comparison.
 */
#include "launch/verificacao_script.h"

#include "common/falha.h"
#include "device/protocol/tarvik.h"
#include "launch/descompacta_script.h"
#include "launch/nome_script_sistema.h"
#include "launch/vista_lancamento.h"
#include "trace/debug.h"
#include "update/crc_arquivo.h"
#include "update/lista_zip_info.h"

#include <QFile>

namespace travenix {

namespace {

// The generic system on a TarvikV3 takes its script from this fixed zip and not from a
// package-list entry.
constexpr quint32 SistemaGenerico = 700;
const QString ZipGenerico = QStringLiteral("00700_app.zip");
// The menu files a TarvikPad2 gets along with a script from a newer package set.
const QStringList MenusTarvikPad2 = {QStringLiteral("m000")};

const QString TituloAtencao = QStringLiteral("Atencao");

} // namespace

TVerificacaoScript::TVerificacaoScript(TClass_Tarvik& ATarvik, TVistaLancamento& AVista,
                                       TDadosVerificacaoScript ADados)
    : FTarvik(ATarvik), FVista(AVista), FDados(std::move(ADados)) {}

void TVerificacaoScript::Executa() {
    DebugText(QStringLiteral("verificando flx"));
    // While the device works, its temporary status texts go to the view and their time is ignored;
    // the hook stays installed after Executa and captures this.
    FTarvik.SetEvent_StatusTemp(
        [this](const QString& AStatus, quint16 /*ATime*/) { FVista.Status(AStatus); });

    FArquivoFlx = NomeScriptSistema(FDados.SistemaID, FDados.TipoEquipamento, FDados.ListaZip,
                                    FDados.ModoTeste, FDados.PastaScriptsTeste);
    // FInfo is null when there is no list or the system is not in it; the rules take their
    // fallbacks from that.
    FInfo = FDados.ListaZip ? FDados.ListaZip->GetInfoBySistemaID(FDados.SistemaID) : nullptr;

    DebugText(QStringLiteral("lendo crc do sistema do tarvik"));
    // A value above 1 means the device holds the file (TarvikTemArquivo).
    FCrcTarvik = FTarvik.ReadCRC(FArquivoFlx);

    // Test mode is checked first, so it also covers the generic system on a TarvikV3.
    if (FDados.ModoTeste)
        VerificaModoTeste();
    else if (FDados.SistemaID == SistemaGenerico && FDados.TipoEquipamento == TarvikV3)
        RegraPacoteGenerico();
    else
        RegraPacote();
}

// In test mode a local test script wins: the same CRC launches, and a different one is uploaded
// from the test folder. With no local file, the device's own copy is launched if it has one;
// otherwise a listed system falls back to the package rule, and an unlisted one is not found.
void TVerificacaoScript::VerificaModoTeste() {
    const QString local = FDados.PastaScriptsTeste + FArquivoFlx;
    if (QFile::exists(local)) {
        if (CrcArquivo(local) == CrcTarvik())
            Lanca();
        else
            Grava(FDados.PastaScriptsTeste, [this] { Lanca(); });
    } else if (TarvikTemArquivo()) {
        Lanca();
    } else if (FInfo) {
        RegraPacote();
    } else {
        FlxNaoEncontrado();
    }
}

void TVerificacaoScript::RegraPacote() {
    if (!FInfo) {
        LancaSeTarvikTemArquivo();
        return;
    }
    DebugText(QStringLiteral("procura zip do sistema"));
    const QString zip = FDados.PastaZips + FInfo->GetZipName();
    if (!QFile::exists(zip)) {
        DebugText(QStringLiteral("não encontrou zip do sistema, segue se crc do tarvik > 1"));
        LancaSeTarvikTemArquivo();
        return;
    }
    DebugText(QStringLiteral("Compara os crc do tarvik e do zip"));
    // Equal CRCs launch at once, without unpacking anything.
    if (FInfo->Fcrc == CrcTarvik()) {
        Lanca();
        return;
    }
    // A TarvikV3 is never written here: the user is told, and the device's current script runs
    // after the confirm.
    if (FDados.TipoEquipamento == TarvikV3) {
        SomenteIDE();
        return;
    }
    // The script is unpacked into PastaZips and its CRC checked against the list's; either failure
    // marks the package damaged.
    if (!DescompactaScript(zip, FDados.PastaZips, FArquivoFlx) ||
        CrcArquivo(ScriptDescompactado()) != FInfo->Fcrc) {
        PacoteDanificado();
        return;
    }
    // A device newer than the list (list 90, device 95) gets the question; an equal or older
    // device goes on to the upload.
    if (FDados.ServicePackLista < FDados.ServicePack) {
        PerguntaDispositivoDesatualizado();
        return;
    }
    // After the upload the unpacked copy is removed. A TarvikPad2 older than the list (device 88,
    // list 90) also gets the menus and, with internet, the update date before the launch.
    Grava(FDados.PastaZips, [this] {
        QFile::remove(ScriptDescompactado());
        if (FDados.TipoEquipamento == TarvikPad2 && FDados.ServicePack < FDados.ServicePackLista) {
            GravaMenus();
            if (FDados.InternetDisponivel && FEvent_GravaDataAtualizacao)
                FEvent_GravaDataAtualizacao();
        }
        Lanca();
    });
}

// Only a TarvikV3 reaches this rule, so a CRC mismatch shows the IDE-only message instead of
// uploading.
void TVerificacaoScript::RegraPacoteGenerico() {
    const QString zip = FDados.PastaZips + ZipGenerico;
    if (!QFile::exists(zip) || !DescompactaScript(zip, FDados.PastaZips, FArquivoFlx)) {
        FlxNaoEncontrado();
        return;
    }
    if (CrcArquivo(ScriptDescompactado()) == CrcTarvik())
        Lanca();
    else
        SomenteIDE();
}

// Yes to the first question updates the packages, which needs internet. No asks whether to write
// the list's older script; yes there uploads and launches, and no ends the check with nothing
// done.
void TVerificacaoScript::PerguntaDispositivoDesatualizado() {
    const auto atualiza = [this] {
        if (!FDados.InternetDisponivel)
            FVista.Mensagem(TituloAtencao, QStringLiteral("NaoTemInternet"), {}, {});
        else if (FEvent_AtualizaPacotes)
            FEvent_AtualizaPacotes();
    };
    const auto gravaAnterior = [this] {
        Grava(FDados.PastaZips, [this] {
            QFile::remove(ScriptDescompactado());
            Lanca();
        });
    };
    FVista.EscondeStatus();
    FVista.Pergunta(
        TituloAtencao, QStringLiteral("DispositivoDesatualizado"), atualiza, [this, gravaAnterior] {
            FVista.Pergunta(TituloAtencao, QStringLiteral("DowngradeFlx"), gravaAnterior, {});
        });
}

// A Falha from the write is traced and counts as a failed write; the status box is hidden before
// either outcome, and a failure message names the file.
void TVerificacaoScript::Grava(const QString& APasta, const std::function<void()>& AAposGravar) {
    if (FDados.TipoEquipamento == TarvikV3) {
        SomenteIDE();
        return;
    }
    FVista.Status(QStringLiteral("GravandoAtualizacao"));
    bool gravou = false;
    try {
        gravou = FTarvik.GravaArquivo(APasta + FArquivoFlx, FArquivoFlx);
    } catch (const Falha& erro) {
        DebugText(erro.Texto());
    }
    FVista.EscondeStatus();
    if (gravou)
        AAposGravar();
    else
        FVista.Mensagem(QStringLiteral("Falha"), QStringLiteral("FalhaAtualizarArquivo"),
                        FArquivoFlx, {});
}

// Reached only through RegraPacote with FInfo set, which needs ListaZip, so the list is present.
// Each menu's local copy is removed whatever happened, and failures are only traced, so they never
// stop the launch.
void TVerificacaoScript::GravaMenus() {
    for (const QString& menu : MenusTarvikPad2) {
        TClass_ZipInfo* info = FDados.ListaZip->GetInfoMenu(menu);
        if (!info)
            continue;
        const QString arquivo = info->GetFlxName();
        const QString local = FDados.PastaZips + arquivo;
        if (!DescompactaScript(FDados.PastaZips + info->GetZipName(), FDados.PastaZips, arquivo) ||
            !FTarvik.GravaArquivo(local, arquivo))
            DebugText(QStringLiteral("Falha ao gravar menu: ") + arquivo);
        QFile::remove(local);
    }
}

// FInfo points into the shared package list, so the flag set here is what the next update check
// sees.
void TVerificacaoScript::PacoteDanificado() {
    // A damaged package cannot mend itself: the next update check fetches it again.
    FInfo->Fbaixar = true;
    DebugText(QStringLiteral("Pacote danificado: ") + FInfo->GetZipName());
    FVista.EscondeStatus();
    FVista.Mensagem(TituloAtencao, QStringLiteral("PacoteDanificado"), {}, {});
}

void TVerificacaoScript::FlxNaoEncontrado() {
    FVista.EscondeStatus();
    FVista.Mensagem(TituloAtencao, QStringLiteral("FlxNaoEncontrado"), {}, {});
}

// Used when there is no local package: the device's own copy runs if it has one.
void TVerificacaoScript::LancaSeTarvikTemArquivo() {
    if (TarvikTemArquivo())
        Lanca();
    else
        FlxNaoEncontrado();
}

// After the message the device's current script runs, since the confirm launches.
void TVerificacaoScript::SomenteIDE() {
    FVista.EscondeStatus();
    FVista.Mensagem(TituloAtencao, QStringLiteral("AtualizacaoSomenteIDE"), {},
                    [this] { Lanca(); });
}

// Every launching path runs through here, so the status box is always hidden before the caller's
// launch handler.
void TVerificacaoScript::Lanca() {
    FVista.EscondeStatus();
    DebugText(QStringLiteral("Iniciando download do sistema"));
    if (FEvent_Lanca)
        FEvent_Lanca();
}

// The path where DescompactaScript places the unpacked script, PastaZips followed by the script
// name.
QString TVerificacaoScript::ScriptDescompactado() const {
    return FDados.PastaZips + FArquivoFlx;
}

} // namespace travenix
