<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ColorSchemes</name>
    <message>
        <source>Color Scheme #1 (White Background)</source>
        <translation>Thème 1 (fond blanc)</translation>
    </message>
    <message>
        <source>Color Scheme #2 (Black Background)</source>
        <translation>Thème 2 (fond noir)</translation>
    </message>
    <message>
        <source>Custom Color Scheme</source>
        <translation>Thème personnalisé</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>My Message</source>
        <translation>Mon message</translation>
    </message>
    <message>
        <source>User Message</source>
        <translation>Message d&apos;un utilisateur</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Sujet</translation>
    </message>
    <message>
        <source>Number of Channel Users</source>
        <translation>Nombre d&apos;utilisateurs de la salle</translation>
    </message>
    <message>
        <source>User Join</source>
        <translation>Arrivée d&apos;un utilisateur</translation>
    </message>
    <message>
        <source>User Part</source>
        <translation>Départ d&apos;un utilisateur</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>MOTD</source>
        <translation>Message du jour</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>Adresse web</translation>
    </message>
    <message>
        <source>System Message</source>
        <translation>Message système</translation>
    </message>
    <message>
        <source>Progress bar (download)</source>
        <translation>Barre de progression (téléchargement)</translation>
    </message>
    <message>
        <source>Progress bar (upload)</source>
        <translation>Barre de progression (envoi)</translation>
    </message>
    <message>
        <source>Emotion (/me)</source>
        <translation>Émotion (/me)</translation>
    </message>
    <message>
        <source>Opsay</source>
        <translation>Annonce des opérateurs</translation>
    </message>
    <message>
        <source>ListView Text</source>
        <translation>Texte des listes</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Annonce</translation>
    </message>
    <message>
        <source>Receive Message (IRC)</source>
        <translation>Message reçu (IRC)</translation>
    </message>
    <message>
        <source>Send Message (IRC)</source>
        <translation>Message envoyé (IRC)</translation>
    </message>
    <message>
        <source>User Information</source>
        <translation>Informations sur l&apos;utilisateur</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>You must first connect to the server!</source>
        <translation>Vous devez d&apos;abord vous connecter au serveur !</translation>
    </message>
    <message>
        <source>&amp;Programme</source>
        <translation>&amp;Programme</translation>
    </message>
    <message>
        <source>&amp;Connexion</source>
        <translation>&amp;Connexion</translation>
    </message>
    <message>
        <source>&amp;Déconnexion</source>
        <translation>&amp;Déconnexion</translation>
    </message>
    <message>
        <source>&amp;Go Offline</source>
        <translation>&amp;Passer hors ligne</translation>
    </message>
    <message>
        <source>&amp;Préférences</source>
        <translation>&amp;Préférences</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Affichage</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Page d&apos;accueil</source>
        <translation>Page d&apos;accueil</translation>
    </message>
    <message>
        <source>&amp;Discuter</source>
        <translation>&amp;Discuter</translation>
    </message>
    <message>
        <source>&amp;Mes Fichiers</source>
        <translation>&amp;Mes Fichiers</translation>
    </message>
    <message>
        <source>&amp;Rechercher</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>&amp;Favoris</source>
        <translation>&amp;Favoris</translation>
    </message>
    <message>
        <source>&amp;Transfert</source>
        <translation>&amp;Transferts</translation>
    </message>
    <message>
        <source>&amp;Découvrir</source>
        <translation>&amp;Découvrir</translation>
    </message>
    <message>
        <source>&amp;Utilisateurs</source>
        <translation>&amp;Utilisateurs</translation>
    </message>
    <message>
        <source>&amp;Envoyer un Message Personnel</source>
        <translation>&amp;Envoyer un message personnel</translation>
    </message>
    <message>
        <source>&amp;Ajouter l&apos;Utilisateur aux Favoris</source>
        <translation>&amp;Ajouter l&apos;utilisateur aux favoris</translation>
    </message>
    <message>
        <source>&amp;Visualiser les infos de l&apos;Utilisateurs</source>
        <translation>&amp;Voir les infos de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>&amp;Rejoindre une Salle de Discussion</source>
        <translation>&amp;Rejoindre une salle de discussion</translation>
    </message>
    <message>
        <source>&amp;Voir la liste des Ignorés</source>
        <translation>&amp;Voir la liste des ignorés</translation>
    </message>
    <message>
        <source>A&amp;ide</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;Aide de Tandril</source>
        <translation>&amp;Aide de Tandril</translation>
    </message>
    <message>
        <source>&amp;Boutique Tandril</source>
        <translation>&amp;Boutique Tandril</translation>
    </message>
    <message>
        <source>&amp;A propos de Tandril</source>
        <translation>&amp;À propos de Tandril</translation>
    </message>
    <message>
        <source>A propos de Tandril</source>
        <translation>À propos de Tandril</translation>
    </message>
    <message>
        <source>%1

A client for the Tandril music-sharing community.</source>
        <translation>%1

Un client pour la communauté de partage de musique Tandril.</translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Main actions</source>
        <translation>Actions principales</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Connect to the server</source>
        <translation>Se connecter au serveur</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Search the community&apos;s files</source>
        <translation>Rechercher dans les fichiers de la communauté</translation>
    </message>
    <message>
        <source>Browse a user</source>
        <translation>Parcourir un utilisateur</translation>
    </message>
    <message>
        <source>Browse the files a user shares</source>
        <translation>Parcourir les fichiers qu&apos;un utilisateur partage</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Change the settings</source>
        <translation>Modifier les réglages</translation>
    </message>
</context>
<context>
    <name>OkCancel</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>PeoplePrompts</name>
    <message>
        <source>Instant message a User</source>
        <translation>Envoyer un message instantané</translation>
    </message>
    <message>
        <source>User to message:</source>
        <translation>Utilisateur à qui écrire :</translation>
    </message>
    <message>
        <source>You must first connect to the server!</source>
        <translation>Vous devez d&apos;abord vous connecter au serveur !</translation>
    </message>
    <message>
        <source>Add User to Hot List</source>
        <translation>Ajouter un utilisateur aux favoris</translation>
    </message>
    <message>
        <source>User to add:</source>
        <translation>Utilisateur à ajouter :</translation>
    </message>
    <message>
        <source>Name of user</source>
        <translation>Nom de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Name of user:</source>
        <translation>Nom de l&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Browse a user</source>
        <translation>Parcourir un utilisateur</translation>
    </message>
