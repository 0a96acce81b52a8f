<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ColorSchemes</name>
    <message>
        <source>Color Scheme #1 (White Background)</source>
        <translation>Color Scheme #1 (White Background)</translation>
    </message>
    <message>
        <source>Color Scheme #2 (Black Background)</source>
        <translation>Color Scheme #2 (Black Background)</translation>
    </message>
    <message>
        <source>Custom Color Scheme</source>
        <translation>Custom Color Scheme</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>White</source>
        <translation>White</translation>
    </message>
    <message>
        <source>My Message</source>
        <translation>My Message</translation>
    </message>
    <message>
        <source>User Message</source>
        <translation>User Message</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Topic</translation>
    </message>
    <message>
        <source>Number of Channel Users</source>
        <translation>Number of Channel Users</translation>
    </message>
    <message>
        <source>User Join</source>
        <translation>User Join</translation>
    </message>
    <message>
        <source>User Part</source>
        <translation>User Part</translation>
    </message>
    <message>
        <source>License</source>
        <translation>License</translation>
    </message>
    <message>
        <source>MOTD</source>
        <translation>MOTD</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>System Message</source>
        <translation>System Message</translation>
    </message>
    <message>
        <source>Progress bar (download)</source>
        <translation>Progress bar (download)</translation>
    </message>
    <message>
        <source>Progress bar (upload)</source>
        <translation>Progress bar (upload)</translation>
    </message>
    <message>
        <source>Emotion (/me)</source>
        <translation>Emotion (/me)</translation>
    </message>
    <message>
        <source>Opsay</source>
        <translation>Opsay</translation>
    </message>
    <message>
        <source>ListView Text</source>
        <translation>List Text</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Announcement</translation>
    </message>
    <message>
        <source>Receive Message (IRC)</source>
        <translation>Receive Message (IRC)</translation>
    </message>
    <message>
        <source>Send Message (IRC)</source>
        <translation>Send Message (IRC)</translation>
    </message>
    <message>
        <source>User Information</source>
        <translation>User Information</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>You must first connect to the server!</source>
        <translation>You must first connect to the server!</translation>
    </message>
    <message>
        <source>&amp;Programme</source>
        <translation>&amp;Program</translation>
    </message>
    <message>
        <source>&amp;Connexion</source>
        <translation>&amp;Connect</translation>
    </message>
    <message>
        <source>&amp;Déconnexion</source>
        <translation>&amp;Disconnect</translation>
    </message>
    <message>
        <source>&amp;Go Offline</source>
        <translation>&amp;Go Offline</translation>
    </message>
    <message>
        <source>&amp;Préférences</source>
        <translation>&amp;Preferences</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Affichage</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Page d&apos;accueil</source>
        <translation>Home Page</translation>
    </message>
    <message>
        <source>&amp;Discuter</source>
        <translation>&amp;Chat</translation>
    </message>
    <message>
        <source>&amp;Mes Fichiers</source>
        <translation>&amp;My Files</translation>
    </message>
    <message>
        <source>&amp;Rechercher</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>&amp;Favoris</source>
        <translation>Hot &amp;List</translation>
    </message>
    <message>
        <source>&amp;Transfert</source>
        <translation>&amp;Transfers</translation>
    </message>
    <message>
        <source>&amp;Découvrir</source>
        <translation>&amp;Discover</translation>
    </message>
    <message>
        <source>&amp;Utilisateurs</source>
        <translation>&amp;Users</translation>
    </message>
    <message>
        <source>&amp;Envoyer un Message Personnel</source>
        <translation>Send a &amp;Private Message</translation>
    </message>
    <message>
        <source>&amp;Ajouter l&apos;Utilisateur aux Favoris</source>
        <translation>&amp;Add User to Hot List</translation>
    </message>
    <message>
        <source>&amp;Visualiser les infos de l&apos;Utilisateurs</source>
        <translation>View User &amp;Information</translation>
    </message>
    <message>
        <source>&amp;Rejoindre une Salle de Discussion</source>
        <translation>&amp;Join a Chat Room</translation>
    </message>
    <message>
        <source>&amp;Voir la liste des Ignorés</source>
        <translation>View the I&amp;gnore List</translation>
    </message>
    <message>
        <source>A&amp;ide</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Aide de Tandril</source>
        <translation>Tandril &amp;Help</translation>
    </message>
    <message>
        <source>&amp;Boutique Tandril</source>
        <translation>Tandril &amp;Shop</translation>
    </message>
    <message>
        <source>&amp;A propos de Tandril</source>
        <translation>&amp;About Tandril</translation>
    </message>
    <message>
        <source>A propos de Tandril</source>
        <translation>About Tandril</translation>
    </message>
    <message>
        <source>%1

A client for the Tandril music-sharing community.</source>
        <translation>%1

A client for the Tandril music-sharing community.</translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Main actions</source>
        <translation>Main actions</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Connect to the server</source>
        <translation>Connect to the server</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Search the community&apos;s files</source>
        <translation>Search the community&apos;s files</translation>
    </message>
    <message>
        <source>Browse a user</source>
        <translation>Browse a user</translation>
    </message>
    <message>
        <source>Browse the files a user shares</source>
        <translation>Browse the files a user shares</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Change the settings</source>
        <translation>Change the settings</translation>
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
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>PeoplePrompts</name>
    <message>
        <source>Instant message a User</source>
        <translation>Instant Message a User</translation>
    </message>
    <message>
        <source>User to message:</source>
        <translation>User to message:</translation>
    </message>
    <message>
        <source>You must first connect to the server!</source>
        <translation>You must first connect to the server!</translation>
    </message>
    <message>
        <source>Add User to Hot List</source>
        <translation>Add User to Hot List</translation>
    </message>
    <message>
        <source>User to add:</source>
        <translation>User to add:</translation>
    </message>
    <message>
        <source>Name of user</source>
        <translation>Name of User</translation>
    </message>
    <message>
        <source>Name of user:</source>
        <translation>Name of user:</translation>
    </message>
    <message>
        <source>Browse a user</source>
        <translation>Browse a user</translation>
    </message>
