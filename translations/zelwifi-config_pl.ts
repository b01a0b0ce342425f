<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>ApPage</name>
    <message>
        <source> AP config </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WiFi mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: case sensitive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encryption:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet mask:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DHCP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range start network prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range end network prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless clients:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless clients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Action </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;READ config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the whole configuration of the module (F5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;WRITE config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write this tab&apos;s settings into the module</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChangeListDialog</name>
    <message>
        <source>Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Take these groups </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart the module and reach it again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommonPage</name>
    <message>
        <source> UART </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data bits:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop bits:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow control:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Frame:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>edUartTriggerTime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>edTriggerLength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time betw. bytes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Internal webpage </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Module security </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WiFi pass:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Transmission power </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX Power dBm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>        NTP time </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> GMT time </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t i m e</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hour(-s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP server IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ntp server name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>signal level 0%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh signal level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Action </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;READ config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the whole configuration of the module (F5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;WRITE config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write this tab&apos;s settings into the module</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModuleListPanel</name>
    <message>
        <source>Fi&amp;lter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name, address, MAC, state...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter the module list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick (or untick) every module the filter shows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modules found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 modules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discovery status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find by &amp;address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask these addresses directly, for modules behind a router: addresses, ranges (10.0.5.20-10.0.5.80 or 10.0.5.20-80) and networks (10.0.5.0/24)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addresses to find modules at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask the listed addresses directly</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StaPage</name>
    <message>
        <source> STA config </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s&amp;can</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: case sensitive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encryption:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock the MAC address for editing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get IP address from DHCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use static IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auto fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet mask:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WiFi networks in reach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Net protocol params </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Action </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;READ config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the whole configuration of the module (F5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;WRITE config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write this tab&apos;s settings into the module</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>ZEL-WIFI Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer RETRT AT = Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer TimeOUT = Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>          RS232 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial port: pick one from the list or type a device path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the port and enter AT mode when the program starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto CR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line mode: cut received data at CR and end sent lines with CR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;START</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>          UDP Server </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RX port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the UDP server when the program starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s&amp;tart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maker&apos;s logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZEL Electronics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>www.zel-wifi.example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools / settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TerminalPage</name>
    <message>
        <source> Terminal </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set &amp;AT mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+++ then a: leave transparent mode for AT command mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Transparent mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AT+ENTM: back to transparent data mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WIFI Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AT+Z: restart the module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AT+RELD: restore the module&apos;s factory settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty the log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;READ config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the whole configuration of the module (F5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AT command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up and Down: the commands typed before; AT commands are completed as they are typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send the command as typed, with CR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syntax of the command typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw text to send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>send string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send the text as typed, without CR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Common AT commands </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> STA commands </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> AP commands </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmHtml2c</name>
    <message>
        <source>html2c converter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load HTML file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load an HTML page into the upper pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn the page into C in the lower pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load and convert the page as UTF-8; unticked, the page is read and sent in the 8-bit code page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code page:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The 8-bit code page of pages loaded without UTF8, of the bytes the chip sends and of the saved C files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join the page into one line with single blanks; untick to get the text back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the user guide in the web browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the C array that holds the page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create *.h header file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;save as&quot; also writes a header beside the C file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>html preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the page as a web browser renders it (empties the C pane)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the C source under a new name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quick save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the C source again to the last file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>html source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c source</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmProgressBar</name>
    <message>
        <source>Reading module configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait, progress ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 error(-s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdict of the write</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmService</name>
    <message>
        <source>ZEL-WIFI Service mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write VORAN STA Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Voran STA profile </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Firmware UPGRADE </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP addr:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>up cfg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>up start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>check firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date &amp; Time must be:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load DEFAULT profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Save CUSTOMER profiles </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SET AS FACTROY DEFAULTS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolsPage</name>
    <message>
        <source> Options </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win tabs style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabs drawn by the system; untick to have the window draw them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Restart after UDP config write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart the module after its configuration was written over UDP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classic pacing of reads and writes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send each command of a read or write on a fixed rhythm instead of as soon as the module has answered the previous one, for modules or adapters that need it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ping target:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host or address the module pings for AT+PING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Profiles Backup </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the configuration in the tabs to a profile file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load a profile file into the tabs; write it to the module with &quot;WRITE config&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> tools </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>html2c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn an HTML page into C for an AVR microcontroller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WiFi to RS232 serial module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web shop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shop.zel-wifi.example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the changes before writing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A write first lists what it changes in the module and asks; untick for bench work (fields not read from the module and writes that cut the link are still asked about)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load one of the backups taken before each write into the tabs; write it to the module with &quot;WRITE config&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UdpPage</name>
    <message>
        <source>UDP Modules List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;fresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Read config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the whole configuration of the selected module over UDP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Write config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the ticked groups of the STA, AP and Common tabs into the selected module over UDP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPIO &amp;&amp; PWM mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> GPIO &amp;&amp; PWM mode </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> GPIO OUT - ON / OFF </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPIO OUT - ON / OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPIO 11 / pwm1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gpio 11 out &lt;1/0&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPIO 12 / pwm2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gpio 12 out &lt;1/0&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPIO 18 / pwm3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gpio 18 out &lt;1/0&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>        enable GPIO PWM </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enable GPIO PWM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gpio 11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PWM gpio 11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gpio 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PWM gpio 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gpio 18</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PWM gpio 18</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reverse phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pwm x y z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PWM Freq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Act Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP pass:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>default pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the module&apos;s factory UDP password back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP link time-out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time OUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintain UDP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send AT+ every 85 seconds of silence so that the module stays in UDP command mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal UDP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty the UDP terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP AT command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up and Down: the commands typed before; AT commands are completed as they are typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syntax of the UDP command typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>send to: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::AddressList</name>
    <message>
        <source>&quot;%1&quot; is not a network (as 10.0.5.0/24)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a range (as 10.0.5.20-10.0.5.80 or 10.0.5.20-80)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the range &quot;%1&quot; runs backwards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an IPv4 address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than %1 addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not the address of a module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no address given</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::AtCatalogue</name>
    <message>
        <source>work mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STA: network to join</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STA security</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STA IP settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>network protocol parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STA DNS server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STA MAC address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>access point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>access point&apos;s IP address and mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>access point DHCP server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>access point security</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>access point MAC address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scan for networks in reach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stations connected to the access point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP time function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the module&apos;s NTP date, time and day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>transmit power step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STA link quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>serial port of the module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UART auto-frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auto-frame trigger time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auto-frame trigger length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time between bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>language of the internal web page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>login of the internal web page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>module ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>writes the module ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the module&apos;s UDP password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP server address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>date and time for an hour shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is the module in AT command mode? (+ok)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leave AT mode for transparent data mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>restart the module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>restore the factory defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>data transfer mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPIO low-power mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ping a host from the module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>echo the commands received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>firmware version check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>firmware upgrade address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start the firmware upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keep the configuration as the factory defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   query: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::ChangeListDialog</name>
    <message>
        <source>Write all lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write changed lines only</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::ConfigBackups</name>
    <message>
        <source>Cannot make the backup folder %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::ConfigBinder</name>
    <message>
        <source>gave no answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>answered &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not read from this module: %1 %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::ConfigDiff</name>
    <message>
        <source>(not read)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::ConfigSequencer</name>
    <message>
        <source>Module isn&apos;t in AT command mode, please set it on RS232 config tab.   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::DestructiveActions</name>
    <message>
        <source>Reset WIFI module to factory defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The module forgets its whole configuration (WiFi networks, addresses, passwords, the serial port&apos;s settings) and restarts with its factory settings. Its serial port may come back at another baud rate, and a link over UDP ends.

Reset it to factory defaults?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch ON GPIO &amp; PWM mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The module is put into GPIO &amp; PWM mode and restarts: its Net Port then takes GPIO and PWM commands instead of passing data to its serial port, and the UDP link ends until it is back.

Switch it on and restart the module?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch OFF GPIO &amp; PWM mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The module goes back to passing data between its serial port and the network, and restarts; the UDP link ends until it is back.

Switch it off and restart the module?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart the module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The module restarts (AT+Z): it leaves AT command mode and takes every setting written since its last start, its serial port&apos;s included.

Restart it now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set as factory defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The module&apos;s present configuration becomes what a factory reset restores; the settings it left the factory with are gone for good.

Store it as the factory defaults?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the firmware upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The module fetches the firmware from the upgrade address and restarts with it; it must not lose power until it is back.

Start the upgrade now?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::DiscoveryNote</name>
    <message>
        <source>... (%1 addresses)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asked %1 at port %2, from %3 port %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This PC has no IPv4 address on an interface that is up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This PC&apos;s addresses: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 answered (%2 new), %3 listed</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n module</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n modules</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>; the list is full at %1 modules: %2 not listed</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n reply</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n replies</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>; the system dropped %1 (receive buffer %2 KB): Refresh again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No module answered: the UDP server is not running (see the status bar for why it did not start).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No module answered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server is bound to %1: only modules simulated on this PC can answer. Choose the address of the adapter the modules are on as Local IP.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What usually keeps replies away:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- the Local IP is not on the modules&apos; network (choose &quot;%1&quot; to ask on every adapter);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- a firewall on this PC drops the UDP replies to port %1 (the RX port): allow UDP to it;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- no module has these addresses, or a router on the way blocks UDP port %1;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- the modules are on another subnet, behind a router that passes no broadcast: use Find by address;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- the modules&apos; UDP password is not the one in &quot;UDP pass&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::FieldRules</name>
    <message>
        <source>Work mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STA SSID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STA authentication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STA encryption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STA password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STA MAC address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STA IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STA subnet mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AP WiFi mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AP channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AP SSID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AP authentication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AP encryption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AP password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AP IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AP subnet mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AP MAC address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AP DHCP server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DHCP range from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DHCP range to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time between bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web page language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web page user name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web page password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a WPA key needs 8 to 63 characters or 64 hex digits (it has %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a WEP-H key needs 10 or 26 hex digits (it has %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a WEP-A key needs 5 or 13 characters (it has %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a WEP key needs 5 or 13 characters, or 10 or 26 hex digits (it has %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty; it needs %1 to %2 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 characters; it takes %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a port number (0 to 65535)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a number from %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a subnet mask (ones first, as in 255.255.255.0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is neither an IPv4 address nor a host name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty; the module needs an IPv4 address here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a complete IPv4 address (four numbers from 0 to 255)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choose DHCP or a static address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a MAC address (12 hex digits, as AC:CF:23:00:11:22)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::GroupChoiceBox</name>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ticked: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::HtmlPreview</name>
    <message>
        <source>HTML Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no private temporary folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::LinkImpact</name>
    <message>
        <source>no parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>even parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odd parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hardware flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 baud, %2, %3, %4, %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n data bit</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n data bits</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stop bit</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stop bits</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>This write changes the module&apos;s serial port (%1). The module takes the new settings when it restarts, and until then it keeps %2. The program can restart it now, reopen the port with %3 and enter AT command mode again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This write changes what the UDP link relies on (%1). The module takes it when it restarts, and this link ends then. The program can restart it, find it again on the network by its MAC %2 and open the link where it is then.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(unknown)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::LinkNoticeBar</name>
    <message>
        <source>Find baud rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnect by itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an adapter again as soon as it is back, without asking (the setting ComAutoReconnect)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dismiss the message</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::LinkView</name>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>START</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS232 connection closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS232 connection closed - error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer RETRT AT = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer TimeOUT = %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::ModuleConfig</name>
    <message>
        <source>Work mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encryption:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get IP address from DHCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use static IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet mask:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auto fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WiFi mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DHCP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data bits:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop bits:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow control:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Frame:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time betw. bytes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WiFi pass:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX Power dBm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP server IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>signal level 0%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>signal level %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::ModuleCore</name>
    <message>
        <source>Set AT command mode, first!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module isn&apos;t in AT command mode or not connected    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module isn&apos;t in AT command mode or not connected   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have to read the configuration at least once    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::ModuleListModel</name>
    <message>
        <source>answered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>asked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The module of the link (Active IP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First seen %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>act</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MID / Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ticked modules; the arrow marks the module of the link</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::ModuleListPanel</name>
    <message numerus="yes">
        <source>%n module, %1 shown, %2 selected</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n modules, %1 shown, %2 selected</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Asking for modules... %1 answered so far.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send AT+RST?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::ModuleSession</name>
    <message>
        <source>Please wait until the configuration read or write in progress has ended.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::ModuleWriter</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait: the module is being reached again after its restart.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::NetworkCore</name>
    <message>
        <source>UDP #err: %1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP started properly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find by address: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::NetworkTime</name>
    <message>
        <source>ntp server name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::PageTabBar</name>
    <message>
        <source>Tools
settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::PasswordReveal</name>
    <message>
        <source>Show password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::PortOpenAdvice</name>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Held by %1: close it (or its connection to the port), then press START again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program holds it, often ModemManager, which probes new serial ports with AT commands: close that program or make it leave the port alone (sudo systemctl stop ModemManager), then press START again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program holds it: close that program, then press START again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No serial port is present: plug the adapter in, then press START.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is the adapter plugged in? Ports present now: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No port chosen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick the adapter&apos;s port from the list, or type its device path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your user may not use serial ports: join the dialout group (sudo usermod -aG dialout $USER), then log out and in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>access denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a serial port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick the adapter&apos;s device, for example /dev/ttyUSB0 or one under /dev/serial/by-id.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::ProfileBackup</name>
    <message>
        <source>You have to read the configuration at least once    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile ( *.ini )</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::ProfileFile</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile was not saved: %1 of %2. Correct that line and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile was not loaded: %1 of %2. Correct that line and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile was not saved: a line break in %1 would break the file. Remove it and save again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::ProfileLines</name>
    <message>
        <source>line %1 (&quot;%2&quot;) opens a section without closing it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::ProfilePreview</name>
    <message>
        <source>%1: the profile leaves it empty, and a write of %2 needs it (%3)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::ProfilesPanel</name>
    <message>
        <source>Save profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile holds what the tabs show already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading changes these settings in the tabs (nothing is written to the module until &quot;WRITE config&quot;):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No backup yet: one is taken before every write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore backup %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore a backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backups by module (MAC) and time, newest first:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::ProgressPresenter</name>
    <message>
        <source>Write ended: %1 of %2 lines failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read ended: %1 of %2 commands failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::QuickCommand</name>
    <message>
        <source>WIFI mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set/Query module data transfer mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check if NTP time function is enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ping %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UART parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCAN WiFi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan WIFI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STA IP settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STA IP config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STA encryption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STA SSID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STA DNS </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AP params</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AP IP config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AP DHCP settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AP encryption</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::ReplyWatch</name>
    <message>
        <source>%1: no answer from the module in %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: a late answer, %2 s after it was sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: refused by the module (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::Rs232Link</name>
    <message>
        <source>RS232 connection error: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::Rs232Panel</name>
    <message>
        <source>port open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AT command mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::ScanListView</name>
    <message>
        <source>chn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>signal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::SequenceRun</name>
    <message>
        <source> after repeated time-outs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write stopped%1: %2 of %3 lines went out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read stopped%1: %2 of %3 commands went out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrote %1 of %2 lines in %3 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read %1 of %2 commands in %3 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading module configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading stopped!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by the user</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::SerialDevices</name>
    <message>
        <source>a program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::SerialFollow</name>
    <message>
        <source>Restarting the module (AT+Z) ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the module to restart ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reopening the port at %1 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The module is in AT command mode again, at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The module did not answer at %1. The port stays open with these settings; check the module, or set its old settings and press START.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::SerialLinkAdvisor</name>
    <message>
        <source>Looking for the module&apos;s baud rate on %1: trying %2 baud (%3 of %4)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The module answers at %1 baud on %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The baud rate box is set to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No module answered on %1 at any of the %2 baud rates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check its power and wiring (its TX to the adapter&apos;s RX, RX to TX, a common ground), and that nothing else drives its serial line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 went away (unplugged?).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When it is back the link opens again by itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When it is back, it is offered for reconnecting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watching for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No module answered at %1 baud on %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is it powered and wired? It may be set to another baud rate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is back: reconnecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnect to open it again at %1 baud and enter AT mode.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::SerialTerminalFeed</name>
    <message>
        <source>%1 open, %2 baud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 closed: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::ServiceGate</name>
    <message>
        <source>Service mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZEL-WIFI Service mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The service mode is not set up on this computer.

Whoever installs the program sets its password on the command line:

    zelwifi-config --set-service-password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::TForm1</name>
    <message>
        <source>ZEL-WIFI Config %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM1 or /dev/ttyUSB0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start or stop the UDP server</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::TerminalBar</name>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show when each line was sent or received (to the millisecond)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the bytes of each line in hex (a sent line with its CR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save log...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the lines shown, with date and time, to a text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also write every line to a log file of the day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the whole log as shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous match (Shift+Enter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next match (Enter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find (Ctrl+F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find in the log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::TerminalBinding</name>
    <message>
        <source>Also write every line, passwords left out, to a log file of the day:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log ( *.log *.txt )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log was not saved to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::TerminalLogFile</name>
    <message>
        <source>The log file %1 cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::TerminalView</name>
    <message>
        <source>waiting ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::TfrmAds</name>
    <message>
        <source>Ads by Google (ZEL WIFI config)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::TfrmHtml2c</name>
    <message>
        <source>resize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load HTML file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source file (*.htm *.html)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source file (*.c)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The C file %1 would overwrite its own header. Give the C file the extension .c.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no C source to save: convert a page first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::TfrmProgressBar</name>
    <message>
        <source>&amp;Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the sequence: what was read stays in the tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n error(-s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Attempt to solve connection problems ... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading stopped!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::TfrmService</name>
    <message>
        <source>The firmware server address holds a line break or another control character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::ToolsPage</name>
    <message>
        <source>html2c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The html2c converter could not be loaded: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::UdpConfigUploader</name>
    <message>
        <source>You have to read the configuration at least once    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must select at least one profile AP/STA/COMMON     </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>---- UDP Config upload end -----</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>---- UDP Config upload error -----</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REMOTE RESTART AT+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write UDP config</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::UdpFollow</name>
    <message>
        <source>The module&apos;s MAC is not known: find it with &quot;Refresh&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the module to restart ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for the module %1 on the network ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The module %1 is now at %2; the link to it is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The module %1 did not answer on the network after its restart.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::UdpPage</name>
    <message>
        <source>Groups to write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick the groups that &quot;Write config&quot; sends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gpio 11 get<byte value="xd"/>
gpio 12 get<byte value="xd"/>
gpio 18 get<byte value="xd"/>
<byte value="xd"/>
Module should be in &quot;UDP Server mode&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enable GPIO PWM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>send to: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::UdpPanel</name>
    <message>
        <source>S&amp;top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad UDP port (Net Port) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Error   </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::UdpTerminalFeed</name>
    <message>
        <source>keep-alive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP server listening on %1 port %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP server stopped</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::WriteBuilders</name>
    <message>
        <source>Please set &quot;AP Work mode&quot;  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please set &quot;AP WiFi mode&quot;  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please set &quot;AP Channel&quot;  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please set right &quot;AP Authentication&quot; and/or &quot;Encryption&quot;  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please set &quot;AP DHCP mode&quot;  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please set right &quot;STA Authentication&quot; and/or &quot;Encryption&quot;  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please right network &quot;Protocol&quot; and/or &quot;Mode&quot;  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a line break or another control character, which would cut the command short. Please remove it.  </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::WriteCheck</name>
    <message>
        <source>holds a line break or another control character, which would cut the command short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty; the module needs a DNS server address, with DHCP as well</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the range ends before it begins (%1 to %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was sent: the module would refuse this value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Nothing was sent: the module would refuse these %n values.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::WritePlanner</name>
    <message>
        <source>The %1 group could not be built.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write UDP config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write %1 config</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::WritePresenter</name>
    <message>
        <source>(not read)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>answered %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not read from this module: %1. What these fields show did not come from the module; write them only if they are what you want.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing changes: the module already holds every value of these %1 lines. Write them again anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of the %2 lines change the module. Write all lines of the group, or only those that change:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration was last read from the module %1, but this link talks to %2: &quot;Now&quot; is the other module&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart the module afterwards and reopen the port at the new settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart the module afterwards and find it again by its MAC</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::WriteRunner</name>
    <message>
        <source>Nothing to write: the module already holds these values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was written: the backup of the module&apos;s configuration could not be saved (%1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::WriteVerdict</name>
    <message>
        <source>no answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the module answered %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written and verified: %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n line</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n setting</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n settings</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Not verified: the module did not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n difference</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n differences</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line not taken</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines not taken</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n query unanswered</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n queries unanswered</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not verified: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the module reports another value than written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: written &quot;%2&quot;, the module reports &quot;%3&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not answered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refused, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not read back (%2: %3)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::comerror</name>
    <message>
        <source>Thread exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Your user may not use %2: join the dialout group (sudo usermod -aG dialout $USER), then log out and in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Another program holds %2 (often ModemManager, which probes new serial ports with AT commands): close it or make it leave the port alone, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2 is not a serial port: pick the adapter&apos;s device (for example /dev/ttyUSB0 or one under /dev/serial/by-id).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is gone (unplugged or closed): %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::html2c::Conversion</name>
    <message>
        <source>The page has %1 data bytes, more than the %2 that one array in AVR program memory can hold with its terminator. Shorten the page (&quot;Remove spaces&quot; helps) or split it into several pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page has %1 parameter markers #@...@#. SendParamWeb numbers them with one byte (uint8_t), so a page can hold at most %2 (0 to %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page holds the byte 0x00 (data byte %1), which would end the page early on the chip. Remove it from the page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page holds the byte 0x01 (data byte %1) outside any #@...@# marker; on the chip it would call the callback. Remove it from the page.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::loadModule</name>
    <message>
        <source>%1 was not found in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not the expected module</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
