<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AccountChanges</name>
    <message>
        <source>You must be connected to change your password!</source>
        <translation>You must be connected to change your password!</translation>
    </message>
    <message>
        <source>Must be connected to change your email address!</source>
        <translation>Must be connected to change your email address!</translation>
    </message>
</context>
<context>
    <name>AccountRules</name>
    <message>
        <source>A user name is needed.</source>
        <translation>A user name is needed.</translation>
    </message>
    <message>
        <source>A user name has at most 19 characters.</source>
        <translation>A user name has at most 19 characters.</translation>
    </message>
    <message>
        <source>A user name takes letters without accents, digits and signs, but no blank and none of % $ * ? &quot; , . ! -</source>
        <translation>A user name takes letters without accents, digits and signs, but no blank and none of % $ * ? &quot; , . ! -</translation>
    </message>
    <message>
        <source>A password cannot hold a blank or a control character.</source>
        <translation>A password cannot hold a blank or a control character.</translation>
    </message>
</context>
<context>
    <name>Browse</name>
    <message>
        <source>Direct browse failed. Requesting from server...</source>
        <translation>Direct browse failed. Requesting from server...</translation>
    </message>
    <message>
        <source>Populating list for user: %1 ...</source>
        <translation>Populating list for user: %1 ...</translation>
    </message>
    <message>
        <source>User %1 is not currently online.</source>
        <translation>User %1 is not currently online.</translation>
    </message>
    <message>
        <source>No Files Shared.</source>
        <translation>No Files Shared.</translation>
    </message>
    <message>
        <source>User is not properly configured.</source>
        <translation>User is not properly configured.</translation>
    </message>
    <message>
        <source>Query timed out.</source>
        <translation>Query timed out.</translation>
    </message>
    <message>
        <source>Disconnected from user.</source>
        <translation>Disconnected from user.</translation>
    </message>
</context>
<context>
    <name>ChannelList</name>
    <message>
        <source>Must specify a channel name to join!</source>
        <translation>Must specify a channel name to join!</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Channel Name</translation>
    </message>
    <message>
        <source>User Count</source>
        <translation>User Count</translation>
    </message>
    <message>
        <source>Channel Topic</source>
        <translation>Channel Topic</translation>
    </message>
    <message>
        <source>Invite user to channel &apos;%1&apos;</source>
        <translation>Invite user to channel &apos;%1&apos;</translation>
    </message>
    <message>
        <source>User to invite:</source>
        <translation>User to invite:</translation>
    </message>
    <message>
        <source>Inviting user %1 to channel &apos;%2&apos;.</source>
        <translation>Inviting user %1 to channel &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Populating...</source>
        <translation>Populating...</translation>
    </message>
</context>
<context>
    <name>ChannelNames</name>
    <message>
        <source>A channel needs a name.</source>
        <translation>A channel needs a name.</translation>
    </message>
    <message>
        <source>A channel name has at most 32 characters after the &quot;#&quot;.</source>
        <translation>A channel name has at most 32 characters after the &quot;#&quot;.</translation>
    </message>
    <message>
        <source>A channel name takes letters, digits and signs, without blanks, accents or any of % $ * ? &quot; ,</source>
        <translation>A channel name takes letters, digits and signs, without blanks, accents or any of % $ * ? &quot; ,</translation>
    </message>
</context>
<context>
    <name>ChannelUsers</name>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Vitesse</source>
        <translation>Speed</translation>
    </message>
</context>
<context>
    <name>Channels</name>
    <message>
        <source>* %1 (%2) [sharing %3 file] has joined.</source>
        <translation>* %1 (%2) [sharing %3 file] has joined.</translation>
    </message>
    <message>
        <source>* %1 (%2) [sharing %3 files] has joined.</source>
        <translation>* %1 (%2) [sharing %3 files] has joined.</translation>
    </message>
    <message>
        <source>* %1 (%2) [sharing %3 file] has left.</source>
        <translation>* %1 (%2) [sharing %3 file] has left.</translation>
    </message>
    <message>
        <source>* %1 (%2) [sharing %3 files] has left.</source>
        <translation>* %1 (%2) [sharing %3 files] has left.</translation>
    </message>
    <message>
        <source>Unable to record %1 in %2: the file was left as it is.</source>
        <translation>Unable to record %1 in %2: the file was left as it is.</translation>
    </message>
    <message>
        <source>[%1] Received pong from server: %2 seconds!</source>
        <translation>[%1] Received pong from server: %2 seconds!</translation>
    </message>
    <message>
        <source>[%1] Received pong from server.</source>
        <translation>[%1] Received pong from server.</translation>
    </message>
    <message>
        <source>Banned: %1</source>
        <translation>Banned: %1</translation>
    </message>
    <message>
        <source>End channel ban list!</source>
        <translation>End channel ban list!</translation>
    </message>
    <message>
        <source>Ban: %1</source>
        <translation>Ban: %1</translation>
    </message>
    <message>
        <source>Unable to remove %1 from %2: the file was left as it is.</source>
        <translation>Unable to remove %1 from %2: the file was left as it is.</translation>
    </message>
