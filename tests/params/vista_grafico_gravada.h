/*
 * Records every call the graph logic makes to its view as plain values that tests can check.
 * Creating a series adds a TSerie, and each point call appends one point to every series at the
 * same time t. Buttons, axis, layout, zoom and rate go into public fields, while status lines and
 * dialogs become text in Linhas. The callback of the last button question stays in Escolha so a
 * test can answer it. Series must be created with consecutive indices before any point arrives,
 * and the assertions enforce this.
 */
#pragma once

#include "params/vista_grafico.h"

#include <QList>
#include <QPointF>
#include <QStringList>
#include <array>
#include <functional>
#include <gtest/gtest.h>

namespace travenix::teste {

// The graph screen as data: the series with their points (what the charts would hold), the
// axis, the buttons and the lines of status and dialogs.
class TVistaGraficoGravada : public TVistaGrafico {
public:
    // One per created series, with its points in arrival order.
    struct TSerie {
        QString Titulo, Legenda;
        QList<QPointF> Pontos;
    };

    // Resets the axis to 0..20, unlike the field defaults of -1, so a test can tell whether the
    // charts were ever cleared.
    void LimpaGraficos() override {
        Series.clear();
        EixoMin = 0;
        EixoMax = 20;
    }
    void CriaSerie(int indice, const QString& titulo, const QString& legenda) override {
        // Indices must come as 0, 1, 2 and so on. Creating index 1 while Series holds one entry
        // passes, but jumping to 2 fails the test.
        ASSERT_EQ(indice, Series.size());
        Series.append({titulo, legenda, {}});
    }
    void AdicionaPonto(double t, const QList<double>& valores) override {
        // Needs exactly one value per series. For example, t = 0.5 with {3, 7} appends (0.5, 3) to
        // series 0 and (0.5, 7) to series 1.
        ASSERT_EQ(valores.size(), Series.size());
        for (qsizetype i = 0; i < valores.size(); ++i)
            Series[i].Pontos.append(QPointF(t, valores[i]));
    }
    void DescartaPontos(int qtd) override {
        // Counts calls, not points. Every series loses its oldest qtd points, so all series keep
        // the same length.
        ++Descartes;
        for (TSerie& s : Series)
            s.Pontos.remove(0, qtd);
    }
    // Keeps the series and their titles and only empties the points, unlike LimpaGraficos.
    void LimpaPontos() override {
        for (TSerie& s : Series)
            s.Pontos.clear();
    }
    void EixoTempo(double min, double max) override {
        EixoMin = min;
        EixoMax = max;
    }
    void Botoes(bool voltar, bool parar, bool iniciar) override {
        BotoesAtivos = {voltar, parar, iniciar};
    }
    void BotaoSepararVisivel(bool visivel) override { SepararVisivel = visivel; }
    void BotaoSeparar(const QString& texto, const QString& imagem) override {
        TextoSeparar = texto;
        ImagemSeparar = imagem;
    }
    void Disposicao(TDisposicaoGrafico d) override { Disposto = d; }
    void Zoom(bool permitido) override { ZoomPermitido = permitido; }
    void TaxaAmostras(int valores) override { Taxa = valores; }
    void Status(const QString& chave) override { Linhas.append(QStringLiteral("Status ") + chave); }
    void EscondeStatus() override { Linhas.append(QStringLiteral("EscondeStatus")); }
    void Informacao(const QString& texto) override {
        Linhas.append(QStringLiteral("Informacao ") + texto);
    }
    // Only the first button's text and tag are recorded; the other button arguments are ignored.
    void PerguntaBotoes(const QString& titulo, const QString& texto, const QString& botao1,
                        const QString& tag1, const QString&, const QString&,
                        std::function<void(const QString&)> aoEscolher) override {
        Linhas.append(
            QStringLiteral("PerguntaBotoes %1 %2 [%3|%4]").arg(titulo, texto, botao1, tag1));
        // A test calls Escolha with a tag to act as the user's choice. A later question replaces
        // the callback.
        Escolha = std::move(aoEscolher);
    }
    void Mensagem(const QString& titulo, const QString& texto) override {
        Linhas.append(QStringLiteral("Mensagem %1 %2").arg(titulo, texto));
    }

    // Reading the first series is enough because AdicionaPonto appends to every series alike. With
    // no series this returns 0.
    qsizetype Pontos() const { return Series.isEmpty() ? 0 : Series.front().Pontos.size(); }

    QList<TSerie> Series;
    // The value -1 marks an axis never set, as against the 0..20 left by LimpaGraficos.
    double EixoMin = -1, EixoMax = -1;
    std::array<bool, 3> BotoesAtivos{};
    bool SepararVisivel = false;
    QString TextoSeparar, ImagemSeparar;
    TDisposicaoGrafico Disposto = TDisposicaoGrafico::dgUnico;
    bool ZoomPermitido = false;
    int Taxa = -1;
    int Descartes = 0;
    QStringList Linhas;
    std::function<void(const QString&)> Escolha;
};

} // namespace travenix::teste
