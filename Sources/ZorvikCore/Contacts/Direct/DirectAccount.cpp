#include "ZorvikCore/Contacts/Direct/DirectAccount.h"

DirectProvider DirectProvider::published(DirectAccount account)
{
    switch (account) {
    case DirectAccount::Google:
        return {.id = "google",
                .title = "Google",
                .redirectHost = "127.0.0.1",
                .scope = "https://www.googleapis.com/auth/contacts.readonly",
                .extraParameters = {{"access_type", "offline"}, {"prompt", "consent"}},
                .needsSecret = true,
                .authorizationEndpoint = QUrl("https://accounts.google.com/o/oauth2/v2/auth"),
                .tokenEndpoint = QUrl("https://oauth2.googleapis.com/token"),
                .contactsService = QUrl("https://people.googleapis.com"),
                .console = QUrl("https://console.cloud.google.com/apis/credentials")};
    case DirectAccount::Microsoft:
        return {.id = "microsoft",
                .title = "Outlook",
                .redirectHost = "localhost",
                .scope = "offline_access Contacts.Read",
                .authorizationEndpoint = QUrl("https://login.microsoftonline.com/common/oauth2/v2.0/authorize"),
                .tokenEndpoint = QUrl("https://login.microsoftonline.com/common/oauth2/v2.0/token"),
                .contactsService = QUrl("https://graph.microsoft.com"),
                .console =
                    QUrl("https://entra.microsoft.com/#view/Microsoft_AAD_RegisteredApps/ApplicationsListBlade")};
    }
    std::unreachable();
}

QString DirectProvider::redirectURI(quint16 port) const
{
    return "http://" + redirectHost + u':' + QString::number(port);
}
