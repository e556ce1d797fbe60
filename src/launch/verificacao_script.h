#pragma once

#include "device/protocol/tipos_tarvik.h"

#include <QString>
#include <functional>

namespace travenix {

class TClass_Tarvik;
class TClass_ZipInfo;
class TLista_ZipInfo;
class TVistaLancamento;

// What the script check works from: the connected device, the chosen system and the
// installed packages.
struct TDadosVerificacaoScript {
    TType_Equipamento TipoEquipamento = TarvikV4;
    int ServicePack = 0;
    quint32 SistemaID = 0;
    TLista_ZipInfo* ListaZip = nullptr; // the installed package list; may be absent
    quint16 ServicePackLista = 0;       // the service pack the package list was built for
    QString PastaZips;
    bool ModoTeste = false;
    QString PastaScriptsTeste;
    bool InternetDisponivel = false;
};

// Makes sure the device holds the chosen system's current script before the diagnosis starts:
// picks the script name, compares the device's CRC with the local package (or the test-script
// folder), uploads when they differ and the device allows it, and then launches. Every ending
// goes through the view: a message, a question, or the launch callback.
class TVerificacaoScript {
public:
    TVerificacaoScript(TClass_Tarvik& ATarvik, TVistaLancamento& AVista,
                       TDadosVerificacaoScript ADados);

    // Opens the diagnosis of the checked system.
    void SetEvent_Lanca(std::function<void()> AEvento) { FEvent_Lanca = std::move(AEvento); }
    // The user agreed to bring the local packages up to the device's service pack: fetch the
    // manifests, run the update and check again.
    void SetEvent_AtualizaPacotes(std::function<void()> AEvento) {
        FEvent_AtualizaPacotes = std::move(AEvento);
    }
    // Writes the date of the update to the device (the date comes from the cloud service).
    void SetEvent_GravaDataAtualizacao(std::function<void()> AEvento) {
        FEvent_GravaDataAtualizacao = std::move(AEvento);
    }

    // A lost link or an unreadable local file raises Falha to the caller, whose handler
    // traces it and tells the user.
    void Executa();

    // The script name chosen by the last Executa.
    QString ArquivoFlx() const { return FArquivoFlx; }

private:
    void VerificaModoTeste();
    void RegraPacote();
    void RegraPacoteGenerico();
    void PerguntaDispositivoDesatualizado();
    // Uploads APasta + FArquivoFlx; after a successful write runs AAposGravar, which launches.
    void Grava(const QString& APasta, const std::function<void()>& AAposGravar);
    void GravaMenus();
    void PacoteDanificado();
    void FlxNaoEncontrado();
    void LancaSeTarvikTemArquivo();
    void SomenteIDE();
    void Lanca();

    bool TarvikTemArquivo() const { return FCrcTarvik > 1; }
    QString CrcTarvik() const { return QString::number(FCrcTarvik); }
    QString ScriptDescompactado() const;

    TClass_Tarvik& FTarvik;
    TVistaLancamento& FVista;
    TDadosVerificacaoScript FDados;
    TClass_ZipInfo* FInfo = nullptr;
    QString FArquivoFlx;
    quint64 FCrcTarvik = 0;
    std::function<void()> FEvent_Lanca;
    std::function<void()> FEvent_AtualizaPacotes;
    std::function<void()> FEvent_GravaDataAtualizacao;
};

} // namespace travenix
