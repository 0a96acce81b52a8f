<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AccountChanges</name>
    <message>
        <source>You must be connected to change your password!</source>
        <translation>Vous devez être connecté pour changer votre mot de passe !</translation>
    </message>
    <message>
        <source>Must be connected to change your email address!</source>
        <translation>Vous devez être connecté pour changer votre adresse e-mail !</translation>
    </message>
</context>
<context>
    <name>AccountRules</name>
    <message>
        <source>A user name is needed.</source>
        <translation>Un nom d&apos;utilisateur est nécessaire.</translation>
    </message>
    <message>
        <source>A user name has at most 19 characters.</source>
        <translation>Un nom d&apos;utilisateur a au plus 19 caractères.</translation>
    </message>
    <message>
        <source>A user name takes letters without accents, digits and signs, but no blank and none of % $ * ? &quot; , . ! -</source>
        <translation>Un nom d&apos;utilisateur se compose de lettres sans accents, de chiffres et de signes, sans espace et sans aucun de % $ * ? &quot; , . ! -</translation>
    </message>
    <message>
        <source>A password cannot hold a blank or a control character.</source>
        <translation>Un mot de passe ne peut contenir ni espace ni caractère de contrôle.</translation>
    </message>
</context>
<context>
    <name>Browse</name>
    <message>
        <source>Direct browse failed. Requesting from server...</source>
        <translation>La consultation directe a échoué. Demande au serveur...</translation>
    </message>
    <message>
        <source>Populating list for user: %1 ...</source>
        <translation>Remplissage de la liste de l&apos;utilisateur : %1 ...</translation>
    </message>
    <message>
        <source>User %1 is not currently online.</source>
        <translation>L&apos;utilisateur %1 n&apos;est pas connecté en ce moment.</translation>
    </message>
    <message>
        <source>No Files Shared.</source>
        <translation>Aucun fichier partagé.</translation>
    </message>
    <message>
        <source>User is not properly configured.</source>
        <translation>L&apos;utilisateur n&apos;est pas correctement configuré.</translation>
    </message>
    <message>
        <source>Query timed out.</source>
        <translation>La demande a expiré.</translation>
    </message>
    <message>
        <source>Disconnected from user.</source>
        <translation>Déconnecté de l&apos;utilisateur.</translation>
    </message>
</context>
<context>
    <name>ChannelList</name>
    <message>
        <source>Must specify a channel name to join!</source>
        <translation>Indiquez le nom de la salle à rejoindre !</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Nom de la salle</translation>
    </message>
    <message>
        <source>User Count</source>
        <translation>Nombre d&apos;utilisateurs</translation>
    </message>
    <message>
        <source>Channel Topic</source>
        <translation>Sujet de la salle</translation>
    </message>
    <message>
        <source>Invite user to channel &apos;%1&apos;</source>
        <translation>Inviter un utilisateur dans la salle « %1 »</translation>
    </message>
    <message>
        <source>User to invite:</source>
        <translation>Utilisateur à inviter :</translation>
    </message>
    <message>
        <source>Inviting user %1 to channel &apos;%2&apos;.</source>
        <translation>Invitation de l&apos;utilisateur %1 dans la salle « %2 ».</translation>
    </message>
    <message>
        <source>Populating...</source>
        <translation>Remplissage...</translation>
    </message>
</context>
<context>
    <name>ChannelNames</name>
    <message>
        <source>A channel needs a name.</source>
        <translation>Une salle doit avoir un nom.</translation>
    </message>
    <message>
        <source>A channel name has at most 32 characters after the &quot;#&quot;.</source>
        <translation>Un nom de salle a au plus 32 caractères après le « # ».</translation>
    </message>
    <message>
        <source>A channel name takes letters, digits and signs, without blanks, accents or any of % $ * ? &quot; ,</source>
        <translation>Un nom de salle se compose de lettres, de chiffres et de signes, sans espaces, sans accents et sans aucun de % $ * ? &quot; ,</translation>
    </message>
</context>
<context>
    <name>ChannelUsers</name>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Vitesse</source>
        <translation>Vitesse</translation>
    </message>
</context>
<context>
    <name>Channels</name>
    <message>
        <source>* %1 (%2) [sharing %3 file] has joined.</source>
        <translation>* %1 (%2) [partage %3 fichier] a rejoint la salle.</translation>
    </message>
    <message>
        <source>* %1 (%2) [sharing %3 files] has joined.</source>
        <translation>* %1 (%2) [partage %3 fichiers] a rejoint la salle.</translation>
    </message>
    <message>
        <source>* %1 (%2) [sharing %3 file] has left.</source>
        <translation>* %1 (%2) [partage %3 fichier] a quitté la salle.</translation>
    </message>
    <message>
        <source>* %1 (%2) [sharing %3 files] has left.</source>
        <translation>* %1 (%2) [partage %3 fichiers] a quitté la salle.</translation>
    </message>
    <message>
        <source>Unable to record %1 in %2: the file was left as it is.</source>
        <translation>Impossible d&apos;enregistrer %1 dans %2 : le fichier n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>[%1] Received pong from server: %2 seconds!</source>
        <translation>[%1] Pong reçu du serveur : %2 secondes !</translation>
    </message>
    <message>
        <source>[%1] Received pong from server.</source>
        <translation>[%1] Pong reçu du serveur.</translation>
    </message>
    <message>
        <source>Banned: %1</source>
        <translation>Banni : %1</translation>
    </message>
    <message>
        <source>End channel ban list!</source>
        <translation>Fin de la liste des bannis de la salle !</translation>
    </message>
    <message>
        <source>Ban: %1</source>
        <translation>Bannissement : %1</translation>
    </message>
    <message>
        <source>Unable to remove %1 from %2: the file was left as it is.</source>
        <translation>Impossible de retirer %1 de %2 : le fichier n&apos;a pas été modifié.</translation>
    </message>
