/*
 * Stands in for the selection screen as a TVistaSelecao whose public fields the tests read and set
 * directly. Shown lists go into Itens per list and headers into Tela and Cabecalho. The search box
 * is the Busca string, so a test can type into it before the logic reads it through TextoBusca.
 * Messages and confirmations are recorded as "title: text", and a confirmation's callback is kept
 * for the test to call. Every hand-over step goes through Passo, which records the step's name or
 * throws when the name starts with FalhaEm.
 */
#pragma once

#include "common/falha.h"
#include "selection/vista_selecao.h"
#include "support/destino_relatorio_gravado.h"

#include <QStringList>
#include <map>

namespace travenix::teste {

// A selection screen without widgets: keeps what the logic shows, says and hands over, and
// fails on purpose in the step named by FalhaEm.
class VistaGravada : public TVistaSelecao {
public:
    // Each list's items are replaced whole by every MostraItens call, so a reloaded list shows its
    // full content rather than leftovers from a filter.
    std::map<TTelaSelecao, std::vector<TItemLista>> Itens;
    TTelaSelecao Tela = TTelaSelecao::Modalidades;
    TCabecalho Cabecalho;
    QString Busca;
    std::vector<TEntradaUltimo> Ultimos;
    TSistemaSelecionado Sistema;
    TInfoSistema Info;
    QStringList Mensagens; // title + ": " + text
    QStringList Passos;    // hand-overs and showing steps, by name
    TDestinoRelatorioGravado Relatorios;
    // Empty until Confirma is called, and then holds only the latest callback. Tests call it to
    // answer yes.
    std::function<void()> Confirmacao;
    // Steps are matched by prefix, and an empty value makes no step fail.
    QString FalhaEm;

    // The row of a list whose text or tag is given (-1 when none).
    int Linha(TTelaSelecao lista, const QString& chave) const {
        const auto achada = Itens.find(lista);
        if (achada == Itens.end())
            return -1;
        // Text is compared before tag, and the first matching row wins.
        for (size_t i = 0; i < achada->second.size(); ++i)
            if (achada->second[i].Texto == chave || achada->second[i].Tag.toString() == chave)
                return static_cast<int>(i);
        return -1;
    }
    QStringList Textos(TTelaSelecao lista) const {
        QStringList textos;
        const auto achada = Itens.find(lista);
        if (achada != Itens.end())
            for (const TItemLista& item : achada->second)
                textos << item.Texto;
        return textos;
    }

    void MostraItens(TTelaSelecao lista, const std::vector<TItemLista>& itens) override {
        Itens[lista] = itens;
    }
    void SelecionaLinha(TTelaSelecao, int) override {}
    void MostraUltimos(const std::vector<TEntradaUltimo>& entradas) override { Ultimos = entradas; }
    void PreencheSistema(const TSistemaSelecionado& sistema) override { Sistema = sistema; }
    // The header is reset to its defaults, so the start list shows no title or breadcrumb.
    void MostraModalidades() override {
        Tela = TTelaSelecao::Modalidades;
        Cabecalho = TCabecalho{};
    }
    void MostraTela(TTelaSelecao tela, const TCabecalho& cabecalho) override {
        Tela = tela;
        Cabecalho = cabecalho;
    }
    // Switches the recorded screen to InfoSistema but leaves Cabecalho as it was.
    void MostraInfo(const TInfoSistema& info) override {
        Tela = TTelaSelecao::InfoSistema;
        Info = info;
    }
    QString TextoBusca() const override { return Busca; }
    void LimpaBusca() override { Busca.clear(); }
    void Status(const QString&) override {}
    void EscondeStatus() override {}
    void Mensagem(const QString& titulo, const QString& texto) override {
        Mensagens << titulo + QStringLiteral(": ") + texto;
    }
    // Also recorded as a message, so tests see the confirmation text in Mensagens as well as
    // getting the callback.
    void Confirma(const QString& titulo, const QString& texto,
                  std::function<void()> aoConfirmar) override {
        Mensagem(titulo, texto);
        Confirmacao = std::move(aoConfirmar);
    }
    void CorrigeScale() override { Passo(QStringLiteral("CorrigeScale")); }
    void MostraVersao() override { Passo(QStringLiteral("MostraVersao")); }
    void Diagnostico() override { Passo(QStringLiteral("Diagnostico")); }
    void BuscaAutomaticaUltima() override { Passo(QStringLiteral("BuscaAutomaticaUltima")); }
    // The diag ID is appended to the name, so FalhaEm can match this step by prefix and the
    // failure text carries the ID.
    void RelatorioNorvia(const QString& diagID) override {
        Passo(QStringLiteral("RelatorioNorvia ") + diagID);
    }
    IDestinoRelatorio& DestinoRelatorio() override { return Relatorios; }
    void Norvia() override { Passo(QStringLiteral("Norvia")); }
    void LogoutNorvia() override { Passo(QStringLiteral("LogoutNorvia")); }
    void MeuTarvik() override { Passo(QStringLiteral("MeuTarvik")); }
    void VerificaAtualizacao() override { Passo(QStringLiteral("VerificaAtualizacao")); }
    void Osciloscopio() override { Passo(QStringLiteral("Osciloscopio")); }
    void Encerra() override { Passo(QStringLiteral("Encerra")); }

private:
    // The check runs before recording, so a failed step never appears in Passos. The thrown text
    // is the full step name followed by " falhou".
    void Passo(const QString& nome) {
        if (!FalhaEm.isEmpty() && nome.startsWith(FalhaEm))
            throw travenix::Falha(nome + QStringLiteral(" falhou"));
        Passos << nome;
    }
};

} // namespace travenix::teste