</context>
<context>
    <name>RegistrationLists</name>
    <message>
        <source>[Choose One]</source>
        <translation>[Choisissez]</translation>
    </message>
    <message>
        <source>12 ou moins</source>
        <translation>12 ans ou moins</translation>
    </message>
    <message>
        <source>13 à  17 ans  </source>
        <translation>13 à 17 ans</translation>
    </message>
    <message>
        <source>18 à  25 ans  </source>
        <translation>18 à 25 ans</translation>
    </message>
    <message>
        <source>26 à  29 ans  </source>
        <translation>26 à 29 ans</translation>
    </message>
    <message>
        <source>30 à  39 ans  </source>
        <translation>30 à 39 ans</translation>
    </message>
    <message>
        <source>40 à  49 ans  </source>
        <translation>40 à 49 ans</translation>
    </message>
    <message>
        <source>50 à  59 ans  </source>
        <translation>50 à 59 ans</translation>
    </message>
    <message>
        <source>60 et plus </source>
        <translation>60 ans et plus</translation>
    </message>
    <message>
        <source>Blues</source>
        <translation>Blues</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Dance/Club/Techno</source>
        <translation>Dance/Club/Techno</translation>
    </message>
    <message>
        <source>Disco</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>Funk</source>
        <translation>Funk</translation>
    </message>
    <message>
        <source>Gospel</source>
        <translation>Gospel</translation>
    </message>
    <message>
        <source>Hip-Hop</source>
        <translation>Hip-hop</translation>
    </message>
    <message>
        <source>Indie Rock</source>
        <translation>Rock indépendant</translation>
    </message>
    <message>
        <source>International</source>
        <translation>Musiques du monde</translation>
    </message>
    <message>
        <source>Jazz</source>
        <translation>Jazz</translation>
    </message>
    <message>
        <source>New Age</source>
        <translation>New age</translation>
    </message>
    <message>
        <source>Oldies</source>
        <translation>Rétro</translation>
    </message>
    <message>
        <source>Punk</source>
        <translation>Punk</translation>
    </message>
    <message>
        <source>Rock</source>
        <translation>Rock</translation>
    </message>
    <message>
        <source>Showtunes</source>
        <translation>Comédies musicales</translation>
    </message>
    <message>
        <source>Soul</source>
        <translation>Soul</translation>
    </message>
    <message>
        <source>Vocal</source>
        <translation>Chant</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Grammar/Middle School</source>
        <translation>École primaire/collège</translation>
    </message>
    <message>
        <source>High School</source>
        <translation>Lycée</translation>
    </message>
    <message>
        <source>Some College</source>
        <translation>Études supérieures (sans diplôme)</translation>
    </message>
    <message>
        <source>Associate Degree</source>
        <translation>Bac +2</translation>
    </message>
    <message>
        <source>Bachelors Degree</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Graduate Degree</source>
        <translation>Master ou doctorat</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Homme</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femme</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afghanistan</translation>
    </message>
    <message>
        <source>Albanie</source>
        <translation>Albanie</translation>
    </message>
    <message>
        <source>Algerie</source>
        <translation>Algérie</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Samoa américaines</translation>
    </message>
    <message>
        <source>Andorre</source>
        <translation>Andorre</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Angola</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Anguilla</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antarctique</translation>
    </message>
    <message>
        <source>Antigua And Barbuda</source>
        <translation>Antigua-et-Barbuda</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentine</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Arménie</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australie</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Autriche</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Azerbaïdjan</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Bahamas</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Bahreïn</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Bangladesh</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Barbade</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Biélorussie</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Belgique</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>Belize</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>Bénin</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>Bermudes</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Bhoutan</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Bolivie</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosnie-Herzégovine</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botswana</translation>
    </message>
    <message>
        <source>Bouvet Island</source>
        <translation>Île Bouvet</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brésil</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Territoire britannique de l&apos;océan Indien</translation>
    </message>
    <message>
        <source>Brunei</source>
        <translation>Brunei</translation>
    </message>
    <message>
        <source>Bulgarie</source>
        <translation>Bulgarie</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>Burkina Faso</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>Burundi</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>Cambodge</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Cameroun</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canada</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>Cap-Vert</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Îles Caïmans</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>République centrafricaine</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Tchad</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chili</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Chine</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Île Christmas</translation>
    </message>
    <message>
        <source>Cocos (Keeling) Islands</source>
        <translation>Îles Cocos (Keeling)</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Colombie</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Comores</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Congo</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Îles Cook</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Costa Rica</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire (Ivory Coast)</source>
        <translation>Côte d&apos;Ivoire</translation>
    </message>
    <message>
        <source>Croatie (Hrvatska)</source>
        <translation>Croatie (Hrvatska)</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Cuba</translation>
    </message>
    <message>
        <source>Chypre</source>
        <translation>Chypre</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>République tchèque</translation>
    </message>
    <message>
        <source>D.P.R. Korea</source>
        <translation>Corée du Nord</translation>
    </message>
    <message>
        <source>Dem Rep of Congo (Zaire)</source>
        <translation>Rép. dém. du Congo (Zaïre)</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Danemark</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Djibouti</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominique</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>République dominicaine</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Timor oriental</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Équateur</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Égypte</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>Salvador</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Guinée équatoriale</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Érythrée</translation>
    </message>
    <message>
        <source>Estonie</source>
        <translation>Estonie</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Éthiopie</translation>
    </message>
    <message>
        <source>Falkland Islands (Malvinas)</source>
        <translation>Îles Malouines</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Îles Féroé</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fidji</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finlande</translation>
    </message>
    <message>
        <source>France</source>
        <translation>France</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Guyane</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>Polynésie française</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Terres australes françaises</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Gambie</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Géorgie</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Allemagne</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>Ghana</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>Gibraltar</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Grèce</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Groenland</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>Grenade</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>Guadeloupe</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>Guam</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>Guatemala</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Guinée</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>Guinée-Bissau</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>Guyana</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haïti</translation>
    </message>
    <message>
        <source>Heard and McDonald Islands</source>
        <translation>Îles Heard-et-MacDonald</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>Hong Kong SAR, PRC</source>
        <translation>Hong Kong (RAS de Chine)</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Hongrie</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Islande</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Inde</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonésie</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>Iran</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Irak</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Irlande</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israël</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italie</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaïque</translation>
    </message>
    <message>
        <source>Japon</source>
        <translation>Japon</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Jordanie</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kazakhstan</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenya</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>Kiribati</translation>
    </message>
    <message>
        <source>Corée</source>
        <translation>Corée</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Koweït</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kirghizistan</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Lettonie</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Liban</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>Lesotho</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>Liberia</translation>
    </message>
    <message>
        <source>Libye</source>
        <translation>Libye</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Liechtenstein</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Lituanie</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxembourg</translation>
    </message>
    <message>
        <source>Macao</source>
        <translation>Macao</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Macédoine</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Madagascar</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Malawi</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malaisie</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Maldives</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>Mali</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>Malte</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Îles Marshall</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martinique</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mauritanie</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>Maurice</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>Mayotte</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Mexique</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Micronésie</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldavie</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Monaco</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Mongolie</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>Montserrat</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Maroc</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Mozambique</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>Birmanie</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibie</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>Nauru</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>Népal</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Pays-Bas</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>Antilles néerlandaises</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Nouvelle-Calédonie</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Nouvelle-Zélande</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Nicaragua</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Niger</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>Nigeria</translation>
    </message>
    <message>
        <source>Niue</source>
        <translation>Niue</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Île Norfolk</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Îles Mariannes du Nord</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norvège</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Oman</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Pakistan</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>Palaos</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>Panama</translation>
    </message>
    <message>
        <source>Papua new Guinea</source>
        <translation>Papouasie-Nouvelle-Guinée</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>Paraguay</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Pérou</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Philippines</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Pitcairn</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Pologne</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Porto Rico</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>Qatar</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>La Réunion</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Roumanie</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Russie</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Rwanda</translation>
    </message>
    <message>
        <source>Saint Kitts And Nevis</source>
        <translation>Saint-Christophe-et-Niévès</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>Sainte-Lucie</translation>
    </message>
    <message>
        <source>Saint Vincent And The Grenadines</source>
        <translation>Saint-Vincent-et-les-Grenadines</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>Samoa</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>Saint-Marin</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>Sao Tomé-et-Principe</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Arabie saoudite</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>Sénégal</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Seychelles</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>Sierra Leone</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapour</translation>
    </message>
    <message>
        <source>Slovak Republic</source>
        <translation>Slovaquie</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovénie</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Îles Salomon</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Somalie</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Afrique du Sud</translation>
    </message>
    <message>
        <source>South Georgia And The South Sandwich Islands</source>
        <translation>Géorgie du Sud-et-les îles Sandwich du Sud</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Espagne</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>Sri Lanka</translation>
    </message>
    <message>
        <source>St Helena</source>
        <translation>Sainte-Hélène</translation>
    </message>
    <message>
        <source>St Pierre and Miquelon</source>
        <translation>Saint-Pierre-et-Miquelon</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Soudan</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Suriname</translation>
    </message>
    <message>
        <source>Svalbard And Jan Mayen Islands</source>
        <translation>Svalbard et Jan Mayen</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Swaziland</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Suède</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Suisse</translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>Syrie</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taïwan</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tadjikistan</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tanzanie</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Thaïlande</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Togo</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Tokelau</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>Trinidad And Tobago</source>
        <translation>Trinité-et-Tobago</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunisie</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turquie</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkménistan</translation>
    </message>
    <message>
        <source>Turks And Caicos Islands</source>
        <translation>Îles Turques-et-Caïques</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Tuvalu</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>Ouganda</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Ukraine</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Émirats arabes unis</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Royaume-Uni</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>États-Unis</translation>
    </message>
    <message>
        <source>United States Minor Outlying Islands</source>
        <translation>Îles mineures éloignées des États-Unis</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Ouzbékistan</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Vanuatu</translation>
    </message>
    <message>
        <source>Vatican City State (Holy See)</source>
        <translation>État de la Cité du Vatican (Saint-Siège)</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Viêt Nam</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>Îles Vierges britanniques</translation>
    </message>
    <message>
        <source>Virgin Islands (US)</source>
        <translation>Îles Vierges des États-Unis</translation>
    </message>
    <message>
        <source>Wallis And Futuna Islands</source>
        <translation>Wallis-et-Futuna</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Sahara occidental</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Yémen</translation>
    </message>
    <message>
        <source>Yugoslavia</source>
        <translation>Yougoslavie</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Zambie</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Zimbabwe</translation>
    </message>
    <message>
        <source>I don&apos;t know!</source>
        <translation>Je ne sais pas !</translation>
    </message>
    <message>
        <source>14.4</source>
        <translation>14.4</translation>
    </message>
    <message>
        <source>28.8</source>
        <translation>28.8</translation>
    </message>
    <message>
        <source>33.6</source>
        <translation>33.6</translation>
    </message>
    <message>
        <source>56K</source>
        <translation>56K</translation>
    </message>
    <message>
        <source>ISDN-56K</source>
        <translation>RNIS-56K</translation>
    </message>
    <message>
        <source>ISDN-128K</source>
        <translation>RNIS-128K</translation>
    </message>
    <message>
        <source>Câble</source>
        <translation>Câble</translation>
    </message>
    <message>
        <source>DSL</source>
        <translation>DSL</translation>
    </message>
    <message>
        <source>T1</source>
        <translation>T1</translation>
    </message>
    <message>
        <source>T3</source>
        <translation>T3</translation>
    </message>