</context>
<context>
    <name>ChatCommands</name>
    <message>
        <source>[%1] Ping sent to server...</source>
        <translation>[%1] Ping envoyé au serveur...</translation>
    </message>
    <message>
        <source>[%1] Ping to %2...</source>
        <translation>[%1] Ping vers %2...</translation>
    </message>
    <message>
        <source>You are not in &apos;%1&apos;!</source>
        <translation>Vous n&apos;êtes pas dans « %1 » !</translation>
    </message>
    <message>
        <source>Proper syntax: /%s &lt;channel&gt;</source>
        <translation>Syntaxe correcte : /%s &lt;salle&gt;</translation>
    </message>
    <message>
        <source>* You tell %1: %2</source>
        <translation>* Vous dites à %1 : %2</translation>
    </message>
    <message>
        <source>This command will only work from a channel window!</source>
        <translation>Cette commande ne fonctionne que depuis la fenêtre d&apos;une salle !</translation>
    </message>
    <message>
        <source>You must be connected to get a channel ban list!</source>
        <translation>Vous devez être connecté pour obtenir la liste des bannis de la salle !</translation>
    </message>
    <message>
        <source>Getting channel ban list!</source>
        <translation>Demande de la liste des bannis de la salle !</translation>
    </message>
    <message>
        <source>Proper syntax: /%s &lt;User&gt; &lt;Message&gt;</source>
        <translation>Syntaxe correcte : /%s &lt;Utilisateur&gt; &lt;Message&gt;</translation>
    </message>
    <message>
        <source>Proper syntax: /topic &lt;Channel&gt; &lt;Topic&gt;</source>
        <translation>Syntaxe correcte : /topic &lt;Salle&gt; &lt;Sujet&gt;</translation>
    </message>
    <message>
        <source>Proper syntax: /setuserlevel &lt;user&gt; &lt;new level&gt;</source>
        <translation>Syntaxe correcte : /setuserlevel &lt;utilisateur&gt; &lt;nouveau niveau&gt;</translation>
    </message>
    <message>
        <source>Proper syntax: /setlinespeed &lt;user&gt; &lt;new line speed&gt;</source>
        <translation>Syntaxe correcte : /setlinespeed &lt;utilisateur&gt; &lt;nouvelle vitesse de ligne&gt;</translation>
    </message>
    <message>
        <source>Proper syntax: /setconnection &lt;user&gt; &lt;new connection type&gt;</source>
        <translation>Syntaxe correcte : /setconnection &lt;utilisateur&gt; &lt;nouveau type de connexion&gt;</translation>
    </message>
    <message>
        <source>Proper syntax: /join &lt;channel&gt;</source>
        <translation>Syntaxe correcte : /join &lt;salle&gt;</translation>
    </message>
    <message>
        <source>Proper syntax: /announce &lt;message to all users&gt;</source>
        <translation>Syntaxe correcte : /announce &lt;message à tous les utilisateurs&gt;</translation>
    </message>
    <message>
        <source>Proper syntax: /opsay &lt;message to all ops&gt;</source>
        <translation>Syntaxe correcte : /opsay &lt;message à tous les opérateurs&gt;</translation>
    </message>
    <message>
        <source>Proper syntax: /kill &lt;jerk&gt; [reason]</source>
        <translation>Syntaxe correcte : /kill &lt;importun&gt; [raison]</translation>
    </message>
    <message>
        <source>Proper syntax: /query &lt;user&gt;</source>
        <translation>Syntaxe correcte : /query &lt;utilisateur&gt;</translation>
    </message>
    <message>
        <source>Proper syntax: /kick &lt;channel&gt; &lt;user&gt; [reason]</source>
        <translation>Syntaxe correcte : /kick &lt;salle&gt; &lt;utilisateur&gt; [raison]</translation>
    </message>
    <message>
        <source>Proper syntax: /cban &lt;channel&gt; &lt;user&gt; [reason]</source>
        <translation>Syntaxe correcte : /cban &lt;salle&gt; &lt;utilisateur&gt; [raison]</translation>
    </message>
    <message>
        <source>Proper syntax: /cunban &lt;channel&gt; &lt;user&gt; [reason]</source>
        <translation>Syntaxe correcte : /cunban &lt;salle&gt; &lt;utilisateur&gt; [raison]</translation>
    </message>
    <message>
        <source>Proper syntax: /cbanlist &lt;channel&gt;</source>
        <translation>Syntaxe correcte : /cbanlist &lt;salle&gt;</translation>
    </message>
    <message>
        <source>Proper syntax: /cbanclear &lt;channel&gt;</source>
        <translation>Syntaxe correcte : /cbanclear &lt;salle&gt;</translation>
    </message>
    <message>
        <source>Proper syntax: /unnuke &lt;nuked user&gt;</source>
        <translation>Syntaxe correcte : /unnuke &lt;utilisateur banni&gt;</translation>
    </message>
    <message>
        <source>Proper syntax (Elite only): /setconfig &lt;config string&gt;</source>
        <translation>Syntaxe correcte (Elite seulement) : /setconfig &lt;texte de configuration&gt;</translation>
    </message>
    <message>
        <source>Proper syntax (Elite only): /reloadconfig &lt;config variable&gt;</source>
        <translation>Syntaxe correcte (Elite seulement) : /reloadconfig &lt;variable de configuration&gt;</translation>
    </message>
    <message>
        <source>Proper syntax (Elite only): /%s &lt;channel&gt;</source>
        <translation>Syntaxe correcte (Elite seulement) : /%s &lt;salle&gt;</translation>
    </message>
    <message>
        <source>Proper syntax (Elite only): /%s &lt;message&gt;</source>
        <translation>Syntaxe correcte (Elite seulement) : /%s &lt;message&gt;</translation>
    </message>
    <message>
        <source>Proper syntax: /ban &lt;user|address&gt; [reason]</source>
        <translation>Syntaxe correcte : /ban &lt;utilisateur|adresse&gt; [raison]</translation>
    </message>
    <message>
        <source>Proper syntax: /setdataport &lt;user&gt; &lt;new port&gt;</source>
        <translation>Syntaxe correcte : /setdataport &lt;utilisateur&gt; &lt;nouveau port&gt;</translation>
    </message>
    <message>
        <source>Proper syntax: /unban &lt;user|address&gt;</source>
        <translation>Syntaxe correcte : /unban &lt;utilisateur|adresse&gt;</translation>
    </message>
    <message>
        <source>Proper syntax: /setpassword &lt;user&gt; &lt;password&gt; [reason]</source>
        <translation>Syntaxe correcte : /setpassword &lt;utilisateur&gt; &lt;mot de passe&gt; [raison]</translation>
    </message>
    <message>
        <source>Proper syntax: /muzzle &lt;user&gt; [reason]</source>
        <translation>Syntaxe correcte : /muzzle &lt;utilisateur&gt; [raison]</translation>
    </message>
    <message>
        <source>Proper syntax: /unmuzzle &lt;muzzled user&gt;</source>
        <translation>Syntaxe correcte : /unmuzzle &lt;utilisateur bâillonné&gt;</translation>
    </message>
    <message>
        <source>Proper syntax: /ping &lt;user&gt;</source>
        <translation>Syntaxe correcte : /ping &lt;utilisateur&gt;</translation>
    </message>
    <message>
        <source>Use the &apos;Chat Rooms&apos; button in the bottom right to join a channel!</source>
        <translation>Utilisez le bouton « Salles de discussion » en bas à droite pour rejoindre une salle !</translation>
    </message>
    <message>
        <source>Use File-&gt;Connect to connect to the Tandril server!</source>
        <translation>Utilisez Programme-&gt;Connexion pour vous connecter au serveur Tandril !</translation>
    </message>
    <message>
        <source>/query is available only in the &apos;instant messaging&apos; mode.</source>
        <translation>/query n&apos;est disponible qu&apos;en mode « messagerie instantanée ».</translation>
    </message>
    <message>
        <source>Unknown Command &apos;%1&apos;!</source>
        <translation>Commande inconnue « %1 » !</translation>
    </message>
    <message>
        <source>/msg &lt;user&gt; &lt;message&gt; (or /tell): send a private message</source>
        <translation>/msg &lt;utilisateur&gt; &lt;message&gt; (ou /tell) : envoyer un message privé</translation>
    </message>
    <message>
        <source>/clear (or /cls): empty this window</source>
        <translation>/clear (ou /cls) : vider cette fenêtre</translation>
    </message>
    <message>
        <source>/topic &lt;channel&gt; &lt;topic&gt;: set a channel&apos;s topic</source>
        <translation>/topic &lt;salle&gt; &lt;sujet&gt; : changer le sujet d&apos;une salle</translation>
    </message>
    <message>
        <source>/finger [user] (or /whois): show a user&apos;s information, yours without a name</source>
        <translation>/finger [utilisateur] (ou /whois) : afficher les informations d&apos;un utilisateur, les vôtres sans nom</translation>
    </message>
    <message>
        <source>/setuserlevel &lt;user&gt; &lt;level&gt;: change a user&apos;s level (moderators)</source>
        <translation>/setuserlevel &lt;utilisateur&gt; &lt;niveau&gt; : changer le niveau d&apos;un utilisateur (modérateurs)</translation>
    </message>
    <message>
        <source>/setlinespeed &lt;user&gt; &lt;line speed&gt;: change a user&apos;s line speed (moderators)</source>
        <translation>/setlinespeed &lt;utilisateur&gt; &lt;vitesse&gt; : changer la vitesse de connexion d&apos;un utilisateur (modérateurs)</translation>
    </message>
    <message>
        <source>/setconnection &lt;user&gt; &lt;connection type&gt;: the same as /setlinespeed</source>
        <translation>/setconnection &lt;utilisateur&gt; &lt;type de connexion&gt; : comme /setlinespeed</translation>
    </message>
    <message>
        <source>/motd: show the server&apos;s message of the day</source>
        <translation>/motd : afficher le message du jour du serveur</translation>
    </message>
    <message>
        <source>/join &lt;channel&gt;: join a channel</source>
        <translation>/join &lt;salle&gt; : rejoindre une salle</translation>
    </message>
    <message>
        <source>/part [channel] (or /leave): leave this channel, or the one named</source>
        <translation>/part [salle] (ou /leave) : quitter cette salle, ou celle nommée</translation>
    </message>
    <message>
        <source>/announce &lt;message&gt;: a message to every user (moderators)</source>
        <translation>/announce &lt;message&gt; : un message à tous les utilisateurs (modérateurs)</translation>
    </message>
    <message>
        <source>/opsay &lt;message&gt;: a message to every moderator (moderators)</source>
        <translation>/opsay &lt;message&gt; : un message à tous les modérateurs (modérateurs)</translation>
    </message>
    <message>
        <source>/kill &lt;user&gt; [reason]: disconnect a user (moderators)</source>
        <translation>/kill &lt;utilisateur&gt; [raison] : déconnecter un utilisateur (modérateurs)</translation>
    </message>
    <message>
        <source>/query &lt;user&gt;: open an instant-message window with a user</source>
        <translation>/query &lt;utilisateur&gt; : ouvrir une fenêtre de message instantané avec un utilisateur</translation>
    </message>
    <message>
        <source>/kick &lt;channel&gt; &lt;user&gt; [reason]: put a user out of a channel</source>
        <translation>/kick &lt;salle&gt; &lt;utilisateur&gt; [raison] : mettre un utilisateur hors d&apos;une salle</translation>
    </message>
    <message>
        <source>/cban &lt;channel&gt; &lt;user&gt; [reason] (or /chanban, /channelban): ban a user from a channel</source>
        <translation>/cban &lt;salle&gt; &lt;utilisateur&gt; [raison] (ou /chanban, /channelban) : bannir un utilisateur d&apos;une salle</translation>
    </message>
    <message>
        <source>/cunban &lt;channel&gt; &lt;user&gt; (or /chanunban, /channelunban): lift a channel ban</source>
        <translation>/cunban &lt;salle&gt; &lt;utilisateur&gt; (ou /chanunban, /channelunban) : lever un bannissement de salle</translation>
    </message>
    <message>
        <source>/cbanlist &lt;channel&gt; (or /chanbanlist, /channelbanlist): list a channel&apos;s bans</source>
        <translation>/cbanlist &lt;salle&gt; (ou /chanbanlist, /channelbanlist) : lister les bannissements d&apos;une salle</translation>
    </message>
    <message>
        <source>/cbanclear &lt;channel&gt; (or /chanbanclear, /channelbanclear): lift every ban of a channel</source>
        <translation>/cbanclear &lt;salle&gt; (ou /chanbanclear, /channelbanclear) : lever tous les bannissements d&apos;une salle</translation>
    </message>
    <message>
        <source>/unnuke &lt;user&gt;: give a nuked user&apos;s account back (moderators)</source>
        <translation>/unnuke &lt;utilisateur&gt; : rendre son compte à un utilisateur supprimé (modérateurs)</translation>
    </message>
    <message>
        <source>/setconfig &lt;config string&gt; (or /conf): change a server setting (Elite only)</source>
        <translation>/setconfig &lt;réglage&gt; (ou /conf) : changer un réglage du serveur (Elite seulement)</translation>
    </message>
    <message>
        <source>/reloadconfig &lt;config variable&gt;: reload a server setting (Elite only)</source>
        <translation>/reloadconfig &lt;variable&gt; : recharger un réglage du serveur (Elite seulement)</translation>
    </message>
    <message>
        <source>/serverversion: show the server&apos;s version</source>
        <translation>/serverversion : afficher la version du serveur</translation>
    </message>
    <message>
        <source>/clearchan &lt;channel&gt; (or /clearchannel): empty a channel (Elite only)</source>
        <translation>/clearchan &lt;salle&gt; (ou /clearchannel) : vider une salle (Elite seulement)</translation>
    </message>
    <message>
        <source>/me &lt;message&gt; (or /i): an action in this channel</source>
        <translation>/me &lt;message&gt; (ou /i) : une action dans cette salle</translation>
    </message>
    <message>
        <source>/ban &lt;user|address&gt; [reason] (or /nuke): ban a user or an address (moderators)</source>
        <translation>/ban &lt;utilisateur|adresse&gt; [raison] (ou /nuke) : bannir un utilisateur ou une adresse (modérateurs)</translation>
    </message>
    <message>
        <source>/setdataport &lt;user&gt; &lt;port&gt;: change a user&apos;s data port (moderators)</source>
        <translation>/setdataport &lt;utilisateur&gt; &lt;port&gt; : changer le port de données d&apos;un utilisateur (modérateurs)</translation>
    </message>
    <message>
        <source>/unban &lt;user|address&gt;: lift a ban (moderators)</source>
        <translation>/unban &lt;utilisateur|adresse&gt; : lever un bannissement (modérateurs)</translation>
    </message>
    <message>
        <source>/banlist: list the server&apos;s bans (moderators)</source>
        <translation>/banlist : lister les bannissements du serveur (modérateurs)</translation>
    </message>
    <message>
        <source>/setpassword &lt;user&gt; &lt;password&gt; [reason]: change a user&apos;s password (moderators)</source>
        <translation>/setpassword &lt;utilisateur&gt; &lt;mot de passe&gt; [raison] : changer le mot de passe d&apos;un utilisateur (modérateurs)</translation>
    </message>
    <message>
        <source>/cloak: hide from the user lists (moderators)</source>
        <translation>/cloak : se cacher des listes d&apos;utilisateurs (modérateurs)</translation>
    </message>
    <message>
        <source>/muzzle &lt;user&gt; [reason]: stop a user&apos;s public messages (moderators)</source>
        <translation>/muzzle &lt;utilisateur&gt; [raison] : bloquer les messages publics d&apos;un utilisateur (modérateurs)</translation>
    </message>
    <message>
        <source>/unmuzzle &lt;user&gt;: let a muzzled user speak again (moderators)</source>
        <translation>/unmuzzle &lt;utilisateur&gt; : rendre la parole à un utilisateur bâillonné (modérateurs)</translation>
    </message>
    <message>
        <source>/sping (or /serverping): measure how long the server takes to answer</source>
        <translation>/sping (ou /serverping) : mesurer le temps de réponse du serveur</translation>
    </message>
    <message>
        <source>/ping &lt;user&gt;: measure how long a user takes to answer</source>
        <translation>/ping &lt;utilisateur&gt; : mesurer le temps de réponse d&apos;un utilisateur</translation>
    </message>
    <message>
        <source>/help: this list</source>
        <translation>/help : cette liste</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Commandes :</translation>
    </message>