</context>
<context>
    <name>RegistrationLists</name>
    <message>
        <source>[Choose One]</source>
        <translation>[Choose One]</translation>
    </message>
    <message>
        <source>12 ou moins</source>
        <translation>12 or under</translation>
    </message>
    <message>
        <source>13 à  17 ans  </source>
        <translation>13 to 17</translation>
    </message>
    <message>
        <source>18 à  25 ans  </source>
        <translation>18 to 25</translation>
    </message>
    <message>
        <source>26 à  29 ans  </source>
        <translation>26 to 29</translation>
    </message>
    <message>
        <source>30 à  39 ans  </source>
        <translation>30 to 39</translation>
    </message>
    <message>
        <source>40 à  49 ans  </source>
        <translation>40 to 49</translation>
    </message>
    <message>
        <source>50 à  59 ans  </source>
        <translation>50 to 59</translation>
    </message>
    <message>
        <source>60 et plus </source>
        <translation>60 and over</translation>
    </message>
    <message>
        <source>Blues</source>
        <translation>Blues</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Classical</translation>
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
        <translation>Hip-Hop</translation>
    </message>
    <message>
        <source>Indie Rock</source>
        <translation>Indie Rock</translation>
    </message>
    <message>
        <source>International</source>
        <translation>International</translation>
    </message>
    <message>
        <source>Jazz</source>
        <translation>Jazz</translation>
    </message>
    <message>
        <source>New Age</source>
        <translation>New Age</translation>
    </message>
    <message>
        <source>Oldies</source>
        <translation>Oldies</translation>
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
        <translation>Show Tunes</translation>
    </message>
    <message>
        <source>Soul</source>
        <translation>Soul</translation>
    </message>
    <message>
        <source>Vocal</source>
        <translation>Vocal</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Grammar/Middle School</source>
        <translation>Grammar/Middle School</translation>
    </message>
    <message>
        <source>High School</source>
        <translation>High School</translation>
    </message>
    <message>
        <source>Some College</source>
        <translation>Some College</translation>
    </message>
    <message>
        <source>Associate Degree</source>
        <translation>Associate Degree</translation>
    </message>
    <message>
        <source>Bachelors Degree</source>
        <translation>Bachelor&apos;s Degree</translation>
    </message>
    <message>
        <source>Graduate Degree</source>
        <translation>Graduate Degree</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afghanistan</translation>
    </message>
    <message>
        <source>Albanie</source>
        <translation>Albania</translation>
    </message>
    <message>
        <source>Algerie</source>
        <translation>Algeria</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>American Samoa</translation>
    </message>
    <message>
        <source>Andorre</source>
        <translation>Andorra</translation>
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
        <translation>Antarctica</translation>
    </message>
    <message>
        <source>Antigua And Barbuda</source>
        <translation>Antigua and Barbuda</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentina</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Armenia</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australia</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Austria</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Azerbaijan</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Bahamas</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Bahrain</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Bangladesh</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Barbados</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Belarus</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Belgium</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>Belize</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>Benin</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>Bermuda</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Bhutan</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Bolivia</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosnia and Herzegovina</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botswana</translation>
    </message>
    <message>
        <source>Bouvet Island</source>
        <translation>Bouvet Island</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brazil</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>British Indian Ocean Territory</translation>
    </message>
    <message>
        <source>Brunei</source>
        <translation>Brunei</translation>
    </message>
    <message>
        <source>Bulgarie</source>
        <translation>Bulgaria</translation>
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
        <translation>Cambodia</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Cameroon</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canada</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>Cape Verde</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Cayman Islands</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Central African Republic</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Chad</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chile</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Christmas Island</translation>
    </message>
    <message>
        <source>Cocos (Keeling) Islands</source>
        <translation>Cocos (Keeling) Islands</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Colombia</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Comoros</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Congo</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Cook Islands</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Costa Rica</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire (Ivory Coast)</source>
        <translation>Côte d&apos;Ivoire (Ivory Coast)</translation>
    </message>
    <message>
        <source>Croatie (Hrvatska)</source>
        <translation>Croatia (Hrvatska)</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Cuba</translation>
    </message>
    <message>
        <source>Chypre</source>
        <translation>Cyprus</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Czech Republic</translation>
    </message>
    <message>
        <source>D.P.R. Korea</source>
        <translation>D.P.R. Korea</translation>
    </message>
    <message>
        <source>Dem Rep of Congo (Zaire)</source>
        <translation>Dem. Rep. of the Congo (Zaire)</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Denmark</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Djibouti</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominica</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Dominican Republic</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>East Timor</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ecuador</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Egypt</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Equatorial Guinea</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Eritrea</translation>
    </message>
    <message>
        <source>Estonie</source>
        <translation>Estonia</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Ethiopia</translation>
    </message>
    <message>
        <source>Falkland Islands (Malvinas)</source>
        <translation>Falkland Islands (Malvinas)</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Faroe Islands</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fiji</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finland</translation>
    </message>
    <message>
        <source>France</source>
        <translation>France</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>French Guiana</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>French Polynesia</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>French Southern Territories</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Gambia</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Georgia</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Germany</translation>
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
        <translation>Greece</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Greenland</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>Grenada</translation>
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
        <translation>Guinea</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>Guinea-Bissau</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>Guyana</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haiti</translation>
    </message>
    <message>
        <source>Heard and McDonald Islands</source>
        <translation>Heard and McDonald Islands</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>Hong Kong SAR, PRC</source>
        <translation>Hong Kong SAR, PRC</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Hungary</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Iceland</translation>
    </message>
    <message>
        <source>India</source>
        <translation>India</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonesia</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>Iran</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Iraq</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Ireland</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israel</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italy</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaica</translation>
    </message>
    <message>
        <source>Japon</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Jordan</translation>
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
        <translation>Korea</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuwait</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kyrgyzstan</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Latvia</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Lebanon</translation>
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
        <translation>Libya</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Liechtenstein</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Lithuania</translation>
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
        <translation>Macedonia</translation>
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
        <translation>Malaysia</translation>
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
        <translation>Malta</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Marshall Islands</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martinique</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mauritania</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>Mauritius</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>Mayotte</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Mexico</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Micronesia</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldova</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Monaco</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Mongolia</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>Montserrat</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Morocco</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Mozambique</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>Myanmar</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibia</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>Nauru</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>Nepal</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Netherlands</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>Netherlands Antilles</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>New Caledonia</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>New Zealand</translation>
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
        <translation>Norfolk Island</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Northern Mariana Islands</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norway</translation>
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
        <translation>Palau</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>Panama</translation>
    </message>
    <message>
        <source>Papua new Guinea</source>
        <translation>Papua New Guinea</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>Paraguay</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Peru</translation>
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
        <translation>Poland</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Puerto Rico</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>Qatar</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Romania</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Russia</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Rwanda</translation>
    </message>
    <message>
        <source>Saint Kitts And Nevis</source>
        <translation>Saint Kitts and Nevis</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>Saint Lucia</translation>
    </message>
    <message>
        <source>Saint Vincent And The Grenadines</source>
        <translation>Saint Vincent and the Grenadines</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>Samoa</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>San Marino</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>São Tomé and Príncipe</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Saudi Arabia</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>Senegal</translation>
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
        <translation>Singapore</translation>
    </message>
    <message>
        <source>Slovak Republic</source>
        <translation>Slovak Republic</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovenia</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Solomon Islands</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Somalia</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>South Africa</translation>
    </message>
    <message>
        <source>South Georgia And The South Sandwich Islands</source>
        <translation>South Georgia and the South Sandwich Islands</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spain</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>Sri Lanka</translation>
    </message>
    <message>
        <source>St Helena</source>
        <translation>St Helena</translation>
    </message>
    <message>
        <source>St Pierre and Miquelon</source>
        <translation>St Pierre and Miquelon</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Sudan</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Suriname</translation>
    </message>
    <message>
        <source>Svalbard And Jan Mayen Islands</source>
        <translation>Svalbard and Jan Mayen Islands</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Swaziland</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Sweden</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Switzerland</translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>Syria</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taiwan</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tajikistan</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tanzania</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Thailand</translation>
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
        <translation>Trinidad and Tobago</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunisia</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turkey</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkmenistan</translation>
    </message>
    <message>
        <source>Turks And Caicos Islands</source>
        <translation>Turks and Caicos Islands</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Tuvalu</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>Uganda</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Ukraine</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>United Arab Emirates</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>United Kingdom</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>United States</translation>
    </message>
    <message>
        <source>United States Minor Outlying Islands</source>
        <translation>United States Minor Outlying Islands</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Uzbekistan</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Vanuatu</translation>
    </message>
    <message>
        <source>Vatican City State (Holy See)</source>
        <translation>Vatican City State (Holy See)</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Vietnam</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>Virgin Islands (British)</translation>
    </message>
    <message>
        <source>Virgin Islands (US)</source>
        <translation>Virgin Islands (US)</translation>
    </message>
    <message>
        <source>Wallis And Futuna Islands</source>
        <translation>Wallis and Futuna Islands</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Western Sahara</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Yemen</translation>
    </message>
    <message>
        <source>Yugoslavia</source>
        <translation>Yugoslavia</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Zambia</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Zimbabwe</translation>
    </message>
    <message>
        <source>I don&apos;t know!</source>
        <translation>I don&apos;t know!</translation>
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
        <translation>ISDN-56K</translation>
    </message>
    <message>
        <source>ISDN-128K</source>
        <translation>ISDN-128K</translation>
    </message>
    <message>
        <source>Câble</source>
        <translation>Cable</translation>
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
        <translation>Rename File?</translation>
    </message>
    <message>
        <source>New file name:</source>
        <translation>New file name:</translation>
    </message>
