/*
 * Records what the automatic search's view is told, so tests can check it without a screen. Row
 * calls keep Linhas_ as the list currently shown and keep Statuses as each system's full status
 * history. Header, status-key and hide calls append plain text lines to Linhas. LimpaLista clears
 * rows and footer but leaves those text lines and the history. AdicionaLinha selects the new row
 * and then runs AoAdicionar, so a test can act in the middle of a search; Rodape clears the
 * selection again.
 */
#pragma once

#include "autosearch/vista_busca_automatica.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <ostream>

namespace travenix::teste {

// One result row as the screen would show it.
struct TLinhaBusca {
    int SistemaID = 0;
    QString Texto;
    QString Status;
    QString Imagem;
    bool operator==(const TLinhaBusca&) const = default;
};

// gtest finds this PrintTo and uses it to print a row as id, text, status and image in failure
// messages.
inline void PrintTo(const TLinhaBusca& l, std::ostream* os) {
    *os << l.SistemaID << " " << l.Texto.toStdString() << " | " << l.Status.toStdString() << " | "
        << l.Imagem.toStdString();
}

// The automatic search's view as rows and text lines; a test may act when a row is added.
class TVistaBuscaGravada : public TVistaBuscaAutomatica {
public:
    void Cabecalho(const QString& montadora, const QString& modelo) override {
        Linhas.append(QStringLiteral("Cabecalho %1 | %2").arg(montadora, modelo));
    }
    void LimpaLista() override {
        Linhas_.clear();
        Rodape_.clear();
    }
    void ListaHabilitada(bool habilitada) override { Habilitada = habilitada; }
    void AdicionaLinha(int sistemaID, const QString& texto) override {
        Linhas_.append({sistemaID, texto, {}, {}});
        Selecionada = sistemaID;
        // The callback runs after the row is appended and selected, so it already sees the row.
        if (AoAdicionar)
            AoAdicionar(sistemaID);
    }
    void StatusLinha(int sistemaID, const QString& texto) override {
        if (TLinhaBusca* linha = Linha(sistemaID))
            linha->Status = texto;
        // The history is kept even for a system with no row, and it survives RemoveLinha and
        // LimpaLista.
        Statuses[sistemaID].append(texto);
    }
    void ImagemLinha(int sistemaID, const QString& imagem) override {
        if (TLinhaBusca* linha = Linha(sistemaID))
            linha->Imagem = imagem;
    }
    void RemoveLinha(int sistemaID) override {
        // Removes every row with this id, duplicates included.
        Linhas_.removeIf([sistemaID](const TLinhaBusca& l) { return l.SistemaID == sistemaID; });
    }
    void Rodape(const QString& texto) override {
        Rodape_ = texto;
        Selecionada = 0;
    }
    void BotaoParar(bool visivel) override { BotaoPararVisivel = visivel; }
    void Status(const QString& chave) override { Linhas.append(QStringLiteral("Status ") + chave); }
    void EscondeStatus() override { Linhas.append(QStringLiteral("EscondeStatus")); }
    void Mostra() override { Mostrada = true; }

    // Returns the first row with the id, or nullptr. The pointer is only good until Linhas_ next
    // changes.
    TLinhaBusca* Linha(int sistemaID) {
        for (TLinhaBusca& linha : Linhas_)
            if (linha.SistemaID == sistemaID)
                return &linha;
        return nullptr;
    }

    QList<TLinhaBusca> Linhas_;
    // Every status each system's row showed, in order.
    QHash<int, QStringList> Statuses;
    QString Rodape_;
    int Selecionada = 0;
    bool Habilitada = true;
    bool BotaoPararVisivel = false;
    bool Mostrada = false;
    QStringList Linhas;
    std::function<void(int sistemaID)> AoAdicionar;
};

} // namespace travenix::teste