</context>
<context>
    <name>ChatWindows</name>
    <message>
        <source>Personal Messages</source>
        <translation>Messages personnels</translation>
    </message>
    <message>
        <source>%1 user in channel.</source>
        <translation>%1 utilisateur dans la salle.</translation>
    </message>
    <message>
        <source>%1 users in channel.</source>
        <translation>%1 utilisateurs dans la salle.</translation>
    </message>
</context>
<context>
    <name>Client</name>
    <message>
        <source>Some settings could not be read and were skipped:</source>
        <translation>Certains réglages n&apos;ont pas pu être lus et ont été ignorés :</translation>
    </message>
</context>
<context>
    <name>ColorScheme</name>
    <message>
        <source>Color table overflow (handled gracefully)...</source>
        <translation>Dépassement de la table des couleurs (géré sans dommage)...</translation>
    </message>
</context>
<context>
    <name>ConnectServer</name>
    <message>
        <source>Waiting %1 seconds (%2) Server Busy...</source>
        <translation>Attente de %1 secondes (%2) Serveur occupé...</translation>
    </message>
    <message>
        <source>Resolving server...</source>
        <translation>Résolution du serveur...</translation>
    </message>
    <message>
        <source>Unable to resolve address %1!</source>
        <translation>Impossible de résoudre l&apos;adresse %1 !</translation>
    </message>
    <message>
        <source>Cherche un serveur rapide</source>
        <translation>Cherche un serveur rapide</translation>
    </message>
    <message>
        <source>Connexion au Serveur...</source>
        <translation>Connexion au Serveur...</translation>
    </message>
