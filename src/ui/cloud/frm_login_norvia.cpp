/*
 * A login overlay that covers its parent, built as a stack of four pages: an empty page with the
 * logo, the terms of use, registration and login. Button clicks pass the field texts to
 * TLogicaLoginNorvia. The logic then drives the form back through the view methods (MostraPagina,
 * Foco, PreencheLogin, LimpaCadastro, Resultado, Fecha). One form exists at a time, held in a
 * static QPointer, and AbreTermoDeUsoNorvia and AbreLoginNorvia reuse it while it lives. Each open
 * reads the connected device before the logic picks a page. Resultado and Fecha hide the form,
 * schedule its deletion and only then run the owner's callback.
 */
#include "ui/cloud/frm_login_norvia.h"

#include "context/program_context.h"
#include "ui/images/dm_images.h"
#include "ui/toolkit/chave_liga.h"
#include "ui/toolkit/escala.h"
#include "ui/toolkit/tema.h"
#include "ui/toolkit/widgets_tela.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace travenix {

namespace {

// Logical sizes (360 x 640 design).
constexpr double LarguraColuna = 328;
// Every size below is scaled through TEscala before use.
constexpr double MargemColuna = 16;
constexpr double Espaco = 12;
constexpr double AlturaEdit = 44;
constexpr double AlturaBotao = 48;
constexpr double FonteTitulo = 17;
constexpr double FonteTexto = 14;
constexpr double FonteEdit = 16;
constexpr double LarguraLogo = 220;
constexpr double AlturaLogo = 70;
// Maximum lengths set on the e-mail edits and the password edit.
constexpr int LimiteEmail = 250;
constexpr int LimiteSenha = 20;
// How long the eye shows the password.
constexpr int SenhaVisivelMs = 2000;

// The terms text, shown read-only in memTermo on the terms page.
const QString TextoTermo = QStringLiteral(
    "1. O Norvia é o serviço de assistência na nuvem do Travenix para oficinas mecânicas. Ao "
    "utilizá-lo, a empresa/oficina concorda com estes termos.\n\n"
    "2. Dados coletados: e-mail da empresa e do operador, dados cadastrais da empresa, número "
    "de série e endereço MAC dos equipamentos, relatórios de diagnóstico e soluções enviadas.\n\n"
    "3. Uso dos dados: os dados servem para identificar a empresa e seus equipamentos, guardar "
    "e enviar relatórios aos clientes da oficina e melhorar as soluções oferecidas. As soluções "
    "compartilhadas pela oficina podem ser mostradas a outros usuários, sem identificar a "
    "oficina nem seus clientes.\n\n"
    "4. Os dados não são vendidos nem cedidos a terceiros, salvo por obrigação legal.\n\n"
    "5. A empresa é responsável pela guarda da senha e pelos dados dos seus clientes que "
    "informar nos relatórios.\n\n"
    "6. A empresa pode pedir a qualquer momento a correção ou a exclusão dos seus dados pelo "
    "e-mail de suporte.");

// The eye beside the password, drawn so that it needs no font glyph.
QIcon IconeOlho() {
    // Drawn on a 64 x 64 pixmap. The two quadratic curves run from (4,32) to (60,32) bending
    // through (32,4) and (32,60) to form the outline, and a filled circle of radius 9 at the
    // centre is the pupil.
    QPixmap olho(64, 64);
    olho.fill(Qt::transparent);
    QPainter pintor(&olho);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(QPen(QColor(0x60, 0x60, 0x60), 5));
    QPainterPath contorno;
    contorno.moveTo(4, 32);
    contorno.quadTo(32, 4, 60, 32);
    contorno.quadTo(32, 60, 4, 32);
    pintor.drawPath(contorno);
    pintor.setBrush(QColor(0x60, 0x60, 0x60));
    pintor.drawEllipse(QPointF(32, 32), 9, 9);
    return QIcon(olho);
}

// The limit becomes the edit's maximum length, and the prompt becomes its placeholder.
QLineEdit* CriaEdit(const QString& nome, const QString& prompt, int limite, QWidget* pai) {
    auto* edit = new QLineEdit(pai);
    edit->setObjectName(nome);
    edit->setPlaceholderText(prompt);
    edit->setMaxLength(limite);
    return edit;
}

QLabel* CriaRotulo(const QString& nome, const QString& texto, QWidget* pai) {
    auto* rotulo = new QLabel(texto, pai);
    rotulo->setObjectName(nome);
    rotulo->setWordWrap(true);
    rotulo->setAlignment(Qt::AlignCenter);
    return rotulo;
}

// The returned layout has no parent until the caller's addLayout takes ownership of it.
QHBoxLayout* Lado(QPushButton* a, QPushButton* b, int espaco) {
    auto* linha = new QHBoxLayout;
    linha->setSpacing(espaco);
    linha->addWidget(a);
    linha->addWidget(b);
    return linha;
}

// QPointer turns null once the form is deleted (see Encerra), so the next open builds a new form.
QPointer<TfrmLoginNorvia>& FormLogin() {
    static QPointer<TfrmLoginNorvia> form;
    return form;
}

// When a form already exists, the parent and environment given here are ignored, and the form
// keeps those it was built with.
TfrmLoginNorvia* FormLoginSobre(QWidget* parent, const TAmbienteLoginNorvia& ambiente) {
    if (!FormLogin())
        FormLogin() = new TfrmLoginNorvia(ambiente, parent);
    return FormLogin();
}

} // namespace

