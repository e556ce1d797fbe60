#pragma once

#include "diagnosis/display/desenho_parametro.h"
#include "diagnosis/display/grade_parametros.h"
#include "params/vista_param_valores.h"
#include "vista_diagnostico_cli.h"

#include <map>
#include <memory>

namespace travenix {

// The live parameter screen on the terminal: one page holding every chosen parameter, each
// value as its tile shows it on a line of its own when it changes ("<id> <title> = <value>");
// status and messages through the road's own view; "Exportar" writes to the file given.
class TVistaParamValoresCli : public TVistaParamValores {
public:
    TVistaParamValoresCli(TClassDiagTarvik& diag, TVistaDiagnosticoCli& vista, int qtdParametros,
                          QString arquivoCsv);

    // Continuous reading has started (the buttons came alive).
    void SetEvent_Lendo(TNotifyEvent e) { FEvent_Lendo = std::move(e); }
    // The last measured rate, values per second.
    int Taxa() const { return FTaxa; }

    // Continuous reading
    void TaxaAmostras(int AValoresPorSegundo) override { FTaxa = AValoresPorSegundo; }
    void Status(const QString& AChave) override { FVista.Status(AChave, {}); }
    void EscondeStatus() override {}
    void Informacao(const QString& ATexto) override { FVista.Informacao(ATexto); }
    void PerguntaBotoes(const QString& ATitulo, const QString& ATexto, const QString& ABotao1,
                        const QString& ATag1, const QString& ABotao2, const QString& ATag2,
                        std::function<void(const QString& ATag)> AAoEscolher) override {
        FVista.PerguntaBotoes(ATitulo, ATexto, ABotao1, ATag1, ABotao2, ATag2,
                              std::move(AAoEscolher));
    }
    void Mensagem(const QString& ATitulo, const QString& ATexto) override {
        FVista.Mensagem(ATitulo, ATexto, {});
    }

    // The screen
    QSizeF TamanhoTela() const override;
    double LarguraBotoes() const override { return 0; }
    void CriaGrid(double ALargura, double AAltura) override;
    int QtdPaginas() const override { return FGrade ? FGrade->TabCount() : 0; }
    int PaginaAtual() const override { return FGrade ? FGrade->TabIndex() : 0; }
    void Next() override { FGrade->Next(); }
    void Prior() override { FGrade->Prior(); }
    void SetVisualGraph(bool AVisualGraph) override { FGrade->SetVisualGraph(AVisualGraph); }
    void LimpaSelecaoGrafico() override { FGrade->LimpaSelecaoGrafico(); }
    void AtualizaValores() override;
    TArrayInteiro IDsPagina() const override { return FGrade->IDsPagina(); }
    void Botoes(bool AHabilitados, bool APaginas, bool AVisualGraph) override;
    void Gravacao(bool, bool, const QString&) override {}
    bool MensagemVisivel() const override { return false; }
    // Read at once: the terminal does not wait.
    void Aviso(const QString& ATitulo, const QString& AChave,
               std::function<void()> AAoConfirmar) override;
    // The road asks nothing of the user: declined.
    void Pergunta(const QString& ATitulo, const QString& AChave, std::function<void()>) override {
        FVista.Mensagem(ATitulo, AChave, {});
    }
    void PedeArquivoExportacao(const QString&,
                               std::function<void(const QString&)> AAoEscolher) override {
        AAoEscolher(FArquivoCsv);
    }
    // The road never asks for the graph.
    void AbreGrafico(TGravadorAmostras*, TNotifyEvent AAoTerminar, TNotifyEvent) override {
        AAoTerminar();
    }
    void FechaGrafico() override {}

private:
    TClassDiagTarvik& FDiag;
    TVistaDiagnosticoCli& FVista;
    int FQtdParametros;
    QString FArquivoCsv;
    std::unique_ptr<TGradeParametros> FGrade;
    std::map<quint32, TRedesenhoParametro> FRedesenhos;
    // What each parameter's line said last.
    std::map<quint32, QString> FTextos;
    TNotifyEvent FEvent_Lendo;
    bool FLendo = false;
    int FTaxa = 0;
};

} // namespace travenix