</context>
<context>
    <name>ChatCommands</name>
    <message>
        <source>[%1] Ping sent to server...</source>
        <translation>[%1] Ping sent to server...</translation>
    </message>
    <message>
        <source>[%1] Ping to %2...</source>
        <translation>[%1] Ping to %2...</translation>
    </message>
    <message>
        <source>You are not in &apos;%1&apos;!</source>
        <translation>You are not in &apos;%1&apos;!</translation>
    </message>
    <message>
        <source>Proper syntax: /%s &lt;channel&gt;</source>
        <translation>Proper syntax: /%s &lt;channel&gt;</translation>
    </message>
    <message>
        <source>* You tell %1: %2</source>
        <translation>* You tell %1: %2</translation>
    </message>
    <message>
        <source>This command will only work from a channel window!</source>
        <translation>This command will only work from a channel window!</translation>
    </message>
    <message>
        <source>You must be connected to get a channel ban list!</source>
        <translation>You must be connected to get a channel ban list!</translation>
    </message>
    <message>
        <source>Getting channel ban list!</source>
        <translation>Getting channel ban list!</translation>
    </message>
    <message>
        <source>Proper syntax: /%s &lt;User&gt; &lt;Message&gt;</source>
        <translation>Proper syntax: /%s &lt;User&gt; &lt;Message&gt;</translation>
    </message>
    <message>
        <source>Proper syntax: /topic &lt;Channel&gt; &lt;Topic&gt;</source>
        <translation>Proper syntax: /topic &lt;Channel&gt; &lt;Topic&gt;</translation>
    </message>
    <message>
        <source>Proper syntax: /setuserlevel &lt;user&gt; &lt;new level&gt;</source>
        <translation>Proper syntax: /setuserlevel &lt;user&gt; &lt;new level&gt;</translation>
    </message>
    <message>
        <source>Proper syntax: /setlinespeed &lt;user&gt; &lt;new line speed&gt;</source>
        <translation>Proper syntax: /setlinespeed &lt;user&gt; &lt;new line speed&gt;</translation>
    </message>
    <message>
        <source>Proper syntax: /setconnection &lt;user&gt; &lt;new connection type&gt;</source>
        <translation>Proper syntax: /setconnection &lt;user&gt; &lt;new connection type&gt;</translation>
    </message>
    <message>
        <source>Proper syntax: /join &lt;channel&gt;</source>
        <translation>Proper syntax: /join &lt;channel&gt;</translation>
    </message>
    <message>
        <source>Proper syntax: /announce &lt;message to all users&gt;</source>
        <translation>Proper syntax: /announce &lt;message to all users&gt;</translation>
    </message>
    <message>
        <source>Proper syntax: /opsay &lt;message to all ops&gt;</source>
        <translation>Proper syntax: /opsay &lt;message to all ops&gt;</translation>
    </message>
    <message>
        <source>Proper syntax: /kill &lt;jerk&gt; [reason]</source>
        <translation>Proper syntax: /kill &lt;jerk&gt; [reason]</translation>
    </message>
    <message>
        <source>Proper syntax: /query &lt;user&gt;</source>
        <translation>Proper syntax: /query &lt;user&gt;</translation>
    </message>
    <message>
        <source>Proper syntax: /kick &lt;channel&gt; &lt;user&gt; [reason]</source>
        <translation>Proper syntax: /kick &lt;channel&gt; &lt;user&gt; [reason]</translation>
    </message>
    <message>
        <source>Proper syntax: /cban &lt;channel&gt; &lt;user&gt; [reason]</source>
        <translation>Proper syntax: /cban &lt;channel&gt; &lt;user&gt; [reason]</translation>
    </message>
    <message>
        <source>Proper syntax: /cunban &lt;channel&gt; &lt;user&gt; [reason]</source>
        <translation>Proper syntax: /cunban &lt;channel&gt; &lt;user&gt; [reason]</translation>
    </message>
    <message>
        <source>Proper syntax: /cbanlist &lt;channel&gt;</source>
        <translation>Proper syntax: /cbanlist &lt;channel&gt;</translation>
    </message>
    <message>
        <source>Proper syntax: /cbanclear &lt;channel&gt;</source>
        <translation>Proper syntax: /cbanclear &lt;channel&gt;</translation>
    </message>
    <message>
        <source>Proper syntax: /unnuke &lt;nuked user&gt;</source>
        <translation>Proper syntax: /unnuke &lt;nuked user&gt;</translation>
    </message>
    <message>
        <source>Proper syntax (Elite only): /setconfig &lt;config string&gt;</source>
        <translation>Proper syntax (Elite only): /setconfig &lt;config string&gt;</translation>
    </message>
    <message>
        <source>Proper syntax (Elite only): /reloadconfig &lt;config variable&gt;</source>
        <translation>Proper syntax (Elite only): /reloadconfig &lt;config variable&gt;</translation>
    </message>
    <message>
        <source>Proper syntax (Elite only): /%s &lt;channel&gt;</source>
        <translation>Proper syntax (Elite only): /%s &lt;channel&gt;</translation>
    </message>
    <message>
        <source>Proper syntax (Elite only): /%s &lt;message&gt;</source>
        <translation>Proper syntax (Elite only): /%s &lt;message&gt;</translation>
    </message>
    <message>
        <source>Proper syntax: /ban &lt;user|address&gt; [reason]</source>
        <translation>Proper syntax: /ban &lt;user|address&gt; [reason]</translation>
    </message>
    <message>
        <source>Proper syntax: /setdataport &lt;user&gt; &lt;new port&gt;</source>
        <translation>Proper syntax: /setdataport &lt;user&gt; &lt;new port&gt;</translation>
    </message>
    <message>
        <source>Proper syntax: /unban &lt;user|address&gt;</source>
        <translation>Proper syntax: /unban &lt;user|address&gt;</translation>
    </message>
    <message>
        <source>Proper syntax: /setpassword &lt;user&gt; &lt;password&gt; [reason]</source>
        <translation>Proper syntax: /setpassword &lt;user&gt; &lt;password&gt; [reason]</translation>
    </message>
    <message>
        <source>Proper syntax: /muzzle &lt;user&gt; [reason]</source>
        <translation>Proper syntax: /muzzle &lt;user&gt; [reason]</translation>
    </message>
    <message>
        <source>Proper syntax: /unmuzzle &lt;muzzled user&gt;</source>
        <translation>Proper syntax: /unmuzzle &lt;muzzled user&gt;</translation>
    </message>
    <message>
        <source>Proper syntax: /ping &lt;user&gt;</source>
        <translation>Proper syntax: /ping &lt;user&gt;</translation>
    </message>
    <message>
        <source>Use the &apos;Chat Rooms&apos; button in the bottom right to join a channel!</source>
        <translation>Use the &apos;Chat Rooms&apos; button in the bottom right to join a channel!</translation>
    </message>
    <message>
        <source>Use File-&gt;Connect to connect to the Tandril server!</source>
        <translation>Use Program-&gt;Connect to connect to the Tandril server!</translation>
    </message>
    <message>
        <source>/query is available only in the &apos;instant messaging&apos; mode.</source>
        <translation>/query is available only in the &apos;instant messaging&apos; mode.</translation>
    </message>
    <message>
        <source>Unknown Command &apos;%1&apos;!</source>
        <translation>Unknown Command &apos;%1&apos;!</translation>
    </message>
    <message>
        <source>/msg &lt;user&gt; &lt;message&gt; (or /tell): send a private message</source>
        <translation>/msg &lt;user&gt; &lt;message&gt; (or /tell): send a private message</translation>
    </message>
    <message>
        <source>/clear (or /cls): empty this window</source>
        <translation>/clear (or /cls): empty this window</translation>
    </message>
    <message>
        <source>/topic &lt;channel&gt; &lt;topic&gt;: set a channel&apos;s topic</source>
        <translation>/topic &lt;channel&gt; &lt;topic&gt;: set a channel&apos;s topic</translation>
    </message>
    <message>
        <source>/finger [user] (or /whois): show a user&apos;s information, yours without a name</source>
        <translation>/finger [user] (or /whois): show a user&apos;s information, yours without a name</translation>
    </message>
    <message>
        <source>/setuserlevel &lt;user&gt; &lt;level&gt;: change a user&apos;s level (moderators)</source>
        <translation>/setuserlevel &lt;user&gt; &lt;level&gt;: change a user&apos;s level (moderators)</translation>
    </message>
    <message>
        <source>/setlinespeed &lt;user&gt; &lt;line speed&gt;: change a user&apos;s line speed (moderators)</source>
        <translation>/setlinespeed &lt;user&gt; &lt;line speed&gt;: change a user&apos;s line speed (moderators)</translation>
    </message>
    <message>
        <source>/setconnection &lt;user&gt; &lt;connection type&gt;: the same as /setlinespeed</source>
        <translation>/setconnection &lt;user&gt; &lt;connection type&gt;: the same as /setlinespeed</translation>
    </message>
    <message>
        <source>/motd: show the server&apos;s message of the day</source>
        <translation>/motd: show the server&apos;s message of the day</translation>
    </message>
    <message>
        <source>/join &lt;channel&gt;: join a channel</source>
        <translation>/join &lt;channel&gt;: join a channel</translation>
    </message>
    <message>
        <source>/part [channel] (or /leave): leave this channel, or the one named</source>
        <translation>/part [channel] (or /leave): leave this channel, or the one named</translation>
    </message>
    <message>
        <source>/announce &lt;message&gt;: a message to every user (moderators)</source>
        <translation>/announce &lt;message&gt;: a message to every user (moderators)</translation>
    </message>
    <message>
        <source>/opsay &lt;message&gt;: a message to every moderator (moderators)</source>
        <translation>/opsay &lt;message&gt;: a message to every moderator (moderators)</translation>
    </message>
    <message>
        <source>/kill &lt;user&gt; [reason]: disconnect a user (moderators)</source>
        <translation>/kill &lt;user&gt; [reason]: disconnect a user (moderators)</translation>
    </message>
    <message>
        <source>/query &lt;user&gt;: open an instant-message window with a user</source>
        <translation>/query &lt;user&gt;: open an instant-message window with a user</translation>
    </message>
    <message>
        <source>/kick &lt;channel&gt; &lt;user&gt; [reason]: put a user out of a channel</source>
        <translation>/kick &lt;channel&gt; &lt;user&gt; [reason]: put a user out of a channel</translation>
    </message>
    <message>
        <source>/cban &lt;channel&gt; &lt;user&gt; [reason] (or /chanban, /channelban): ban a user from a channel</source>
        <translation>/cban &lt;channel&gt; &lt;user&gt; [reason] (or /chanban, /channelban): ban a user from a channel</translation>
    </message>
    <message>
        <source>/cunban &lt;channel&gt; &lt;user&gt; (or /chanunban, /channelunban): lift a channel ban</source>
        <translation>/cunban &lt;channel&gt; &lt;user&gt; (or /chanunban, /channelunban): lift a channel ban</translation>
    </message>
    <message>
        <source>/cbanlist &lt;channel&gt; (or /chanbanlist, /channelbanlist): list a channel&apos;s bans</source>
        <translation>/cbanlist &lt;channel&gt; (or /chanbanlist, /channelbanlist): list a channel&apos;s bans</translation>
    </message>
    <message>
        <source>/cbanclear &lt;channel&gt; (or /chanbanclear, /channelbanclear): lift every ban of a channel</source>
        <translation>/cbanclear &lt;channel&gt; (or /chanbanclear, /channelbanclear): lift every ban of a channel</translation>
    </message>
    <message>
        <source>/unnuke &lt;user&gt;: give a nuked user&apos;s account back (moderators)</source>
        <translation>/unnuke &lt;user&gt;: give a nuked user&apos;s account back (moderators)</translation>
    </message>
    <message>
        <source>/setconfig &lt;config string&gt; (or /conf): change a server setting (Elite only)</source>
        <translation>/setconfig &lt;config string&gt; (or /conf): change a server setting (Elite only)</translation>
    </message>
    <message>
        <source>/reloadconfig &lt;config variable&gt;: reload a server setting (Elite only)</source>
        <translation>/reloadconfig &lt;config variable&gt;: reload a server setting (Elite only)</translation>
    </message>
    <message>
        <source>/serverversion: show the server&apos;s version</source>
        <translation>/serverversion: show the server&apos;s version</translation>
    </message>
    <message>
        <source>/clearchan &lt;channel&gt; (or /clearchannel): empty a channel (Elite only)</source>
        <translation>/clearchan &lt;channel&gt; (or /clearchannel): empty a channel (Elite only)</translation>
    </message>
    <message>
        <source>/me &lt;message&gt; (or /i): an action in this channel</source>
        <translation>/me &lt;message&gt; (or /i): an action in this channel</translation>
    </message>
    <message>
        <source>/ban &lt;user|address&gt; [reason] (or /nuke): ban a user or an address (moderators)</source>
        <translation>/ban &lt;user|address&gt; [reason] (or /nuke): ban a user or an address (moderators)</translation>
    </message>
    <message>
        <source>/setdataport &lt;user&gt; &lt;port&gt;: change a user&apos;s data port (moderators)</source>
        <translation>/setdataport &lt;user&gt; &lt;port&gt;: change a user&apos;s data port (moderators)</translation>
    </message>
    <message>
        <source>/unban &lt;user|address&gt;: lift a ban (moderators)</source>
        <translation>/unban &lt;user|address&gt;: lift a ban (moderators)</translation>
    </message>
    <message>
        <source>/banlist: list the server&apos;s bans (moderators)</source>
        <translation>/banlist: list the server&apos;s bans (moderators)</translation>
    </message>
    <message>
        <source>/setpassword &lt;user&gt; &lt;password&gt; [reason]: change a user&apos;s password (moderators)</source>
        <translation>/setpassword &lt;user&gt; &lt;password&gt; [reason]: change a user&apos;s password (moderators)</translation>
    </message>
    <message>
        <source>/cloak: hide from the user lists (moderators)</source>
        <translation>/cloak: hide from the user lists (moderators)</translation>
    </message>
    <message>
        <source>/muzzle &lt;user&gt; [reason]: stop a user&apos;s public messages (moderators)</source>
        <translation>/muzzle &lt;user&gt; [reason]: stop a user&apos;s public messages (moderators)</translation>
    </message>
    <message>
        <source>/unmuzzle &lt;user&gt;: let a muzzled user speak again (moderators)</source>
        <translation>/unmuzzle &lt;user&gt;: let a muzzled user speak again (moderators)</translation>
    </message>
    <message>
        <source>/sping (or /serverping): measure how long the server takes to answer</source>
        <translation>/sping (or /serverping): measure how long the server takes to answer</translation>
    </message>
    <message>
        <source>/ping &lt;user&gt;: measure how long a user takes to answer</source>
        <translation>/ping &lt;user&gt;: measure how long a user takes to answer</translation>
    </message>
    <message>
        <source>/help: this list</source>
        <translation>/help: this list</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Commands:</translation>
    </message>