</context>
<context>
    <name>WizardWindow</name>
    <message>
        <source>Terms of use</source>
        <translation>Terms of use</translation>
    </message>
    <message>
        <source>You share only files that you have the right to share, and you respect the other members of the community.

Do you accept these terms?</source>
        <translation>You share only files that you have the right to share, and you respect the other members of the community.

Do you accept these terms?</translation>
    </message>
    <message>
        <source>&amp;Oui</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Non</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Checking with the server</source>
        <translation>Checking with the server</translation>
    </message>
</context>
<context>
    <name>tandril::gui::BothFirewalledDialog</name>
    <message>
        <source>Conflit avec le Firewall!</source>
        <translation>Firewall Conflict!</translation>
    </message>
    <message>
        <source>&amp;Je ne suis pas protégé par un Firewall!</source>
        <translation>&amp;I am not Firewalled!</translation>
    </message>
    <message>
        <source>You will be unable to download files from this user because you are both firewalled.  If you are not firewalled or have NO IDEA what firewalled even means, just click the [%1] button and continue!</source>
        <translation>You will be unable to download files from this user because you are both firewalled.  If you are not firewalled or have NO IDEA what firewalled even means, just click the [%1] button and continue!</translation>
    </message>
    <message>
        <source>You are unable to download this file because both you and the other user are firewalled.  If you are not firewalled or have NO IDEA what firewalled even means, just click the [%1] button and try again!</source>
        <translation>You are unable to download this file because both you and the other user are firewalled.  If you are not firewalled or have NO IDEA what firewalled even means, just click the [%1] button and try again!</translation>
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
        <translation>Name     </translation>
    </message>
    <message>
        <source>Taille  </source>
        <translation>Size  </translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Fréquence</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Length</translation>
    </message>
