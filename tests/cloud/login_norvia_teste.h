#pragma once

#include "bancada_nuvem.h"
#include "cloud/login/encerra_sessao.h"
#include "cloud/login/logica_login_norvia.h"
#include "context/program_context.h"
#include "settings/conf_locais.h"

#include <QDir>
#include <QMap>
#include <memory>

namespace travenix::teste {

// A secret store in memory.
class TCofreFalso : public TCofreSenha {
public:
    bool Grava(const QString& email, const QString& senha) override {
        Segredos[email] = senha;
        return true;
    }
    std::optional<QString> Le(const QString& email) override {
        if (!Segredos.contains(email))
            return std::nullopt;
        return Segredos.value(email);
    }
    void Apaga(const QString& email) override { Segredos.remove(email); }

    QMap<QString, QString> Segredos;
};

// The Norvia dialogs as a fake view records them: what it was told, one line each
// ("Mensagem:Falha/EquipoDeOutraEmpresa", "Pergunta:…"); statuses are counted apart, and every
// question is answered with RespondeSim.
template <class Vista> class TDialogosNorviaGravados : public Vista {
public:
    void Status(const QString& chave) override {
        Statuses << chave;
        ++Abertos;
    }
    void EscondeStatus() override { --Abertos; }
    void Mensagem(const QString& titulo, const QString& chave, const QString& detalhe) override {
        Eventos << QStringLiteral("Mensagem:") + titulo + u'/' + chave +
                       (detalhe.isEmpty() ? QString() : u'/' + detalhe);
    }
    void Pergunta(const QString& titulo, const QString& chave, const QString& argumento,
                  std::function<void()> aoSim, std::function<void()> aoNao) override {
        Eventos << QStringLiteral("Pergunta:") + titulo + u'/' + chave + u'/' + argumento;
        RespondeSim ? aoSim() : aoNao();
    }

    QString Vistos() const { return Eventos.join(u' '); }

    QStringList Eventos;
    QStringList Statuses;
    int Abertos = 0;
    bool RespondeSim = true;
};

// The login form as the logic sees it: its pages, focus and results recorded with the dialogs
// ("Foco:Senha", "Resultado:1").
class TVistaLoginFalsa : public TDialogosNorviaGravados<TVistaLoginNorvia> {
public:
    void MostraPagina(TPaginaLoginNorvia pagina) override {
        static const QStringList nomes{QStringLiteral("Vazio"), QStringLiteral("Termo"),
                                       QStringLiteral("Cadastro"), QStringLiteral("Login")};
        Eventos << QStringLiteral("Pagina:") + nomes.at(static_cast<int>(pagina));
    }
    void Foco(TCampoLoginNorvia campo) override {
        static const QStringList nomes{QStringLiteral("CadastroEmail"),
                                       QStringLiteral("ConfirmaEmail"),
                                       QStringLiteral("LoginEmail"), QStringLiteral("Senha")};
        Eventos << QStringLiteral("Foco:") + nomes.at(static_cast<int>(campo));
    }
    void PreencheLogin(const QString& email, bool manterConectado) override {
        Eventos << QStringLiteral("PreencheLogin:%1|%2").arg(email).arg(manterConectado);
    }
    void LimpaCadastro() override { Eventos << QStringLiteral("LimpaCadastro"); }
    bool EquipamentoConectado() override { return Conectado; }
    void Resultado(int codigo) override { Eventos << QStringLiteral("Resultado:%1").arg(codigo); }
    void Fecha() override { Eventos << QStringLiteral("Fecha"); }

    bool Conectado = true;
};

// The seeded demo.
inline const QString EmailDemo = QStringLiteral("mecanico@demo.travenix");
inline const QString SenhaDemo = QStringLiteral("demo1234");
inline constexpr int SerieDemo = 100234;

// The login form's logic against the local service, with an empty settings store kept in a
// base folder of its own and a login state of the test's own.
class BancadaLogin : public BancadaNuvem {
protected:
    void SetUp() override {
        BancadaNuvem::SetUp();
        ASSERT_TRUE(QDir().mkpath(FDados.filePath(QStringLiteral("base"))));
        Contexto().PastaBase = FDados.filePath(QStringLiteral("base")) + u'/';
        DefineConfLocais(std::make_unique<TClass_JsonIni>());
        NovaLogica(&FCofre);
    }
    void TearDown() override {
        DefineConfLocais(nullptr);
        BancadaNuvem::TearDown();
    }

    // A fresh form on the same state, the saved login going to the store (or none).
    void NovaLogica(TCofreSenha* cofre) {
        FSalvo = std::make_unique<TLoginSalvo>(cofre, FEstado);
        FLogica = std::make_unique<TLogicaLoginNorvia>(
            FVista, FRest, *FSalvo, [this] { return FInternet; }, FEstado);
        FLogica->DefineEquipamento(FEquipamento);
    }
    void DefineEquipamento(int serie) {
        FEquipamento = {serie, QStringLiteral("02:54:56:%1").arg(serie)};
        FLogica->DefineEquipamento(FEquipamento);
    }
    TSessaoNorvia Sessao() { return TSessaoNorvia(FRest, FVista, FEstado); }
    // The password the service sent last to the address ("... Norvia: SENHA").
    QString SenhaEnviada(const QString& email) const {
        const QDir caixa(FDados.filePath(QStringLiteral("outbox")));
        QString senha;
        for (const QString& nome : Mensagens()) {
            QFile arquivo(caixa.filePath(nome));
            if (!arquivo.open(QIODevice::ReadOnly))
                continue;
            const QString texto = QString::fromUtf8(arquivo.readAll());
            if (texto.contains(QStringLiteral("Para: ") + email))
                senha = texto.trimmed().section(QStringLiteral("Norvia: "), -1);
        }
        return senha;
    }
    qsizetype Pedidos(const QString& trecho) const {
        return FServidor->Pedidos.filter(trecho).size();
    }

    TEstadoLoginNorvia FEstado;
    TCofreFalso FCofre;
    TVistaLoginFalsa FVista;
    bool FInternet = true;
    TEquipamentoNorvia FEquipamento{SerieDemo, QStringLiteral("02:54:56:00:23:40")};
    std::unique_ptr<TLoginSalvo> FSalvo;
    std::unique_ptr<TLogicaLoginNorvia> FLogica;
};

} // namespace travenix::teste