// Rest and Salvo are dereferenced here, so both must be set. The private view base is built before
// the members, so FLogica can be handed *this.
TfrmLoginNorvia::TfrmLoginNorvia(const TAmbienteLoginNorvia& ambiente, QWidget* parent)
    : QWidget(parent), FAmbiente(ambiente),
      FLogica(*this, *ambiente.Rest, *ambiente.Salvo, ambiente.TemInternet) {
    setObjectName(QStringLiteral("frmLoginNorvia"));
    setAttribute(Qt::WA_StyledBackground);
    tbcLogin = new QStackedWidget(this);
    tbcLogin->setObjectName(QStringLiteral("tbcLogin"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tbcLogin);

    QWidget* colunaVazio = NovaPagina(QStringLiteral("tbiVazio"));
    // NovaPagina returns the column, and its parent is the page that the stack switches to.
    tbiVazio = colunaVazio->parentWidget();
    imgLogo = new QLabel(colunaVazio);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setAlignment(Qt::AlignCenter);
    colunaVazio->layout()->addWidget(imgLogo);
    // The pages join the stack in this order. MostraPagina selects pages by widget, not by index,
    // so the order does not affect it.
    CriaTermo();
    CriaCadastro();
    CriaLogin();
    // Single shot. Each click on the eye restarts the timer, so the password hides 2000 ms after
    // the last click.
    tmrSenha = new QTimer(this);
    tmrSenha->setObjectName(QStringLiteral("tmrSenha"));
    tmrSenha->setSingleShot(true);
    tmrSenha->setInterval(SenhaVisivelMs);
    connect(tmrSenha, &QTimer::timeout, this,
            [this] { edtSenha->setEchoMode(QLineEdit::Password); });
    AplicaEstilo();
    tbcLogin->setCurrentWidget(tbiVazio);
    // The form watches its parent's resizes (see eventFilter) and starts out covering the parent's
    // rect.
    if (parent) {
        parent->installEventFilter(this);
        setGeometry(parent->rect());
    }
    // The form stays hidden until Mostra.
    hide();
}

TfrmLoginNorvia::~TfrmLoginNorvia() = default;

// A page holding a centred column; returns the column, whose layout takes the page's widgets.
QWidget* TfrmLoginNorvia::NovaPagina(const QString& nome) {
    // Example at scale 1 on a 360-wide parent: 360 minus two 16 margins leaves 328, exactly the
    // column's maximum width.
    const TEscala e(Contexto().FatorEscala);
    auto* pagina = new QWidget(tbcLogin);
    pagina->setObjectName(nome);
    auto* coluna = new QWidget(pagina);
    coluna->setObjectName(nome + QStringLiteral("Coluna"));
    coluna->setMaximumWidth(e(LarguraColuna));
    auto* centro = new QHBoxLayout(pagina);
    centro->setContentsMargins(e(MargemColuna), e(MargemColuna), e(MargemColuna), e(MargemColuna));
    centro->addWidget(coluna);
    auto* itens = new QVBoxLayout(coluna);
    itens->setContentsMargins(0, 0, 0, 0);
    itens->setSpacing(e(Espaco));
    tbcLogin->addWidget(pagina);
    return coluna;
}

void TfrmLoginNorvia::CriaTermo() {
    QWidget* coluna = NovaPagina(QStringLiteral("tbiTermo"));
    tbiTermo = coluna->parentWidget();
    lblTermoTitulo =
        CriaRotulo(QStringLiteral("lblTermoTitulo"),
                   QStringLiteral("POLÍTICA DE USO E PRIVACIDADE DO APLICATIVO NORVIA:"), coluna);
    memTermo = new QPlainTextEdit(TextoTermo, coluna);
    memTermo->setObjectName(QStringLiteral("memTermo"));
    memTermo->setReadOnly(true);
    btnAceitar = CriaBotao(QStringLiteral("btnAceitar"), QStringLiteral("Aceitar"), coluna);
    btnRecusar = CriaBotao(QStringLiteral("btnRecusar"), QStringLiteral("Recusar"), coluna);
    // The column's layout is the QVBoxLayout that NovaPagina set, so this cast matches.
    auto* itens = static_cast<QVBoxLayout*>(coluna->layout());
    itens->addWidget(lblTermoTitulo);
    // Stretch 1 gives the memo all spare height, keeping the title and buttons at their own size.
    itens->addWidget(memTermo, 1);
    itens->addLayout(Lado(btnAceitar, btnRecusar, itens->spacing()));
    connect(btnAceitar, &QPushButton::clicked, this, [this] { FLogica.Aceitar(); });
    connect(btnRecusar, &QPushButton::clicked, this, [this] { FLogica.Recusar(); });
}

void TfrmLoginNorvia::CriaCadastro() {
    QWidget* coluna = NovaPagina(QStringLiteral("tbiCadastro"));
    tbiCadastro = coluna->parentWidget();
    edtCadastroEmail =
        CriaEdit(QStringLiteral("edtCadastroEmail"), QStringLiteral("e-mail"), LimiteEmail, coluna);
    edtConfirmaEmail =
        CriaEdit(QStringLiteral("edtConfirmaEmail"), QStringLiteral("e-mail"), LimiteEmail, coluna);
    lblAvisoCadastro = CriaRotulo(
        QStringLiteral("lblAvisoCadastro"),
        QStringLiteral("Atenção!!! Você deve utilizar um e-mail da Empresa/Oficina para realizar "
                       "seu cadastro."),
        coluna);
    btnCadastrar = CriaBotao(QStringLiteral("btnCadastrar"), QStringLiteral("Cadastrar"), coluna);
    btnCancelarCadastro =
        CriaBotao(QStringLiteral("btnCancelarCadastro"), QStringLiteral("Cancelar"), coluna);
    auto* itens = static_cast<QVBoxLayout*>(coluna->layout());
    // The stretches above and below keep the e-mail group in the middle of the page's height.
    itens->addStretch(1);
    itens->addWidget(edtCadastroEmail);
    itens->addWidget(edtConfirmaEmail);
    itens->addWidget(lblAvisoCadastro);
    itens->addLayout(Lado(btnCadastrar, btnCancelarCadastro, itens->spacing()));
    itens->addStretch(1);
    // Both texts go to the logic as typed; comparing them is the logic's job.
    connect(btnCadastrar, &QPushButton::clicked, this,
            [this] { FLogica.Cadastrar(edtCadastroEmail->text(), edtConfirmaEmail->text()); });
    connect(btnCancelarCadastro, &QPushButton::clicked, this,
            [this] { FLogica.CancelarCadastro(); });
}

void TfrmLoginNorvia::CriaLogin() {
    QWidget* coluna = NovaPagina(QStringLiteral("tbiLogin"));
    tbiLogin = coluna->parentWidget();
    edtLoginEmail =
        CriaEdit(QStringLiteral("edtLoginEmail"), QStringLiteral("e-mail"), LimiteEmail, coluna);
    edtSenha = CriaEdit(QStringLiteral("edtSenha"), QStringLiteral("senha"), LimiteSenha, coluna);
    edtSenha->setEchoMode(QLineEdit::Password);
    imgOlho = CriaBotao(QStringLiteral("imgOlho"), QString(), coluna);
    imgOlho->setIcon(IconeOlho());
    swtManter =
        new TChaveLiga(QStringLiteral("swtManter"), QStringLiteral("Manter conectado"), coluna);
    btnEntrar = CriaBotao(QStringLiteral("btnEntrar"), QStringLiteral("Entrar no Sistema"), coluna);
    btnEsqueciSenha =
        CriaBotao(QStringLiteral("btnEsqueciSenha"), QStringLiteral("Esqueci a senha"), coluna);
    btnCancelarLogin =
        CriaBotao(QStringLiteral("btnCancelarLogin"), QStringLiteral("Cancelar"), coluna);
    auto* itens = static_cast<QVBoxLayout*>(coluna->layout());
    auto* linhaSenha = new QHBoxLayout;
    linhaSenha->setSpacing(itens->spacing());
    linhaSenha->addWidget(edtSenha, 1);
    linhaSenha->addWidget(imgOlho);
    itens->addStretch(1);
    itens->addWidget(edtLoginEmail);
    itens->addLayout(linhaSenha);
    itens->addWidget(swtManter);
    itens->addWidget(btnEntrar);
    itens->addLayout(Lado(btnEsqueciSenha, btnCancelarLogin, itens->spacing()));
    itens->addStretch(1);
    connect(imgOlho, &QPushButton::clicked, this, &TfrmLoginNorvia::MostraSenha);
    // The switch state is read at click time, together with the e-mail and password texts.
    connect(btnEntrar, &QPushButton::clicked, this, [this] {
        FLogica.Entrar(edtLoginEmail->text(), edtSenha->text(), swtManter->isChecked());
    });
    connect(btnEsqueciSenha, &QPushButton::clicked, this,
            [this] { FLogica.EsqueciSenha(edtLoginEmail->text()); });
    connect(btnCancelarLogin, &QPushButton::clicked, this, [this] { FLogica.CancelarLogin(); });
}

void TfrmLoginNorvia::AplicaEstilo() {
    const TEscala e(Contexto().FatorEscala);
    // Buttons and the memo keep their boxes: their fonts go in the form's sheet.
    setStyleSheet(QStringLiteral("#frmLoginNorvia { background: %1; }"
                                 "QPlainTextEdit { background: white; border: 1px solid %2;"
                                 " color: black; font-size: %3px; padding: %4px; }"
                                 "QPushButton { background: %5; color: white; border: none;"
                                 " border-radius: %4px; padding: 0 %4px; font-size: %6px;"
                                 " font-weight: bold; }"
                                 "#imgOlho { background: transparent; }"
                                 "#btnRecusar, #btnCancelarCadastro, #btnCancelarLogin,"
                                 " #btnEsqueciSenha { background: %2; }"
                                 // The login page's lower pair shares one row: a smaller text.
                                 "#btnEsqueciSenha, #btnCancelarLogin { font-size: %3px; }")
                      .arg(CorCss(Tema::CorPainelFim), CorCss(Tema::CorBarra))
                      .arg(e(FonteTexto))
                      .arg(e(4))
                      .arg(CorCss(Tema::CorPrimaria))
                      .arg(e(FonteEdit)));
    e.AplicaEstiloTexto(lblTermoTitulo, Tema::CorTextoEscuro, FonteTitulo, true);
    e.AplicaEstiloTexto(lblAvisoCadastro, Tema::CorFalhaNova, FonteTexto, true);
    e.AplicaEstiloTexto(swtManter, Tema::CorTextoEscuro, FonteEdit);
    for (QLineEdit* edit : {edtCadastroEmail, edtConfirmaEmail, edtLoginEmail, edtSenha}) {
        e.AplicaEstiloEdit(edit, FonteEdit);
        edit->setFixedHeight(e(AlturaEdit));
    }
    for (QPushButton* botao : {btnAceitar, btnRecusar, btnCadastrar, btnCancelarCadastro, btnEntrar,
                               btnEsqueciSenha, btnCancelarLogin})
        botao->setFixedHeight(e(AlturaBotao));
    // The eye is a square as tall as an edit. Its icon takes 0.7 of that height, which is 30.8
    // logical units before scaling.
    imgOlho->setFixedSize(e(AlturaEdit), e(AlturaEdit));
    imgOlho->setIconSize(QSize(e(AlturaEdit * 0.7), e(AlturaEdit * 0.7)));
    // With no image module, the logo label stays empty.
    if (DmImages())
        imgLogo->setPixmap(DmImages()->Imagem(QStringLiteral("logo_travenix"),
                                              QSize(e(LarguraLogo), e(AlturaLogo))));
}

// ---- opening and closing --------------------------------------------------------------------

void TfrmLoginNorvia::Mostra() {
    // The device is read on every open; without an Equipamento callback the logic gets an empty
    // TEquipamentoNorvia.
    const TEquipamentoNorvia equipamento =
        FAmbiente.Equipamento ? FAmbiente.Equipamento() : TEquipamentoNorvia{};
    FLogica.DefineEquipamento(equipamento);
    // Geometry is set again, so a reused form covers the parent's current rect. raise puts it
    // above the parent's other children.
    if (parentWidget())
        setGeometry(parentWidget()->rect());
    show();
    raise();
}

void TfrmLoginNorvia::AbreLogin(const QString& email) {
    // Mostra runs first so the logic has the device before it chooses a page.
    Mostra();
    FLogica.AbreLogin(email);
}

void TfrmLoginNorvia::AbreTermoDeUso() {
    Mostra();
    FLogica.AbreTermoDeUso();
}

void TfrmLoginNorvia::Encerra() {
    // The timer is stopped so it cannot touch edtSenha on a form that is going away. deleteLater
    // keeps the form alive until the logic call that led here has returned.
    tmrSenha->stop();
    hide();
    deleteLater();
}

void TfrmLoginNorvia::Resultado(int codigo) {
    // The callback is copied before Encerra, so it runs after the form is hidden and already
    // scheduled for deletion.
    const auto evento = FEventResultado;
    Encerra();
    if (evento)
        evento(codigo);
}

void TfrmLoginNorvia::Fecha() {
    const auto evento = FEventClose;
    Encerra();
    if (evento)
        evento();
}

bool TfrmLoginNorvia::eventFilter(QObject* objeto, QEvent* evento) {
    // Only resizes of the parent are handled. The event is passed on unchanged.
    if (objeto == parentWidget() && evento->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(objeto, evento);
}

// ---- the view -------------------------------------------------------------------------------

void TfrmLoginNorvia::MostraPagina(TPaginaLoginNorvia pagina) {
    // A value outside these four cases leaves the current page as it is.
    switch (pagina) {
    case TPaginaLoginNorvia::Vazio:
        tbcLogin->setCurrentWidget(tbiVazio);
        break;
    case TPaginaLoginNorvia::Termo:
        tbcLogin->setCurrentWidget(tbiTermo);
        break;
    case TPaginaLoginNorvia::Cadastro:
        tbcLogin->setCurrentWidget(tbiCadastro);
        break;
    case TPaginaLoginNorvia::Login:
        tbcLogin->setCurrentWidget(tbiLogin);
        break;
    }
}

void TfrmLoginNorvia::Foco(TCampoLoginNorvia campo) {
    switch (campo) {
    case TCampoLoginNorvia::CadastroEmail:
        edtCadastroEmail->setFocus();
        break;
    case TCampoLoginNorvia::ConfirmaEmail:
        edtConfirmaEmail->setFocus();
        break;
    case TCampoLoginNorvia::LoginEmail:
        edtLoginEmail->setFocus();
        break;
    case TCampoLoginNorvia::Senha:
        edtSenha->setFocus();
        break;
    }
}

void TfrmLoginNorvia::PreencheLogin(const QString& email, bool manterConectado) {
    edtLoginEmail->setText(email);
    // The password is cleared every time the login is refilled, whatever the e-mail.
    edtSenha->clear();
    swtManter->setChecked(manterConectado);
}

void TfrmLoginNorvia::LimpaCadastro() {
    edtCadastroEmail->clear();
    edtConfirmaEmail->clear();
}

bool TfrmLoginNorvia::EquipamentoConectado() {
    // With no Conectado callback this is false; the check avoids calling an empty std::function,
    // which would throw.
    return FAmbiente.Conectado && FAmbiente.Conectado();
}

void TfrmLoginNorvia::MostraSenha() {
    // The text is shown in plain form until tmrSenha times out.
    edtSenha->setEchoMode(QLineEdit::Normal);
    tmrSenha->start();
}

// ---- the program's one form -----------------------------------------------------------------

TfrmLoginNorvia* AbreTermoDeUsoNorvia(QWidget* parent, const TAmbienteLoginNorvia& ambiente,
                                      TNotifyEvent aoFechar) {
    TfrmLoginNorvia* form = FormLoginSobre(parent, ambiente);
    // The terms path sets only the close callback, leaving the result callback as it was on a
    // reused form.
    form->SetEventClose(std::move(aoFechar));
    form->AbreTermoDeUso();
    return form;
}

TfrmLoginNorvia* AbreLoginNorvia(QWidget* parent, const TAmbienteLoginNorvia& ambiente,
                                 const QString& email, std::function<void(int)> aoResultado,
                                 TNotifyEvent aoFechar) {
    TfrmLoginNorvia* form = FormLoginSobre(parent, ambiente);
    // Both callbacks replace any set by an earlier open of the same form.
    form->SetEventResultado(std::move(aoResultado));
    form->SetEventClose(std::move(aoFechar));
    form->AbreLogin(email);
    return form;
}

} // namespace travenix
