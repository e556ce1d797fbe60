#pragma once

#include "app/startup/etapa_online.h"
#include "context/program_context.h"
#include "database/banco_programa.h"
#include "i18n/dicionario.h"
#include "settings/conf_locais.h"
#include "support/temp_base.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace travenix::teste {

// A base folder with the shipped dictionary and the demo catalogue, as the run command
// prepares it, the program's folders pointed at it and the data module made. Everything the
// start sequence sets program-wide is reset when it goes.
class TBaseDemo {
public:
    TBaseDemo() {
        qputenv("TRAVENIX_BASE_DIR", Base().toUtf8());
        qputenv("TRAVENIX_COMMON_DIR", Comum().toUtf8());
        // A closed local port: the internet check fails at once.
        qputenv("TRAVENIX_INTERNET_CHECK_URL", "http://127.0.0.1:1/");
        Contexto() = TContextoPrograma{};
        QDir().mkpath(Dados());
        QDir().mkpath(Comum());
        QFile::copy(Fonte() + "/data/i18n/dic_travenix_msgs.ini", Base() + "dic_travenix_msgs.ini");
        QFile::copy(Fonte() + "/data/demo/conf.json", Dados() + "conf.json");
        CriaBancoDemo();
        CriaDmTravenix();
    }

    ~TBaseDemo() {
        LiberaDmTravenix();
        TDicionario::Finaliza();
        DefineConfLocais(nullptr);
        DefineFabricaEtapaOnline({});
        Contexto() = TContextoPrograma{};
        for (const char* nome :
             {"TRAVENIX_BASE_DIR", "TRAVENIX_COMMON_DIR", "TRAVENIX_INTERNET_CHECK_URL"})
            qunsetenv(nome);
    }

    TBaseDemo(const TBaseDemo&) = delete;
    TBaseDemo& operator=(const TBaseDemo&) = delete;

    static QString Fonte() { return QStringLiteral(TRAVENIX_SOURCE_DIR); }
    QString Pasta() const { return FTemp.path(); }
    QString Base() const { return Pasta() + "/base/"; }
    QString Dados() const { return Base() + "files/"; }
    QString Logs() const { return Base() + "logs/"; }
    QString Comum() const { return Pasta() + "/comum/"; }

    // The settings file holding a device serial number.
    void GravaSettings(const QString& serie) const {
        TClass_JsonIni ini;
        ini.AddString("EQUIPAMENTO", "NR_SERIE", serie);
        ini.Salva(Base() + ArquivoConfLocais);
    }

private:
    void CriaBancoDemo() const {
        sqlite3* banco = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(Dados() + "Travenix.s3db").constData(), &banco),
                  SQLITE_OK);
        const QByteArray sql = LeArquivo(Fonte() + "/data/demo/travenix_demo.sql").toUtf8();
        EXPECT_EQ(sqlite3_exec(banco, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(banco);
    }

    QTemporaryDir FTemp;
};

} // namespace travenix::teste
