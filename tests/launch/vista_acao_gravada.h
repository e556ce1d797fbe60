/*
 * Records the diagnosis action's view as text lines, on top of the recording launch view, so the
 * inherited Status, dialog and device-list calls land in the same Linhas as the calls below. Most
 * overrides append one fixed line. AbreDiagnostico also marks the hub open and runs
 * AoAbrirDiagnostico. FechaDiagnostico logs only when it actually closes. AtualizaPacotes calls
 * its completion before returning, so the code under test goes on without waiting. Fim gives the
 * last recorded line.
 */
#pragma once

#include "launch/vista_acao_diagnostico.h"
#include "vista_lancamento_gravada.h"

#include <functional>

namespace travenix::teste {

// The diagnosis action's view as text lines; the hub's opening runs a hook so a test can act
// as the hub would.
class TVistaAcaoGravada : public TVistaLancamentoGravadaDe<TVistaAcaoDiagnostico> {
public:
    void MensagemAdicional(const QString& titulo, const QString& chave,
                           const QString& chaveAdicional) override {
        Linhas.append(QStringLiteral("Mensagem %1 %2 %3").arg(titulo, chave, chaveAdicional));
    }
    void EscondeDialogos() override { Linhas.append(QStringLiteral("EscondeDialogos")); }
    void TrazParaFrente() override { Linhas.append(QStringLiteral("TrazParaFrente")); }
    void AbreDiagnostico(const QString& AProgramacaoV3) override {
        Linhas.append(QStringLiteral("AbreDiagnostico ") + AProgramacaoV3);
        // The flag is set before the hook runs, so a hook that closes the hub through
        // FechaDiagnostico finds it open.
        HubAberto = true;
        if (AoAbrirDiagnostico)
            AoAbrirDiagnostico();
    }
    bool FechaDiagnostico() override {
        // Reading and clearing in one step means a second close, or a close after FechaTelas,
        // returns false and adds no line.
        const bool aberto = std::exchange(HubAberto, false);
        if (aberto)
            Linhas.append(QStringLiteral("FechaDiagnostico"));
        return aberto;
    }
    void FechaTelas() override { HubAberto = false; }
    void AtualizaUltimosTestados() override {
        Linhas.append(QStringLiteral("AtualizaUltimosTestados"));
    }
    void AtualizaPacotes(std::function<void()> aoTerminar) override {
        Linhas.append(QStringLiteral("AtualizaPacotes"));
        aoTerminar();
    }
    void VoltaDaListaDispositivos() override {
        Linhas.append(QStringLiteral("VoltaDaListaDispositivos"));
    }
    void AbreBuscaAutomatica(bool APorCategoria) override {
        Linhas.append(QStringLiteral("AbreBuscaAutomatica ") +
                      (APorCategoria ? QStringLiteral("categorias") : QStringLiteral("sistemas")));
    }
    void MostraUltimosTestados() override {
        Linhas.append(QStringLiteral("MostraUltimosTestados"));
    }
    void MostraInicio() override { Linhas.append(QStringLiteral("MostraInicio")); }
    void InformacoesEquipamento() override {
        Linhas.append(QStringLiteral("InformacoesEquipamento"));
    }
    void EntradaNorvia() override { Linhas.append(QStringLiteral("EntradaNorvia")); }

    // Empty when nothing has been recorded, so a test can check it before any call.
    QString Fim() const { return Linhas.isEmpty() ? QString() : Linhas.last(); }

    bool HubAberto = false;
    std::function<void()> AoAbrirDiagnostico;
};

} // namespace travenix::teste