</context>
<context>
    <name>RenameDialog</name>
    <message>
        <source>Rename file?</source>
        <translation>Renommer le fichier ?</translation>
    </message>
    <message>
        <source>New file name:</source>
        <translation>Nouveau nom du fichier :</translation>
    </message>
</context>
<context>
    <name>WizardWindow</name>
    <message>
        <source>Terms of use</source>
        <translation>Conditions d&apos;utilisation</translation>
    </message>
    <message>
        <source>You share only files that you have the right to share, and you respect the other members of the community.

Do you accept these terms?</source>
        <translation>Vous ne partagez que les fichiers que vous avez le droit de partager, et vous respectez les autres membres de la communauté.

Acceptez-vous ces conditions ?</translation>
    </message>
    <message>
        <source>&amp;Oui</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;Non</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Checking with the server</source>
        <translation>Vérification auprès du serveur</translation>
    </message>
</context>
<context>
    <name>tandril::gui::BothFirewalledDialog</name>
    <message>
        <source>Conflit avec le Firewall!</source>
        <translation>Conflit de pare-feu !</translation>
    </message>
    <message>
        <source>&amp;Je ne suis pas protégé par un Firewall!</source>
        <translation>&amp;Je ne suis pas derrière un pare-feu !</translation>
    </message>
    <message>
        <source>You will be unable to download files from this user because you are both firewalled.  If you are not firewalled or have NO IDEA what firewalled even means, just click the [%1] button and continue!</source>
        <translation>Vous ne pourrez pas télécharger les fichiers de cet utilisateur, car vous êtes tous les deux derrière un pare-feu.  Si vous n&apos;êtes pas derrière un pare-feu, ou si vous ne savez PAS DU TOUT ce que cela veut dire, cliquez simplement sur le bouton [%1] et continuez !</translation>
    </message>
    <message>
        <source>You are unable to download this file because both you and the other user are firewalled.  If you are not firewalled or have NO IDEA what firewalled even means, just click the [%1] button and try again!</source>
        <translation>Vous ne pouvez pas télécharger ce fichier, car l&apos;autre utilisateur et vous êtes tous les deux derrière un pare-feu.  Si vous n&apos;êtes pas derrière un pare-feu, ou si vous ne savez PAS DU TOUT ce que cela veut dire, cliquez simplement sur le bouton [%1] et réessayez !</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>tandril::gui::BrowseModel</name>
    <message>
        <source>Nom     </source>
        <translation>Nom     </translation>
    </message>
    <message>
        <source>Taille  </source>
        <translation>Taille  </translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Fréquence</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