</context>
<context>
    <name>ConnectingDialog</name>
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
    <name>FatalError</name>
    <message>
        <source>Tandril has encountered an error which it cannot solve.
Please report it to %1 with an e-mail
message including a small description of what the Tandril software was
doing when it crashed. Thank you for using Tandril.</source>
        <translation>Tandril a rencontré une erreur qu&apos;il ne peut pas résoudre.
Merci de la signaler à %1 par un e-mail
décrivant brièvement ce que faisait le logiciel Tandril
au moment du plantage. Merci d&apos;utiliser Tandril.</translation>
    </message>
</context>
<context>
    <name>HotList</name>
    <message>
        <source>User:   %1         Total Files:   %2             File Data:   %3 megs               Ping:   %4</source>
        <translation>Utilisateur :   %1         Total des fichiers :   %2             Données :   %3 Mo               Ping :   %4</translation>
    </message>
    <message>
        <source>Total Files:   %1             File Data:   %2 megs               Ping:   %3</source>
        <translation>Total des fichiers :   %1             Données :   %2 Mo               Ping :   %3</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from your Hot List?</source>
        <translation>Voulez-vous vraiment retirer %1 de vos Favoris ?</translation>
    </message>
    <message>
        <source>Remove User</source>
        <translation>Retirer l&apos;utilisateur</translation>
    </message>
    <message>
        <source>User with name %1 does not exist!</source>
        <translation>L&apos;utilisateur nommé %1 n&apos;existe pas !</translation>
    </message>
</context>
<context>
    <name>IgnoreList</name>
    <message>
        <source>Ignoring user %1&apos;s channel and private messages!</source>
        <translation>Les messages de salle et privés de l&apos;utilisateur %1 sont ignorés !</translation>
    </message>
    <message>
        <source>Unignored user %1.</source>
        <translation>L&apos;utilisateur %1 n&apos;est plus ignoré.</translation>
    </message>
    <message>
        <source>You must first connect to the server!</source>
        <translation>Vous devez d&apos;abord vous connecter au serveur !</translation>
    </message>
    <message>
        <source>User %1 does not exist!</source>
        <translation>L&apos;utilisateur %1 n&apos;existe pas !</translation>
    </message>
    <message>
        <source>User %1 is already on your ignore list!</source>
        <translation>L&apos;utilisateur %1 est déjà dans votre liste des ignorés !</translation>
    </message>
</context>
<context>
    <name>InstantMessages</name>
    <message>
        <source>* %1 tells you: %2</source>
        <translation>* %1 vous dit : %2</translation>
    </message>
    <message>
        <source>User %1 is already on your Hot List!</source>
        <translation>L&apos;utilisateur %1 est déjà dans vos Favoris !</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>%1 The servers may refuse &apos;%2&apos;.</source>
        <translation>%1 Les serveurs peuvent refuser « %2 ».</translation>
    </message>
    <message>
        <source>Unable to login: %1</source>
        <translation>Connexion impossible : %1</translation>
    </message>
    <message>
        <source>The server refused the user name %1.</source>
        <translation>Le serveur a refusé le nom d&apos;utilisateur %1.</translation>
    </message>
    <message>
        <source>%1 Choose another user name (Options, Préférences, or a new account).</source>
        <translation>%1 Choisissez un autre nom d&apos;utilisateur (Programme, Préférences, ou un nouveau compte).</translation>
    </message>
    <message>
        <source>Login failed (Unexpected command: %1 [%2])</source>
        <translation>Échec de la connexion (commande inattendue : %1 [%2])</translation>
    </message>
