#include "Support/DesktopServices.h"
#include "Support/LoopbackProvider.h"
#include "Support/Testing.h"
#include "ZorvikCore/Contacts/Direct/DirectAccountAuth.h"
#include "ZorvikCore/Contacts/Direct/GooglePeopleProvider.h"
#include "ZorvikCore/Contacts/Direct/MicrosoftGraphProvider.h"

#include <QJsonDocument>

namespace {

using enum DirectAccount;

QJsonObject json(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

QString storedToken(DirectAccount account)
{
    return Keychain::read(account, Keyring::IfLocked::Fail).value().value_or(DirectCredentials()).refreshToken;
}

class DirectAccounts : public Test {
protected:
    DirectAccounts() { desktop.startKeyring(); }

    std::expected<void, QString> connect(DirectAccount account, const QString &secret = LoopbackProvider::clientSecret)
    {
        const auto open = [this](const QUrl &url) { provider.consent(page = url); };
        return auth.connect(account, LoopbackProvider::clientID, secret, open, cancel.get_token());
    }

    DesktopServices desktop{DesktopServices::AddressBookService::Absent};
    LoopbackProvider provider;
    DirectAccountAuth auth{provider.providers()};
    std::stop_source cancel;
    QUrl page;
};

} // namespace

TEST_F(DirectAccounts, GoogleIsReadPageByPageAndNoSecretReachesAFile)
{
    const QString first = "/v1/people/me/connections?personFields=names,nicknames,organizations,phoneNumbers,"
                          "emailAddresses,addresses,urls&pageSize=1000";
    provider.pages[first] = json(R"({"nextPageToken": "a+b/c=", "connections": [{"names": [{"givenName": "Nadie"}]},
        {"resourceName": "people/1", "names": [{"givenName": "Ana"}, {"givenName": "Anna", "familyName": "Ruiz"}],
         "nicknames": [{"value": "Ani"}], "organizations": [{"name": "Acme"}], "phoneNumbers": [{"value": ""}, {"value": 1}, {"value": "112"}],
         "emailAddresses": [{"value": "a@x.es"}], "addresses": [{"formattedValue": "Mayor 1"}], "urls": [{"value": "x.es"}]}]})");
    provider.pages[first + "&pageToken=a%2Bb%2Fc%3D"] = json(R"({"connections": [{"resourceName": "people/2"}]})");
    provider.tokenLifetime = 60;

    ASSERT_TRUE(connect(Google));
    EXPECT_THAT(
        page.query(QUrl::FullyDecoded).toStdString(),
        MatchesRegex(
            "access_type=offline&client_id=client.1&code_challenge=.{43}&code_challenge_method=S256&prompt=consent&"
            "redirect_uri=http://127.0.0.1:[0-9]+&response_type=code&scope=.*/auth/contacts.readonly&state=.{64}"));
    GooglePeopleProvider reader(provider.address(), [this] { return auth.accessToken(Google); });
    EXPECT_THAT(reader.contacts().value(),
                ElementsAre(ContactCard{"people/1",
                                        "google-direct",
                                        "Ana",
                                        "Ruiz",
                                        "Ani",
                                        "Acme",
                                        {"", "112"},
                                        {"a@x.es"},
                                        {"Mayor 1"},
                                        {"x.es"}},
                            Field(&ContactCard::id, "people/2")));

    EXPECT_EQ(storedToken(Google), "refresh-3");
    EXPECT_EQ(
        Home::shell("ls .local/share/keyrings/login.keyring; ! grep -rlE 's3cret|refresh-|access-[0-9]' . $TMPDIR"),
        ".local/share/keyrings/login.keyring\n");

    provider.pages.erase(std::next(provider.pages.begin()));
    EXPECT_EQ(reader.contacts(), std::unexpected("El servidor rechazó la petición"));
}