</context>
<context>
    <name>tandril::gui::ChannelListWindow</name>
    <message>
        <source>Salles de discussions de Tandril</source>
        <translation>Salles de discussion de Tandril</translation>
    </message>
    <message>
        <source>&amp;Rejoindre</source>
        <translation>&amp;Rejoindre</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Create &gt;&gt;</source>
        <translation>Créer &gt;&gt;</translation>
    </message>
    <message>
        <source>C&amp;réer</source>
        <translation>C&amp;réer</translation>
    </message>
    <message>
        <source>Canal à créer :</source>
        <translation>Salle à créer :</translation>
    </message>
    <message>
        <source>View Root</source>
        <translation>Salles principales</translation>
    </message>
    <message>
        <source>Create &lt;&lt;</source>
        <translation>Créer &lt;&lt;</translation>
    </message>
</context>
<context>
    <name>tandril::gui::ChatInput</name>
    <message>
        <source>&amp;Couper</source>
        <translation>&amp;Couper</translation>
    </message>
    <message>
        <source>Co&amp;pier</source>
        <translation>Co&amp;pier</translation>
    </message>
    <message>
        <source>&amp;Coller</source>
        <translation>C&amp;oller</translation>
    </message>
</context>
<context>
    <name>tandril::gui::ChatPage</name>
    <message>
        <source>Salles de discussion</source>
        <translation>Salles de discussion</translation>
    </message>
    <message>
        <source>&amp;Inviter</source>
        <translation>&amp;Inviter</translation>
    </message>
    <message>
        <source>Quitter Salle</source>
        <translation>Quitter la salle</translation>
    </message>
    <message>
        <source>You must first connect to the server!</source>
        <translation>Vous devez d&apos;abord vous connecter au serveur !</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>tandril::gui::ChatWindowPage</name>
    <message>
        <source>&amp;Envoyer un message Instantané</source>
        <translation>&amp;Envoyer un message instantané</translation>
    </message>
    <message>
        <source>&amp;Ajouter aux Favoris</source>
        <translation>&amp;Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Parcourir les Fichiers</source>
        <translation>Parcourir les fichiers</translation>
    </message>
    <message>
        <source>&amp;Voir les Infos sur l&apos;Utilisateur</source>
        <translation>&amp;Voir les infos sur l&apos;utilisateur</translation>
    </message>
    <message>
        <source>&amp;Ignorer l&apos;Utilisateur</source>
        <translation>&amp;Ignorer l&apos;utilisateur</translation>
    </message>
    <message>
        <source>&amp;Ne plus Ignorer l&apos;Utilisateur</source>
        <translation>&amp;Ne plus ignorer l&apos;utilisateur</translation>
    </message>
</context>
<context>
    <name>tandril::gui::ConnectingDialog</name>
    <message>
        <source>Statut Utilisateur</source>
        <translation>Statut de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Chargement...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>tandril::gui::DataPortDialog</name>
    <message>
        <source>Paramètres Serveur de vos fichiers</source>
        <translation>Paramètres du serveur de vos fichiers</translation>
    </message>
    <message>
        <source>My computer is not behind a firewall; other users can connect to this port:</source>
        <translation>Mon ordinateur n&apos;est pas derrière un pare-feu ; les autres utilisateurs peuvent se connecter à ce port :</translation>
    </message>
    <message>
        <source>My computer is behind a firewall that blocks incoming TCP connections</source>
        <translation>Mon ordinateur est derrière un pare-feu qui bloque les connexions TCP entrantes</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>tandril::gui::ExistingFileDialog</name>
    <message>
        <source>Fichier Existant!</source>
        <translation>Fichier existant !</translation>
    </message>
    <message>
        <source>Le fichier que vous avez sélectionné existe déjà sur votre disque dur. Choisissez une action à partir de la liste ci-dessous.</source>
        <translation>Le fichier que vous avez sélectionné existe déjà sur votre disque dur. Choisissez une action dans la liste ci-dessous.</translation>
    </message>
    <message>
        <source>Overwrite Existing File</source>
        <translation>Remplacer le fichier existant</translation>
    </message>
    <message>
        <source>Rename Remote File</source>
        <translation>Renommer le fichier distant</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>tandril::gui::FilterBar</name>
    <message>
        <source>Filter: words, -word to leave out</source>
        <translation>Filtre : mots, -mot pour exclure</translation>
    </message>
    <message>
        <source>Only the rows whose name has every word; a word after a minus sign leaves its rows out. Quotes keep words together. Ctrl+F comes here, Escape clears the filter.</source>
        <translation>Seules les lignes dont le nom contient tous les mots ; un mot précédé d&apos;un signe moins exclut ses lignes. Les guillemets gardent des mots ensemble. Ctrl+F mène ici, Échap efface le filtre.</translation>
    </message>
    <message>
        <source>Any bitrate</source>
        <translation>Tout débit</translation>
    </message>
    <message>
        <source>%1 kbit/s or more</source>
        <translation>%1 kbit/s ou plus</translation>
    </message>
    <message>
        <source>Any speed</source>
        <translation>Toute vitesse</translation>
    </message>
    <message>
        <source>%1 or faster</source>
        <translation>%1 ou plus rapide</translation>
    </message>
    <message>
        <source>Free slots only</source>
        <translation>Places libres seulement</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
</context>
<context>
    <name>tandril::gui::FolderTree</name>
    <message>
        <source>Répertoire partagé.</source>
        <translation>Répertoire partagé.</translation>
    </message>
    <message>
        <source>Répertoire partagé par récurrence.</source>
        <translation>Répertoire partagé avec tout son contenu.</translation>
    </message>
    <message>
        <source>Un répertoire cascadé est partagé.</source>
        <translation>Un sous-répertoire est partagé.</translation>
    </message>
    <message>
        <source>Répertoire non-partagé.</source>
        <translation>Répertoire non partagé.</translation>
    </message>
