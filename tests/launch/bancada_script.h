/*
 * Builds the test fixture for running the script check of system 123 against a simulated device in
 * the same process. The constructor makes two temporary folders, fills the check's data with
 * device type, service pack, system id, package list and folder paths, and connects the simulated
 * device on a fixed USB path. Tests add list entries and zip files, seed or read the simulated
 * storage, then call Prepara or Executa. The check's events and the recorded view write lines into
 * Vista.Linhas, which Gravou and Fim read afterwards.
 */
#pragma once

#include "device/integration/tarvik_no_simulador.h"
#include "device/protocol/crc64.h"
#include "launch/verificacao_script.h"
#include "support/zip_teste.h"
#include "update/lista_zip_info.h"
#include "vista_lancamento_gravada.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace travenix::teste {

// The script check of system 123 on a device in process: its packages, the device's files and
// what the user is told.
inline const QString Script = QStringLiteral("00123.flx");
inline const QByteArray ScriptAtual = "script 00123 versao 2";
inline const QByteArray ScriptAnterior = "script 00123 versao 1";
inline const QString Lancou = QStringLiteral("Lanca");

// The list stores the CRC64 as a decimal string, so an entry only matches content whose CRC64,
// written the same way, is equal.
inline QString Crc(const QByteArray& conteudo) {
    return QString::number(Crc64(conteudo));
}

inline TOpcoesSimulador OpcoesScript(TType_Equipamento tipo, quint16 servicePack) {
    TOpcoesSimulador opcoes;
    opcoes.TipoEquipamento = static_cast<quint8>(tipo);
    opcoes.ServicePack = servicePack;
    return opcoes;
}

// A connected device, the package folders and the check of system 123 with a recorded view.
struct TBancadaScript {
    // Dispositivo is built in the initializer list. The folders are members declared before it, so
    // they already exist when the body runs. The list's service pack is fixed at 83, so passing a
    // different servicePack makes the device and the list disagree.
    explicit TBancadaScript(TType_Equipamento tipo = TarvikV4, quint16 servicePack = 83)
        : Dispositivo(OpcoesScript(tipo, servicePack)) {
        PastaZips = FZips.path() + u'/';
        PastaTeste = FTeste.path() + u'/';
        Dados.TipoEquipamento = tipo;
        Dados.ServicePack = servicePack;
        Dados.SistemaID = 123;
        // Dados holds the address of Lista, so entries added after construction are seen by the
        // check. The pointer stays valid only while this fixture lives.
        Dados.ListaZip = &Lista;
        Dados.ServicePackLista = 83;
        Dados.PastaZips = PastaZips;
        Dados.PastaScriptsTeste = PastaTeste;
        // EXPECT_TRUE rather than ASSERT: a failed connection marks the test as failed but the
        // constructor still completes.
        EXPECT_TRUE(Dispositivo.Tarvik->LocalizarTarvikNaUSB(QStringLiteral("/dev/ttyUSB0")));
    }

    // A package list entry listing the content's CRC.
    TClass_ZipInfo& Entrada(const QString& arquivo, const QByteArray& listado) {
        TClass_ZipInfo info;
        info.Farquivo = arquivo;
        // The listed content may differ from what is later zipped, so a test can list one CRC and
        // pack other bytes.
        info.Fcrc = Crc(listado);
        Lista.FItens.push_back(info);
        return Lista.FItens.back();
    }
    void Zip(TClass_ZipInfo& info, const QByteArray& conteudo) {
        // The zip is named by GetZipName and holds a single file under Farquivo.
        CriaZip(PastaZips + info.GetZipName(), {{info.Farquivo, conteudo}});
    }
    void Pacote(const QString& arquivo, const QByteArray& conteudo) {
        Zip(Entrada(arquivo, conteudo), conteudo);
    }

    void NoTarvik(const QString& arquivo, const QByteArray& conteudo) {
        Dispositivo.Sim.Armazenamento().Grava(arquivo, conteudo);
    }
    QByteArray DoTarvik(const QString& arquivo) {
        return Dispositivo.Sim.Armazenamento().Le(arquivo);
    }

    // The check with its events recorded, not yet run.
    void Prepara() {
        // A fresh check replaces any earlier one, so the events below are bound to the check that
        // Executa runs.
        Verificacao = std::make_unique<TVerificacaoScript>(*Dispositivo.Tarvik, Vista, Dados);
        Verificacao->SetEvent_Lanca([this] { Vista.Linhas.append(Lancou); });
        Verificacao->SetEvent_AtualizaPacotes(
            [this] { Vista.Linhas.append(QStringLiteral("AtualizaPacotes")); });
        Verificacao->SetEvent_GravaDataAtualizacao(
            [this] { Vista.Linhas.append(QStringLiteral("GravaDataAtualizacao")); });
    }
    void Executa() {
        Prepara();
        Verificacao->Executa();
    }

    // True once the view recorded the status for writing the update.
    bool Gravou() const {
        return Vista.Linhas.contains(QStringLiteral("Status GravandoAtualizacao"));
    }
    // Returns an empty string when the view recorded nothing, so callers need no size check.
    QString Fim() const { return Vista.Linhas.isEmpty() ? QString() : Vista.Linhas.last(); }

    QTemporaryDir FZips, FTeste;
    QString PastaZips, PastaTeste;
    TTarvikNoSimulador Dispositivo;
    TLista_ZipInfo Lista;
    TDadosVerificacaoScript Dados;
    TVistaLancamentoGravada Vista;
    std::unique_ptr<TVerificacaoScript> Verificacao;
};

} // namespace travenix::teste