</context>
<context>
    <name>tandril::gui::ChannelListWindow</name>
    <message>
        <source>Salles de discussions de Tandril</source>
        <translation>Tandril Chat Rooms</translation>
    </message>
    <message>
        <source>&amp;Rejoindre</source>
        <translation>&amp;Join</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>View All</translation>
    </message>
    <message>
        <source>Create &gt;&gt;</source>
        <translation>Create &gt;&gt;</translation>
    </message>
    <message>
        <source>C&amp;réer</source>
        <translation>C&amp;reate</translation>
    </message>
    <message>
        <source>Canal à créer :</source>
        <translation>Channel to create:</translation>
    </message>
    <message>
        <source>View Root</source>
        <translation>View Root</translation>
    </message>
    <message>
        <source>Create &lt;&lt;</source>
        <translation>Create &lt;&lt;</translation>
    </message>
</context>
<context>
    <name>tandril::gui::ChatInput</name>
    <message>
        <source>&amp;Couper</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>Co&amp;pier</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Coller</source>
        <translation>&amp;Paste</translation>
    </message>
</context>
<context>
    <name>tandril::gui::ChatPage</name>
    <message>
        <source>Salles de discussion</source>
        <translation>Chat Rooms</translation>
    </message>
    <message>
        <source>&amp;Inviter</source>
        <translation>&amp;Invite</translation>
    </message>
    <message>
        <source>Quitter Salle</source>
        <translation>Leave Room</translation>
    </message>
    <message>
        <source>You must first connect to the server!</source>
        <translation>You must first connect to the server!</translation>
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
        <translation>Send an &amp;Instant Message</translation>
    </message>
    <message>
        <source>&amp;Ajouter aux Favoris</source>
        <translation>&amp;Add to Hot List</translation>
    </message>
    <message>
        <source>Parcourir les Fichiers</source>
        <translation>Browse Files</translation>
    </message>
    <message>
        <source>&amp;Voir les Infos sur l&apos;Utilisateur</source>
        <translation>&amp;View User Information</translation>
    </message>
    <message>
        <source>&amp;Ignorer l&apos;Utilisateur</source>
        <translation>&amp;Ignore User</translation>
    </message>
    <message>
        <source>&amp;Ne plus Ignorer l&apos;Utilisateur</source>
        <translation>&amp;Unignore User</translation>
    </message>
</context>
<context>
    <name>tandril::gui::ConnectingDialog</name>
    <message>
        <source>Statut Utilisateur</source>
        <translation>User Status</translation>
    </message>
    <message>
        <source>Chargement...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>tandril::gui::DataPortDialog</name>
    <message>
        <source>Paramètres Serveur de vos fichiers</source>
        <translation>File Server Settings</translation>
    </message>
    <message>
        <source>My computer is not behind a firewall; other users can connect to this port:</source>
        <translation>My computer is not behind a firewall; other users can connect to this port:</translation>
    </message>
    <message>
        <source>My computer is behind a firewall that blocks incoming TCP connections</source>
        <translation>My computer is behind a firewall that blocks incoming TCP connections</translation>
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
        <translation>File Exists!</translation>
    </message>
    <message>
        <source>Le fichier que vous avez sélectionné existe déjà sur votre disque dur. Choisissez une action à partir de la liste ci-dessous.</source>
        <translation>The file you selected already exists on your hard disk. Choose an action from the list below.</translation>
    </message>
    <message>
        <source>Overwrite Existing File</source>
        <translation>Overwrite Existing File</translation>
    </message>
    <message>
        <source>Rename Remote File</source>
        <translation>Rename Remote File</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>tandril::gui::FilterBar</name>
    <message>
        <source>Filter: words, -word to leave out</source>
        <translation>Filter: words, -word to leave out</translation>
    </message>
    <message>
        <source>Only the rows whose name has every word; a word after a minus sign leaves its rows out. Quotes keep words together. Ctrl+F comes here, Escape clears the filter.</source>
        <translation>Only the rows whose name has every word; a word after a minus sign leaves its rows out. Quotes keep words together. Ctrl+F comes here, Escape clears the filter.</translation>
    </message>
    <message>
        <source>Any bitrate</source>
        <translation>Any bitrate</translation>
    </message>
    <message>
        <source>%1 kbit/s or more</source>
        <translation>%1 kbit/s or more</translation>
    </message>
    <message>
        <source>Any speed</source>
        <translation>Any speed</translation>
    </message>
    <message>
        <source>%1 or faster</source>
        <translation>%1 or faster</translation>
    </message>
    <message>
        <source>Free slots only</source>
        <translation>Free slots only</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>All files</translation>
    </message>
</context>
<context>
    <name>tandril::gui::FolderTree</name>
    <message>
        <source>Répertoire partagé.</source>
        <translation>Shared folder.</translation>
    </message>
    <message>
        <source>Répertoire partagé par récurrence.</source>
        <translation>Folder shared with everything below it.</translation>
    </message>
    <message>
        <source>Un répertoire cascadé est partagé.</source>
        <translation>A folder below this one is shared.</translation>
    </message>
    <message>
        <source>Répertoire non-partagé.</source>
        <translation>Folder not shared.</translation>
    </message>
</context>
<context>
    <name>tandril::gui::HotListPage</name>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>&amp;Parcourir</source>
        <translation>&amp;Browse</translation>
    </message>
    <message>
        <source>&amp;Ajouter un Utilisateur</source>
        <translation>&amp;Add a User</translation>
    </message>
    <message>
        <source>Utilisateur :</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>&amp;Envoyer un Message Instantané</source>
        <translation>Send an &amp;Instant Message</translation>
    </message>
    <message>
        <source>&amp;Voir les Infos sur l&apos;Utilisateur</source>
        <translation>&amp;View User Information</translation>
    </message>
    <message>
        <source>&amp;Parcourir les Fichiers</source>
        <translation>&amp;Browse Files</translation>
    </message>
    <message>
        <source>&amp;Effacer l&apos;Utilisateur</source>
        <translation>&amp;Remove User</translation>
    </message>
    <message>
        <source>&amp;Télécharger</source>
        <translation>&amp;Download</translation>
    </message>
    <message>
        <source>&amp;Jouer le Fichier!</source>
        <translation>&amp;Play File!</translation>
    </message>
    <message>
        <source>Add to playlist</source>
        <translation>Add to playlist</translation>
    </message>
    <message>
        <source>The playlist holds files on this computer only: download this file first, or play it while it downloads.</source>
        <translation>The playlist holds files on this computer only: download this file first, or play it while it downloads.</translation>
    </message>
