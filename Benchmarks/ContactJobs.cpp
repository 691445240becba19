#include "Job.h"

#include "ZorvikCore/Contacts/Analysis/ContactAnalyzer.h"

#include <random>

namespace {

constexpr auto givenNames =
    "María Antonio Carmen Manuel Ana José Laura Francisco Isabel David Lucía Juan Marta Javier Cristina Daniel Elena "
    "Carlos Sara Jesús Paula Alejandro Raquel Miguel Pilar Rafael Rosa Pablo Dolores Pedro Teresa Ángel Beatriz Sergio "
    "Silvia Fernando Julia Jorge Irene Luis Patricia Alberto Nuria Álvaro Andrea Adrián Rocío Diego Mónica Raúl Alba "
    "Iván Sonia Rubén Sandra Enrique Alicia Óscar Marina Ramón Susana Andrés Natalia Vicente Claudia Santiago Eva "
    "Joaquín Inés Víctor Sofía Mario Carla Eduardo Noelia Roberto Esther Jaime Verónica Marcos";

constexpr auto familyNames =
    "García Rodríguez González Fernández López Martínez Sánchez Pérez Gómez Martín Jiménez Hernández Ruiz Díaz Moreno "
    "Muñoz Álvarez Romero Gutiérrez Alonso Navarro Torres Domínguez Ramos Vázquez Ramírez Gil Serrano Morales Molina "
    "Blanco Suárez Castro Ortega Delgado Ortiz Marín Rubio Núñez Medina Sanz Castillo Iglesias Cortés Garrido Santos "
    "Guerrero Lozano Cano Cruz Méndez Flores Prieto Herrera Peña León Márquez Cabrera Gallego Calvo Vidal Campos Reyes "
    "Vega Fuentes Carrasco Díez Aguilar Caballero Nieto Santana Vargas Pascual Giménez Herrero Hidalgo Montero Lorenzo "
    "Benítez Durán Ibáñez Arias Mora Ferrer Carmona Vicente Rojas Soto Crespo Román Pastor Velasco Parra Sáez Moya "
    "Bravo Rivera Gallardo Soler Pardo Esteban Franco Merino Espinosa Lara Izquierdo Rivas Silva Casado Arroyo Redondo "
    "Camacho Rey Vera Otero Luque Galán Montes Ríos Sierra Segura Carrillo Soriano Mendoza Robles Bernal Vila Valero "
    "Palacios Expósito Benito Varela Macías Guerra Heredia Bueno Roldán Mateo Villar Contreras Miranda Guillén";

/// Draws words as names occur: the first ones often, and a long tail of the rest.
class Names {
public:
    explicit Names(const QString &words)
        : m_words(words.split(u' '))
        , m_rank(m_words.size(), 0, double(m_words.size()), [](double rank) { return 1 / (rank + 10); })
    {
    }

    QString operator()(std::mt19937 &random) { return m_words[m_rank(random)]; }

private:
    QStringList m_words;
    std::discrete_distribution<int> m_rank;
};

/// One card in ten repeats an earlier one, in capitals, with its phone in another form or with a letter missing.
std::vector<ContactCard> generatedCards(int count)
{
    std::mt19937 random(1); // The same cards in every run.
    Names given(givenNames);
    Names family(familyNames);
    std::vector<ContactCard> cards;
    for (int i = 0; i < count; ++i) {
        ContactCard card;
        if (i % 10 != 9) {
            card.givenName = given(random);
            card.familyName = i % 3 ? family(random) + u' ' + family(random) : family(random);
            card.phones = {QString::number(600'000'000 + random() % 100'000'000)};
            card.emails = {card.givenName.toLower() + QString::number(i) + "@example.org"};
        } else if (card = cards[random() % cards.size()]; i % 20 == 9) {
            card.givenName = card.givenName.toUpper();
            card.phones.replaceInStrings(card.phones.value(0), "+34 " + card.phones.value(0));
        } else {
            card.familyName.chop(1);
            card.phones = card.emails = {};
        }
        card.id = QString::number(i);
        cards.push_back(card);
    }
    return cards;
}

const Job contacts("contacts", "N", [](const char *count) {
    const std::vector<ContactCard> cards = generatedCards(QByteArray(count).toInt());
    const Stopwatch watch;
    const auto groups = ContactAnalyzer::duplicates(cards);
    const auto junk = ContactAnalyzer::junk(cards);
    return QJsonObject{
        {"seconds", watch.seconds()}, {"groups", qint64(groups.size())}, {"incomplete", qint64(junk.size())}};
});

} // namespace