TEST_F(DirectAccounts, OutlookIsReadWithOneTokenThatGoesToNoOtherHost)
{
    const QString elsewhere = provider.address().replace("127.0.0.1", "localhost");
    provider.pages["/v1.0/me/contacts?$top=500"] = {{"@odata.nextLink", provider.address() + "/two"}};
    provider.pages["/two"] = json(R"({"@odata.nextLink": ")" + elsewhere + R"(/three", "value": [{"givenName": "Nadie"},
        {"id": "1", "givenName": "Ana", "surname": "Ruiz", "nickName": null, "companyName": "Acme", "businessPhones": ["1", ""],
         "homePhones": ["2", 3], "mobilePhone": "4", "emailAddresses": [{"address": "a@x.es"}, {"name": "Ana"}]}]})");
    provider.pages["/three"] = json(R"({"value": [{"id": "2"}]})");

    ASSERT_TRUE(connect(Microsoft, ""));
    MicrosoftGraphProvider reader(provider.address(), [this] { return auth.accessToken(Microsoft); });
    EXPECT_THAT(reader.contacts().value(),
                ElementsAre(ContactCard{.id = "1",
                                        .accountID = "graph-direct",
                                        .givenName = "Ana",
                                        .familyName = "Ruiz",
                                        .organization = "Acme",
                                        .phones = {"1", "4"},
                                        .emails = {"a@x.es"}}));
    ASSERT_THAT(provider.tokenRequests, SizeIs(1));
    EXPECT_FALSE(provider.tokenRequests[0].hasQueryItem("client_secret"));
    EXPECT_EQ(MicrosoftGraphProvider(provider.address(), {}).contacts(),
              std::unexpected("Falta configurar el inicio de sesión"));
}

TEST_F(DirectAccounts, AnAnswerThatIsNotAnObjectFailsTheRead)
{
    QJsonParseError decoding;
    QJsonDocument::fromJson("<html>", &decoding);
    ASSERT_NE(decoding.error, QJsonParseError::NoError);

    ASSERT_TRUE(connect(Microsoft));
    MicrosoftGraphProvider reader(provider.address(), [this] { return auth.accessToken(Microsoft); });
    for (const auto &[body, error] : {std::pair<QByteArray, QString>("<html>", decoding.errorString()),
                                      {R"([{"id": "1"}])", "El servidor rechazó la petición"}}) {
        provider.bodies["/v1.0/me/contacts?$top=500"] = body;
        EXPECT_EQ(reader.contacts(), std::unexpected(error)) << body.toStdString();
    }
}

TEST_F(DirectAccounts, ASignInThatFailsLeavesTheWorkingCredentials)
{
    ASSERT_TRUE(connect(Google));
    EXPECT_EQ(connect(Google, "wrong"), std::unexpected("Bad credentials"));

    provider.grantsRefreshToken = false;
    EXPECT_EQ(connect(Google), std::unexpected("No se recibió permiso permanente. Vuelve a intentarlo."));

    EXPECT_FALSE(auth.connect(Google, "id", "", [this](const QUrl &) { cancel.request_stop(); }, cancel.get_token()));
    EXPECT_EQ(storedToken(Google), "refresh-1");
}

TEST_F(DirectAccounts, AReplyThatArrivesAfterADisconnectStoresNothing)
{
    provider.tokenLifetime = 0;
    ASSERT_TRUE(connect(Microsoft));
    ASSERT_TRUE(connect(Google));
    provider.beforeGranting = [this] { EXPECT_TRUE(auth.disconnect(Google)); };

    EXPECT_EQ(auth.accessToken(Google), std::unexpected("Falta configurar el inicio de sesión"));
    EXPECT_EQ(auth.isConnected(Google), false);
    EXPECT_EQ(auth.isConnected(Microsoft), true);
}

TEST_F(DirectAccounts, ALockedKeyringIsNotAnEmptyOne)
{
    provider.tokenLifetime = 0;
    ASSERT_TRUE(connect(Google));
    desktop.lockKeyring();

    const QString locked = "El Llavero está bloqueado. Desbloquéalo y vuelve a intentarlo.";
    EXPECT_EQ(auth.accessToken(Google), std::unexpected(locked));
    EXPECT_EQ(auth.disconnect(Google), std::unexpected("No se pudo borrar del Llavero (error -25308). " + locked));
    EXPECT_EQ(connect(Microsoft), std::unexpected("No se pudo guardar en el Llavero (error -25308). " + locked));
    EXPECT_EQ(auth.isConnected(Google), true);
    EXPECT_EQ(auth.isConnected(Microsoft), false);
}

TEST(DirectAccountsWithoutKeyring, SaySo)
{
    const DesktopServices desktop(DesktopServices::AddressBookService::Absent);
    EXPECT_EQ(DirectAccountAuth::isConnected(Google), std::unexpected(Keyring::Error::Absent));
    EXPECT_THAT(Keychain::save({}, Google).error().toStdString(), HasSubstr("no tiene un Llavero"));
}

TEST(OAuthReplies, AreJudgedByTheirBodyAlone)
{
    EXPECT_THAT(OAuth::parseToken(R"({"access_token": "a", "expires_in": "5"})").value(),
                FieldsAre("a", std::nullopt, 3600s));
    EXPECT_EQ(OAuth::parseToken(R"({"access_token": 1, "error": "invalid_client"})").error(), "invalid_client");
    EXPECT_EQ(OAuth::parseToken("<html>").error(), "El servidor rechazó la petición");
}