</context>
<context>
    <name>ChatWindows</name>
    <message>
        <source>Personal Messages</source>
        <translation>Personal Messages</translation>
    </message>
    <message>
        <source>%1 user in channel.</source>
        <translation>%1 user in channel.</translation>
    </message>
    <message>
        <source>%1 users in channel.</source>
        <translation>%1 users in channel.</translation>
    </message>
</context>
<context>
    <name>Client</name>
    <message>
        <source>Some settings could not be read and were skipped:</source>
        <translation>Some settings could not be read and were skipped:</translation>
    </message>
</context>
<context>
    <name>ColorScheme</name>
    <message>
        <source>Color table overflow (handled gracefully)...</source>
        <translation>Color table overflow (handled gracefully)...</translation>
    </message>
</context>
<context>
    <name>ConnectServer</name>
    <message>
        <source>Waiting %1 seconds (%2) Server Busy...</source>
        <translation>Waiting %1 seconds (%2) Server Busy...</translation>
    </message>
    <message>
        <source>Resolving server...</source>
        <translation>Resolving server...</translation>
    </message>
    <message>
        <source>Unable to resolve address %1!</source>
        <translation>Unable to resolve address %1!</translation>
    </message>
    <message>
        <source>Cherche un serveur rapide</source>
        <translation>Looking for a fast server</translation>
    </message>
    <message>
        <source>Connexion au Serveur...</source>
        <translation>Connecting to Server...</translation>
    </message>
