/*
 * Records the device information view: MostraLinhas replaces Linhas with the latest rows, while
 * every call, status and message texts included, is appended to Chamadas in order.
 */
#pragma once

#include "launch/vista_info_equipamento.h"

#include <QStringList>

namespace travenix::teste {

// The device information view as text: the last lines shown, and every call in order.
class TVistaInfoGravada : public TVistaInfoEquipamento {
public:
    void MostraLinhas(const QList<TLinhaInfo>& ALinhas) override {
        Linhas = ALinhas;
        Chamadas.append(QStringLiteral("MostraLinhas"));
    }
    void Status(const QString& ATexto) override {
        Chamadas.append(QStringLiteral("Status ") + ATexto);
    }
    void EscondeStatus() override { Chamadas.append(QStringLiteral("EscondeStatus")); }
    void Mensagem(const QString& ATitulo, const QString& ATexto) override {
        Chamadas.append(QStringLiteral("Mensagem ") + ATitulo + u' ' + ATexto);
    }

    // Returns the value of the first row with that name, or an empty string when no row has it.
    QString Valor(const QString& ANome) const {
        for (const TLinhaInfo& linha : Linhas)
            if (linha.Nome == ANome)
                return linha.Valor;
        return {};
    }

    QList<TLinhaInfo> Linhas;
    QStringList Chamadas;
};

} // namespace travenix::teste