</context>
<context>
    <name>tandril::gui::HotListPage</name>
    <message>
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>&amp;Parcourir</source>
        <translation>&amp;Parcourir</translation>
    </message>
    <message>
        <source>&amp;Ajouter un Utilisateur</source>
        <translation>&amp;Ajouter un utilisateur</translation>
    </message>
    <message>
        <source>Utilisateur :</source>
        <translation>Utilisateur :</translation>
    </message>
    <message>
        <source>&amp;Envoyer un Message Instantané</source>
        <translation>&amp;Envoyer un message instantané</translation>
    </message>
    <message>
        <source>&amp;Voir les Infos sur l&apos;Utilisateur</source>
        <translation>&amp;Voir les infos sur l&apos;utilisateur</translation>
    </message>
    <message>
        <source>&amp;Parcourir les Fichiers</source>
        <translation>&amp;Parcourir les fichiers</translation>
    </message>
    <message>
        <source>&amp;Effacer l&apos;Utilisateur</source>
        <translation>&amp;Retirer l&apos;utilisateur</translation>
    </message>
    <message>
        <source>&amp;Télécharger</source>
        <translation>&amp;Télécharger</translation>
    </message>
    <message>
        <source>&amp;Jouer le Fichier!</source>
        <translation>&amp;Jouer le fichier !</translation>
    </message>
    <message>
        <source>Add to playlist</source>
        <translation>Ajouter à la liste de lecture</translation>
    </message>
    <message>
        <source>The playlist holds files on this computer only: download this file first, or play it while it downloads.</source>
        <translation>La liste de lecture ne contient que des fichiers de cet ordinateur : téléchargez d&apos;abord ce fichier, ou écoutez-le pendant son téléchargement.</translation>
    </message>
</context>
<context>
    <name>tandril::gui::IgnoreListDialog</name>
    <message>
        <source>Liste des Utilisateurs à Ignorer</source>
        <translation>Liste des utilisateurs ignorés</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>&amp;Ajouter</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Effacer</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>&amp;Vider</source>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Ignore User</source>
        <translation>Ignorer un utilisateur</translation>
    </message>
    <message>
        <source>User to ignore:</source>
        <translation>Utilisateur à ignorer :</translation>
    </message>
</context>
<context>
    <name>tandril::gui::IncompleteFilesDialog</name>
    <message>
        <source>Fichiers à reprendre</source>
        <translation>Fichiers à reprendre</translation>
    </message>
    <message>
        <source>Nom     </source>
        <translation>Nom     </translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Reçu</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Fichiers repris</source>
        <translation>Fichiers repris</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>&amp;Effacer</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>&amp;Demander</source>
        <translation>&amp;Demander</translation>
    </message>
    <message>
        <source>&amp;Sortir</source>
        <translation>&amp;Sortir</translation>
    </message>
    <message>
        <source>&amp;Reprendre</source>
        <translation>&amp;Reprendre</translation>
    </message>
    <message>
        <source>You must first connect to the server!</source>
        <translation>Vous devez d&apos;abord vous connecter au serveur !</translation>
    </message>
    <message>
        <source>Delete %1 from the disk too?</source>
        <translation>Effacer aussi %1 du disque ?</translation>
    </message>
    <message>
        <source>Delete these %1 partial files from the disk too?</source>
        <translation>Effacer aussi ces %1 fichiers incomplets du disque ?</translation>
    </message>
</context>
<context>
    <name>tandril::gui::InstantMessageDialog</name>
    <message>
        <source>(%1) Instant Message</source>
        <translation>(%1) Message instantané</translation>
    </message>
    <message>
        <source>&amp;Ajouter l&apos;Utilisateur aux Favoris</source>
        <translation>&amp;Ajouter l&apos;utilisateur aux favoris</translation>
    </message>
    <message>
        <source>&amp;Unignore User</source>
        <translation>&amp;Ne plus ignorer l&apos;utilisateur</translation>
    </message>
    <message>
        <source>&amp;Ignore User</source>
        <translation>&amp;Ignorer l&apos;utilisateur</translation>
    </message>
    <message>
        <source>In&amp;formations sur l&apos;Utilisateur</source>
        <translation>In&amp;formations sur l&apos;utilisateur</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>tandril::gui::InvalidPasswordDialog</name>
    <message>
        <source>Mot de Passe Invalide!</source>
        <translation>Mot de passe invalide !</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Nouvel &amp;Utilisateur</source>
        <translation>Nouvel &amp;utilisateur</translation>
    </message>
</context>
<context>
    <name>tandril::gui::InvitationBox</name>
    <message>
        <source>Invitation à une Discussion!</source>
        <translation>Invitation à une discussion !</translation>
    </message>
    <message>
        <source>User %1 has invited you to a chat room!</source>
        <translation>L&apos;utilisateur %1 vous invite dans une salle de discussion !</translation>
    </message>
    <message>
        <source>&amp;Accepter</source>
        <translation>&amp;Accepter</translation>
    </message>
    <message>
        <source>&amp;Refuser</source>
        <translation>&amp;Refuser</translation>
    </message>
    <message>
        <source>&amp;Ignorer l&apos;Utilisateur</source>
        <translation>&amp;Ignorer l&apos;utilisateur</translation>
    </message>
</context>
<context>
    <name>tandril::gui::LibraryModel</name>
    <message>
        <source>Nom     </source>
        <translation>Nom     </translation>
    </message>
    <message>
        <source>Taille  </source>
        <translation>Taille  </translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Fréquence</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
</context>
<context>
    <name>tandril::gui::MainWindow</name>
    <message>
        <source>&amp;Chat</source>
        <translation>&amp;Discussion</translation>
    </message>
    <message>
        <source>&amp;Fichiers</source>
        <translation>&amp;Fichiers</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Recherche</translation>
    </message>
    <message>
        <source>&amp;Favoris </source>
        <translation>&amp;Favoris </translation>
    </message>
    <message>
        <source>&amp;Transfert</source>
        <translation>&amp;Transferts</translation>
    </message>
</context>
<context>
    <name>tandril::gui::MyFilesPage</name>
    <message>
        <source>&amp;Rafraîchir la Liste</source>
        <translation>&amp;Rafraîchir la liste</translation>
    </message>
    <message>
        <source>Re&amp;nommer le Fichier...</source>
        <translation>Re&amp;nommer le fichier...</translation>
    </message>
    <message>
        <source>&amp;Effacer le Fichier</source>
        <translation>&amp;Effacer le fichier</translation>
    </message>
    <message>
        <source>&amp;Ajouter à la Liste de Lecture séquentielle</source>
        <translation>&amp;Ajouter à la liste de lecture</translation>
    </message>
</context>
<context>
    <name>tandril::gui::NotificationBox</name>
    <message>
        <source>Tandril Notification</source>
        <translation>Notification de Tandril</translation>
    </message>