</context>
<context>
    <name>ConnectingDialog</name>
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
    <name>FatalError</name>
    <message>
        <source>Tandril has encountered an error which it cannot solve.
Please report it to %1 with an e-mail
message including a small description of what the Tandril software was
doing when it crashed. Thank you for using Tandril.</source>
        <translation>Tandril has encountered an error which it cannot solve.
Please report it to %1 with an e-mail
message including a small description of what the Tandril software was
doing when it crashed. Thank you for using Tandril.</translation>
    </message>
</context>
<context>
    <name>HotList</name>
    <message>
        <source>User:   %1         Total Files:   %2             File Data:   %3 megs               Ping:   %4</source>
        <translation>User:   %1         Total Files:   %2             File Data:   %3 megs               Ping:   %4</translation>
    </message>
    <message>
        <source>Total Files:   %1             File Data:   %2 megs               Ping:   %3</source>
        <translation>Total Files:   %1             File Data:   %2 megs               Ping:   %3</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from your Hot List?</source>
        <translation>Are you sure you want to remove %1 from your Hot List?</translation>
    </message>
    <message>
        <source>Remove User</source>
        <translation>Remove User</translation>
    </message>
    <message>
        <source>User with name %1 does not exist!</source>
        <translation>User with name %1 does not exist!</translation>
    </message>
</context>
<context>
    <name>IgnoreList</name>
    <message>
        <source>Ignoring user %1&apos;s channel and private messages!</source>
        <translation>Ignoring user %1&apos;s channel and private messages!</translation>
    </message>
    <message>
        <source>Unignored user %1.</source>
        <translation>Unignored user %1.</translation>
    </message>
    <message>
        <source>You must first connect to the server!</source>
        <translation>You must first connect to the server!</translation>
    </message>
    <message>
        <source>User %1 does not exist!</source>
        <translation>User %1 does not exist!</translation>
    </message>
    <message>
        <source>User %1 is already on your ignore list!</source>
        <translation>User %1 is already on your ignore list!</translation>
    </message>
</context>
<context>
    <name>InstantMessages</name>
    <message>
        <source>* %1 tells you: %2</source>
        <translation>* %1 tells you: %2</translation>
    </message>
    <message>
        <source>User %1 is already on your Hot List!</source>
        <translation>User %1 is already on your Hot List!</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>%1 The servers may refuse &apos;%2&apos;.</source>
        <translation>%1 The servers may refuse &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Unable to login: %1</source>
        <translation>Unable to login: %1</translation>
    </message>
    <message>
        <source>The server refused the user name %1.</source>
        <translation>The server refused the user name %1.</translation>
    </message>
    <message>
        <source>%1 Choose another user name (Options, Préférences, or a new account).</source>
        <translation>%1 Choose another user name (Program, Preferences, or a new account).</translation>
    </message>
    <message>
        <source>Login failed (Unexpected command: %1 [%2])</source>
        <translation>Login failed (Unexpected command: %1 [%2])</translation>
    </message>