</context>
<context>
    <name>MyFiles</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Loading new files...</source>
        <translation>Chargement des nouveaux fichiers...</translation>
    </message>
    <message>
        <source>Sharing new files...</source>
        <translation>Partage des nouveaux fichiers...</translation>
    </message>
    <message>
        <source>Unable to rename file. %1</source>
        <translation>Impossible de renommer le fichier. %1</translation>
    </message>
    <message>
        <source>File already exists! Please try again.</source>
        <translation>Le fichier existe déjà ! Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Rename &apos;%1&apos; to &apos;%2&apos;?</source>
        <translation>Renommer « %1 » en « %2 » ?</translation>
    </message>
    <message>
        <source>Rename file?</source>
        <translation>Renommer le fichier ?</translation>
    </message>
    <message>
        <source>Delete %1 from file list and disk?</source>
        <translation>Supprimer %1 de la liste des fichiers et du disque ?</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Supprimer le fichier</translation>
    </message>
    <message>
        <source>Unable to delete %1!</source>
        <translation>Impossible de supprimer %1 !</translation>
    </message>
    <message>
        <source>Searching for files...</source>
        <translation>Recherche de fichiers...</translation>
    </message>
    <message>
        <source>Scanning drive %1...</source>
        <translation>Analyse du disque %1...</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Message from %1</source>
        <translation>Message de %1</translation>
    </message>
    <message>
        <source>%1 is online</source>
        <translation>%1 est en ligne</translation>
    </message>
    <message>
        <source>A friend on your hot list has signed on.</source>
        <translation>Un ami de vos favoris vient de se connecter.</translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>Téléchargement terminé</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Échec du téléchargement</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 dans %2</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Unable to open specified playlist %1!</source>
        <translation>Impossible d&apos;ouvrir la liste de lecture %1 !</translation>
    </message>
    <message>
        <source>Unable to save specified playlist %1!</source>
        <translation>Impossible d&apos;enregistrer la liste de lecture %1 !</translation>
    </message>
    <message>
        <source>To play multiple files, you must add them to the playlist!</source>
        <translation>Pour lire plusieurs fichiers, ajoutez-les à la liste de lecture !</translation>
    </message>
    <message>
        <source>Can&apos;t open playback device! It might already be used.</source>
        <translation>Impossible d&apos;ouvrir le périphérique audio ! Il est peut-être déjà utilisé.</translation>
    </message>
    <message>
        <source>Playing unknown file type!</source>
        <translation>Lecture d&apos;un type de fichier inconnu !</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>You must specify an email address!</source>
        <translation>Vous devez indiquer une adresse e-mail !</translation>
    </message>
    <message>
        <source>You must specify a password!</source>
        <translation>Vous devez indiquer un mot de passe !</translation>
    </message>
    <message>
        <source>You must specify a max outbound transfers value.  If you wish to disable file sharing, set your max outbound transfers to 0.</source>
        <translation>Vous devez indiquer un nombre maximal de transferts sortants.  Pour désactiver le partage de fichiers, mettez ce nombre à 0.</translation>
    </message>
    <message>
        <source>You must specify a dataport on which to share files.  If you wish to disable file sharing, set your max outbound transfers to 0.</source>
        <translation>Vous devez indiquer un port de données pour partager vos fichiers.  Pour désactiver le partage de fichiers, mettez le nombre maximal de transferts sortants à 0.</translation>
    </message>
    <message>
        <source>Setting your max uploads to 0 makes it impossible for others to download your shared files.  Are you sure you want to do this?</source>
        <translation>Avec un maximum de 0 envoi, personne ne pourra plus télécharger vos fichiers partagés.  Voulez-vous vraiment le faire ?</translation>
    </message>
    <message>
        <source>File server shut down</source>
        <translation>Serveur de fichiers arrêté</translation>
    </message>
    <message>
        <source>You must enter a max simulanteous download count!</source>
        <translation>Vous devez indiquer un nombre maximal de téléchargements simultanés !</translation>
    </message>
    <message>
        <source>You cannot set your max downloads &lt; 1!</source>
        <translation>Le nombre maximal de téléchargements ne peut pas être inférieur à 1 !</translation>
    </message>
    <message>
        <source>You did not choose a save folder!  Would you like to use &apos;%1&apos; as your folder to save new files?</source>
        <translation>Vous n&apos;avez pas choisi de dossier de réception !  Voulez-vous utiliser « %1 » pour enregistrer les nouveaux fichiers ?</translation>
    </message>
    <message>
        <source>Save folder not specified!</source>
        <translation>Dossier de réception non indiqué !</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Unable to resolve address: %1</source>
        <translation>Impossible de résoudre l&apos;adresse : %1</translation>
    </message>
    <message>
        <source>Error communicating with proxy!</source>
        <translation>Erreur de communication avec le proxy !</translation>
    </message>
    <message>
        <source>You must enter a Proxy server or choose &apos;No proxy server&apos; from the list!</source>
        <translation>Vous devez indiquer un serveur proxy ou choisir « No proxy server » dans la liste !</translation>
    </message>
    <message>
        <source>You must enter a Proxy port or choose &apos;No proxy server&apos; from the list!</source>
        <translation>Vous devez indiquer un port de proxy ou choisir « No proxy server » dans la liste !</translation>
    </message>
    <message>
        <source>Your proxy port %1 appears to be invalid!</source>
        <translation>Le port de proxy %1 semble invalide !</translation>
    </message>
</context>
<context>
    <name>Registration</name>
    <message>
        <source>You must register to access the Tandril network.  Are you sure you want to cancel?</source>
        <translation>Vous devez vous inscrire pour accéder au réseau Tandril.  Voulez-vous vraiment annuler ?</translation>
    </message>
    <message>
        <source>Cancel Registration?</source>
        <translation>Annuler l&apos;inscription ?</translation>
    </message>
    <message>
        <source>Authenticating...</source>
        <translation>Authentification...</translation>
    </message>
    <message>
        <source>Connecting to server...</source>
        <translation>Connexion au serveur...</translation>
    </message>
    <message>
        <source>Checking Version...</source>
        <translation>Vérification de la version...</translation>
    </message>
    <message>
        <source>Please confirm that you wish subscribe to the Tandril newsletter.  </source>
        <translation>Veuillez confirmer votre abonnement à la lettre d&apos;information de Tandril.  </translation>
    </message>
    <message>
        <source>If you have registered with this name in the past it is not neccessary to do so again, press &quot;No&quot;. </source>
        <translation>Si vous vous êtes déjà inscrit sous ce nom, inutile de recommencer : appuyez sur « Non ». </translation>
    </message>
    <message>
        <source>Confirm a Server request</source>
        <translation>Confirmer une demande au serveur</translation>
    </message>
    <message>
        <source>Checking user name...</source>
        <translation>Vérification du nom d&apos;utilisateur...</translation>
    </message>
    <message>
        <source>Name %1 is in use by another Tandril user!  Please choose another.</source>
        <translation>Le nom %1 est déjà pris par un autre utilisateur de Tandril !  Veuillez en choisir un autre.</translation>
    </message>
    <message>
        <source>Name %1 contains invalid characters! Please choose another name!</source>
        <translation>Le nom %1 contient des caractères invalides ! Veuillez choisir un autre nom !</translation>
    </message>
    <message>
        <source>Verifying Password...</source>
        <translation>Vérification du mot de passe...</translation>
    </message>
    <message>
        <source>Error: %1!</source>
        <translation>Erreur : %1 !</translation>
    </message>
    <message>
        <source>You did not choose a save folder!  Would you like to use &apos;%1&apos; as your folder to save new files?</source>
        <translation>Vous n&apos;avez pas choisi de dossier de réception !  Voulez-vous utiliser « %1 » pour enregistrer les nouveaux fichiers ?</translation>
    </message>
    <message>
        <source>Save folder not specified!</source>
        <translation>Dossier de réception non indiqué !</translation>
    </message>
    <message>
        <source>Due to the new COPPA legislation children under the age of 13 are not allowed to use Tandril. We are sorry for the inconvenience.</source>
        <translation>En raison de la loi COPPA, les enfants de moins de 13 ans ne sont pas autorisés à utiliser Tandril. Nous sommes désolés pour le désagrément.</translation>
    </message>
    <message>
        <source>Using port %1!</source>
        <translation>Utilisation du port %1 !</translation>
    </message>
    <message>
        <source>Classified as &apos;firewalled&apos;!</source>
        <translation>Classé « derrière un firewall » !</translation>
    </message>
    <message>
        <source>Would you like to scan your disks for files to share with the Tandril community?
