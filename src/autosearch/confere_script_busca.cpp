/*
 * Checks whether the device's script for one system is current during the automatic search.
 * Executa derives the script name, reads the device's CRC and branches. ModoTeste compares against
 * the test-script folder, and ModoCliente compares against the CRC the package list gives for the
 * system. Both upload through Grava when the CRCs differ. When no local copy exists, the device's
 * own file alone decides the answer.
 */
#include "autosearch/confere_script_busca.h"

#include "common/falha.h"
#include "device/protocol/tarvik.h"
#include "launch/descompacta_script.h"
#include "launch/nome_script_sistema.h"
#include "trace/debug.h"
#include "update/crc_arquivo.h"
#include "update/lista_zip_info.h"

#include <QFile>

namespace travenix {

namespace {

class TConfereScript {
public:
    TConfereScript(TClass_Tarvik& ATarvik, const TDadosVerificacaoScript& ADados,
                   const TAvisosScriptBusca& AAvisos)
        : FTarvik(ATarvik), FDados(ADados), FAvisos(AAvisos) {}

    bool Executa(quint32 ASistemaID, const TEsperaMs& AEspera) {
        const TType_Equipamento tipo = FTarvik.TipoEquipamento();
        // On a V3 device the CRC comparisons are skipped, and any local copy counts as matching.
        FV3 = tipo == TarvikV3;
        // In test mode the test-script folder decides the name, not the package list.
        if (FDados.ModoTeste)
            DebugText(QStringLiteral("Em Homolog"));
        else
            DebugText(QStringLiteral("Versão Cliente"));
        // In test mode the package list is withheld, so only the test-script folder shapes the
        // name.
        FNome = NomeScriptSistema(ASistemaID, tipo, FDados.ModoTeste ? nullptr : FDados.ListaZip,
                                  FDados.ModoTeste, FDados.PastaScriptsTeste);
        DebugText(QStringLiteral("Lendo CRF Flx: ") + FNome);
        const quint64 crc = FTarvik.ReadCRC(FNome);
        FCrcTarvik = QString::number(crc);
        // A read of 0 or 1 counts as no file on the device.
        FTarvikTemArquivo = crc > 1;
        AEspera(200);
        DebugText(QStringLiteral("CRF Lido: ") + FCrcTarvik);
        return FDados.ModoTeste ? ModoTeste() : ModoCliente(ASistemaID);
    }

private:
    bool ModoTeste() {
        const QString local = FDados.PastaScriptsTeste + FNome;
        if (!QFile::exists(local))
            return FTarvikTemArquivo;
        // The local file's CRC is compared as text with the device's decimal number.
        if (FV3 || CrcArquivo(local) == FCrcTarvik)
            return true;
        return Grava(FDados.PastaScriptsTeste);
    }

    bool ModoCliente(quint32 ASistemaID) {
        TClass_ZipInfo* info =
            FDados.ListaZip ? FDados.ListaZip->GetInfoBySistemaID(ASistemaID) : nullptr;
        const QString zip = info ? info->GetZipName() : QString();
        // With no package entry, or no zip on disk, there is nothing to upload, so the device's
        // own copy decides.
        if (!info || !QFile::exists(FDados.PastaZips + zip))
            return FTarvikTemArquivo;
        DebugText(QStringLiteral("Verificando FileExists: ") + zip);
        DebugText(QStringLiteral("FileExists OK: ") + zip + QStringLiteral(" Verificando CRC"));
        if (FV3 || info->Fcrc == FCrcTarvik)
            return true;
        DebugText(QStringLiteral("CRC não confere: ") + info->Fcrc + QStringLiteral(" - ") +
                  FCrcTarvik);
        const QString script = FDados.PastaZips + FNome;
        // The unpacked script must match the package's CRC before upload. An unpack failure or a
        // mismatch gives false without uploading.
        if (!DescompactaScript(FDados.PastaZips + zip, FDados.PastaZips, FNome) ||
            CrcArquivo(script) != info->Fcrc)
            return false;
        DebugText(QStringLiteral("Gravar FLX: ") + script);
        return Grava(FDados.PastaZips);
    }

    bool Grava(const QString& APasta) {
        FAvisos.Status(QStringLiteral("GravandoAtualizacao"));
        bool gravou = false;
        // Only Falha is caught and traced, so a failed upload reads as false and the status box is
        // hidden.
        try {
            gravou = FTarvik.GravaArquivo(APasta + FNome, FNome);
        } catch (const Falha& erro) {
            DebugText(erro.Texto());
        }
        FAvisos.EscondeStatus();
        return gravou;
    }

    TClass_Tarvik& FTarvik;
    const TDadosVerificacaoScript& FDados;
    const TAvisosScriptBusca& FAvisos;
    QString FNome;
    QString FCrcTarvik;
    bool FTarvikTemArquivo = false;
    bool FV3 = false;
};

} // namespace

bool ConfereScriptBusca(TClass_Tarvik& ATarvik, const TDadosVerificacaoScript& ADados,
                        quint32 ASistemaID, const TEsperaMs& AEspera,
                        const TAvisosScriptBusca& AAvisos) {
    return TConfereScript(ATarvik, ADados, AAvisos).Executa(ASistemaID, AEspera);
}

} // namespace travenix
