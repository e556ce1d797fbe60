/*
 * Tests of the company and operator pages of the Norvia screen, run against the local service
 * through the BancadaNorvia fixture. Each test opens a page through FLogica and then edits the
 * recording fake FVista's fields directly, as a user would. It then calls a save, close or switch
 * method and checks three things: the recorded events, the record as the service now holds it
 * (EmpresaNoServico, UltimaLinha), and the status counter. FEstado holds the record the logic
 * edits, and FServidor can be set offline or made to refuse a named call.
 */
#include "cloud/rest/chamadas_login.h"
#include "norvia_teste.h"
#include "support/rastro_teste.h"
#include "support/temp_base.h"

namespace travenix::teste {
namespace {

using EmpresaNorvia = BancadaNorvia;

TEST_F(EmpresaNorvia, MostraAEmpresaEPoeOsProvisoriosComoPrompt) {
    FLogica.Inicializa();
    EXPECT_EQ(FLogica.EmailLido(), EmailDemo);
    EXPECT_EQ(FLogica.Pagina(), TPaginaNorvia::Empresa) << "the page the opener asked for";
    EXPECT_EQ(FVista.Vistos(), "Pagina:Empresa");
    EXPECT_EQ(FVista.Empresa.CNPJ, "11.222.333/0001-81");
    EXPECT_EQ(FVista.Empresa.Razao, (TCampoNorvia{"Oficina Demonstração Ltda", {}}));
    EXPECT_EQ(FVista.Empresa.Estado, "SP");
    EXPECT_EQ(FVista.Empresa.Telefones,
              (std::vector<TTelefoneTela>{{"55", "11", "3333-4444", true},
                                          {"55", "11", "98765-4321", true}}));
    EXPECT_FALSE(FLogica.EmpresaAlterada());

    // A company that has not filled in its data yet.
    TClassNVEmpresa& empresa = *FEstado.Empresa;
    // Setting the record to the provisional texts makes the page show them as prompts with empty
    // text, not as values to edit.
    empresa.SetRazao_Social(TextosProvisoriosTeste.Empresa);
    empresa.SetCep(CepProvisorio);
    empresa.SetEndereco(TextosProvisoriosTeste.Indefinido);
    empresa.SetEstado(QStringLiteral("XX"));
    FLogica.AbreEmpresa();
    EXPECT_EQ(FVista.Empresa.Razao, (TCampoNorvia{{}, "Cadastrar Empresa"}));
    EXPECT_EQ(FVista.Empresa.CEP, (TCampoNorvia{{}, "00000-000"}));
    EXPECT_EQ(FVista.Empresa.Endereco, (TCampoNorvia{{}, "Indefinido"}));
    EXPECT_EQ(FVista.Empresa.Estado, "") << "a code outside the list selects none";
    EXPECT_FALSE(FLogica.EmpresaAlterada()) << "an empty placeholder edit is no change";

    // Saved with the edits still empty: the placeholders go back.
    FVista.Empresa.Numero = QStringLiteral("200");
    // The Numero edit is the only real change; the placeholder fields are still empty, so the save
    // writes their prompts back, as the Razao_Social and Cep checks show.
    ASSERT_TRUE(FLogica.EmpresaAlterada());
    ASSERT_TRUE(FLogica.SalvaEmpresa()) << FVista.Vistos().toStdString();
    const TClassNVEmpresa salva = EmpresaNoServico();
    EXPECT_EQ(salva.Razao_Social(), "Cadastrar Empresa");
    EXPECT_EQ(salva.Cep(), "00000-000");
    EXPECT_EQ(salva.Numero(), "200");
    // Two statuses are opened, one for the internet check and one for the save, and Abertos back
    // at 0 shows each was hidden again.
    EXPECT_EQ(FVista.Statuses, (QStringList{"VerificandoInternet", "SalvandoDados"}));
    EXPECT_EQ(FVista.Abertos, 0);
}

// A company page that fails while loading is traced and saved under its tag; the page does not
// count as loaded, so nothing on it is taken for a change.
TEST_F(EmpresaNorvia, FalhaAoCarregarAEmpresaVaiParaORastro) {
    RastroTeste rastro;
    // The failure is raised inside the fake view; the trace is expected as one file whose name
    // ends in the tag EmpresaErro.
    FVista.FalhaAoMostrarEmpresa = true;
    FLogica.AbreEmpresa();
    const QStringList salvos = ArquivosDe(Contexto().PastaLogs, "*_EmpresaErro.dbg");
    ASSERT_EQ(salvos.size(), 1);
    EXPECT_TRUE(
        LeArquivo(Contexto().PastaLogs + salvos.first()).contains("Tela da empresa quebrada"));
    // Not even the page switch reaches the view's events when showing the company fails.
    EXPECT_EQ(FVista.Vistos(), "");
    FVista.Empresa.Numero = QStringLiteral("999");
    EXPECT_FALSE(FLogica.EmpresaAlterada());

    // Clearing the flag and reopening shows the failed load does not keep the logic from loading
    // the page later.
    FVista.FalhaAoMostrarEmpresa = false;
    FLogica.AbreEmpresa();
    EXPECT_EQ(FVista.Vistos(), "Pagina:Empresa");
}

TEST_F(EmpresaNorvia, SoUmDocumentoValidoEGravadoSoComDigitos) {
    // Each row pairs the typed document with the expected message and the digits the service then
    // holds; refused rows keep the seeded CNPJ, shown on the page as 11.222.333/0001-81.
    const struct {
        const char* digitado;
        const char* mensagem; // empty: saved
        const char* gravado;
    } casos[] = {
        {"11.222.333/0001-82", "Mensagem:Atencao/CnpjInvalido", "11222333000181"},
        {"529.982.247-24", "Mensagem:Atencao/CpfInvalido", "11222333000181"},
        {"1234", "Mensagem:Atencao/CpfOuCnpjInvalido", "11222333000181"},
        {"", "Mensagem:Atencao/CpfOuCnpjInvalido", "11222333000181"},
        {"529.982.247-25", "", "52998224725"},
        {"11.444.777/0001-61", "", "11444777000161"},
    };
    for (const auto& caso : casos) {
        // Each round reloads the record from the service, so a refused row leaves no edit behind
        // for the next one.
        FEstado.Empresa = EmpresaNoServico();
        FLogica.AbreEmpresa();
        FVista.Eventos.clear();
        FVista.Empresa.CNPJ = QString::fromUtf8(caso.digitado);
        // Site is edited too, so a refused save can prove no field was copied into the record
        // before the document check.
        FVista.Empresa.Site = QStringLiteral("www.oficina.exemplo");
        // An empty expected message means the save must succeed.
        EXPECT_EQ(FLogica.SalvaEmpresa(), *caso.mensagem == 0) << caso.digitado;
        EXPECT_EQ(FVista.Eventos.filter("Mensagem").join(u' '), caso.mensagem) << caso.digitado;
        EXPECT_EQ(EmpresaNoServico().CNPJ(), caso.gravado) << caso.digitado;
        if (*caso.mensagem) {
            EXPECT_EQ(FEstado.Empresa->Site(), "") << "nothing changed before the check";
        }
    }
}

// Phones of the service as "DDD Numero", in its order.
QStringList Telefones(const TClassNVEmpresa& empresa) {
    // One entry per phone, in the service's list order, so callers compare both content and order.
    QStringList telefones;
    for (const TClassNVTelefone& t : empresa.ListaTelefone())
        telefones << t.DDD() + u' ' + t.Telefone();
    return telefones;
}

TEST_F(EmpresaNorvia, ApagarUmTelefoneSozinhoEAlteracaoEORemoveNoServico) {
    FLogica.AbreEmpresa();
    FVista.Eventos.clear();
    // Hiding the first phone's frame is how it is deleted; the frame stays in the view's list.
    FVista.Empresa.Telefones[0].Visivel = false;
    ASSERT_TRUE(FLogica.EmpresaAlterada());
    // A successful save shows no message; a second call with nothing changed answers
    // NaoHouveAlteracao.
    FLogica.SalvarAlteracoes();
    EXPECT_EQ(FVista.Vistos(), "");
    EXPECT_EQ(Telefones(EmpresaNoServico()), QStringList{"11 987654321"});
    EXPECT_FALSE(FLogica.EmpresaAlterada()) << "the hidden frame stays, the phone is gone";
    FLogica.SalvarAlteracoes();
    EXPECT_EQ(FVista.Vistos(), "Mensagem:Atencao/NaoHouveAlteracao");
}

TEST_F(EmpresaNorvia, TelefonesAdicionadosEditadosERemovidos) {
    FLogica.AbreEmpresa();
    FVista.Eventos.clear();
    // The second add is refused while the first new frame is empty, so the list grows from 2 to 3
    // and one message shows.
    FLogica.AdicionaTelefone();
    FLogica.AdicionaTelefone();
    EXPECT_EQ(FVista.Vistos(), "Mensagem:Atencao/ExisteTelefoneVazio");
    ASSERT_EQ(FVista.Empresa.Telefones.size(), 3u);
    EXPECT_FALSE(FLogica.EmpresaAlterada()) << "an empty frame stands for no phone";
    FVista.Empresa.Telefones[2].DDD = QStringLiteral("21");
    FVista.Empresa.Telefones[2].Telefone = QStringLiteral("(2222) 3333");
    // A number edited in its frame replaces the old one.
    FVista.Empresa.Telefones[0].Telefone = QStringLiteral("3333-5555");
    FVista.Empresa.Telefones[1].Visivel = false;
    ASSERT_TRUE(FLogica.SalvaEmpresa()) << FVista.Vistos().toStdString();
    const TClassNVEmpresa salva = EmpresaNoServico();
    EXPECT_EQ(Telefones(salva), (QStringList{"11 33335555", "21 22223333"}));
    // The new phone's origin and DDI come from the logic, as its frame held only DDD and number.
    EXPECT_EQ(salva.ListaTelefone().back().Origem(), "Norvia");
    EXPECT_EQ(salva.ListaTelefone().back().DDI(), "+55");
}

TEST_F(EmpresaNorvia, OperadorPedeSenhaEGravaCpfSoInteiro) {
    FLogica.AbreOperador();
    EXPECT_EQ(FVista.Vistos(), "Pagina:Operador");
    EXPECT_EQ(FVista.Operador.CPF, "529.982.247-25");
    EXPECT_EQ(FVista.Operador.Nome, (TCampoNorvia{"Mecânico Demonstração", {}}));
    FVista.Eventos.clear();

    // A name change without a password is not saved; the logic asks for the password and moves
    // focus to its field.
    FVista.Operador.Nome.Texto = QStringLiteral("João Mecânico");
    FLogica.SalvarAlteracoes();
    EXPECT_EQ(FVista.Vistos(), "Mensagem:Atencao/PreenchaSenha FocoSenha");

    FVista.Eventos.clear();
    FVista.Operador.Senha = QStringLiteral("nova5678");
    // Ten digits make an incomplete CPF: the save goes on silently and the stored CPF stays
    // 52998224725.
    FVista.Operador.CPF = QStringLiteral("111.444.777-3");
    ASSERT_TRUE(FLogica.SalvaOperador()) << FVista.Vistos().toStdString();
    EXPECT_EQ(FVista.Vistos(), "") << "ten digits leave the CPF without a message";
    EXPECT_EQ(UltimaLinha("SELECT nome, cpf FROM operadores WHERE email = "
                          "'mecanico@demo.travenix'"),
              "João Mecânico|52998224725");
    // Logging into the service with the new password proves it was saved.
    EXPECT_TRUE(LoginCliente(FRest, EmailDemo, QStringLiteral("nova5678")));

    // With eleven digits the CPF is checked: ending -36 is refused, -35 is accepted and stored as
    // digits only.
    FVista.Operador.CPF = QStringLiteral("111.444.777-36");
    EXPECT_FALSE(FLogica.SalvaOperador());
    EXPECT_EQ(FVista.Vistos(), "Mensagem:Atencao/CpfInvalido");
    FVista.Eventos.clear();
    FVista.Operador.CPF = QStringLiteral("111.444.777-35");
    ASSERT_TRUE(FLogica.SalvaOperador());
    EXPECT_EQ(UltimaLinha("SELECT cpf FROM operadores WHERE email = 'mecanico@demo.travenix'"),
              "11144477735");
}

TEST_F(EmpresaNorvia, FecharPerguntaESoFechaDepoisDeSalvar) {
    FLogica.AbreEmpresa();
    FVista.Eventos.clear();
    FLogica.Fechar();
    EXPECT_EQ(FVista.Vistos(), "Fecha") << "nothing changed: closed at once";

    FVista.Eventos.clear();
    FVista.Empresa.Complemento = QStringLiteral("Fundos");
    // Answering no closes without saving, so the service's Complemento stays empty.
    FVista.RespondeSim = false;
    FLogica.Fechar();
    EXPECT_EQ(FVista.Vistos(), "Pergunta:Atencao/SalvarAlteracoes/ Fecha");
    EXPECT_EQ(EmpresaNoServico().Complemento(), "");

    // The save fails: the screen stays open with its edits.
    FVista.Eventos.clear();
    FVista.RespondeSim = true;
    // Offline, answering yes tries the save; it fails with ServidorOffline, Fecha is not recorded
    // and the edits remain.
    FServidor->SetOffline(true);
    FLogica.Fechar();
    EXPECT_EQ(FVista.Vistos(),
              "Pergunta:Atencao/SalvarAlteracoes/ Mensagem:Atencao/ServidorOffline");
    EXPECT_TRUE(FLogica.EmpresaAlterada());
    EXPECT_EQ(FVista.Empresa.Complemento, "Fundos");

    FServidor->SetOffline(false);
    FVista.Eventos.clear();
    FLogica.Fechar();
    EXPECT_EQ(FVista.Vistos(), "Pergunta:Atencao/SalvarAlteracoes/ Fecha");
    EXPECT_EQ(EmpresaNoServico().Complemento(), "Fundos");
}

TEST_F(EmpresaNorvia, RecusaDoServicoMostraAResposta) {
    FLogica.AbreEmpresa();
    FVista.Eventos.clear();
    FVista.Empresa.Numero = QStringLiteral("7");
    // LigaErro makes the service refuse the named call; the body of its answer becomes the message
    // detail.
    FServidor->Falhas().LigaErro(QStringLiteral("Empresa"));
    EXPECT_FALSE(FLogica.SalvaEmpresa());
    EXPECT_EQ(FVista.Vistos(), "Mensagem:Falha/FalhaAtualizarEmpresa/{\"result\":[\"ERRO\"]}");
    EXPECT_EQ(FEstado.Empresa->Numero(), "7") << "the edits stay in the record";
}

TEST_F(EmpresaNorvia, CompartilharGravaOTermoDeDicas) {
    // AlteraCompartilhar writes the choice to the service and LeCompartilhar reads it back into
    // the view's switch, silently both times.
    FLogica.AlteraCompartilhar(true);
    FLogica.LeCompartilhar();
    EXPECT_TRUE(FVista.Compartilhar);
    FLogica.AlteraCompartilhar(false);
    FLogica.LeCompartilhar();
    EXPECT_FALSE(FVista.Compartilhar);
    EXPECT_EQ(FVista.Vistos(), "");

    // The request count taken first shows nothing is sent while FInternet is false.
    const qsizetype antes = FServidor->Pedidos.size();
    FInternet = false;
    FLogica.AlteraCompartilhar(true);
    EXPECT_EQ(FServidor->Pedidos.size(), antes) << "without the internet nothing is sent";

    FInternet = true;
    // When the service refuses the terms call, the message carries its error text and the switch
    // is set back to off.
    FServidor->Falhas().LigaErro(QStringLiteral("TermosUso"));
    FLogica.AlteraCompartilhar(true);
    EXPECT_EQ(FVista.Vistos(), "Mensagem:Atencao/Falha ao salvar opção de compartilhamento: ERRO");
    EXPECT_FALSE(FVista.Compartilhar) << "the switch goes back";
}

} // namespace
} // namespace travenix::teste
