/*
 * Generates the demo into one temporary directory before a suite's first test and deletes it after
 * its last, so every test shares the same files and the summary GeraDemo returns. Each test opens
 * its own database handle from the files folder in SetUp and fails at once if it cannot. Dados()
 * dereferences the static directory, so it only works between suite setup and teardown.
 */
#pragma once

// The scale-1 demo, generated once for every test of the suite, and its database opened
// through the program's functions.
#include "database/banco_programa.h"
#include "database/catalogo_selecao.h"
#include "gerador_demo.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace travenix::teste {

// An unreadable or missing file gives an empty array, which callers assert against.
inline QByteArray Le(const QString& arquivo) {
    QFile file(arquivo);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DemoGeradoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        temp = new QTemporaryDir;
        resumo = GeraDemo(temp->path(), QStringLiteral(TRAVENIX_DEMO_TEXTOS), 1);
    }
    static void TearDownTestSuite() {
        delete temp;
        temp = nullptr;
    }
    static QString Dados() { return temp->path() + QStringLiteral("/files/"); }

    void SetUp() override {
        QString mensagem;
        ASSERT_TRUE(AbreBancoDados(Dados(), mensagem, &dm)) << mensagem.toStdString();
    }

    qint64 PrimeiroModeloDe(qint64 sistema) {
        return dm
            .Search(QStringLiteral("SELECT MIN(ID_MODELO) AS M FROM ASSOCIACAO_MODELO_SISTEMA "
                                   "WHERE ID_SISTEMA = %1")
                        .arg(sistema))
            ->FieldByName(QStringLiteral("M"))
            .AsInteger();
    }

    static inline QTemporaryDir* temp = nullptr;
    static inline TResumoDemo resumo;
    TDmTravenix dm;
    TOpcoesCatalogo opcoes;
};

} // namespace travenix::teste