</context>
<context>
    <name>tandril::gui::IgnoreListDialog</name>
    <message>
        <source>Liste des Utilisateurs à Ignorer</source>
        <translation>Ignore List</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>User Name</translation>
    </message>
    <message>
        <source>&amp;Ajouter</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Effacer</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>&amp;Vider</source>
        <translation>C&amp;lear</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Ignore User</source>
        <translation>Ignore User</translation>
    </message>
    <message>
        <source>User to ignore:</source>
        <translation>User to ignore:</translation>
    </message>
</context>
<context>
    <name>tandril::gui::IncompleteFilesDialog</name>
    <message>
        <source>Fichiers à reprendre</source>
        <translation>Files to Resume</translation>
    </message>
    <message>
        <source>Nom     </source>
        <translation>Name     </translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Actual Size</translation>
    </message>
    <message>
        <source>Fichiers repris</source>
        <translation>Resumed Files</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>&amp;Effacer</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>&amp;Demander</source>
        <translation>&amp;Ask</translation>
    </message>
    <message>
        <source>&amp;Sortir</source>
        <translation>&amp;Leave</translation>
    </message>
    <message>
        <source>&amp;Reprendre</source>
        <translation>&amp;Resume</translation>
    </message>
    <message>
        <source>You must first connect to the server!</source>
        <translation>You must first connect to the server!</translation>
    </message>
    <message>
        <source>Delete %1 from the disk too?</source>
        <translation>Delete %1 from the disk too?</translation>
    </message>
    <message>
        <source>Delete these %1 partial files from the disk too?</source>
        <translation>Delete these %1 partial files from the disk too?</translation>
    </message>
</context>
<context>
    <name>tandril::gui::InstantMessageDialog</name>
    <message>
        <source>(%1) Instant Message</source>
        <translation>(%1) Instant Message</translation>
    </message>
    <message>
        <source>&amp;Ajouter l&apos;Utilisateur aux Favoris</source>
        <translation>&amp;Add User to Hot List</translation>
    </message>
    <message>
        <source>&amp;Unignore User</source>
        <translation>&amp;Unignore User</translation>
    </message>
    <message>
        <source>&amp;Ignore User</source>
        <translation>&amp;Ignore User</translation>
    </message>
    <message>
        <source>In&amp;formations sur l&apos;Utilisateur</source>
        <translation>User In&amp;formation</translation>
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
        <translation>Invalid Password!</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>User Name:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Nouvel &amp;Utilisateur</source>
        <translation>New &amp;User</translation>
    </message>
</context>
<context>
    <name>tandril::gui::InvitationBox</name>
    <message>
        <source>Invitation à une Discussion!</source>
        <translation>Chat Invitation!</translation>
    </message>
    <message>
        <source>User %1 has invited you to a chat room!</source>
        <translation>User %1 has invited you to a chat room!</translation>
    </message>
    <message>
        <source>&amp;Accepter</source>
        <translation>&amp;Accept</translation>
    </message>
    <message>
        <source>&amp;Refuser</source>
        <translation>&amp;Decline</translation>
    </message>
    <message>
        <source>&amp;Ignorer l&apos;Utilisateur</source>
        <translation>&amp;Ignore User</translation>
    </message>
</context>
<context>
    <name>tandril::gui::LibraryModel</name>
    <message>
        <source>Nom     </source>
        <translation>Name     </translation>
    </message>
    <message>
        <source>Taille  </source>
        <translation>Size  </translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Fréquence</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artist</translation>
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
        <translation>&amp;Chat</translation>
    </message>
    <message>
        <source>&amp;Fichiers</source>
        <translation>&amp;Files</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>&amp;Favoris </source>
        <translation>Hot &amp;List </translation>
    </message>
    <message>
        <source>&amp;Transfert</source>
        <translation>&amp;Transfers</translation>
    </message>
</context>
<context>
    <name>tandril::gui::MyFilesPage</name>
    <message>
        <source>&amp;Rafraîchir la Liste</source>
        <translation>&amp;Refresh the List</translation>
    </message>
    <message>
        <source>Re&amp;nommer le Fichier...</source>
        <translation>Re&amp;name File...</translation>
    </message>
    <message>
        <source>&amp;Effacer le Fichier</source>
        <translation>&amp;Delete File</translation>
    </message>
    <message>
        <source>&amp;Ajouter à la Liste de Lecture séquentielle</source>
        <translation>&amp;Add to Playlist</translation>
    </message>
</context>
<context>
    <name>tandril::gui::NotificationBox</name>
    <message>
        <source>Tandril Notification</source>
        <translation>Tandril Notification</translation>
    </message>