</context>
<context>
    <name>MyFiles</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Loading new files...</source>
        <translation>Loading new files...</translation>
    </message>
    <message>
        <source>Sharing new files...</source>
        <translation>Sharing new files...</translation>
    </message>
    <message>
        <source>Unable to rename file. %1</source>
        <translation>Unable to rename file. %1</translation>
    </message>
    <message>
        <source>File already exists! Please try again.</source>
        <translation>File already exists! Please try again.</translation>
    </message>
    <message>
        <source>Rename &apos;%1&apos; to &apos;%2&apos;?</source>
        <translation>Rename &apos;%1&apos; to &apos;%2&apos;?</translation>
    </message>
    <message>
        <source>Rename file?</source>
        <translation>Rename file?</translation>
    </message>
    <message>
        <source>Delete %1 from file list and disk?</source>
        <translation>Delete %1 from file list and disk?</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Delete File</translation>
    </message>
    <message>
        <source>Unable to delete %1!</source>
        <translation>Unable to delete %1!</translation>
    </message>
    <message>
        <source>Searching for files...</source>
        <translation>Searching for files...</translation>
    </message>
    <message>
        <source>Scanning drive %1...</source>
        <translation>Scanning drive %1...</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Message from %1</source>
        <translation>Message from %1</translation>
    </message>
    <message>
        <source>%1 is online</source>
        <translation>%1 is online</translation>
    </message>
    <message>
        <source>A friend on your hot list has signed on.</source>
        <translation>A friend on your hot list has signed on.</translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>Download finished</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Download failed</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Unable to open specified playlist %1!</source>
        <translation>Unable to open specified playlist %1!</translation>
    </message>
    <message>
        <source>Unable to save specified playlist %1!</source>
        <translation>Unable to save specified playlist %1!</translation>
    </message>
    <message>
        <source>To play multiple files, you must add them to the playlist!</source>
        <translation>To play multiple files, you must add them to the playlist!</translation>
    </message>
    <message>
        <source>Can&apos;t open playback device! It might already be used.</source>
        <translation>Can&apos;t open playback device! It might already be used.</translation>
    </message>
    <message>
        <source>Playing unknown file type!</source>
        <translation>Playing unknown file type!</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>You must specify an email address!</source>
        <translation>You must specify an email address!</translation>
    </message>
    <message>
        <source>You must specify a password!</source>
        <translation>You must specify a password!</translation>
    </message>
    <message>
        <source>You must specify a max outbound transfers value.  If you wish to disable file sharing, set your max outbound transfers to 0.</source>
        <translation>You must specify a max outbound transfers value.  If you wish to disable file sharing, set your max outbound transfers to 0.</translation>
    </message>
    <message>
        <source>You must specify a dataport on which to share files.  If you wish to disable file sharing, set your max outbound transfers to 0.</source>
        <translation>You must specify a dataport on which to share files.  If you wish to disable file sharing, set your max outbound transfers to 0.</translation>
    </message>
    <message>
        <source>Setting your max uploads to 0 makes it impossible for others to download your shared files.  Are you sure you want to do this?</source>
        <translation>Setting your max uploads to 0 makes it impossible for others to download your shared files.  Are you sure you want to do this?</translation>
    </message>
    <message>
        <source>File server shut down</source>
        <translation>File server shut down</translation>
    </message>
    <message>
        <source>You must enter a max simulanteous download count!</source>
        <translation>You must enter a max simulanteous download count!</translation>
    </message>
    <message>
        <source>You cannot set your max downloads &lt; 1!</source>
        <translation>You cannot set your max downloads &lt; 1!</translation>
    </message>
    <message>
        <source>You did not choose a save folder!  Would you like to use &apos;%1&apos; as your folder to save new files?</source>
        <translation>You did not choose a save folder!  Would you like to use &apos;%1&apos; as your folder to save new files?</translation>
    </message>
    <message>
        <source>Save folder not specified!</source>
        <translation>Save folder not specified!</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Unable to resolve address: %1</source>
        <translation>Unable to resolve address: %1</translation>
    </message>
    <message>
        <source>Error communicating with proxy!</source>
        <translation>Error communicating with proxy!</translation>
    </message>
    <message>
        <source>You must enter a Proxy server or choose &apos;No proxy server&apos; from the list!</source>
        <translation>You must enter a Proxy server or choose &apos;No proxy server&apos; from the list!</translation>
    </message>
    <message>
        <source>You must enter a Proxy port or choose &apos;No proxy server&apos; from the list!</source>
        <translation>You must enter a Proxy port or choose &apos;No proxy server&apos; from the list!</translation>
    </message>
    <message>
        <source>Your proxy port %1 appears to be invalid!</source>
        <translation>Your proxy port %1 appears to be invalid!</translation>
    </message>
</context>
<context>
    <name>Registration</name>
    <message>
        <source>You must register to access the Tandril network.  Are you sure you want to cancel?</source>
        <translation>You must register to access the Tandril network.  Are you sure you want to cancel?</translation>
    </message>
    <message>
        <source>Cancel Registration?</source>
        <translation>Cancel Registration?</translation>
    </message>
    <message>
        <source>Authenticating...</source>
        <translation>Authenticating...</translation>
    </message>
    <message>
        <source>Connecting to server...</source>
        <translation>Connecting to server...</translation>
    </message>
    <message>
        <source>Checking Version...</source>
        <translation>Checking Version...</translation>
    </message>
    <message>
        <source>Please confirm that you wish subscribe to the Tandril newsletter.  </source>
        <translation>Please confirm that you wish subscribe to the Tandril newsletter.  </translation>
    </message>
    <message>
        <source>If you have registered with this name in the past it is not neccessary to do so again, press &quot;No&quot;. </source>
        <translation>If you have registered with this name in the past it is not neccessary to do so again, press &quot;No&quot;. </translation>
    </message>
    <message>
        <source>Confirm a Server request</source>
        <translation>Confirm a Server request</translation>
    </message>
    <message>
        <source>Checking user name...</source>
        <translation>Checking user name...</translation>
    </message>
    <message>
        <source>Name %1 is in use by another Tandril user!  Please choose another.</source>
        <translation>Name %1 is in use by another Tandril user!  Please choose another.</translation>
    </message>
    <message>
        <source>Name %1 contains invalid characters! Please choose another name!</source>
        <translation>Name %1 contains invalid characters! Please choose another name!</translation>
    </message>
    <message>
        <source>Verifying Password...</source>
        <translation>Verifying Password...</translation>
    </message>
    <message>
        <source>Error: %1!</source>
        <translation>Error: %1!</translation>
    </message>
    <message>
        <source>You did not choose a save folder!  Would you like to use &apos;%1&apos; as your folder to save new files?</source>
        <translation>You did not choose a save folder!  Would you like to use &apos;%1&apos; as your folder to save new files?</translation>
    </message>
    <message>
        <source>Save folder not specified!</source>
        <translation>Save folder not specified!</translation>
    </message>
    <message>
        <source>Due to the new COPPA legislation children under the age of 13 are not allowed to use Tandril. We are sorry for the inconvenience.</source>
        <translation>Due to the new COPPA legislation children under the age of 13 are not allowed to use Tandril. We are sorry for the inconvenience.</translation>
    </message>
    <message>
        <source>Using port %1!</source>
        <translation>Using port %1!</translation>
    </message>
    <message>
        <source>Classified as &apos;firewalled&apos;!</source>
        <translation>Classified as &apos;firewalled&apos;!</translation>
    </message>
    <message>
        <source>Would you like to scan your disks for files to share with the Tandril community?
Please remove any directories you do not wish to share after the scan is completed!</source>
        <translation>Would you like to scan your disks for files to share with the Tandril community?
