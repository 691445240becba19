#include "Zorvik/Contacts/ConnectModel.h"

#include "ZorvikCore/Tasks/Background.h"
#include "ZorvikCore/Tasks/RaceDetector.h"
#include "ZorvikCore/Text/L10n.h"

#include <QCoreApplication>

ConnectModel::ConnectModel(DirectAccountAuth &auth, Sequel sequel, QObject *parent)
    : QObject(parent)
    , m_auth(auth)
    , m_sequel(std::move(sequel))
{
}

ConnectModel::~ConnectModel()
{
    if (m_task)
        m_task->request_stop();
}

void ConnectModel::open(DirectAccount account)
{
    m_account = account;
    m_isOpen = true;
    Q_EMIT accountChanged();
}

void ConnectModel::close()
{
    if (auto task = std::exchange(m_task, {}))
        task->request_stop();
    m_clientID = m_clientSecret = m_failure = QString();
    m_isOpen = false;
    Q_EMIT accountChanged();
    Q_EMIT changed();
}

QmlTask ConnectModel::signIn()
{
    if (!canSignIn())
        co_return;
    const DirectAccount account = m_account;
    const std::stop_token stop = m_task.emplace().get_token();
    m_failure.clear();
    Q_EMIT changed();

    const auto showPage = [self = QPointer(this), stop](const QUrl &page) {
        QMetaObject::invokeMethod(qApp, RaceDetector::Handed([self, stop, page] {
                                      if (!stop.stop_requested())
                                          Q_EMIT self->pageRequested(page);
                                  }));
    };
    const auto signedIn = co_await background(
        this, [auth = &m_auth, account, id = m_clientID.trimmed(), secret = m_clientSecret.trimmed(), showPage, stop] {
            return auth->connect(account, id, secret, showPage, stop);
        });
    if (signedIn)
        co_await m_sequel(account);
    if (stop.stop_requested())
        co_return;
    if (signedIn)
        co_return close();
    m_failure = signedIn.error();
    m_task.reset();
    Q_EMIT changed();
}

QString ConnectModel::instructions() const
{
    if (m_account == DirectAccount::Google) {
        return L10n::tr("1. En Google Cloud, crea un proyecto y activa «People API».\n"
                        "2. En la pantalla de consentimiento, añade tu correo como usuario de prueba.\n"
                        "3. En Credenciales, crea un «ID de cliente de OAuth» de tipo «App de escritorio».\n"
                        "4. Copia aquí el ID y el secreto.");
    }
    return L10n::tr("1. En Microsoft Entra, registra una aplicación para cuentas personales y de organización.\n"
                    "2. En Autenticación, añade la plataforma «Aplicaciones móviles y de escritorio» con la dirección "
                    "http://localhost\n"
                    "3. En Permisos de API, añade Microsoft Graph › Contacts.Read.\n"
                    "4. Copia aquí el «Id. de aplicación (cliente)».");
}

bool ConnectModel::canSignIn() const
{
    return !m_task && !m_clientID.trimmed().isEmpty() && (!needsSecret() || !m_clientSecret.trimmed().isEmpty());
}