</context>
<context>
    <name>tandril::gui::PartialTransferDialog</name>
    <message>
        <source>Le Transfert à échoué !</source>
        <translation>The Transfer Failed!</translation>
    </message>
    <message>
        <source>Votre tentative pour transférer ce fichier à échouée. Que voulez-vous faire avec ce fichier?</source>
        <translation>Your attempt to transfer this file failed. What do you want to do with this file?</translation>
    </message>
    <message>
        <source>Move this file to &apos;Incomplete&apos; folder</source>
        <translation>Move this file to &apos;Incomplete&apos; folder</translation>
    </message>
    <message>
        <source>Delete this file</source>
        <translation>Delete this file</translation>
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
        <translation>Previous</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Shuffle</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>Load...</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>M3U and PLS Playlists (*.m3u *.pls);;All Files (*)</source>
        <translation>M3U and PLS Playlists (*.m3u *.pls);;All Files (*)</translation>
    </message>
    <message>
        <source>M3U Playlist (*.m3u)</source>
        <translation>M3U Playlist (*.m3u)</translation>
    </message>
    <message>
        <source>PLS Playlist (*.pls)</source>
        <translation>PLS Playlist (*.pls)</translation>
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
        <translation>Tandril Preferences</translation>
    </message>
    <message>
        <source>Personnel</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>Discussion</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Thèmes</source>
        <translation>Themes</translation>
    </message>
    <message>
        <source>Partage</source>
        <translation>Sharing</translation>
    </message>
    <message>
        <source>Téléchargement</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Paramètres du Proxy</source>
        <translation>Proxy Settings</translation>
    </message>
    <message>
        <source>Tandril Internal Player</source>
        <translation>Tandril Internal Player</translation>
    </message>
    <message>
        <source>Default Media Player</source>
        <translation>Default Media Player</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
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
        <translation>(applied at the next start)</translation>
    </message>
    <message>
        <source>Nom d&apos;utilisateur:</source>
        <translation>User name:</translation>
    </message>
    <message>
        <source>Adresse e-mail:</source>
        <translation>Email address:</translation>
    </message>
    <message>
        <source>Mot de passe:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Vitesse de connexion:</source>
        <translation>Connection speed:</translation>
    </message>
    <message>
        <source>Lecteur:</source>
        <translation>Player:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Afficher les messages personnels dans une fenêtre séparée</source>
        <translation>Show private messages in a separate window</translation>
    </message>
    <message>
        <source>Masquer les mots grossiers</source>
        <translation>Hide swear words</translation>
    </message>
    <message>
        <source>Rejoindre automatiquement les salles précédentes à la connexion</source>
        <translation>Join the previous rooms again on connecting</translation>
    </message>
    <message>
        <source>Afficher les utilisateurs qui entrent et qui sortent d&apos;une salle</source>
        <translation>Show users joining and leaving a room</translation>
    </message>
    <message>
        <source>&amp;Démarrer!</source>
        <translation>&amp;Start!</translation>
    </message>
    <message>
        <source>Téléchargements simultanés sortants:</source>
        <translation>Simultaneous uploads:</translation>
    </message>
    <message>
        <source>Port de données:</source>
        <translation>Data port:</translation>
    </message>
    <message>
        <source>Rechercher des fichiers sur les disques:</source>
        <translation>Search the disks for files:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Prompt me</source>
        <translation>Ask me</translation>
    </message>
    <message>
        <source>Téléchargements simultanés:</source>
        <translation>Simultaneous downloads:</translation>
    </message>
    <message>
        <source>Effacer les fichiers incomplets après une erreur:</source>
        <translation>Delete incomplete files after an error:</translation>
    </message>
    <message>
        <source>Retirer les téléchargements terminés de la liste:</source>
        <translation>Remove finished downloads from the list:</translation>
    </message>
    <message>
        <source>No proxy server</source>
        <translation>No proxy server</translation>
    </message>
    <message>
        <source>SOCKS 4 proxy server</source>
        <translation>SOCKS 4 proxy server</translation>
    </message>
    <message>
        <source>SOCKS 5 proxy server</source>
        <translation>SOCKS 5 proxy server</translation>
    </message>
    <message>
        <source>Download files through proxy</source>
        <translation>Download files through proxy</translation>
    </message>
    <message>
        <source>Download files directly from source</source>
        <translation>Download files directly from source</translation>
    </message>
    <message>
        <source>Proxy:</source>
        <translation>Proxy:</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Transfers:</source>
        <translation>Transfers:</translation>
    </message>
    <message>
        <source>Desktop notifications</source>
        <translation>Desktop notifications</translation>
    </message>
    <message>
        <source>A private message while its window is not active</source>
        <translation>A private message while its window is not active</translation>
    </message>
    <message>
        <source>A friend on the hot list comes online</source>
        <translation>A friend on the hot list comes online</translation>
    </message>
    <message>
        <source>A download finished or failed</source>
        <translation>A download finished or failed</translation>
    </message>
    <message>
        <source>My name is said in a channel</source>
        <translation>My name is said in a channel</translation>
    </message>
</context>
<context>
    <name>tandril::gui::ProxyDialog</name>
    <message>
        <source>Paramètres du Proxy</source>
        <translation>Proxy Settings</translation>
    </message>
    <message>
        <source>No proxy server</source>
        <translation>No proxy server</translation>
    </message>
    <message>
        <source>SOCKS 4 proxy server</source>
        <translation>SOCKS 4 proxy server</translation>
    </message>
    <message>
        <source>SOCKS 5 proxy server</source>
        <translation>SOCKS 5 proxy server</translation>
    </message>
    <message>
        <source>Download files through proxy</source>
        <translation>Download files through proxy</translation>
    </message>
    <message>
        <source>Download files directly from source</source>
        <translation>Download files directly from source</translation>
    </message>
    <message>
        <source>Proxy:</source>
        <translation>Proxy:</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Transfers:</source>
        <translation>Transfers:</translation>
    </message>