Please remove any directories you do not wish to share after the scan is completed!</translation>
    </message>
    <message>
        <source>Scan for files?</source>
        <translation>Scan for files?</translation>
    </message>
    <message>
        <source>You must choose a user name!</source>
        <translation>You must choose a user name!</translation>
    </message>
    <message>
        <source>You must type a password in the first password box!</source>
        <translation>You must type a password in the first password box!</translation>
    </message>
    <message>
        <source>You must type a password in the second password box!</source>
        <translation>You must type a password in the second password box!</translation>
    </message>
    <message>
        <source>You must type an email address in the Email Box!</source>
        <translation>You must type an email address in the Email Box!</translation>
    </message>
    <message>
        <source>Password #1 and password #2 do not match!  Please re-enter your passwords.</source>
        <translation>Password #1 and password #2 do not match!  Please re-enter your passwords.</translation>
    </message>
    <message>
        <source>Specified email address is invalid!</source>
        <translation>Specified email address is invalid!</translation>
    </message>
    <message>
        <source>Finding acceptable local data port...</source>
        <translation>Finding acceptable local data port...</translation>
    </message>
    <message>
        <source>Found acceptable data port!</source>
        <translation>Found acceptable data port!</translation>
    </message>
    <message>
        <source>Using Port %1.</source>
        <translation>Using Port %1.</translation>
    </message>
</context>
<context>
    <name>ResultActions</name>
    <message>
        <source>WMA files cannot currently be streamed.</source>
        <translation>WMA files cannot currently be streamed.</translation>
    </message>
    <message>
        <source>Select one or more Users first.</source>
        <translation>Select one or more Users first.</translation>
    </message>
    <message>
        <source>Added %1 User to your list.</source>
        <translation>Added %1 User to your list.</translation>
    </message>
    <message>
        <source>Added %1 Users to your list.</source>
        <translation>Added %1 Users to your list.</translation>
    </message>
    <message>
        <source>Add Selected User to Hot List</source>
        <translation>Add Selected User to Hot List</translation>
    </message>
    <message>
        <source>Download has not yet started!</source>
        <translation>Download has not yet started!</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>Non connecté au serveur!</source>
        <translation>Not connected to the server!</translation>
    </message>
    <message>
        <source>Spécifiez un(e) artiste/musique à rechercher !</source>
        <translation>Enter an artist or a title to search for!</translation>
    </message>
    <message>
        <source>Performing search...</source>
        <translation>Performing search...</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Searching...</translation>
    </message>
    <message>
        <source>No matching files found!</source>
        <translation>No matching files found!</translation>
    </message>
    <message>
        <source>Returned 0 results.</source>
        <translation>Returned 0 results.</translation>
    </message>
    <message>
        <source>Returned %1 results.</source>
        <translation>Returned %1 results.</translation>
    </message>
    <message>
        <source>Recherche annulé!</source>
        <translation>Search cancelled!</translation>
    </message>
    <message>
        <source>Chercher!</source>
        <translation>Search!</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>Ca&amp;ncel</translation>
    </message>
    <message>
        <source>Ch&amp;ercher!</source>
        <translation>S&amp;earch!</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Online (%1): Sharing %2 files.</source>
        <translation>Online (%1): Sharing %2 files.</translation>
    </message>
    <message>
        <source>Currently %1 users sharing %2 files (%3 gigs)</source>
        <translation>Currently %1 users sharing %2 files (%3 gigs)</translation>
    </message>
    <message>
        <source>[%1] Pong from %2!</source>
        <translation>[%1] Pong from %2!</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Announcement</translation>
    </message>
    <message>
        <source>Building My Files...</source>
        <translation>Building My Files...</translation>
    </message>
    <message>
        <source>You are already connected!</source>
        <translation>You are already connected!</translation>
    </message>
    <message>
        <source>Unable to reconnect to server! (%1)</source>
        <translation>Unable to reconnect to server! (%1)</translation>
    </message>
    <message>
        <source>Connecting to server...</source>
        <translation>Connecting to server...</translation>
    </message>
    <message>
        <source>Connexion au Serveur...</source>
        <translation>Connecting to Server...</translation>
    </message>
    <message>
        <source>Connecté au serveur!</source>
        <translation>Connected to the server!</translation>
    </message>
    <message>
        <source>Logged in! Sharing files...</source>
        <translation>Logged in! Sharing files...</translation>
    </message>
    <message>
        <source>Disconnected from server! (%1)</source>
        <translation>Disconnected from server! (%1)</translation>
    </message>
    <message>
        <source>Disconnected (%1).</source>
        <translation>Disconnected (%1).</translation>
    </message>
    <message>
        <source>Logged in! Sharing Files...</source>
        <translation>Logged in! Sharing Files...</translation>
    </message>
    <message>
        <source>Starting Application!</source>
        <translation>Starting Application!</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The user name &apos;%1&apos; contains a blank or a quote: it cannot log in.</source>
        <translation>The user name &apos;%1&apos; contains a blank or a quote: it cannot log in.</translation>
    </message>
    <message>
        <source>The password contains a blank or a quote: it cannot log in.</source>
        <translation>The password contains a blank or a quote: it cannot log in.</translation>
    </message>
    <message>
        <source>%1 The stored account is not used.</source>
        <translation>%1 The stored account is not used.</translation>
    </message>
    <message>
        <source>Your file server is currently disabled (max outbound transfers = 0). Would you like to enable your file server?</source>
        <translation>Your file server is currently disabled (max outbound transfers = 0). Would you like to enable your file server?</translation>
    </message>
    <message>
        <source>Enable file server?</source>
        <translation>Enable file server?</translation>
    </message>
    <message>
        <source>WARNING: Registry write attempt failed!</source>
        <translation>WARNING: Registry write attempt failed!</translation>
    </message>
    <message>
        <source>Existing user found (%1) - Would you like to use this account?</source>
        <translation>Existing user found (%1) - Would you like to use this account?</translation>
    </message>
    <message>
        <source>Use existing account?</source>
        <translation>Use existing account?</translation>
    </message>