</context>
<context>
    <name>tandril::gui::PartialTransferDialog</name>
    <message>
        <source>Le Transfert à échoué !</source>
        <translation>Le transfert a échoué !</translation>
    </message>
    <message>
        <source>Votre tentative pour transférer ce fichier à échouée. Que voulez-vous faire avec ce fichier?</source>
        <translation>Votre tentative de transfert de ce fichier a échoué. Que voulez-vous faire de ce fichier ?</translation>
    </message>
    <message>
        <source>Move this file to &apos;Incomplete&apos; folder</source>
        <translation>Déplacer ce fichier dans le dossier « Incomplete »</translation>
    </message>
    <message>
        <source>Delete this file</source>
        <translation>Effacer ce fichier</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>tandril::gui::PlayerPanelWidget</name>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Enregistrer...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>M3U and PLS Playlists (*.m3u *.pls);;All Files (*)</source>
        <translation>Listes de lecture M3U et PLS (*.m3u *.pls);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>M3U Playlist (*.m3u)</source>
        <translation>Liste de lecture M3U (*.m3u)</translation>
    </message>
    <message>
        <source>PLS Playlist (*.pls)</source>
        <translation>Liste de lecture PLS (*.pls)</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
</context>
<context>
    <name>tandril::gui::PreferencesDialog</name>
    <message>
        <source>Tandril Preferences</source>
        <translation>Préférences de Tandril</translation>
    </message>
    <message>
        <source>Personnel</source>
        <translation>Personnel</translation>
    </message>
    <message>
        <source>Discussion</source>
        <translation>Discussion</translation>
    </message>
    <message>
        <source>Thèmes</source>
        <translation>Thèmes</translation>
    </message>
    <message>
        <source>Partage</source>
        <translation>Partage</translation>
    </message>
    <message>
        <source>Téléchargement</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>Paramètres du Proxy</source>
        <translation>Paramètres du proxy</translation>
    </message>
    <message>
        <source>Tandril Internal Player</source>
        <translation>Lecteur intégré de Tandril</translation>
    </message>
    <message>
        <source>Default Media Player</source>
        <translation>Lecteur multimédia par défaut</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>(applied at the next start)</source>
        <translation>(appliquée au prochain démarrage)</translation>
    </message>
    <message>
        <source>Nom d&apos;utilisateur:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Adresse e-mail:</source>
        <translation>Adresse e-mail :</translation>
    </message>
    <message>
        <source>Mot de passe:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Vitesse de connexion:</source>
        <translation>Vitesse de connexion :</translation>
    </message>
    <message>
        <source>Lecteur:</source>
        <translation>Lecteur :</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>Afficher les messages personnels dans une fenêtre séparée</source>
        <translation>Afficher les messages personnels dans une fenêtre séparée</translation>
    </message>
    <message>
        <source>Masquer les mots grossiers</source>
        <translation>Masquer les mots grossiers</translation>
    </message>
    <message>
        <source>Rejoindre automatiquement les salles précédentes à la connexion</source>
        <translation>Rejoindre automatiquement les salles précédentes à la connexion</translation>
    </message>
    <message>
        <source>Afficher les utilisateurs qui entrent et qui sortent d&apos;une salle</source>
        <translation>Afficher les utilisateurs qui entrent dans une salle et qui en sortent</translation>
    </message>
    <message>
        <source>&amp;Démarrer!</source>
        <translation>&amp;Démarrer !</translation>
    </message>
    <message>
        <source>Téléchargements simultanés sortants:</source>
        <translation>Envois simultanés :</translation>
    </message>
    <message>
        <source>Port de données:</source>
        <translation>Port de données :</translation>
    </message>
    <message>
        <source>Rechercher des fichiers sur les disques:</source>
        <translation>Rechercher des fichiers sur les disques :</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Prompt me</source>
        <translation>Me demander</translation>
    </message>
    <message>
        <source>Téléchargements simultanés:</source>
        <translation>Téléchargements simultanés :</translation>
    </message>
    <message>
        <source>Effacer les fichiers incomplets après une erreur:</source>
        <translation>Effacer les fichiers incomplets après une erreur :</translation>
    </message>
    <message>
        <source>Retirer les téléchargements terminés de la liste:</source>
        <translation>Retirer les téléchargements terminés de la liste :</translation>
    </message>
    <message>
        <source>No proxy server</source>
        <translation>Aucun serveur proxy</translation>
    </message>
    <message>
        <source>SOCKS 4 proxy server</source>
        <translation>Serveur proxy SOCKS 4</translation>
    </message>
    <message>
        <source>SOCKS 5 proxy server</source>
        <translation>Serveur proxy SOCKS 5</translation>
    </message>
    <message>
        <source>Download files through proxy</source>
        <translation>Télécharger les fichiers par le proxy</translation>
    </message>
    <message>
        <source>Download files directly from source</source>
        <translation>Télécharger les fichiers directement depuis la source</translation>
    </message>
    <message>
        <source>Proxy:</source>
        <translation>Proxy :</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Serveur :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Transfers:</source>
        <translation>Transferts :</translation>
    </message>
    <message>
        <source>Desktop notifications</source>
        <translation>Notifications du bureau</translation>
    </message>
    <message>
        <source>A private message while its window is not active</source>
        <translation>Un message privé quand sa fenêtre n&apos;est pas active</translation>
    </message>
    <message>
        <source>A friend on the hot list comes online</source>
        <translation>Un ami des favoris se connecte</translation>
    </message>
    <message>
        <source>A download finished or failed</source>
        <translation>Un téléchargement terminé ou échoué</translation>
    </message>
    <message>
        <source>My name is said in a channel</source>
        <translation>Mon nom est cité dans une salle</translation>
    </message>
</context>
<context>
    <name>tandril::gui::ProxyDialog</name>
    <message>
        <source>Paramètres du Proxy</source>
        <translation>Paramètres du proxy</translation>
    </message>
    <message>
        <source>No proxy server</source>
        <translation>Aucun serveur proxy</translation>
    </message>
    <message>
        <source>SOCKS 4 proxy server</source>
        <translation>Serveur proxy SOCKS 4</translation>
    </message>
    <message>
        <source>SOCKS 5 proxy server</source>
        <translation>Serveur proxy SOCKS 5</translation>
    </message>
    <message>
        <source>Download files through proxy</source>
        <translation>Télécharger les fichiers par le proxy</translation>
    </message>
    <message>
        <source>Download files directly from source</source>
        <translation>Télécharger les fichiers directement depuis la source</translation>
    </message>
    <message>
        <source>Proxy:</source>
        <translation>Proxy :</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Serveur :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Transfers:</source>
        <translation>Transferts :</translation>
    </message>