</context>
<context>
    <name>tandril::gui::RegistrationPage</name>
    <message>
        <source>Informations sur votre connexion</source>
        <translation>Your Connection</translation>
    </message>
    <message>
        <source>Configuration de Tandril</source>
        <translation>Tandril Setup</translation>
    </message>
    <message>
        <source>Informations Optionnelles</source>
        <translation>Optional Information</translation>
    </message>
    <message>
        <source>Dossiers Partagés</source>
        <translation>Shared Folders</translation>
    </message>
    <message>
        <source>Répertoire de Téléchargement</source>
        <translation>Download Folder</translation>
    </message>
    <message>
        <source>&lt; &amp;Précédent</source>
        <translation>&lt; &amp;Back</translation>
    </message>
    <message>
        <source>&amp;Suivant =&gt;</source>
        <translation>&amp;Next =&gt;</translation>
    </message>
    <message>
        <source>&amp;Terminer</source>
        <translation>&amp;Finish</translation>
    </message>
    <message>
        <source>&amp;Suivant &gt;</source>
        <translation>&amp;Next &gt;</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>A&amp;IDE!</source>
        <translation>&amp;HELP!</translation>
    </message>
    <message>
        <source>Vitesse de connexion:</source>
        <translation>Connection speed:</translation>
    </message>
    <message>
        <source>Configurer Proxy...</source>
        <translation>Proxy Settings...</translation>
    </message>
    <message>
        <source>Nouvel Utilisateur</source>
        <translation>New User</translation>
    </message>
    <message>
        <source>Utilisateur Existant</source>
        <translation>Existing User</translation>
    </message>
    <message>
        <source>&amp;Oui! Inscrivez-moi à la lettre de diffusion de Tandril!</source>
        <translation>&amp;Yes! Sign me up for the Tandril newsletter!</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Retype Password:</source>
        <translation>Retype Password:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>Desired User Name:</source>
        <translation>Desired User Name:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>User Name:</translation>
    </message>
    <message>
        <source>Age:</source>
        <translation>Age:</translation>
    </message>
    <message>
        <source>Style de musique:</source>
        <translation>Music style:</translation>
    </message>
    <message>
        <source>Education:</source>
        <translation>Education:</translation>
    </message>
    <message>
        <source>Sexe:</source>
        <translation>Sex:</translation>
    </message>
    <message>
        <source>Pays:</source>
        <translation>Country:</translation>
    </message>
    <message>
        <source>Code postal:</source>
        <translation>Postcode:</translation>
    </message>
    <message>
        <source>Ne pas partager les fichiers du répertoire de téléchargement.</source>
        <translation>Do not share the files of the download folder.</translation>
    </message>
</context>
<context>
    <name>tandril::gui::RegistrationProblemDialog</name>
    <message>
        <source>Problème d&apos;enregistrement</source>
        <translation>Registration Problem</translation>
    </message>
    <message>
        <source>Tandril could not reach the server to register. Check your connection to the Internet (and your proxy settings), then try again.</source>
        <translation>Tandril could not reach the server to register. Check your connection to the Internet (and your proxy settings), then try again.</translation>
    </message>
    <message>
        <source>&amp;Recommencer</source>
        <translation>&amp;Try Again</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
</context>
<context>
    <name>tandril::gui::ResultsModel</name>
    <message>
        <source>Nom     </source>
        <translation>Name     </translation>
    </message>
    <message>
        <source>Taille  </source>
        <translation>Size  </translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Freq</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>You already have this file: the same name and size are in your library or your downloads.</source>
        <translation>You already have this file: the same name and size are in your library or your downloads.</translation>
    </message>
    <message>
        <source>On your hot list</source>
        <translation>On your hot list</translation>
    </message>
    <message>
        <source>Have</source>
        <translation>Have</translation>
    </message>
    <message>
        <source>✓: you already have this file</source>
        <translation>✓: you already have this file</translation>
    </message>
</context>
<context>
    <name>tandril::gui::ScanProposalsDialog</name>
    <message>
        <source>Répertoires trouvés</source>
        <translation>Folders Found</translation>
    </message>
    <message>
        <source>Ces répertoires contiennent des fichiers à partager. Décochez ceux que vous ne voulez pas partager:</source>
        <translation>These folders hold files to share. Untick those you do not want to share:</translation>
    </message>
    <message>
        <source>Répertoire</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Fichiers</source>
        <translation>Files</translation>
    </message>
</context>
<context>
    <name>tandril::gui::SearchPage</name>
    <message>
        <source>Artist:</source>
        <translation>Artist:</translation>
    </message>
    <message>
        <source>E&amp;ffacer</source>
        <translation>C&amp;lear</translation>
    </message>
    <message>
        <source>Get Plugin ...</source>
        <translation>Get Plugin ...</translation>
    </message>
    <message>
        <source>&amp;Rechercher par temps de réponse</source>
        <translation>Search by &amp;response time</translation>
    </message>
    <message>
        <source>Connexion:</source>
        <translation>Connection:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Bitrate:</translation>
    </message>
    <message>
        <source>Search Info</source>
        <translation>Search Info</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>&amp;Télécharger</source>
        <translation>&amp;Download</translation>
    </message>
    <message>
        <source>An internal error occurred: no file type is selected. Please report it to Tandril.</source>
        <translation>An internal error occurred: no file type is selected. Please report it to Tandril.</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Critical error</translation>
    </message>
    <message>
        <source>There are currently no supported plugins for this filetype.</source>
        <translation>There are currently no supported plugins for this filetype.</translation>
    </message>
    <message>
        <source>Get Plugin</source>
        <translation>Get Plugin</translation>
    </message>
    <message>
        <source>&amp;Jouer le Fichier!</source>
        <translation>&amp;Play File!</translation>
    </message>
    <message>
        <source>Ajouter l&apos;&amp;Utilisateur aux Favoris</source>
        <translation>&amp;Add User to Hot List</translation>
    </message>
    <message>
        <source>Envoyer un &amp;Message Instantané</source>
        <translation>Send an Instant &amp;Message</translation>
    </message>
    <message>
        <source>&amp;Voir les Infos sur l&apos;Utilisateur</source>
        <translation>&amp;View User Information</translation>
    </message>
    <message>
        <source>&amp;Parcourir les Fichiers</source>
        <translation>&amp;Browse Files</translation>
    </message>
    <message>
        <source>&amp;Effacer les Résultats</source>
        <translation>&amp;Clear Results</translation>
    </message>
    <message>
        <source>A&amp;vancé   &lt;&lt;</source>
        <translation>Ad&amp;vanced   &lt;&lt;</translation>
    </message>
    <message>
        <source>A&amp;vancé   &gt;&gt;</source>
        <translation>Ad&amp;vanced   &gt;&gt;</translation>
    </message>
    <message>
        <source>You cannot clear fields until your current search is complete.</source>
        <translation>You cannot clear fields until your current search is complete.</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>&amp;Group by user and folder</source>
        <translation>&amp;Group by user and folder</translation>
    </message>