Please remove any directories you do not wish to share after the scan is completed!</source>
        <translation>Voulez-vous rechercher sur vos disques des fichiers à partager avec la communauté Tandril ?
Retirez ensuite les dossiers que vous ne souhaitez pas partager, une fois la recherche terminée !</translation>
    </message>
    <message>
        <source>Scan for files?</source>
        <translation>Rechercher des fichiers ?</translation>
    </message>
    <message>
        <source>You must choose a user name!</source>
        <translation>Vous devez choisir un nom d&apos;utilisateur !</translation>
    </message>
    <message>
        <source>You must type a password in the first password box!</source>
        <translation>Vous devez taper un mot de passe dans la première case Mot de passe !</translation>
    </message>
    <message>
        <source>You must type a password in the second password box!</source>
        <translation>Vous devez taper un mot de passe dans la seconde case Mot de passe !</translation>
    </message>
    <message>
        <source>You must type an email address in the Email Box!</source>
        <translation>Vous devez taper une adresse e-mail dans la case Email !</translation>
    </message>
    <message>
        <source>Password #1 and password #2 do not match!  Please re-enter your passwords.</source>
        <translation>Les mots de passe n°1 et n°2 ne correspondent pas !  Veuillez les saisir de nouveau.</translation>
    </message>
    <message>
        <source>Specified email address is invalid!</source>
        <translation>L&apos;adresse e-mail indiquée est invalide !</translation>
    </message>
    <message>
        <source>Finding acceptable local data port...</source>
        <translation>Recherche d&apos;un port de données local utilisable...</translation>
    </message>
    <message>
        <source>Found acceptable data port!</source>
        <translation>Port de données utilisable trouvé !</translation>
    </message>
    <message>
        <source>Using Port %1.</source>
        <translation>Utilisation du port %1.</translation>
    </message>
</context>
<context>
    <name>ResultActions</name>
    <message>
        <source>WMA files cannot currently be streamed.</source>
        <translation>Les fichiers WMA ne peuvent pas être lus en flux pour le moment.</translation>
    </message>
    <message>
        <source>Select one or more Users first.</source>
        <translation>Sélectionnez d&apos;abord un ou plusieurs utilisateurs.</translation>
    </message>
    <message>
        <source>Added %1 User to your list.</source>
        <translation>%1 utilisateur ajouté à votre liste.</translation>
    </message>
    <message>
        <source>Added %1 Users to your list.</source>
        <translation>%1 utilisateurs ajoutés à votre liste.</translation>
    </message>
    <message>
        <source>Add Selected User to Hot List</source>
        <translation>Ajouter l&apos;utilisateur sélectionné aux Favoris</translation>
    </message>
    <message>
        <source>Download has not yet started!</source>
        <translation>Le téléchargement n&apos;a pas encore commencé !</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>Non connecté au serveur!</source>
        <translation>Non connecté au serveur !</translation>
    </message>
    <message>
        <source>Spécifiez un(e) artiste/musique à rechercher !</source>
        <translation>Spécifiez un(e) artiste/musique à rechercher !</translation>
    </message>
    <message>
        <source>Performing search...</source>
        <translation>Recherche en cours...</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Recherche...</translation>
    </message>
    <message>
        <source>No matching files found!</source>
        <translation>Aucun fichier correspondant !</translation>
    </message>
    <message>
        <source>Returned 0 results.</source>
        <translation>0 résultat.</translation>
    </message>
    <message>
        <source>Returned %1 results.</source>
        <translation>%1 résultats.</translation>
    </message>
    <message>
        <source>Recherche annulé!</source>
        <translation>Recherche annulée !</translation>
    </message>
    <message>
        <source>Chercher!</source>
        <translation>Chercher !</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>Ch&amp;ercher!</source>
        <translation>Ch&amp;ercher !</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Online (%1): Sharing %2 files.</source>
        <translation>En ligne (%1) : %2 fichiers partagés.</translation>
    </message>
    <message>
        <source>Currently %1 users sharing %2 files (%3 gigs)</source>
        <translation>Actuellement %1 utilisateurs partagent %2 fichiers (%3 Go)</translation>
    </message>
    <message>
        <source>[%1] Pong from %2!</source>
        <translation>[%1] Pong de %2 !</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Annonce</translation>
    </message>
    <message>
        <source>Building My Files...</source>
        <translation>Construction de Mes Fichiers...</translation>
    </message>
    <message>
        <source>You are already connected!</source>
        <translation>Vous êtes déjà connecté !</translation>
    </message>
    <message>
        <source>Unable to reconnect to server! (%1)</source>
        <translation>Impossible de se reconnecter au serveur ! (%1)</translation>
    </message>
    <message>
        <source>Connecting to server...</source>
        <translation>Connexion au serveur...</translation>
    </message>
    <message>
        <source>Connexion au Serveur...</source>
        <translation>Connexion au Serveur...</translation>
    </message>
    <message>
        <source>Connecté au serveur!</source>
        <translation>Connecté au serveur !</translation>
    </message>
    <message>
        <source>Logged in! Sharing files...</source>
        <translation>Connecté ! Partage des fichiers...</translation>
    </message>
    <message>
        <source>Disconnected from server! (%1)</source>
        <translation>Déconnecté du serveur ! (%1)</translation>
    </message>
    <message>
        <source>Disconnected (%1).</source>
        <translation>Déconnecté (%1).</translation>
    </message>
    <message>
        <source>Logged in! Sharing Files...</source>
        <translation>Connecté ! Partage des fichiers...</translation>
    </message>
    <message>
        <source>Starting Application!</source>
        <translation>Démarrage de l&apos;application !</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The user name &apos;%1&apos; contains a blank or a quote: it cannot log in.</source>
        <translation>Le nom d&apos;utilisateur « %1 » contient un espace ou un guillemet : il ne peut pas se connecter.</translation>
    </message>
    <message>
        <source>The password contains a blank or a quote: it cannot log in.</source>
        <translation>Le mot de passe contient un espace ou un guillemet : il ne permet pas de se connecter.</translation>
    </message>
    <message>
        <source>%1 The stored account is not used.</source>
        <translation>%1 Le compte enregistré n&apos;est pas utilisé.</translation>
    </message>
    <message>
        <source>Your file server is currently disabled (max outbound transfers = 0). Would you like to enable your file server?</source>
        <translation>Votre serveur de fichiers est désactivé (transferts sortants maximum = 0). Voulez-vous activer votre serveur de fichiers ?</translation>
    </message>
    <message>
        <source>Enable file server?</source>
        <translation>Activer le serveur de fichiers ?</translation>
    </message>
    <message>
        <source>WARNING: Registry write attempt failed!</source>
        <translation>ATTENTION : l&apos;écriture des réglages a échoué !</translation>
    </message>
    <message>
        <source>Existing user found (%1) - Would you like to use this account?</source>
        <translation>Utilisateur existant trouvé (%1) - Voulez-vous utiliser ce compte ?</translation>
    </message>
    <message>
        <source>Use existing account?</source>
        <translation>Utiliser le compte existant ?</translation>
    </message>
