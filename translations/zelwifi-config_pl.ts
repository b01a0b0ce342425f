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
        <source>AT+WALK</source>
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
        <source>00:00:00</source>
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
        <source>10.0.5.20-80, 10.0.7.3</source>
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
        <source>AT+WSCAN</source>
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
        <source>001101</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100110</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>010011</source>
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
        <source>6789</source>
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
        <source>Pobierz wersję na telefon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z Androidem JUŻ JEST !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AP</source>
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
        <source>at+</source>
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
        <source>UTF8</source>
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
        <source>Instrukcja obsługi</source>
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
        <source>...</source>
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
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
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
        <source>AT+WSSSID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AT+WSKEY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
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
        <source>3a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>up cfg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>up start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3e</source>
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
        <source>May 19 2015 09:03:51)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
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
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COMMON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SET AS FACTROY DEFAULTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8b</source>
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
        <source>ZEL-WIFI RS232</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RX TX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GND  VCC</source>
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
        <source>Zapraszamy do naszego sklepu internetowego.</source>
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
        <source>Kliknij tutaj</source>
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
        <source>50 %</source>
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
        <source>---</source>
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
        <source>UDP</source>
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
        <source>at+</source>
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
    <name>zel::TForm1</name>
    <message>
        <source>ZEL-WIFI Config %1</source>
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