</context>
<context>
    <name>SharedFolders</name>
    <message>
        <source>Warning: Unable to save shared folder list to registry!</source>
        <translation>Warning: Unable to save shared folder list to registry!</translation>
    </message>
    <message>
        <source>You have changed your save path from &apos;%1&apos;.  Continue to share folder?</source>
        <translation>You have changed your save path from &apos;%1&apos;.  Continue to share folder?</translation>
    </message>
    <message>
        <source>Save path changed!</source>
        <translation>Save path changed!</translation>
    </message>
    <message>
        <source>Registry access error. Please reinstall Tandril.</source>
        <translation>Registry access error. Please reinstall Tandril.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Loading Notification List...</source>
        <translation>Loading Notification List...</translation>
    </message>
    <message>
        <source>Searching for previous installs...</source>
        <translation>Searching for previous installs...</translation>
    </message>
    <message>
        <source>Building My Files...</source>
        <translation>Building My Files...</translation>
    </message>
    <message>
        <source>Loading registration data...</source>
        <translation>Loading registration data...</translation>
    </message>
    <message>
        <source>Resolving server...</source>
        <translation>Resolving server...</translation>
    </message>
    <message>
        <source>Connexion au Serveur...</source>
        <translation>Connecting to Server...</translation>
    </message>
    <message>
        <source>Impossible de se connecter !</source>
        <translation>Unable to connect!</translation>
    </message>
    <message>
        <source>Unable to Connect to Proxy!</source>
        <translation>Unable to Connect to Proxy!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tandril could not find the TVM files required for file sharing and validation.
Please get a new copy of Tandril from its web site and install it again.
Press OK to open your browser at that site.</source>
        <translation>Tandril could not find the TVM files required for file sharing and validation.
Please get a new copy of Tandril from its web site and install it again.
Press OK to open your browser at that site.</translation>
    </message>
    <message>
        <source>TVM&apos;s not found.</source>
        <translation>TVM&apos;s not found.</translation>
    </message>
    <message>
        <source>You have %1 outbound transfer in progress. Would you like to unshare your files, then have the application Exit automatically once these outbound transfers are complete?</source>
        <translation>You have %1 outbound transfer in progress. Would you like to unshare your files, then have the application Exit automatically once these outbound transfers are complete?</translation>
    </message>
    <message>
        <source>You have %1 outbound transfers in progress. Would you like to unshare your files, then have the application Exit automatically once these outbound transfers are complete?</source>
        <translation>You have %1 outbound transfers in progress. Would you like to unshare your files, then have the application Exit automatically once these outbound transfers are complete?</translation>
    </message>
    <message>
        <source>You have %1 inbound transfer and %2 outbound transfer in progress. Would you like to unshare your files, then have the application Exit automatically once these outbound transfers are complete?</source>
        <translation>You have %1 inbound transfer and %2 outbound transfer in progress. Would you like to unshare your files, then have the application Exit automatically once these outbound transfers are complete?</translation>
    </message>
    <message>
        <source>You have %1 inbound transfer and %2 outbound transfers in progress. Would you like to unshare your files, then have the application Exit automatically once these outbound transfers are complete?</source>
        <translation>You have %1 inbound transfer and %2 outbound transfers in progress. Would you like to unshare your files, then have the application Exit automatically once these outbound transfers are complete?</translation>
    </message>
    <message>
        <source>You have %1 inbound transfers and %2 outbound transfer in progress. Would you like to unshare your files, then have the application Exit automatically once these outbound transfers are complete?</source>
        <translation>You have %1 inbound transfers and %2 outbound transfer in progress. Would you like to unshare your files, then have the application Exit automatically once these outbound transfers are complete?</translation>
    </message>
    <message>
        <source>You have %1 inbound transfers and %2 outbound transfers in progress. Would you like to unshare your files, then have the application Exit automatically once these outbound transfers are complete?</source>
        <translation>You have %1 inbound transfers and %2 outbound transfers in progress. Would you like to unshare your files, then have the application Exit automatically once these outbound transfers are complete?</translation>
    </message>
    <message>
        <source>Online (%1): Going Offline after Outbound Transfers Complete.</source>
        <translation>Online (%1): Going Offline after Outbound Transfers Complete.</translation>
    </message>
    <message>
        <source>Transfers in Progress!</source>
        <translation>Transfers in Progress!</translation>
    </message>
    <message>
        <source>You have %1 download in progress. Are you sure you want to exit?</source>
        <translation>You have %1 download in progress. Are you sure you want to exit?</translation>
    </message>
    <message>
        <source>You have %1 downloads in progress. Are you sure you want to exit?</source>
        <translation>You have %1 downloads in progress. Are you sure you want to exit?</translation>
    </message>
    <message>
        <source>Would you like to unshare your files, then have the application Exit automatically once these outbound transfers are complete?</source>
        <translation>Would you like to unshare your files, then have the application Exit automatically once these outbound transfers are complete?</translation>
    </message>
    <message>
        <source>Go Offline?</source>
        <translation>Go Offline?</translation>
    </message>
</context>
<context>
    <name>TransferStatus</name>
    <message>
        <source>Indisponible</source>
        <translation>Unavailable</translation>
    </message>
    <message>
        <source>Timed out!</source>
        <translation>Timed out!</translation>
    </message>
    <message>
        <source>Attente...</source>
        <translation>Waiting...</translation>
    </message>
    <message>
        <source>Trans. en cours</source>
        <translation>Transferring</translation>
    </message>
    <message>
        <source>Streaming...</source>
        <translation>Streaming...</translation>
    </message>
    <message>
        <source>Erreur Transf.!</source>
        <translation>Transfer Error!</translation>
    </message>
    <message>
        <source>Connexion....</source>
        <translation>Connecting....</translation>
    </message>
    <message>
        <source>Téléchargement</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>File Complete!</source>
        <translation>File Complete!</translation>
    </message>
    <message>
        <source>Resuming...</source>
        <translation>Resuming...</translation>
    </message>
    <message>
        <source>Annulé ! </source>
        <translation>Cancelled! </translation>
    </message>
    <message>
        <source>Queued...</source>
        <translation>Queued...</translation>
    </message>
    <message>
        <source>Remotely Queued...</source>
        <translation>Remotely Queued...</translation>
    </message>
