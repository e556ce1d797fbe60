// The saved login: the e-mail and keep-connected flag in the settings file, the password only
// in the secret store and only for an operator who stays connected; the automatic login of the
// next start, with a store and without one.
#include "login_norvia_teste.h"

namespace travenix {
namespace {

using teste::BancadaLogin;
using teste::EmailDemo;
using teste::SenhaDemo;

struct CasoSalvo {
    const char* nome;
    bool comCofre;
    bool manter;
    bool loginAutomatico;    // at the next start
    const char* paginaLogin; // the login page opened at the next start
};

class LoginSalvo : public BancadaLogin, public ::testing::WithParamInterface<CasoSalvo> {
protected:
    QByteArray ArquivoConf() const {
        QFile arquivo(Contexto().PastaBase + ArquivoConfLocais);
        return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
    }
    // The program ends (writing its settings) and starts again with a fresh login state.
    void Reinicia(TCofreSenha* cofre) {
        SalvaConfLocais(Contexto().PastaBase);
        CarregaConfLocais(Contexto().PastaBase);
        FEstado = TEstadoLoginNorvia();
        NovaLogica(cofre);
    }
};

TEST_P(LoginSalvo, ProximoInicio) {
    const CasoSalvo& caso = GetParam();
    TCofreSenha* cofre = caso.comCofre ? &FCofre : nullptr;
    NovaLogica(cofre);
    FLogica->Entrar(EmailDemo, SenhaDemo, caso.manter);
    ASSERT_EQ(FVista.Vistos(), QStringLiteral("Resultado:1"));
    EXPECT_EQ(FCofre.Segredos.value(EmailDemo), caso.comCofre && caso.manter ? SenhaDemo : "");

    Reinicia(cofre);
    const QByteArray conf = ArquivoConf();
    EXPECT_TRUE(conf.contains(EmailDemo.toUtf8().toBase64()));
    EXPECT_FALSE(conf.contains(SenhaDemo.toUtf8()));
    EXPECT_FALSE(conf.contains(SenhaDemo.toUtf8().toBase64()));

    TSessaoNorvia sessao = Sessao();
    EXPECT_EQ(LoginAutomaticoNorvia(sessao, *FSalvo), caso.loginAutomatico);
    EXPECT_EQ(FEstado.Logado(), caso.loginAutomatico);
    EXPECT_EQ(FVista.Abertos, 0);

    FVista.Eventos.clear();
    FEstado.Descarrega();
    FLogica->AbreLogin(FEstado.Email);
    EXPECT_EQ(FVista.Vistos(), QString::fromUtf8(caso.paginaLogin));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LoginSalvo,
    ::testing::Values(CasoSalvo{"cofre_conectado", true, true, true,
                                "PreencheLogin:mecanico@demo.travenix|1 Pagina:Login Foco:Senha"},
                      CasoSalvo{"cofre_desconectado", true, false, false,
                                "PreencheLogin:mecanico@demo.travenix|0 Pagina:Login Foco:Senha"},
                      CasoSalvo{"sem_cofre_conectado", false, true, false,
                                "PreencheLogin:mecanico@demo.travenix|1 Pagina:Login Foco:Senha"},
                      CasoSalvo{"sem_cofre_desconectado", false, false, false,
                                "PreencheLogin:mecanico@demo.travenix|0 Pagina:Login Foco:Senha"}),
    [](const auto& caso) { return std::string(caso.param.nome); });

// A password an older version left in the settings file moves to the store (or is dropped
// without one) and is gone from the file.
TEST_F(LoginSalvo, SenhaAntigaSaiDoArquivo) {
    for (const bool comCofre : {true, false}) {
        FCofre.Segredos.clear();
        AddString(CategoriaNorvia, ChaveOperador,
                  QString::fromLatin1(EmailDemo.toUtf8().toBase64()));
        AddString(CategoriaNorvia, ChaveSenhaAntiga,
                  QString::fromLatin1(SenhaDemo.toUtf8().toBase64()));
        AddBoolean(CategoriaNorvia, ChaveManterConectado, true);
        Reinicia(comCofre ? &FCofre : nullptr);
        ASSERT_TRUE(ArquivoConf().contains(SenhaDemo.toUtf8().toBase64()));

        TSessaoNorvia sessao = Sessao();
        EXPECT_EQ(LoginAutomaticoNorvia(sessao, *FSalvo), comCofre);
        EXPECT_EQ(FCofre.Segredos.value(EmailDemo), comCofre ? SenhaDemo : "");
        EXPECT_FALSE(ArquivoConf().contains(SenhaDemo.toUtf8().toBase64()));
        EXPECT_TRUE(ReadString(CategoriaNorvia, ChaveSenhaAntiga).isEmpty());
    }
}

// Logout keeps the e-mail but not the password, and switches the automatic login off.
TEST_F(LoginSalvo, LogoutApagaASenha) {
    FLogica->Entrar(EmailDemo, SenhaDemo, true);
    ASSERT_TRUE(FCofre.Segredos.contains(EmailDemo));
    TSessaoNorvia sessao = Sessao();
    EncerraSessaoNorvia(sessao, *FSalvo);
    EXPECT_FALSE(FEstado.Logado());
    EXPECT_TRUE(FCofre.Segredos.isEmpty());
    EXPECT_FALSE(ReadBoolean(CategoriaNorvia, ChaveManterConectado, true));

    Reinicia(&FCofre);
    EXPECT_FALSE(LoginAutomaticoNorvia(sessao, *FSalvo));
    EXPECT_EQ(FEstado.Email, EmailDemo);
}

// An automatic login with a password the service no longer takes stays logged out.
TEST_F(LoginSalvo, SenhaSalvaRecusada) {
    FLogica->Entrar(EmailDemo, SenhaDemo, true);
    FCofre.Segredos[EmailDemo] = QStringLiteral("trocada");
    Reinicia(&FCofre);
    TSessaoNorvia sessao = Sessao();
    EXPECT_FALSE(LoginAutomaticoNorvia(sessao, *FSalvo));
    EXPECT_FALSE(FEstado.Logado());
}

TEST(CofreSenhaDoSistema, NenhumSemBarramentoDeSessao) {
    const QByteArray barramento = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    EXPECT_EQ(CofreSenhaDoSistema(), nullptr);
    if (!barramento.isEmpty())
        qputenv("DBUS_SESSION_BUS_ADDRESS", barramento);
}

} // namespace
} // namespace travenix