</context>
<context>
    <name>tandril::gui::ThemesPage</name>
    <message>
        <source>Thèmes</source>
        <translation>Themes</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Text Color</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Background Color</translation>
    </message>
    <message>
        <source>Police...</source>
        <translation>Font...</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Please select an item from the left and use this button to change its text color.</source>
        <translation>Please select an item from the left and use this button to change its text color.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Window colours:</source>
        <translation>Window colours:</translation>
    </message>
</context>
<context>
    <name>tandril::gui::TransferModel</name>
    <message>
        <source>Nom     </source>
        <translation>Name     </translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>File Size</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Vitesse</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Time Left</translation>
    </message>
</context>
<context>
    <name>tandril::gui::TransfersPage</name>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Effacer les Tranferts Terminés</source>
        <translation>Clear Finished Transfers</translation>
    </message>
    <message>
        <source>Fichiers à reprendre</source>
        <translation>Files to Resume</translation>
    </message>
    <message>
        <source>&amp;Effacer les Transferts Terminés</source>
        <translation>&amp;Clear Finished Transfers</translation>
    </message>
    <message>
        <source>&amp;Jouer le Fichier!</source>
        <translation>&amp;Play File!</translation>
    </message>
    <message>
        <source>&amp;Play File!</source>
        <translation>&amp;Play File!</translation>
    </message>
    <message>
        <source>&amp;Force Transfer (if queued)</source>
        <translation>&amp;Force Transfer (if queued)</translation>
    </message>
    <message>
        <source>&amp;Priorité</source>
        <translation>&amp;Priority</translation>
    </message>
    <message>
        <source>&amp;Prioritize</source>
        <translation>&amp;Prioritize</translation>
    </message>
    <message>
        <source>Faire &amp;Monter</source>
        <translation>Move &amp;Up</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Move &amp;Up</translation>
    </message>
    <message>
        <source>Faire D&amp;escendre</source>
        <translation>Move &amp;Down</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Move &amp;Down</translation>
    </message>
    <message>
        <source>Déplacer au &amp;Début</source>
        <translation>Move to &amp;Top</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>Move to &amp;Top</translation>
    </message>
    <message>
        <source>Déplacer à la &amp;Fin</source>
        <translation>Move to &amp;Bottom</translation>
    </message>
    <message>
        <source>Move to &amp;Bottom</source>
        <translation>Move to &amp;Bottom</translation>
    </message>
    <message>
        <source>&amp;Annuler le Transfert</source>
        <translation>&amp;Cancel Transfer</translation>
    </message>
    <message>
        <source>&amp;Cancel Transfer</source>
        <translation>&amp;Cancel Transfer</translation>
    </message>
    <message>
        <source>&amp;Effacer/Arrêter le Transfert</source>
        <translation>&amp;Delete/Abort Transfer</translation>
    </message>
    <message>
        <source>E&amp;ffacer/Arrêter le Transfert</source>
        <translation>&amp;Delete/Abort Transfer</translation>
    </message>
    <message>
        <source>&amp;Delete/Abort Transfer</source>
        <translation>&amp;Delete/Abort Transfer</translation>
    </message>
    <message>
        <source>Envoyer un &amp;Message Instantané</source>
        <translation>Send an Instant &amp;Message</translation>
    </message>
    <message>
        <source>Instant &amp;Message</source>
        <translation>Instant &amp;Message</translation>
    </message>
    <message>
        <source>Ajouter l&apos;&amp;Utilisateur aux Favoris</source>
        <translation>&amp;Add User to Hot List</translation>
    </message>
    <message>
        <source>&amp;Add User to Hot List</source>
        <translation>&amp;Add User to Hot List</translation>
    </message>
    <message>
        <source>&amp;Parcourir les Fichiers</source>
        <translation>&amp;Browse Files</translation>
    </message>
    <message>
        <source>Browse Files</source>
        <translation>Browse Files</translation>
    </message>
    <message>
        <source>&amp;Voir les Infos sur l&apos;Utilisateur</source>
        <translation>&amp;View User Information</translation>
    </message>
    <message>
        <source>&amp;View User Information</source>
        <translation>&amp;View User Information</translation>
    </message>
    <message>
        <source>Effacer les &amp;Transferts Terminés</source>
        <translation>Clear Finished &amp;Transfers</translation>
    </message>
    <message>
        <source>Effacer les &amp;Tranferts Terminés</source>
        <translation>Clear &amp;Finished Transfers</translation>
    </message>
    <message>
        <source>Clear &amp;Finished</source>
        <translation>Clear &amp;Finished</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Open folder</translation>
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
        <translation>- music sharing</translation>
    </message>
    <message>
        <source>&amp;Restaurer</source>
        <translation>&amp;Restore</translation>
    </message>
    <message>
        <source>A&amp;grandir</source>
        <translation>Ma&amp;ximize</translation>
    </message>
    <message>
        <source>&amp;Réduire</source>
        <translation>&amp;Minimize</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
</context>
<context>
    <name>tandril::gui::UserInfoDialog</name>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>tandril::gui::WizardWindow</name>
    <message>
        <source>A&amp;IDE!</source>
        <translation>&amp;HELP!</translation>
    </message>
    <message>
        <source>&lt; &amp;Précédent</source>
        <translation>&lt; &amp;Back</translation>
    </message>
    <message>
        <source>&amp;Suivant &gt;</source>
        <translation>&amp;Next &gt;</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
</TS>