</context>
<context>
    <name>Transfers</name>
    <message>
        <source>Invalid data port chosen!</source>
        <translation>Invalid data port chosen!</translation>
    </message>
    <message>
        <source>Unable to bind() to port %1! Going into firewall mode.</source>
        <translation>Unable to bind() to port %1! Going into firewall mode.</translation>
    </message>
    <message>
        <source>User %1 is not properly configured. Try again in a few minutes.</source>
        <translation>User %1 is not properly configured. Try again in a few minutes.</translation>
    </message>
    <message>
        <source>Unable to save file %1 to %2.</source>
        <translation>Unable to save file %1 to %2.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; already exists. Choose another name!</source>
        <translation>File &apos;%1&apos; already exists. Choose another name!</translation>
    </message>
    <message>
        <source>%1: the server says that %2 and you are both firewalled.</source>
        <translation>%1: the server says that %2 and you are both firewalled.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; has a 0 byte file size!</source>
        <translation>File &apos;%1&apos; has a 0 byte file size!</translation>
    </message>
    <message>
        <source>File is already at the top of the queue!</source>
        <translation>File is already at the top of the queue!</translation>
    </message>
    <message>
        <source>File is already at the bottom of the queue!</source>
        <translation>File is already at the bottom of the queue!</translation>
    </message>
    <message>
        <source>FileName &apos;%1&apos; has a 0 byte file size!</source>
        <translation>FileName &apos;%1&apos; has a 0 byte file size!</translation>
    </message>
    <message>
        <source>%1: %2 is firewalled, as you are; that source is skipped.</source>
        <translation>%1: %2 is firewalled, as you are; that source is skipped.</translation>
    </message>
    <message>
        <source>Unable to stream file!</source>
        <translation>Unable to stream file!</translation>
    </message>
    <message>
        <source>Failed to stream specified file!</source>
        <translation>Failed to stream specified file!</translation>
    </message>
    <message>
        <source>Unable to stream specified file: %1</source>
        <translation>Unable to stream specified file: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>%1 k/s</source>
        <translation>%1 k/s</translation>
    </message>
    <message>
        <source>Inbound Transfers:    %1</source>
        <translation>Inbound Transfers:    %1</translation>
    </message>
    <message>
        <source>Outbound Transfers:    %1</source>
        <translation>Outbound Transfers:    %1</translation>
    </message>
    <message>
        <source>Erreur: plus de %1 octets</source>
        <translation>Error: more than %1 bytes</translation>
    </message>
    <message>
        <source>Unable to resolve address: %1</source>
        <translation>Unable to resolve address: %1</translation>
    </message>
    <message>
        <source>Erreur HTTP</source>
        <translation>HTTP Error</translation>
    </message>
    <message>
        <source>Erreur HTTP %1</source>
        <translation>HTTP Error %1</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>Error while auto upgrading.  Please restart your client.</source>
        <translation>Error while auto upgrading.  Please restart your client.</translation>
    </message>
    <message>
        <source>Auto Upgrading Failed!!</source>
        <translation>Auto Upgrading Failed!!</translation>
    </message>
    <message>
        <source>Unable to auto upgrade.  Please obtain the latest version of the client from %1</source>
        <translation>Unable to auto upgrade.  Please obtain the latest version of the client from %1</translation>
    </message>
    <message>
        <source>The new program could not be written to disk.</source>
        <translation>The new program could not be written to disk.</translation>
    </message>
    <message>
        <source>The new program is larger than %1 bytes.</source>
        <translation>The new program is larger than %1 bytes.</translation>
    </message>
    <message>
        <source>The server stopped sending.</source>
        <translation>The server stopped sending.</translation>
    </message>
    <message>
        <source>The connection failed.</source>
        <translation>The connection failed.</translation>
    </message>
    <message>
        <source>Auto Upgrading Client...</source>
        <translation>Auto Upgrading Client...</translation>
    </message>
    <message>
        <source>Auto Upgrading to %1.</source>
        <translation>Auto Upgrading to %1.</translation>
    </message>
    <message>
        <source>Unable to resolve address: %1</source>
        <translation>Unable to resolve address: %1</translation>
    </message>
    <message>
        <source>Read %1 of %2 bytes.</source>
        <translation>Read %1 of %2 bytes.</translation>
    </message>
    <message>
        <source>Read %1 bytes.</source>
        <translation>Read %1 bytes.</translation>
    </message>
    <message>
        <source>The server answered &quot;%1&quot;.</source>
        <translation>The server answered &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The new program has no signature.</source>
        <translation>The new program has no signature.</translation>
    </message>
    <message>
        <source>The new program&apos;s signature is not valid.</source>
        <translation>The new program&apos;s signature is not valid.</translation>
    </message>
    <message>
        <source>The new program could not be made executable.</source>
        <translation>The new program could not be made executable.</translation>
    </message>
    <message>
        <source>The new program could not be started.</source>
        <translation>The new program could not be started.</translation>
    </message>
</context>
<context>
    <name>UpgradeOffer</name>
    <message>
        <source>A newer version of Tandril is available.  Please get it from %1</source>
        <translation>A newer version of Tandril is available.  Please get it from %1</translation>
    </message>
</context>
<context>
    <name>UserInfo</name>
    <message>
        <source>%1&apos;s Finger Information</source>
        <translation>%1&apos;s Finger Information</translation>
    </message>
    <message>
        <source>Status:		</source>
        <translation>Status:		</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>ONLINE</translation>
    </message>
    <message>
        <source>Time Connected:</source>
        <translation>Time Connected:</translation>
    </message>
    <message>
        <source>User:		</source>
        <translation>User:		</translation>
    </message>
    <message>
        <source>Client  Version:	</source>
        <translation>Client  Version:	</translation>
    </message>
    <message>
        <source>Address:		</source>
        <translation>Address:		</translation>
    </message>
    <message>
        <source>Data Port:	</source>
        <translation>Data Port:	</translation>
    </message>
    <message>
        <source>User Level:	</source>
        <translation>User Level:	</translation>
    </message>
    <message>
        <source>Connection:	</source>
        <translation>Connection:	</translation>
    </message>
    <message>
        <source>Channels:	</source>
        <translation>Channels:	</translation>
    </message>
    <message>
        <source>Ability:		</source>
        <translation>Ability:		</translation>
    </message>
    <message>
        <source>Number Shared:</source>
        <translation>Number Shared:</translation>
    </message>
    <message>
        <source>Current Transfers:</source>
        <translation>Current Transfers:</translation>
    </message>
    <message>
        <source>%1 Inbound Transfers, %2 Outbound Transfers</source>
        <translation>%1 Inbound Transfers, %2 Outbound Transfers</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>OFFLINE</translation>
    </message>
    <message>
        <source>Last Online</source>
        <translation>Last Online</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Last Address</source>
        <translation>Last Address</translation>
    </message>
    <message>
        <source>Last Data Port</source>
        <translation>Last Data Port</translation>
    </message>
    <message>
        <source>User Level</source>
        <translation>User Level</translation>
    </message>
    <message>
        <source>Informations sur l&apos;Utilisateur</source>
        <translation>User Information</translation>
    </message>
</context>
</TS>
