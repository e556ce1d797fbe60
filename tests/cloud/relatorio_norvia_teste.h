/*
 * A fake report view and a fixture for the report tests. TVistaRelatorioFalsa keeps each screen
 * shown whole in Telas and records every other call as a text event. It answers the e-mail prompt
 * at once from EmailDigitado. DiagnosticoComFalhas builds a diagnosis record of the demo device
 * holding the faults it is given. BancadaRelatorio logs in to the demo company on the local
 * service before each test, then clears what that login recorded, so each test sees only its own
 * events.
 */
#pragma once

#include "cloud/login/sessao_norvia.h"
#include "cloud/relatorio/logica_relatorio.h"
#include "diagnosis/session/diagnostico.h"
#include "login_norvia_teste.h"

#include <memory>
#include <optional>

namespace travenix::teste {

// The report screen as the logic sees it: the screens shown kept whole, the rest recorded with
// the dialogs.
class TVistaRelatorioFalsa : public TDialogosNorviaGravados<TVistaRelatorio> {
public:
    void MostraRelatorio(const TTelaRelatorio& tela) override {
        Eventos << QStringLiteral("MostraRelatorio");
        Telas.push_back(tela);
    }
    void PedeEmail(const QString& titulo, const QString& texto,
                   std::function<void(const QString&)> aoOk,
                   std::function<void()> aoCancelar) override {
        Eventos << QStringLiteral("PedeEmail:") + titulo + u'/' + texto;
        // Any value of EmailDigitado, even an empty one, takes the OK path; an absent value
        // cancels. Both happen before PedeEmail returns.
        EmailDigitado ? aoOk(*EmailDigitado) : aoCancelar();
    }
    // Only records the start. Tests call ConfirmaEmail themselves where the timer would fire.
    void IniciaConfirmacaoEmail() override { Eventos << QStringLiteral("Timer"); }
    void Fecha() override { Eventos << QStringLiteral("Fecha"); }

    std::vector<TTelaRelatorio> Telas;
    std::optional<QString> EmailDigitado;
};

// A record of the demo device with the faults given as "code|description".
inline std::unique_ptr<TClassDiagnostico> DiagnosticoComFalhas(const QStringList& falhas) {
    auto d = std::make_unique<TClassDiagnostico>(SerieDemo, 1, 7, QStringLiteral("3.10"));
    d->SetModeloID(41);
    d->SetSistemaID(700);
    d->SetMontadoraDesc(QStringLiteral("FIAT"));
    d->SetGrupoDesc(QStringLiteral("PALIO"));
    d->SetModeloDesc(QStringLiteral("PALIO 1.0"));
    d->SetSistemaSimplesDesc(QStringLiteral("INJEÇÃO"));
    // Fault ids start at 10 and step by 10. Each fault takes id to id+3 for its four ids and the
    // id's four-digit lower-case hex: 10 gives 000a, 20 gives 0014.
    quint32 id = 10;
    for (const QString& f : falhas) {
        auto falha = std::make_unique<TClassFalhaDTB>();
        falha->SetFalhaPC(f.section(u'|', 0, 0));
        // Everything after the first bar is the description, so a description containing bars
        // stays whole.
        falha->SetDescricao(f.section(u'|', 1));
        falha->SetFalhaID(id);
        falha->SetGrupoID(id + 1);
        falha->SetScannerID(id + 2);
        falha->SetTituloID(id + 3);
        falha->SetCodHexa(QStringLiteral("%1").arg(id, 4, 16, QLatin1Char('0')));
        d->ListaFalhas().Add(std::move(falha));
        id += 10;
    }
    return d;
}

// The report logic against the local service, logged in to the demo company.
class BancadaRelatorio : public BancadaNuvem {
protected:
    void SetUp() override {
        BancadaNuvem::SetUp();
        // A failed login aborts the test here, since every test needs a company and an operator.
        ASSERT_TRUE(TSessaoNorvia(FRest, FVista, FEstado).LoginNorvia(EmailDemo, SenhaDemo));
        FVista.Eventos.clear();
        FVista.Statuses.clear();
    }

    TEstadoLoginNorvia FEstado;
    TVistaRelatorioFalsa FVista;
    // Declared after FEstado and FVista, so it is constructed after the objects it is given.
    TLogicaRelatorio FLogica{FRest, FVista, FEstado};
};

} // namespace travenix::teste