</context>
<context>
    <name>SharedFolders</name>
    <message>
        <source>Warning: Unable to save shared folder list to registry!</source>
        <translation>Attention : impossible d&apos;enregistrer la liste des dossiers partagés !</translation>
    </message>
    <message>
        <source>You have changed your save path from &apos;%1&apos;.  Continue to share folder?</source>
        <translation>Vous avez changé de dossier de réception (ancien : « %1 »).  Continuer à partager ce dossier ?</translation>
    </message>
    <message>
        <source>Save path changed!</source>
        <translation>Dossier de réception changé !</translation>
    </message>
    <message>
        <source>Registry access error. Please reinstall Tandril.</source>
        <translation>Erreur d&apos;accès aux réglages. Veuillez réinstaller Tandril.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Loading Notification List...</source>
        <translation>Chargement de la liste des Favoris...</translation>
    </message>
    <message>
        <source>Searching for previous installs...</source>
        <translation>Recherche d&apos;installations précédentes...</translation>
    </message>
    <message>
        <source>Building My Files...</source>
        <translation>Construction de Mes Fichiers...</translation>
    </message>
    <message>
        <source>Loading registration data...</source>
        <translation>Chargement des données d&apos;inscription...</translation>
    </message>
    <message>
        <source>Resolving server...</source>
        <translation>Résolution du serveur...</translation>
    </message>
    <message>
        <source>Connexion au Serveur...</source>
        <translation>Connexion au Serveur...</translation>
    </message>
    <message>
        <source>Impossible de se connecter !</source>
        <translation>Impossible de se connecter !</translation>
    </message>
    <message>
        <source>Unable to Connect to Proxy!</source>
        <translation>Impossible de se connecter au proxy !</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tandril could not find the TVM files required for file sharing and validation.
Please get a new copy of Tandril from its web site and install it again.
Press OK to open your browser at that site.</source>
        <translation>Tandril n&apos;a pas trouvé les fichiers TVM nécessaires au partage et à la validation des fichiers.
Veuillez télécharger une nouvelle copie de Tandril sur son site web et la réinstaller.
Appuyez sur OK pour ouvrir ce site dans votre navigateur.</translation>
    </message>
    <message>
        <source>TVM&apos;s not found.</source>
        <translation>Fichiers TVM introuvables.</translation>
    </message>
    <message>
        <source>You have %1 outbound transfer in progress. Would you like to unshare your files, then have the application Exit automatically once these outbound transfers are complete?</source>
        <translation>Vous avez %1 transfert sortant en cours. Souhaitez-vous ne plus partager vos fichiers, puis laisser l&apos;application se fermer automatiquement une fois ces transferts sortants terminés ?</translation>
    </message>
    <message>
        <source>You have %1 outbound transfers in progress. Would you like to unshare your files, then have the application Exit automatically once these outbound transfers are complete?</source>
        <translation>Vous avez %1 transferts sortants en cours. Souhaitez-vous ne plus partager vos fichiers, puis laisser l&apos;application se fermer automatiquement une fois ces transferts sortants terminés ?</translation>
    </message>
    <message>
        <source>You have %1 inbound transfer and %2 outbound transfer in progress. Would you like to unshare your files, then have the application Exit automatically once these outbound transfers are complete?</source>
        <translation>Vous avez %1 transfert entrant et %2 transfert sortant en cours. Souhaitez-vous ne plus partager vos fichiers, puis laisser l&apos;application se fermer automatiquement une fois ces transferts sortants terminés ?</translation>
    </message>
    <message>
        <source>You have %1 inbound transfer and %2 outbound transfers in progress. Would you like to unshare your files, then have the application Exit automatically once these outbound transfers are complete?</source>
        <translation>Vous avez %1 transfert entrant et %2 transferts sortants en cours. Souhaitez-vous ne plus partager vos fichiers, puis laisser l&apos;application se fermer automatiquement une fois ces transferts sortants terminés ?</translation>
    </message>
    <message>
        <source>You have %1 inbound transfers and %2 outbound transfer in progress. Would you like to unshare your files, then have the application Exit automatically once these outbound transfers are complete?</source>
        <translation>Vous avez %1 transferts entrants et %2 transfert sortant en cours. Souhaitez-vous ne plus partager vos fichiers, puis laisser l&apos;application se fermer automatiquement une fois ces transferts sortants terminés ?</translation>
    </message>
    <message>
        <source>You have %1 inbound transfers and %2 outbound transfers in progress. Would you like to unshare your files, then have the application Exit automatically once these outbound transfers are complete?</source>
        <translation>Vous avez %1 transferts entrants et %2 transferts sortants en cours. Souhaitez-vous ne plus partager vos fichiers, puis laisser l&apos;application se fermer automatiquement une fois ces transferts sortants terminés ?</translation>
    </message>
    <message>
        <source>Online (%1): Going Offline after Outbound Transfers Complete.</source>
        <translation>En ligne (%1) : passage hors ligne à la fin des transferts sortants.</translation>
    </message>
    <message>
        <source>Transfers in Progress!</source>
        <translation>Transferts en cours !</translation>
    </message>
    <message>
        <source>You have %1 download in progress. Are you sure you want to exit?</source>
        <translation>Vous avez %1 téléchargement en cours. Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>You have %1 downloads in progress. Are you sure you want to exit?</source>
        <translation>Vous avez %1 téléchargements en cours. Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>Would you like to unshare your files, then have the application Exit automatically once these outbound transfers are complete?</source>
        <translation>Souhaitez-vous ne plus partager vos fichiers, puis laisser l&apos;application se fermer automatiquement une fois ces transferts sortants terminés ?</translation>
    </message>
    <message>
        <source>Go Offline?</source>
        <translation>Passer hors ligne ?</translation>
    </message>
</context>
<context>
    <name>TransferStatus</name>
    <message>
        <source>Indisponible</source>
        <translation>Indisponible</translation>
    </message>
    <message>
        <source>Timed out!</source>
        <translation>Délai dépassé !</translation>
    </message>
    <message>
        <source>Attente...</source>
        <translation>Attente...</translation>
    </message>
    <message>
        <source>Trans. en cours</source>
        <translation>Trans. en cours</translation>
    </message>
    <message>
        <source>Streaming...</source>
        <translation>Lecture en flux...</translation>
    </message>
    <message>
        <source>Erreur Transf.!</source>
        <translation>Erreur Transf. !</translation>
    </message>
    <message>
        <source>Connexion....</source>
        <translation>Connexion....</translation>
    </message>
    <message>
        <source>Téléchargement</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>File Complete!</source>
        <translation>Fichier terminé !</translation>
    </message>
    <message>
        <source>Resuming...</source>
        <translation>Reprise...</translation>
    </message>
    <message>
        <source>Annulé ! </source>
        <translation>Annulé ! </translation>
    </message>
    <message>
        <source>Queued...</source>
        <translation>En file d&apos;attente...</translation>
    </message>
    <message>
        <source>Remotely Queued...</source>
        <translation>En file d&apos;attente distante...</translation>
    </message>