</context>
<context>
    <name>tandril::gui::RegistrationPage</name>
    <message>
        <source>Informations sur votre connexion</source>
        <translation>Informations sur votre connexion</translation>
    </message>
    <message>
        <source>Configuration de Tandril</source>
        <translation>Configuration de Tandril</translation>
    </message>
    <message>
        <source>Informations Optionnelles</source>
        <translation>Informations facultatives</translation>
    </message>
    <message>
        <source>Dossiers Partagés</source>
        <translation>Dossiers partagés</translation>
    </message>
    <message>
        <source>Répertoire de Téléchargement</source>
        <translation>Répertoire de téléchargement</translation>
    </message>
    <message>
        <source>&lt; &amp;Précédent</source>
        <translation>&lt; &amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Suivant =&gt;</source>
        <translation>&amp;Suivant =&gt;</translation>
    </message>
    <message>
        <source>&amp;Terminer</source>
        <translation>&amp;Terminer</translation>
    </message>
    <message>
        <source>&amp;Suivant &gt;</source>
        <translation>&amp;Suivant &gt;</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>A&amp;IDE!</source>
        <translation>A&amp;IDE !</translation>
    </message>
    <message>
        <source>Vitesse de connexion:</source>
        <translation>Vitesse de connexion :</translation>
    </message>
    <message>
        <source>Configurer Proxy...</source>
        <translation>Configurer le proxy...</translation>
    </message>
    <message>
        <source>Nouvel Utilisateur</source>
        <translation>Nouvel utilisateur</translation>
    </message>
    <message>
        <source>Utilisateur Existant</source>
        <translation>Utilisateur existant</translation>
    </message>
    <message>
        <source>&amp;Oui! Inscrivez-moi à la lettre de diffusion de Tandril!</source>
        <translation>&amp;Oui ! Inscrivez-moi à la lettre d&apos;information de Tandril !</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Retype Password:</source>
        <translation>Retapez le mot de passe :</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>Desired User Name:</source>
        <translation>Nom d&apos;utilisateur souhaité :</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Age:</source>
        <translation>Âge :</translation>
    </message>
    <message>
        <source>Style de musique:</source>
        <translation>Style de musique :</translation>
    </message>
    <message>
        <source>Education:</source>
        <translation>Études :</translation>
    </message>
    <message>
        <source>Sexe:</source>
        <translation>Sexe :</translation>
    </message>
    <message>
        <source>Pays:</source>
        <translation>Pays :</translation>
    </message>
    <message>
        <source>Code postal:</source>
        <translation>Code postal :</translation>
    </message>
    <message>
        <source>Ne pas partager les fichiers du répertoire de téléchargement.</source>
        <translation>Ne pas partager les fichiers du répertoire de téléchargement.</translation>
    </message>
</context>
<context>
    <name>tandril::gui::RegistrationProblemDialog</name>
    <message>
        <source>Problème d&apos;enregistrement</source>
        <translation>Problème d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Tandril could not reach the server to register. Check your connection to the Internet (and your proxy settings), then try again.</source>
        <translation>Tandril n&apos;a pas pu joindre le serveur pour l&apos;enregistrement. Vérifiez votre connexion à Internet (et vos paramètres de proxy), puis réessayez.</translation>
    </message>
    <message>
        <source>&amp;Recommencer</source>
        <translation>&amp;Recommencer</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>tandril::gui::ResultsModel</name>
    <message>
        <source>Nom     </source>
        <translation>Nom     </translation>
    </message>
    <message>
        <source>Taille  </source>
        <translation>Taille  </translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Fréq</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>You already have this file: the same name and size are in your library or your downloads.</source>
        <translation>Vous avez déjà ce fichier : le même nom et la même taille sont dans votre bibliothèque ou vos téléchargements.</translation>
    </message>
    <message>
        <source>On your hot list</source>
        <translation>Dans vos favoris</translation>
    </message>
    <message>
        <source>Have</source>
        <translation>Déjà</translation>
    </message>
    <message>
        <source>✓: you already have this file</source>
        <translation>✓ : vous avez déjà ce fichier</translation>
    </message>
</context>
<context>
    <name>tandril::gui::ScanProposalsDialog</name>
    <message>
        <source>Répertoires trouvés</source>
        <translation>Répertoires trouvés</translation>
    </message>
    <message>
        <source>Ces répertoires contiennent des fichiers à partager. Décochez ceux que vous ne voulez pas partager:</source>
        <translation>Ces répertoires contiennent des fichiers à partager. Décochez ceux que vous ne voulez pas partager :</translation>
    </message>
    <message>
        <source>Répertoire</source>
        <translation>Répertoire</translation>
    </message>
    <message>
        <source>Fichiers</source>
        <translation>Fichiers</translation>
    </message>
</context>
<context>
    <name>tandril::gui::SearchPage</name>
    <message>
        <source>Artist:</source>
        <translation>Artiste :</translation>
    </message>
    <message>
        <source>E&amp;ffacer</source>
        <translation>E&amp;ffacer</translation>
    </message>
    <message>
        <source>Get Plugin ...</source>
        <translation>Obtenir le module ...</translation>
    </message>
    <message>
        <source>&amp;Rechercher par temps de réponse</source>
        <translation>&amp;Rechercher par temps de réponse</translation>
    </message>
    <message>
        <source>Connexion:</source>
        <translation>Connexion :</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Débit :</translation>
    </message>
    <message>
        <source>Search Info</source>
        <translation>Informations de recherche</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>&amp;Télécharger</source>
        <translation>&amp;Télécharger</translation>
    </message>
    <message>
        <source>An internal error occurred: no file type is selected. Please report it to Tandril.</source>
        <translation>Une erreur interne s&apos;est produite : aucun type de fichier n&apos;est choisi. Merci de la signaler à Tandril.</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Erreur critique</translation>
    </message>
    <message>
        <source>There are currently no supported plugins for this filetype.</source>
        <translation>Il n&apos;existe pour l&apos;instant aucun module pris en charge pour ce type de fichier.</translation>
    </message>
    <message>
        <source>Get Plugin</source>
        <translation>Obtenir le module</translation>
    </message>
    <message>
        <source>&amp;Jouer le Fichier!</source>
        <translation>&amp;Jouer le fichier !</translation>
    </message>
    <message>
        <source>Ajouter l&apos;&amp;Utilisateur aux Favoris</source>
        <translation>Ajouter l&apos;&amp;utilisateur aux favoris</translation>
    </message>
    <message>
        <source>Envoyer un &amp;Message Instantané</source>
        <translation>Envoyer un &amp;message instantané</translation>
    </message>
    <message>
        <source>&amp;Voir les Infos sur l&apos;Utilisateur</source>
        <translation>&amp;Voir les infos sur l&apos;utilisateur</translation>
    </message>
    <message>
        <source>&amp;Parcourir les Fichiers</source>
        <translation>&amp;Parcourir les fichiers</translation>
    </message>
    <message>
        <source>&amp;Effacer les Résultats</source>
        <translation>&amp;Effacer les résultats</translation>
    </message>
    <message>
        <source>A&amp;vancé   &lt;&lt;</source>
        <translation>A&amp;vancé   &lt;&lt;</translation>
    </message>
    <message>
        <source>A&amp;vancé   &gt;&gt;</source>
        <translation>A&amp;vancé   &gt;&gt;</translation>
    </message>
    <message>
        <source>You cannot clear fields until your current search is complete.</source>
        <translation>Vous ne pouvez pas effacer les champs avant la fin de la recherche en cours.</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Auteur :</translation>
    </message>
    <message>
        <source>&amp;Group by user and folder</source>
        <translation>&amp;Grouper par utilisateur et dossier</translation>
    </message>
