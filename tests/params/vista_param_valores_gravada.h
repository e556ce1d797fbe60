/*
 * Stands in for the live parameter view, backed by a real TGradeParametros built at scale 1.0 from
 * the environment's diagnosis and the given screen size. Paging, graph-mode and page-ID queries
 * are forwarded to that grid, so their answers come from the grid logic itself. CriaGrid must run
 * before any of those forwarding calls, since Grade is empty until then. Buttons, recording state
 * and dialogs are kept as fields and as text in Linhas. Opening a graph builds TLogicaGrafico over
 * a TVistaGraficoGravada and starts it; closing moves both into Liberar so they outlive the call
 * that closed them.
 */
#pragma once

#include "diagnosis/display/grade_parametros.h"
#include "params/logica_grafico.h"
#include "params/vista_param_valores.h"
#include "vista_grafico_gravada.h"

#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace travenix::teste {

// The live parameter screen as data: the grid logic itself at scale 1 on a screen of the size
// given, the buttons, the lines of status and dialogs, and a graph screen of data (its logic
// on the recorded graph view) when it is open.
class TVistaParamValoresGravada : public TVistaParamValores {
public:
    // Amb is held by reference, so the environment must outlive this view.
    TVistaParamValoresGravada(const TAmbienteDiagnostico& ambiente, QSizeF tela)
        : Amb(ambiente), Tela(tela) {}

    QSizeF TamanhoTela() const override { return Tela; }
    double LarguraBotoes() const override { return 100; }
    void CriaGrid(double largura, double altura) override {
        // emplace replaces any earlier grid, so a second CriaGrid starts a fresh one.
        Grade.emplace(Amb.Diag, static_cast<float>(largura), static_cast<float>(altura), 1.0f);
    }
    int QtdPaginas() const override { return Grade->TabCount(); }
    int PaginaAtual() const override { return Grade->TabIndex(); }
    void Next() override { Grade->Next(); }
    void Prior() override { Grade->Prior(); }
    void SetVisualGraph(bool v) override { Grade->SetVisualGraph(v); }
    void LimpaSelecaoGrafico() override { Grade->LimpaSelecaoGrafico(); }
    // Only counts refreshes; no value is read.
    void AtualizaValores() override { ++Atualizacoes; }
    TArrayInteiro IDsPagina() const override { return Grade->IDsPagina(); }
    void Botoes(bool habilitados, bool paginas, bool visualGraph) override {
        BotoesEstado = {habilitados, paginas, visualGraph};
    }
    void Gravacao(bool gravando, bool exportavel, const QString& oque) override {
        Gravando = gravando;
        Exportavel = exportavel;
        OQue = oque;
    }
    bool MensagemVisivel() const override { return false; }
    void Aviso(const QString& titulo, const QString& chave, std::function<void()> ok) override {
        Linhas.append(QStringLiteral("Aviso %1 %2").arg(titulo, chave));
        // Only the latest callback is kept; a test calls AoConfirmar to press OK.
        AoConfirmar = std::move(ok);
    }
    void Pergunta(const QString& titulo, const QString& chave, std::function<void()> ok) override {
        Linhas.append(QStringLiteral("Pergunta %1 %2").arg(titulo, chave));
        AoConfirmar = std::move(ok);
    }
    void PedeArquivoExportacao(const QString& sugestao,
                               std::function<void(const QString&)> escolhe) override {
        Sugestao = sugestao;
        // An empty Destino acts as the user cancelling, so escolhe is never called. Sugestao
        // records the proposed name in both cases.
        if (!Destino.isEmpty())
            escolhe(Destino);
    }
    void AbreGrafico(TGravadorAmostras* gravador, TNotifyEvent fim, TNotifyEvent perda) override {
        ++GraficosAbertos;
        // The view is made before the logic because the logic keeps a reference to it. The
        // gravador and both events are wired before IniciarGraf so they are in place when the
        // graph starts.
        VistaGrafico = std::make_unique<TVistaGraficoGravada>();
        Grafico = std::make_unique<TLogicaGrafico>(Amb, *VistaGrafico);
        Grafico->SetGravador(gravador);
        Grafico->SetEvent_FimGrafico(std::move(fim));
        Grafico->SetEvent_PerdaComunicacao(std::move(perda));
        Grafico->IniciarGraf();
    }
    // Like the widget, closed at once and freed once its own call has returned.
    void FechaGrafico() override {
        // Closing with no graph open, or closing twice, does nothing.
        if (!Grafico)
            return;
        Grafico->Fecha();
        // The logic goes in before its view. A shared_ptr<void> built from a unique_ptr keeps the
        // right deleter, so both are destroyed as their real types when Liberar goes.
        Liberar.push_back(std::move(Grafico));
        Liberar.push_back(std::move(VistaGrafico));
    }

    void TaxaAmostras(int valores) override { Taxa = valores; }
    void Status(const QString& chave) override { Linhas.append(QStringLiteral("Status ") + chave); }
    void EscondeStatus() override { Linhas.append(QStringLiteral("EscondeStatus")); }
    void Informacao(const QString& texto) override {
        Linhas.append(QStringLiteral("Informacao ") + texto);
    }
    void PerguntaBotoes(const QString& titulo, const QString& texto, const QString& botao1,
                        const QString&, const QString&, const QString&,
                        std::function<void(const QString&)>) override {
        // Unlike the graph view, no callback is kept here, so a test cannot answer these
        // questions.
        Linhas.append(QStringLiteral("PerguntaBotoes %1 %2 [%3]").arg(titulo, texto, botao1));
    }
    void Mensagem(const QString& titulo, const QString& texto) override {
        Linhas.append(QStringLiteral("Mensagem %1 %2").arg(titulo, texto));
    }

    const TAmbienteDiagnostico& Amb;
    QSizeF Tela;
    std::optional<TGradeParametros> Grade;
    int Atualizacoes = 0;
    std::array<bool, 3> BotoesEstado{};
    bool Gravando = false, Exportavel = false;
    QString OQue, Sugestao, Destino;
    QStringList Linhas;
    std::function<void()> AoConfirmar;
    int GraficosAbertos = 0;
    int Taxa = -1;
    // Declared before Grafico, so on destruction the logic dies first, while the view it refers to
    // still exists.
    std::unique_ptr<TVistaGraficoGravada> VistaGrafico;
    std::unique_ptr<TLogicaGrafico> Grafico;
    std::vector<std::shared_ptr<void>> Liberar;
};

} // namespace travenix::teste