</context>
<context>
    <name>Transfers</name>
    <message>
        <source>Invalid data port chosen!</source>
        <translation>Le port de données choisi est invalide !</translation>
    </message>
    <message>
        <source>Unable to bind() to port %1! Going into firewall mode.</source>
        <translation>Impossible de s&apos;attacher au port %1 ! Passage en mode firewall.</translation>
    </message>
    <message>
        <source>User %1 is not properly configured. Try again in a few minutes.</source>
        <translation>L&apos;utilisateur %1 n&apos;est pas correctement configuré. Réessayez dans quelques minutes.</translation>
    </message>
    <message>
        <source>Unable to save file %1 to %2.</source>
        <translation>Impossible d&apos;enregistrer le fichier %1 dans %2.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; already exists. Choose another name!</source>
        <translation>Le fichier « %1 » existe déjà. Choisissez un autre nom !</translation>
    </message>
    <message>
        <source>%1: the server says that %2 and you are both firewalled.</source>
        <translation>%1 : selon le serveur, %2 et vous êtes tous deux derrière un firewall.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; has a 0 byte file size!</source>
        <translation>Le fichier « %1 » a une taille de 0 octet !</translation>
    </message>
    <message>
        <source>File is already at the top of the queue!</source>
        <translation>Le fichier est déjà en tête de la file d&apos;attente !</translation>
    </message>
    <message>
        <source>File is already at the bottom of the queue!</source>
        <translation>Le fichier est déjà en fin de file d&apos;attente !</translation>
    </message>
    <message>
        <source>FileName &apos;%1&apos; has a 0 byte file size!</source>
        <translation>Le fichier « %1 » a une taille de 0 octet !</translation>
    </message>
    <message>
        <source>%1: %2 is firewalled, as you are; that source is skipped.</source>
        <translation>%1 : %2 est derrière un firewall, comme vous ; cette source est ignorée.</translation>
    </message>
    <message>
        <source>Unable to stream file!</source>
        <translation>Impossible de lire le fichier en flux !</translation>
    </message>
    <message>
        <source>Failed to stream specified file!</source>
        <translation>La lecture en flux du fichier a échoué !</translation>
    </message>
    <message>
        <source>Unable to stream specified file: %1</source>
        <translation>Impossible de lire le fichier en flux : %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1 k/s</source>
        <translation>%1 ko/s</translation>
    </message>
    <message>
        <source>Inbound Transfers:    %1</source>
        <translation>Transferts entrants :    %1</translation>
    </message>
    <message>
        <source>Outbound Transfers:    %1</source>
        <translation>Transferts sortants :    %1</translation>
    </message>
    <message>
        <source>Erreur: plus de %1 octets</source>
        <translation>Erreur : plus de %1 octets</translation>
    </message>
    <message>
        <source>Unable to resolve address: %1</source>
        <translation>Impossible de résoudre l&apos;adresse : %1</translation>
    </message>
    <message>
        <source>Erreur HTTP</source>
        <translation>Erreur HTTP</translation>
    </message>
    <message>
        <source>Erreur HTTP %1</source>
        <translation>Erreur HTTP %1</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>Error while auto upgrading.  Please restart your client.</source>
        <translation>Erreur pendant la mise à jour automatique.  Veuillez redémarrer votre client.</translation>
    </message>
    <message>
        <source>Auto Upgrading Failed!!</source>
        <translation>La mise à jour automatique a échoué !!</translation>
    </message>
    <message>
        <source>Unable to auto upgrade.  Please obtain the latest version of the client from %1</source>
        <translation>Mise à jour automatique impossible.  Veuillez obtenir la dernière version du client sur %1</translation>
    </message>
    <message>
        <source>The new program could not be written to disk.</source>
        <translation>Le nouveau programme n&apos;a pas pu être écrit sur le disque.</translation>
    </message>
    <message>
        <source>The new program is larger than %1 bytes.</source>
        <translation>Le nouveau programme dépasse %1 octets.</translation>
    </message>
    <message>
        <source>The server stopped sending.</source>
        <translation>Le serveur a cessé d&apos;envoyer.</translation>
    </message>
    <message>
        <source>The connection failed.</source>
        <translation>La connexion a échoué.</translation>
    </message>
    <message>
        <source>Auto Upgrading Client...</source>
        <translation>Mise à jour automatique du client...</translation>
    </message>
    <message>
        <source>Auto Upgrading to %1.</source>
        <translation>Mise à jour automatique vers %1.</translation>
    </message>
    <message>
        <source>Unable to resolve address: %1</source>
        <translation>Impossible de résoudre l&apos;adresse : %1</translation>
    </message>
    <message>
        <source>Read %1 of %2 bytes.</source>
        <translation>%1 octets lus sur %2.</translation>
    </message>
    <message>
        <source>Read %1 bytes.</source>
        <translation>%1 octets lus.</translation>
    </message>
    <message>
        <source>The server answered &quot;%1&quot;.</source>
        <translation>Le serveur a répondu « %1 ».</translation>
    </message>
    <message>
        <source>The new program has no signature.</source>
        <translation>Le nouveau programme n&apos;a pas de signature.</translation>
    </message>
    <message>
        <source>The new program&apos;s signature is not valid.</source>
        <translation>La signature du nouveau programme n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>The new program could not be made executable.</source>
        <translation>Le nouveau programme n&apos;a pas pu être rendu exécutable.</translation>
    </message>
    <message>
        <source>The new program could not be started.</source>
        <translation>Le nouveau programme n&apos;a pas pu être lancé.</translation>
    </message>
</context>
<context>
    <name>UpgradeOffer</name>
    <message>
        <source>A newer version of Tandril is available.  Please get it from %1</source>
        <translation>Une version plus récente de Tandril est disponible.  Veuillez la télécharger sur %1</translation>
    </message>
</context>
<context>
    <name>UserInfo</name>
    <message>
        <source>%1&apos;s Finger Information</source>
        <translation>Informations Finger de %1</translation>
    </message>
    <message>
        <source>Status:		</source>
        <translation>Statut :		</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>EN LIGNE</translation>
    </message>
    <message>
        <source>Time Connected:</source>
        <translation>Temps de connexion :</translation>
    </message>
    <message>
        <source>User:		</source>
        <translation>Utilisateur :	</translation>
    </message>
    <message>
        <source>Client  Version:	</source>
        <translation>Version du client :	</translation>
    </message>
    <message>
        <source>Address:		</source>
        <translation>Adresse :		</translation>
    </message>
    <message>
        <source>Data Port:	</source>
        <translation>Port de données :</translation>
    </message>
    <message>
        <source>User Level:	</source>
        <translation>Niveau :	</translation>
    </message>
    <message>
        <source>Connection:	</source>
        <translation>Connexion :	</translation>
    </message>
    <message>
        <source>Channels:	</source>
        <translation>Salles :	</translation>
    </message>
    <message>
        <source>Ability:		</source>
        <translation>Capacité :	</translation>
    </message>
    <message>
        <source>Number Shared:</source>
        <translation>Fichiers partagés :</translation>
    </message>
    <message>
        <source>Current Transfers:</source>
        <translation>Transferts en cours :</translation>
    </message>
    <message>
        <source>%1 Inbound Transfers, %2 Outbound Transfers</source>
        <translation>%1 transferts entrants, %2 transferts sortants</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>HORS LIGNE</translation>
    </message>
    <message>
        <source>Last Online</source>
        <translation>Dernière connexion</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Last Address</source>
        <translation>Dernière adresse</translation>
    </message>
    <message>
        <source>Last Data Port</source>
        <translation>Dernier port de données</translation>
    </message>
    <message>
        <source>User Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Informations sur l&apos;Utilisateur</source>
        <translation>Informations sur l&apos;Utilisateur</translation>
    </message>
</context>
</TS>