</context>
<context>
    <name>tandril::gui::ThemesPage</name>
    <message>
        <source>Thèmes</source>
        <translation>Thèmes</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Couleur du fond</translation>
    </message>
    <message>
        <source>Police...</source>
        <translation>Police...</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>Please select an item from the left and use this button to change its text color.</source>
        <translation>Choisissez un élément à gauche, puis utilisez ce bouton pour changer la couleur de son texte.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Window colours:</source>
        <translation>Couleurs des fenêtres :</translation>
    </message>
</context>
<context>
    <name>tandril::gui::TransferModel</name>
    <message>
        <source>Nom     </source>
        <translation>Nom     </translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Vitesse</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Temps restant</translation>
    </message>
</context>
<context>
    <name>tandril::gui::TransfersPage</name>
    <message>
        <source>Annuler</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Effacer les Tranferts Terminés</source>
        <translation>Effacer les transferts terminés</translation>
    </message>
    <message>
        <source>Fichiers à reprendre</source>
        <translation>Fichiers à reprendre</translation>
    </message>
    <message>
        <source>&amp;Effacer les Transferts Terminés</source>
        <translation>&amp;Effacer les transferts terminés</translation>
    </message>
    <message>
        <source>&amp;Jouer le Fichier!</source>
        <translation>&amp;Jouer le fichier !</translation>
    </message>
    <message>
        <source>&amp;Play File!</source>
        <translation>&amp;Jouer le fichier !</translation>
    </message>
    <message>
        <source>&amp;Force Transfer (if queued)</source>
        <translation>&amp;Forcer le transfert (s&apos;il attend)</translation>
    </message>
    <message>
        <source>&amp;Priorité</source>
        <translation>&amp;Priorité</translation>
    </message>
    <message>
        <source>&amp;Prioritize</source>
        <translation>&amp;Priorité</translation>
    </message>
    <message>
        <source>Faire &amp;Monter</source>
        <translation>Faire &amp;monter</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Faire &amp;monter</translation>
    </message>
    <message>
        <source>Faire D&amp;escendre</source>
        <translation>Faire d&amp;escendre</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Faire d&amp;escendre</translation>
    </message>
    <message>
        <source>Déplacer au &amp;Début</source>
        <translation>Déplacer au &amp;début</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>Déplacer au &amp;début</translation>
    </message>
    <message>
        <source>Déplacer à la &amp;Fin</source>
        <translation>Déplacer à la &amp;fin</translation>
    </message>
    <message>
        <source>Move to &amp;Bottom</source>
        <translation>Déplacer à la &amp;fin</translation>
    </message>
    <message>
        <source>&amp;Annuler le Transfert</source>
        <translation>&amp;Annuler le transfert</translation>
    </message>
    <message>
        <source>&amp;Cancel Transfer</source>
        <translation>&amp;Annuler le transfert</translation>
    </message>
    <message>
        <source>&amp;Effacer/Arrêter le Transfert</source>
        <translation>&amp;Effacer/Arrêter le transfert</translation>
    </message>
    <message>
        <source>E&amp;ffacer/Arrêter le Transfert</source>
        <translation>E&amp;ffacer/Arrêter le transfert</translation>
    </message>
    <message>
        <source>&amp;Delete/Abort Transfer</source>
        <translation>E&amp;ffacer/Arrêter le transfert</translation>
    </message>
    <message>
        <source>Envoyer un &amp;Message Instantané</source>
        <translation>Envoyer un &amp;message instantané</translation>
    </message>
    <message>
        <source>Instant &amp;Message</source>
        <translation>Message &amp;instantané</translation>
    </message>
    <message>
        <source>Ajouter l&apos;&amp;Utilisateur aux Favoris</source>
        <translation>Ajouter l&apos;&amp;utilisateur aux favoris</translation>
    </message>
    <message>
        <source>&amp;Add User to Hot List</source>
        <translation>&amp;Ajouter l&apos;utilisateur aux favoris</translation>
    </message>
    <message>
        <source>&amp;Parcourir les Fichiers</source>
        <translation>&amp;Parcourir les fichiers</translation>
    </message>
    <message>
        <source>Browse Files</source>
        <translation>Parcourir les fichiers</translation>
    </message>
    <message>
        <source>&amp;Voir les Infos sur l&apos;Utilisateur</source>
        <translation>&amp;Voir les infos sur l&apos;utilisateur</translation>
    </message>
    <message>
        <source>&amp;View User Information</source>
        <translation>&amp;Voir les infos sur l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Effacer les &amp;Transferts Terminés</source>
        <translation>Effacer les &amp;transferts terminés</translation>
    </message>
    <message>
        <source>Effacer les &amp;Tranferts Terminés</source>
        <translation>Effacer les &amp;transferts terminés</translation>
    </message>
    <message>
        <source>Clear &amp;Finished</source>
        <translation>Effacer les &amp;terminés</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir le fichier</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
</context>
<context>
    <name>tandril::gui::TrayIcon</name>
    <message>
        <source>Tandril %1 %2</source>
        <translation>Tandril %1 %2</translation>
    </message>
    <message>
        <source>- music sharing</source>
        <translation>- partage de musique</translation>
    </message>
    <message>
        <source>&amp;Restaurer</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>A&amp;grandir</source>
        <translation>A&amp;grandir</translation>
    </message>
    <message>
        <source>&amp;Réduire</source>
        <translation>&amp;Réduire</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>tandril::gui::UserInfoDialog</name>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>tandril::gui::WizardWindow</name>
    <message>
        <source>A&amp;IDE!</source>
        <translation>A&amp;IDE !</translation>
    </message>
    <message>
        <source>&lt; &amp;Précédent</source>
        <translation>&lt; &amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Suivant &gt;</source>
        <translation>&amp;Suivant &gt;</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
</TS>
